#include "EditorFixture.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "editor/TfrmNotepad.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtTest>

EditorFixture::EditorFixture() {
    if (!root.isValid())
        return;
    for (const char *dir : {"data", "home", "exe", "tmp", "work"})
        QDir().mkpath(root.filePath(QLatin1String(dir)));
    // The shell decides its folders from the environment when it is created.
    qputenv("XDG_DATA_HOME", root.filePath("data").toUtf8());
    qputenv("HOME", root.filePath("home").toUtf8());
    qputenv("QUILLET_EXE_DIR", root.filePath("exe").toUtf8());
    qputenv("QUILLET_TEMP_DIR", root.filePath("tmp").toUtf8());
    guard = std::make_unique<ModalSeamGuard>(&modal);
    shell = FakeEditorShell(root.filePath(QStringLiteral("data/Quillet")));
    window = newWindow();
}

EditorFixture::~EditorFixture() {
    qDeleteAll(extraWindows);
}

TfrmNotepad *EditorFixture::newWindow() {
    auto *w = new TfrmNotepad(shell);
    w->setAttribute(Qt::WA_DeleteOnClose, false); // the fixture frees it
    extraWindows << w;
    return w;
}

QString EditorFixture::workPath(const QString &name) const {
    return root.filePath(QStringLiteral("work/") + name);
}

void EditorFixture::writeFile(const QString &path, const QByteArray &content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

QByteArray EditorFixture::readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void EditorFixture::touch(const QString &path, int secondsAhead) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(secondsAhead),
                          QFileDevice::FileModificationTime));
}

void EditorFixture::writeDocument(const QString &path, const QList<Section> &sections,
                                  const QByteArray &options) {
    QByteArray text = "[Properties]\r\nCreated=01/02/2026\r\n\r\n[Sections]\r\nCount=" +
                      QByteArray::number(sections.size()) + "\r\n";
    for (int i = 0; i < sections.size(); ++i)
        text += QByteArray::number(i + 1) + '=' + sections[i].first + "\r\n";
    for (const Section &section : sections) {
        text += "\r\n[Section_" + section.first +
                "]\r\nCount=" + QByteArray::number(section.second.size()) + "\r\n";
        for (int i = 0; i < section.second.size(); ++i)
            text += QByteArray::number(i + 1) + '=' + section.second[i] + "\r\n";
    }
    if (!options.isEmpty())
        text += "\r\n[Options]\r\n" + options;
    text += "\r\n[Header]\r\nGUIID={11111111-2222-3333-4444-555555555555}\r\n";
    writeFile(path,
              DocumentKindOf(path) == DocumentKind::Ctd ? CtdCodec::deflateDocument(text) : text);
}

QByteArrayList EditorFixture::documentSections(const QString &path) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    return ReadSectionNames(session.ini());
}

QByteArrayList EditorFixture::documentText(const QString &path, const QByteArray &section) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    return ReadSectionText(session.ini(), section);
}
