/*
 * Builds each editor test's world in a fresh temporary root. It makes five subfolders and points
 * the data, home, executable and temporary environment variables at them. It then binds a
 * ModalSeamGuard to the scripted modal, creates a FakeEditorShell on the data folder and makes a
 * first window. Every window from newWindow is kept in extraWindows and freed by the destructor,
 * because close-on-delete is switched off.
 */
#include "EditorFixture.h"

#include "editor/TfrmNotepad.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtTest>

EditorFixture::EditorFixture() {
    // Without a root nothing else is set up, and isValid reports false because window stays null.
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

// secondsAhead is counted from now, so a positive value gives a time later than any write just
// made.
void EditorFixture::touch(const QString &path, int secondsAhead) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(secondsAhead),
                          QFileDevice::FileModificationTime));
}

// Empty options give no Options section at all rather than an empty header.
void EditorFixture::writeDocument(const QString &path, const QList<TestSection> &sections,
                                  const QByteArray &options) {
    ::writeDocument(path,
                    sectionedText(sections, QByteArray(),
                                  options.isEmpty() ? QByteArray() : "[Options]\r\n" + options));
}
