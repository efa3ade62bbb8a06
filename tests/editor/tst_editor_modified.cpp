#include "helpers/EditorFixture.h"

#include "editor/NotepadDiskMerge.h"
#include "editor/NotepadFileCommands.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTimer>
#include <QtTest>

// The window's modified state (title, status panel, what Close asks) follows the editor's
// real state, whatever changed the text: typed keys, the editor's own undo and redo keys,
// the window's commands, and changes outside the text (sections, a file deleted on disk).
class TestEditorModified : public QObject {
    Q_OBJECT

    static void showAndFocus(TfrmNotepad *w) {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->editor()->setFocus();
        QCOMPARE(QApplication::focusWidget(), w->editor());
    }

    // Steps separated by blanks. Keys are real key events sent to the editor, so the
    // editor's own key bindings and the window's shortcuts both take part.
    static void run(TfrmNotepad *w, const QString &steps) {
        QsciScintilla *ed = w->editor();
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == "word") {
                QTest::keyClicks(ed, "typed");
            } else if (step == "lines") {
                QTest::keyClicks(ed, "first line");
                QTest::keyClick(ed, Qt::Key_Return);
                QTest::keyClicks(ed, "second line");
                QTest::keyClick(ed, Qt::Key_Return);
            } else if (step == "^Z") {
                QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier);
            } else if (step == "^Y") {
                QTest::keyClick(ed, Qt::Key_Y, Qt::ControlModifier);
            } else if (step == "^+Z") {
                QTest::keyClick(ed, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            } else if (step == "undo") {
                actionOf(w, "actEditUndo")->trigger();
            } else if (step == "redo") {
                actionOf(w, "actEditRedo")->trigger();
            } else if (step == "paste") {
                actionOf(w, "actEditPaste")->trigger();
            } else if (step == "save") {
                QVERIFY(w->SaveFile(w->fileName()));
            } else {
                QFAIL(qPrintable("unknown step " + step));
            }
        }
    }

