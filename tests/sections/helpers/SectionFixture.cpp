/*
 * Points HOME, XDG_DATA_HOME and the program's exe and temp folder variables into a fresh
 * temporary folder, then writes documents there and reads them back through read-only
 * DocumentSessions.
 */
#include "SectionFixture.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentSession.h"
#include "storage/BigIniFile.h"

#include <QDir>

SectionFixture::SectionFixture() {
    QDir(root.path()).mkpath(QStringLiteral("home"));
    QDir(root.path()).mkpath(QStringLiteral("data"));
    QDir(root.path()).mkpath(QStringLiteral("exe"));
    // These variables are process-wide and stay set after the fixture is gone, until the next
    // fixture overwrites them.
    qputenv("HOME", root.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
    qputenv("QUILLET_EXE_DIR", root.filePath(QStringLiteral("exe")).toUtf8());
    // tmp is only named here and not created, unlike the other three folders.
    qputenv("QUILLET_TEMP_DIR", root.filePath(QStringLiteral("tmp")).toUtf8());
}

SectionFixture::~SectionFixture() = default;

QString SectionFixture::writeDocument(const QString &fileName, const QList<Section> &sections,
                                      const QByteArray &extra, const QByteArray &properties) {
    const QString file = path(fileName);
    ::writeDocument(file, sectionedText(sections, properties, extra));
    return file;
}

QByteArrayList SectionFixture::list(const QString &path, const QByteArray &section) {
    // Each read opens its own session for the single query.
    DocumentSession session(path, DocumentSession::ReadOnly);
    return ReadList(session.ini(), section);
}

QByteArray SectionFixture::value(const QString &path, const QByteArray &section,
                                 const QByteArray &key) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    return session.ini().ReadString(section, key, QByteArray());
}

bool SectionFixture::hasSection(const QString &path, const QByteArray &section) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    QByteArrayList names;
    session.ini().ReadSections(names);
    for (const QByteArray &name : names)
        if (name.compare(section, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
