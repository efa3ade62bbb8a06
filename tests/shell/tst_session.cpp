#include "documents/CtdCodec.h"
#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"
#include "storage/QuilletConfig.h"
#include "storage/SessionFile.h"
#include "support/ScriptedModal.h"
#include "support/ThrowAwayHome.h"
#include "support/core/FileBytes.h"

#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>
#include <QtTest>

// "Reopen my windows at start": the windows open at Exit come back at the next start, at
// their sections and carets; switched off (as it is at first) nothing is kept or reopened.
class TestSession : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<TfrmMain> shell;
    std::unique_ptr<ScriptedModal> modal;
    std::unique_ptr<ModalSeamGuard> guard;
    QString plain, ctd;

    QString makeFile(const QString &name, const QByteArray &bytes) {
        const QString path = root->filePath(name);
        writeBytes(path, bytes);
        return path;
    }
    // A plain file and a CTD document open, the caret moved in each, a second section
    // chosen in the document, and an unsaved new note; then Exit, the note not saved.
    void workThenExit() {
        TfrmNotepad *text = shell->openInNewWindow(plain);
        TfrmNotepad *doc = shell->openInNewWindow(ctd);
        QVERIFY(text && doc);
        text->editor()->setCursorPosition(2, 3);
        doc->selectSection(1);
        doc->editor()->setCursorPosition(0, 2);
        TfrmNotepad *note = shell->actFileNewExecute();
        note->editor()->setText("an idea");
        QVERIFY(note->isModified());
        modal->queueNo(); // "Save first?" for the document: a switch counts as a change
        modal->queueNo(); // and for the note
        shell->actFileExitExecute();
        QVERIFY(shell->editorWindows().isEmpty());
        QCOMPARE(modal->questions().size(), 2);
        closeEditorWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void nextStart() {
        shell.reset(new TfrmMain);
        QVERIFY(shell->handleCommandLine({}));
    }
    void reopenWindows(bool on) {
        QuilletConfig::write(shell->SettingsFile, {{SettingKey::ReopenWindows, on}});
    }

private slots:
    void init() {
        root.reset(new QTemporaryDir);
        pointHomeInto(root->path());
        modal.reset(new ScriptedModal);
        guard.reset(new ModalSeamGuard(modal.get()));
        shell.reset(new TfrmMain);
        plain = makeFile("plain.txt", "one\r\ntwo\r\nthree and more\r\n");
        ctd = makeFile("book.ctd",
                       CtdCodec::deflateDocument(
                           "[Sections]\r\nCount=2\r\n1=One\r\n2=Two\r\n\r\n"
                           "[Section_One]\r\nCount=1\r\n1=first\r\n\r\n"
                           "[Section_Two]\r\nCount=1\r\n1=second\r\n\r\n"
                           "[Header]\r\nGUIID={11111111-2222-3333-4444-555555555555}\r\n"));
    }
    void cleanup() {
        closeEditorWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell.reset();
        guard.reset();
        modal.reset();
    }

    void windowsComeBackAtTheirSectionsAndCarets() {
        reopenWindows(true);
        workThenExit();
        nextStart();
        const QList<TfrmNotepad *> windows = shell->editorWindows();
        QCOMPARE(windows.size(), 2); // the note was not saved, and is not brought back
        QCOMPARE(windows[0]->fileName(), plain);
        QCOMPARE(windows[1]->fileName(), ctd);
        int line = -1, index = -1;
        windows[0]->editor()->getCursorPosition(&line, &index);
        QCOMPARE(QPair(line, index), QPair(2, 3));
        QCOMPARE(windows[1]->currentSection(), 1);
        windows[1]->editor()->getCursorPosition(&line, &index);
        QCOMPARE(QPair(line, index), QPair(0, 2));
        // Reopening at a section changed nothing: the next Exit asks no question.
        for (TfrmNotepad *window : windows)
            QVERIFY(!window->isModified());
    }

    // A session written by hand or by an older run: a caret past the text lands at its
    // end, a section that is gone leaves the document as it opens, a missing file is
    // skipped and named.
    void aStaleSessionStillOpens() {
        reopenWindows(true);
        SessionFile::Write(
            shell->sessionFile(),
            {{plain, 99, 99, {}}, {ctd, 5, 5, "Gone"}, {root->filePath("missing.txt"), 0, 0, {}}});
        nextStart();
        const QList<TfrmNotepad *> windows = shell->editorWindows();
        QCOMPARE(windows.size(), 2);
        int line = -1, index = -1;
        windows[0]->editor()->getCursorPosition(&line, &index);
        QCOMPARE(line, windows[0]->editor()->lines() - 1);
        QCOMPARE(windows[1]->currentSection(), 0);
        QVERIFY(shell->LastBalloonText.contains("missing.txt"));
    }

    void offByDefaultNothingIsKeptOrReopened() {
        QVERIFY(!QuilletConfig::read(shell->SettingsFile, SettingKey::ReopenWindows).toBool());
        workThenExit();
        QVERIFY(!QFile::exists(shell->sessionFile()));
        // A session left from when it was on is not reopened either.
        SessionFile::Write(shell->sessionFile(), {{plain, 1, 1, {}}});
        nextStart();
        for (TfrmNotepad *window : shell->editorWindows())
            QVERIFY(window->fileName().isEmpty()); // only the window of a desktop with no tray
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
