#include "EditorFixture.h"

#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"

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
    frmMain = new TfrmMain;
    window = new TfrmNotepad;
    window->setAttribute(Qt::WA_DeleteOnClose, false); // the fixture frees it
}

EditorFixture::~EditorFixture() {
    delete window;
    delete frmMain;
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
