#include "SectionFixture.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "storage/BigIniFile.h"

#include <QDir>
#include <QFile>

SectionFixture::SectionFixture() {
    QDir(root.path()).mkpath(QStringLiteral("home"));
    QDir(root.path()).mkpath(QStringLiteral("data"));
    QDir(root.path()).mkpath(QStringLiteral("exe"));
    qputenv("HOME", root.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
    qputenv("QUILLET_EXE_DIR", root.filePath(QStringLiteral("exe")).toUtf8());
    qputenv("QUILLET_TEMP_DIR", root.filePath(QStringLiteral("tmp")).toUtf8());
}

SectionFixture::~SectionFixture() = default;

QString SectionFixture::writeDocument(const QString &fileName, const QList<Section> &sections,
                                      const QByteArray &extra, const QByteArray &properties) {
    QByteArray text = "[Properties]\r\nCreated=01/02/2026\r\n" + properties + "\r\n[Sections]\r\n";
    text += "Count=" + QByteArray::number(sections.size()) + "\r\n";
    for (int i = 0; i < sections.size(); ++i)
        text += QByteArray::number(i + 1) + '=' + sections[i].first + "\r\n";
    text += "\r\n";
    for (const Section &section : sections) {
        text += "[Section_" + section.first +
                "]\r\nCount=" + QByteArray::number(section.second.size()) + "\r\n";
        for (int i = 0; i < section.second.size(); ++i)
            text += QByteArray::number(i + 1) + '=' + section.second[i] + "\r\n";
        text += "\r\n";
    }
    text += "[Header]\r\nGUIID={11111111-2222-3333-4444-555555555555}\r\n\r\n" + extra;
    const QString file = path(fileName);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file));
    out.write(DocumentKindOf(file) == DocumentKind::Ctd ? CtdCodec::deflateDocument(text) : text);
    return file;
}

QByteArray SectionFixture::fileBytes(const QString &path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QByteArrayList SectionFixture::sectionNames(const QString &path) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    return ReadSectionNames(session.ini());
}

QByteArrayList SectionFixture::sectionText(const QString &path, const QByteArray &name) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    return ReadSectionText(session.ini(), name);
}

QByteArrayList SectionFixture::list(const QString &path, const QByteArray &section) {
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