private slots:
    void followsTheEditor_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("modified");
        QTest::newRow("typed") << "word" << true;
        QTest::newRow("Ctrl+Z back to the file") << "word ^Z" << false;
        QTest::newRow("Ctrl+Y redoes") << "word ^Z ^Y" << true;
        QTest::newRow("Ctrl+Shift+Z redoes") << "word ^Z ^+Z" << true;
        QTest::newRow("two lines, Ctrl+Z, Ctrl+Y") << "lines ^Z ^Y" << true;
        QTest::newRow("Ctrl+Y, Ctrl+Z") << "word ^Z ^Y ^Z" << false;
        QTest::newRow("Undo command back to the file") << "word undo" << false;
        QTest::newRow("Redo command") << "word undo redo" << true;
        QTest::newRow("Undo with nothing to undo") << "undo" << false;
        QTest::newRow("Paste") << "paste" << true;
        QTest::newRow("saved, then Ctrl+Z") << "word save ^Z" << true;
        QTest::newRow("saved, Ctrl+Z, Ctrl+Y") << "word save ^Z ^Y" << false;
    }
    void followsTheEditor() {
        QFETCH(QString, steps);
        QFETCH(bool, modified);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString file = fx.workPath("m.txt");
        writeBytes(file, "saved\r\n");
        QVERIFY(w->LoadFile(file));
        QApplication::clipboard()->setText("pasted");
        showAndFocus(w);
        run(w, steps);
        const QByteArray onDisk = readBytes(file);

        QCOMPARE(w->isModified(), modified);
        QCOMPARE(w->windowTitle(),
                 modified ? QString("Quillet [m.txt] - MODIFIED") : QString("Quillet [m.txt]"));
        QCOMPARE(w->statusText(2), modified ? QString("MODIFIED") : QString());
        // Close asks exactly when there is something to lose; No leaves the file alone.
        fx.modal.queueNo();
        partOf<NotepadFileCommands>(w)->actAppExitExecute();
        // The question names the file it guards.
        QCOMPARE(fx.modal.questions(),
                 modified ? QStringList{"m.txt\n\rSave file first?"} : QStringList{});
        QVERIFY(!w->isVisible());
        QCOMPARE(readBytes(file), onDisk);
    }

    // A burst of typing shows MODIFIED at once, while the caret's panels and the command
    // states are refreshed once, after the burst, by the window's single-shot timer.
    void typingRefreshesTheRestOnceAfterTheBurst() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        showAndFocus(w);
        w->tmrUpdateTimer();
        QCOMPARE(w->statusText(0), QString("Ln 1, Col 1"));
        run(w, "word");
        QCOMPARE(w->windowTitle(), QString("Quillet - Untitled - MODIFIED"));
        QCOMPARE(w->statusText(2), QString("MODIFIED"));
        QCOMPARE(w->statusText(0), QString("Ln 1, Col 1")); // not refreshed at every key
        QVERIFY(partOf<QTimer>(w, "tmrUpdate")->isActive());
        w->tmrUpdateTimer(); // the timer's slot, as the event loop runs it
        QCOMPARE(w->statusText(0), QString("Ln 1, Col 6"));
    }

    // An untitled window with typed text says MODIFIED, and Ctrl+S asks for a name (Save As)
    // and writes the text there, as Save does in every editor.
    void untitledTextSavesByName() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        showAndFocus(w);
        run(w, "word");
        QVERIFY(w->isModified());
        QCOMPARE(w->windowTitle(), QString("Quillet - Untitled - MODIFIED"));
        QCOMPARE(w->statusText(2), QString("MODIFIED"));
        QVERIFY(actionOf(w, "actFileSave")->isEnabled());

        const QString file = fx.workPath("named.txt");
        fx.modal.queueFileName(file);
        QTest::keyClick(w->editor(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::SaveFileName), 1);
        QCOMPARE(readBytes(file), QByteArray("typed\n"));
        QVERIFY(!w->isModified());
        QCOMPARE(w->windowTitle(), QString("Quillet [named.txt]"));
    }

    // A section switch marks the document changed; undoing typed text does not unmark it.
    void sectionChangeOutlivesUndo() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString file = fx.workPath("book.stxt");
        fx.writeDocument(file, {{"A", {"a"}}, {"B", {"b"}}}, "LastSection=0\r\n");
        QVERIFY(w->LoadFile(file));
        QVERIFY(!w->isModified());
        w->sections()->selectSection(1);
        QVERIFY(w->isModified());
        showAndFocus(w);
        run(w, "word ^Z");
        QVERIFY(w->isModified());
        QCOMPARE(w->windowTitle(), QString("Quillet [book.stxt] - MODIFIED"));
        run(w, "save");
        QVERIFY(!w->isModified());
        run(w, "word ^Z");
        QVERIFY(!w->isModified());
    }

    // A watched plain file deleted by another program: the window says so for as long as
    // it lasts, and its text counts as unsaved, so closing asks and Yes writes it back.
    void deletedOnDiskIsUnsaved_data() {
        QTest::addColumn<bool>("byCloseCommand");
        QTest::newRow("Close") << true;
        QTest::newRow("window close") << false;
    }
    void deletedOnDiskIsUnsaved() {
        QFETCH(bool, byCloseCommand);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        fx.shell.MonitorFiles = true;
        const QString file = fx.workPath("gone.txt");
        writeBytes(file, "only copy\n");
        QVERIFY(w->LoadFile(file));
        showAndFocus(w);
        QVERIFY(QFile::remove(file));
        partOf<NotepadDiskMerge>(w)->checkFileOnDisk();
        const QString title = "Quillet [gone.txt] - MODIFIED (deleted on disk)";
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->statusText(2), QString("DELETED ON DISK"));
        QVERIFY(w->isModified());
        // It stays: the status message clears, further ticks and an undo change nothing.
        w->tmrClearTimer();
        partOf<NotepadDiskMerge>(w)->checkFileOnDisk();
        run(w, "word ^Z");
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->statusText(2), QString("DELETED ON DISK"));
        QCOMPARE(fx.modal.interactions().size(), 0);

        fx.modal.queueYes();
        if (byCloseCommand)
            partOf<NotepadFileCommands>(w)->actAppExitExecute();
        else
            w->close();
        QCOMPARE(fx.modal.questions(), QStringList{byCloseCommand ? "gone.txt\n\rSave file first?"
                                                                  : "gone.txt\n\rSave first?"});
        QCOMPARE(readBytes(file), QByteArray("only copy\n"));
        QVERIFY(!w->isVisible());
    }

    // The file comes back: asked once to reload. Yes shows the file's text, unmodified;
    // No keeps the window's text, which still counts as unsaved.
    void deletedFileReturns_data() {
        QTest::addColumn<bool>("reload");
        QTest::newRow("reloaded") << true;
        QTest::newRow("kept") << false;
    }
    void deletedFileReturns() {
        QFETCH(bool, reload);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        fx.shell.MonitorFiles = true;
        const QString file = fx.workPath("w.txt");
        writeBytes(file, "mine\r\n");
        QVERIFY(w->LoadFile(file));
        QVERIFY(QFile::remove(file));
        partOf<NotepadDiskMerge>(w)->checkFileOnDisk();
        writeBytes(file, "theirs\r\n");
        fx.modal.queueAsk(reload ? ModalSeam::Yes : ModalSeam::No);
        partOf<NotepadDiskMerge>(w)->checkFileOnDisk();
        partOf<NotepadDiskMerge>(w)->checkFileOnDisk();
        QCOMPARE(fx.modal.questions(), QStringList{"w.txt\n\rFile has changed, reload?"});
        QCOMPARE(EditorText::bytes(w->editor()), reload ? QByteArray("theirs\r\n") : "mine\r\n");
        QCOMPARE(w->isModified(), !reload);
        QCOMPARE(w->windowTitle(),
                 reload ? QString("Quillet [w.txt]") : QString("Quillet [w.txt] - MODIFIED"));
        QCOMPARE(w->statusText(2), reload ? QString() : QString("MODIFIED"));
    }
};

QTEST_MAIN(TestEditorModified)
#include "tst_editor_modified.moc"
