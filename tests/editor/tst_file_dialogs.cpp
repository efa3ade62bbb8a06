/*
 * Runs three file dialogs (editor Open, editor Save As and the tray shell's Open) against a
 * README.md named through the fixture's scripted modal. Each run then checks the filter string the
 * dialog was shown with, the window's file name, and that the bytes on disk and in the editor
 * agree. For the tray row, the window the shell opened is looked up and deleted at the end.
 */
#include "helpers/EditorFixture.h"

#include "editor/NotepadFileCommands.h"
#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QtTest>

// The Open and Save dialogs offer every file besides the program's own kinds, and a file
// of any other kind opens and saves as plain text.
class TestFileDialogs : public QObject {
    Q_OBJECT

private slots:
    void offerAllFiles_data() {
        QTest::addColumn<int>("dialog");
        QTest::newRow("editor Open") << 0;
        QTest::newRow("editor Save As") << 1;
        QTest::newRow("tray Open") << 2;
    }
    void offerAllFiles() {
        QFETCH(int, dialog);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmMain shell; // the tray shell, in the fixture's throw-away home
        const QString file = fx.workPath("README.md");
        writeBytes(file, "# notes\n");
        TfrmNotepad *w = fx.window;
        // The queued name answers the next file dialog; modal.last() later returns that dialog's
        // call, including the filter it offered.
        fx.modal.queueFileName(file);
        switch (dialog) {
        case 0:
            partOf<NotepadFileCommands>(w)->actFileOpenExecute();
            break;
        case 1:
            EditorText::load(w->editor(), "# saved\n");
            partOf<NotepadFileCommands>(w)->actFileSaveAsExecute();
            break;
        case 2:
            shell.actFileOpenExecute();
            // The tray's Open makes a new editor window, so w becomes whichever window in the
            // shell's list is not the fixture's.
            for (TfrmNotepad *opened : shell.editorWindows())
                if (opened != fx.window)
                    w = opened;
            break;
        }
        const QString filter = fx.modal.last().filter;
        QVERIFY2(filter.split(";;").contains("All Files (*)"), qPrintable(filter));
        // The program's own kinds must come first, ahead of the All Files entry.
        QVERIFY(filter.startsWith("Quillet Files (*.txt "));
        QCOMPARE(w->fileName(), file);
        // Only Save As writes the editor's loaded text over the prepared file; both Open rows must
        // leave it as written.
        QCOMPARE(readBytes(file), dialog == 1 ? QByteArray("# saved\n") : "# notes\n");
        QCOMPARE(EditorText::bytes(w->editor()), readBytes(file));
        // Only a window made by the tray's Open is deleted here; the fixture's window is left to
        // the fixture.
        if (w != fx.window)
            delete w;
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
