/*
 * Each test builds an EditorFixture, takes its window (or a second one from newWindow), and drives
 * it through actions looked up by object name with actionOf and inner parts found with partOf. The
 * tests then check status bar slots, the window title, file bytes and what the scripted modal seam
 * was asked. Modal answers must be queued on fx.modal before the command that asks, and questions,
 * count and allAnswered show what was asked and consumed. Title and status only refresh when
 * tmrUpdateTimer is called, so tests call that slot and other timer slots directly instead of
 * waiting. Shell settings such as MonitorFiles and HasTray are set on fx.shell before the window
 * or command that reads them.
 */
#include "helpers/EditorFixture.h"

#include "editor/NotepadDiskMerge.h"
#include "editor/NotepadFileCommands.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "platform/core/Environment.h"
#include "platform/core/FileWatch.h"
#include "platform/gui/Ribbon.h"
#include "storage/BigIniFile.h"
#include "support/WindowParts.h"
#include "widgets/ChangeMarks.h"
#include "widgets/EditorDocument.h"
#include "widgets/EditorText.h"

#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

// Records each URL handed to it. The help test registers it as the desktop handler for the "file"
// scheme, so the page that would open can be checked without launching anything. The handler is
// called by the slot name "open", so that name and signature must stay as they are.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// Each private slot is one test case run by QTEST_MAIN. A slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class TestEditorWindow : public QObject {
    Q_OBJECT

private slots:
    // Status slots as these tests use them: 0 is the position, 1 the selection, 2 the modified
    // mark, 3 messages, 4 the encoding and 6 the kind of text. Slots 0 and 1 are checked both
    // before and after a refresh.
    void initialState() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        QCOMPARE(w->statusText(0), QString("Ln 1, Col 1"));
        QCOMPARE(w->statusText(1), QString()); // no selection
        QVERIFY(!w->isSectioned());
        QCOMPARE(w->sections()->CurrentSection(), -1);
        // A stamp of -1 means no file has been read from disk; the fileWatch test shows it
        // returning to -1 once the file goes missing.
        QCOMPARE(w->document().stamp(), qint64(-1));
        QVERIFY(partOf<FileWatch>(w, "fileWatch")
                    ->path()
                    .isEmpty()); // an untitled window watches no file
        QVERIFY(!partOf<QTimer>(w, "tmrClear")->isActive());
        QCOMPARE(actionOf(w, "actFileSaveAs")->shortcut(), QKeySequence(Qt::Key_F12));
        QCOMPARE(actionOf(w, "actEditRedo")->shortcut(),
                 QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
        QVERIFY(w->editor()->isUtf8());
        QCOMPARE(w->editor()->edgeColumn(), 120);
        // Runs one refresh synchronously. The title and the status slots 4 and 6 are only checked
        // after it.
        w->tmrUpdateTimer();
        QCOMPARE(w->windowTitle(), QString("Quillet - Untitled"));
        QVERIFY(actionOf(w, "actFileSave")->isEnabled()); // untitled, Save asks for a name
        QCOMPARE(w->statusText(0), QString("Ln 1, Col 1"));
        QCOMPARE(w->statusText(1), QString());
        QCOMPARE(w->statusText(4), QString("UTF-8"));
        QCOMPARE(w->statusText(6), QString("Plain text"));
    }

    // The ribbon as laid out today; the tray menu button appears where there is no tray.
    void ribbonLayout() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        QStringList panes;
        // Pane titles are collected in the order findChildren returns them, so the comparison also
        // fixes their order on the tab.
        for (auto *p : partOf<RibbonTab>(w, "tabGeneral")->findChildren<RibbonPane *>())
            panes << p->title();
        QCOMPARE(panes, (QStringList{"Application", "File", "Edit", "CTD", "Tools", "Help"}));
        // In a plain text window the CTD pane, its tab and its panel all start hidden.
        QVERIFY(partOf<RibbonPane>(w, "pnlCTDStuff")->isHidden());
        QVERIFY(!partOf<Ribbon>(w, "tbNotepad")
                     ->isTabVisible(
                         partOf<Ribbon>(w, "tbNotepad")->indexOf(partOf<RibbonTab>(w, "tabCTD"))));
        QVERIFY(partOf<QWidget>(w, "pnlCTD")->isHidden());
        QVERIFY(!partOf<QToolButton>(w, "btnTrayMenu")); // the shell has a tray
        const auto open = w->findChildren<QToolButton *>();
        // Any single button that pairs the Open action with the popMRU menu passes, so the result
        // is OR-ed over all buttons.
        bool mruOnOpen = false;
        for (QToolButton *b : open)
            mruOnOpen |= b->defaultAction() == actionOf(w, "actFileOpen") &&
                         b->menu() == partOf<QMenu>(w, "popMRU");
        QVERIFY(mruOnOpen);
    }

    // Every command on the ribbon and the toolbars shows a picture, and each markup tag its
    // own: a writer tells the tags apart by their pictures alone.
    void everyCommandHasItsPicture() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        for (const char *bar : {"tbNotepad", "tbCTD", "tbCTDFormat"})
            for (QToolButton *b : partOf<QWidget>(w, bar)->findChildren<QToolButton *>())
                if (!b->text().isEmpty() && !b->objectName().startsWith("qt_"))
                    QVERIFY2(!b->icon().isNull(), qPrintable(QString(bar) + ": " + b->text()));
        // Each tag's picture is rendered at 20x20 and its raw pixel bytes go into a set, where
        // identical pictures collapse into one. A set size equal to the tag count therefore means
        // no two pictures match at that size.
        QSet<QByteArray> pictures;
        int tags = 0;
        for (QAction *a : partOf<QToolBar>(w, "tbCTDFormat")->actions()) {
            if (a->isSeparator())
                continue;
            const QImage image = a->icon().pixmap(20, 20).toImage();
            pictures.insert(
                QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
            ++tags;
        }
        // Keeps the size comparison from passing trivially with 0 == 0 on an empty toolbar.
        QVERIFY(tags > 10);
        QCOMPARE(pictures.size(), tags);
    }

    // Where the desktop has no tray, every window offers the tray menu; About is the shell's.
    void trayMenuAndAboutComeFromTheShell() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        // Changed before newWindow so the new window is built without a tray; the fixture's first
        // window already exists and is not used here.
        fx.shell.HasTray = false;
        TfrmNotepad *w = fx.newWindow();
        QVERIFY(partOf<QToolButton>(w, "btnTrayMenu"));
        QCOMPARE(partOf<QToolButton>(w, "btnTrayMenu")->text(), QStringLiteral("Tray Menu"));
        partOf<QToolButton>(w, "btnTrayMenu")->click();
        // Each click should record exactly one popup request on the shell.
        QCOMPARE(fx.shell.TrayMenuPopups.size(), 1);
        actionOf(w, "actHelpAbout")->trigger();
        QCOMPARE(fx.shell.AboutShown, 1);
    }

    // Copy and Select All leave the window unmodified; Cut and Paste mark it. Undo and
    // Redo with nothing to undo or redo change no text and leave it unmodified.
    void commandsAndModified_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("modified");
        QTest::newRow("Copy") << "actEditCopy" << false;
        QTest::newRow("Select All") << "actSelectAll" << false;
        QTest::newRow("Paste") << "actEditPaste" << true;
        QTest::newRow("Cut") << "actEditCut" << true;
        QTest::newRow("Undo") << "actEditUndo" << false;
        QTest::newRow("Redo") << "actEditRedo" << false;
    }
    // The loaded file is selected and the clipboard is filled, so Copy, Cut and Paste each have
    // something to act on. Undo and Redo find an empty history right after the load.
    void commandsAndModified() {
        QFETCH(QString, command);
        QFETCH(bool, modified);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("t.txt");
        writeBytes(file, "some text\r\n");
        QVERIFY(fx.window->LoadFile(file));
        fx.window->editor()->selectAll();
        QApplication::clipboard()->setText("pasted");
        fx.window->tmrUpdateTimer();
        QCOMPARE(fx.window->windowTitle(), QString("Quillet [t.txt]"));

        // The command name is the action's object name taken from the data row.
        fx.window->findChild<QAction *>(command)->trigger();
        fx.window->tmrUpdateTimer();
        QCOMPARE(fx.window->isModified(), modified);
        QCOMPARE(fx.window->windowTitle(),
                 modified ? QString("Quillet [t.txt] - MODIFIED") : QString("Quillet [t.txt]"));
        // Slot 2 mirrors the modified flag: "MODIFIED" when it is set, empty when it is not.
        QCOMPARE(fx.window->statusText(2), modified ? QString("MODIFIED") : QString());
    }

    void typingMarksAndSavingClears() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("k.txt");
        writeBytes(file, "line one\r\nline two\r\n");
        QVERIFY(fx.window->LoadFile(file));
        fx.window->editor()->setCursorPosition(1, 0);
        QTest::keyClicks(fx.window->editor(), "new ");
        QVERIFY(fx.window->isModified());
        QVERIFY(fx.window->changeMarks()->isModifiedLine(1));
        QVERIFY(!fx.window->changeMarks()->isModifiedLine(0));
        QVERIFY(fx.window->SaveFile(file));
        QVERIFY(!fx.window->isModified());
        // After a save, the typed line's mark turns from modified to saved.
        QVERIFY(fx.window->changeMarks()->isSavedLine(1));
        QVERIFY(!fx.window->changeMarks()->isModifiedLine(1));
        QCOMPARE(readBytes(file), QByteArray("line one\r\nnew line two\r\n"));
    }

    // The window asks once per outside change, never while nothing changed; a file that
    // disappears is reported once in the status bar and never reloaded; its return counts
    // as a change.
    void fileWatch() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        // checkFileOnDisk is called by hand below, so each check is one synchronous comparison
        // with the disk.
        fx.shell.MonitorFiles = true;
        const QString file = fx.workPath("w.txt");
        writeBytes(file, "mine\r\n");
        QVERIFY(fx.window->LoadFile(file));
        const QString question = QStringLiteral("w.txt\n\rFile has changed, reload?");

        // The file has not changed since the load, so no question may appear.
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Ask), 0);

        writeBytes(file, "theirs\r\n");
        fx.touch(file, 10);
        fx.modal.queueNo();
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        // The second check of each pair must ask nothing, so even a refused reload has to record
        // the file's new state.
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        QCOMPARE(fx.modal.questions(), QStringList{question});
        // Answering No keeps the editor's own text.
        QCOMPARE(EditorText::bytes(fx.window->editor()), QByteArray("mine\r\n"));

        fx.touch(file, 20);
        fx.modal.queueYes();
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        QCOMPARE(fx.modal.questions(), (QStringList{question, question}));
        QCOMPARE(EditorText::bytes(fx.window->editor()), QByteArray("theirs\r\n"));

        QVERIFY(QFile::remove(file));
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        // Three checks after the removal still leave the Ask count at 2, which shows a missing
        // file is never asked about.
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Ask), 2);
        QCOMPARE(fx.window->document().stamp(), qint64(-1));
        QVERIFY(fx.window->statusText(3).endsWith(" - File Missing (w.txt)"));
        QCOMPARE(EditorText::bytes(fx.window->editor()), QByteArray("theirs\r\n"));

        writeBytes(file, "back\r\n");
        fx.modal.queueNo();
        // The returned file is asked about once even though no touch was made. The second check
        // asks nothing, giving 3 asks in total.
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Ask), 3);
        // Fails if any queued answer was left unused, which would mean a question expected by the
        // test never came.
        QVERIFY(fx.modal.allAnswered());
    }

    // The system's change events reach the window: a file replaced by another program is
    // asked about, and so is a later change of the file that replaced it; the window's own
    // save is reported by the watch too but asks nothing.
    void outsideChangesArriveWithoutPolling() {
        // No manual checks here: QTRY_COMPARE_WITH_TIMEOUT spins the event loop for up to 5 s
        // until the watch's events lead to the question.
        EditorFixture fx;
        QVERIFY(fx.isValid());
        fx.shell.MonitorFiles = true;
        const QString file = fx.workPath("w.txt");
        writeBytes(file, "mine\r\n");
        QVERIFY(fx.window->LoadFile(file));
        QSignalSpy reports(partOf<FileWatch>(fx.window, "fileWatch"), &FileWatch::mayHaveChanged);

        writeBytes(file + ".new", "theirs\r\n");
        fx.touch(file + ".new", 10);
        QVERIFY(QFile::remove(file));
        // Replacing the file by remove and rename means the watch has to keep following the path,
        // not the file it first saw.
        QVERIFY(QFile::rename(file + ".new", file));
        fx.modal.queueNo();
        QTRY_COMPARE_WITH_TIMEOUT(fx.modal.count(ScriptedModal::Kind::Ask), 1, 5000);

        writeBytes(file, "theirs again\r\n");
        fx.touch(file, 20);
        fx.modal.queueNo();
        QTRY_COMPARE_WITH_TIMEOUT(fx.modal.count(ScriptedModal::Kind::Ask), 2, 5000);

        // Cleared so that only reports caused by the window's own save are counted. A report has
        // to arrive, and the Ask count must stay at 2.
        reports.clear();
        QVERIFY(fx.window->SaveFile(file));
        QVERIFY(reports.wait(5000));
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Ask), 2);
        QVERIFY(fx.modal.allAnswered());
    }

    // A big file's window is on screen saying that it is opening before the load, takes no
    // input meanwhile, and then holds the file exactly; one that cannot be read after all
    // closes its window with a warning.
    void bigFileOpensAfterTheWindowIsShown() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString big = fx.workPath("big.txt");
        QByteArray bytes;
        // The line is repeated until the text reaches the slow-open threshold. It includes
        // non-ASCII bytes, so the exact byte comparison later proves the load keeps them.
        while (bytes.size() < NotepadFileCommands::kSlowOpenBytes)
            bytes += "caf\xc3\xa9 \xff line\r\n";
        writeBytes(big, bytes);
        writeBytes(fx.workPath("small.txt"), "small\r\n");
        writeBytes(fx.workPath("big.ctd"), bytes);
        QVERIFY(TfrmNotepad::opensSlowly(big));
        QVERIFY(!TfrmNotepad::opensSlowly(fx.workPath("small.txt")));
        QVERIFY(!TfrmNotepad::opensSlowly(fx.workPath("big.ctd"))); // opened by sections
        // A file that does not exist never counts as slow.
        QVERIFY(!TfrmNotepad::opensSlowly(fx.workPath("none.txt")));

        TfrmNotepad *w = fx.window;
        // Loading is deferred to tmrOpen. Until that timer runs, the window is disabled, has no
        // file name and only announces the file in its title and status.
        w->LoadFileWhenShown(big);
        QCOMPARE(w->windowTitle(), QString("Quillet [big.txt] - opening"));
        QCOMPARE(w->statusText(3), QString("Opening big.txt..."));
        QVERIFY(!w->isEnabled());
        QVERIFY(partOf<QTimer>(w, "tmrOpen")->isActive());
        QVERIFY(w->fileName().isEmpty());
        QVERIFY(!partOf<QLabel>(w, "stCTDSection")
                     ->isVisibleTo(w)); // no empty section caption meanwhile
        w->tmrUpdateTimer();            // a refresh keeps saying that it is opening
        QCOMPARE(w->windowTitle(), QString("Quillet [big.txt] - opening"));
        // Calling the timer's slot directly performs the deferred load.
        partOf<NotepadFileCommands>(w)->tmrOpenTimer();
        QVERIFY(w->isEnabled());
        QCOMPARE(w->fileName(), big);
        QCOMPARE(EditorText::bytes(w->editor()), bytes);
        QCOMPARE(w->windowTitle(), QString("Quillet [big.txt]"));

        // Plain text has no use for style bytes: its document has none, yet edits, undoes and
        // keeps UTF-8 like any other.
        QsciScintilla *ed = w->editor();
        QVERIFY(!EditorDocument::hasStyles(ed));
        QCOMPARE(ed->SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE),
                 long(QsciScintillaBase::SC_CP_UTF8));
        QVERIFY(!w->isModified());
        ed->SendScintilla(QsciScintillaBase::SCI_GOTOLINE, 3UL);
        QTest::keyClicks(ed, "x");
        QVERIFY(w->isModified());
        ed->SendScintilla(QsciScintillaBase::SCI_MARKERADD, 5UL, 1L); // a bookmark
        // Saved under a coloured kind of name, the same text and marks move to a document
        // that can be coloured.
        const QString ini = fx.workPath("big.ini");
        // Saving under an .ini name moves the text into a styled document that uses the properties
        // lexer.
        QVERIFY(w->SaveFile(ini));
        QVERIFY(EditorDocument::hasStyles(ed));
        QCOMPARE(ed->SendScintilla(QsciScintillaBase::SCI_GETLEXER),
                 long(QsciScintillaBase::SCLEX_PROPERTIES));
        QCOMPARE(EditorText::bytes(ed), readBytes(ini));
        QCOMPARE(ed->SendScintilla(QsciScintillaBase::SCI_MARKERGET, 5UL) & 2, 2L);
        QVERIFY(!w->isModified());
        QVERIFY(w->LoadFile(big)); // read again: no style bytes, nothing of the .ini left
        QVERIFY(!EditorDocument::hasStyles(ed));
        QCOMPARE(EditorText::bytes(ed), bytes);
        // The mask is 0: reloading the big file drops the bookmark along with the styles.
        QCOMPARE(ed->SendScintilla(QsciScintillaBase::SCI_MARKERGET, 5UL), 0L);
        // A sectioned document opened next is shown in a document that can be coloured.
        const QString book = fx.workPath("book.stxt");
        // The document has one section "A" holding "alpha", and the editor holds only that
        // section's text.
        fx.writeDocument(book, {{"A", {"alpha"}}});
        QVERIFY(w->LoadFile(book));
        QVERIFY(EditorDocument::hasStyles(ed));
        QCOMPARE(EditorText::bytes(ed), QByteArray("alpha"));

        TfrmNotepad *other = fx.newWindow();
        // Deleting on close is turned off so the pointer is still valid for the isVisible check
        // after the failed load closes the window.
        other->setAttribute(Qt::WA_DeleteOnClose, false);
        other->show();
        other->LoadFileWhenShown(big);
        // Removed between scheduling and the timer, so the deferred read fails and the window
        // closes with one warning.
        QVERIFY(QFile::remove(big));
        partOf<NotepadFileCommands>(other)->tmrOpenTimer();
        QVERIFY(!other->isVisible()); // closed
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Warning), 1);
    }

    // With monitoring off, neither a touch nor a removal may lead to any modal interaction at all.
    void fileWatchOffAsksNothing() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        fx.shell.MonitorFiles = false;
        const QString file = fx.workPath("w.txt");
        writeBytes(file, "mine\r\n");
        QVERIFY(fx.window->LoadFile(file));
        fx.touch(file, 10);
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        QVERIFY(QFile::remove(file));
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        QCOMPARE(fx.modal.interactions().size(), 0);
    }

    // The "save first?" questions, their texts, and that No goes on without saving.
    void saveQuestions_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("question");
        // The integer column selects the branch of the switch in saveQuestions.
        QTest::newRow("New") << 0 << "File is modified, save first?";
        QTest::newRow("recent file") << 1 << "Save current file first?";
        QTest::newRow("Close") << 2 << "Save file first?";
        QTest::newRow("window close") << 3 << "Save first?";
        QTest::newRow("Open") << 4 << "File is modified, save first?";
    }
    void saveQuestions() {
        QFETCH(int, command);
        QFETCH(QString, question);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("q.txt"), other = fx.workPath("o.txt");
        writeBytes(file, "saved\r\n");
        writeBytes(other, "other\r\n");
        QVERIFY(fx.window->LoadFile(file));
        // Appending marks the window as modified without saving, so each command asks first. The
        // queued No answers that question.
        fx.window->editor()->append("unsaved");
        fx.modal.queueNo();
        switch (command) {
        case 0:
            partOf<NotepadFileCommands>(fx.window)->actFileNewExecute();
            QCOMPARE(EditorText::bytes(fx.window->editor()), QByteArray());
            QVERIFY(fx.window->fileName().isEmpty());
            QVERIFY(fx.window->statusText(3).endsWith(" - File Created"));
            break;
        case 1:
            partOf<NotepadFileCommands>(fx.window)->mnuOpenMRUClick(other);
            QCOMPARE(fx.window->fileName(), other);
            break;
        case 2:
            partOf<NotepadFileCommands>(fx.window)->actAppExitExecute();
            break;
        case 3:
            fx.window->close();
            break;
        case 4:
            // Open asks for a file name after the save question, so that answer is queued second.
            fx.modal.queueFileName(other);
            partOf<NotepadFileCommands>(fx.window)->actFileOpenExecute();
            QCOMPARE(fx.window->fileName(), other);
            break;
        }
        // Every question is the file name, then "\n\r", then the text for that command; exactly
        // one question is asked.
        QCOMPARE(fx.modal.questions(), QStringList{"q.txt\n\r" + question});
        // The file on disk still holds its loaded bytes, so No did not save.
        QCOMPARE(readBytes(file), QByteArray("saved\r\n"));
    }

    // Yes saves first; a save that fails keeps the window and its text.
    void closeAfterFailedSaveKeepsWindow() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        fx.window->editor()->append("untitled work");
        fx.modal.queueYes();
        // An empty name cancels the Save As that the Yes answer opens for an untitled window.
        fx.modal.queueFileName(QString()); // Save As cancelled
        // Shown so that isVisible can prove the window stayed open after the cancelled save.
        fx.window->show();
        partOf<NotepadFileCommands>(fx.window)->actAppExitExecute();
        QVERIFY(fx.window->isVisible());
        QVERIFY(fx.window->isModified());
        QCOMPARE(fx.modal.questions(), QStringList{"Untitled\n\rSave file first?"});
    }

    // "CTDDefault" values come and go as bytes: one that is not valid UTF-8 is written back
    // unchanged when the window closes.
    void documentDefaultsReadAndWritten() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        // With no stored value, Author defaults to the current user's name as UTF-8.
        QCOMPARE(fx.window->defaults().Author, CurrentUserName().toUtf8());
        QVERIFY(fx.window->defaults().Website.isEmpty());
        const QByteArray genre("Notes \xff\xfe mixed");
        {
            TBigIniFile ini(fx.shell.SettingsFile);
            ini.WriteString("CTDDefault", "Author", "Ada");
            ini.WriteString("CTDDefault", "Genre", genre);
            ini.UpdateFile();
        }
        // A window built after the write reads the stored values at construction. It lives on the
        // stack, so deleting on close must be off.
        TfrmNotepad w(fx.shell);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(w.defaults().Author, QByteArray("Ada"));
        QCOMPARE(w.defaults().Genre, genre);
        w.defaults().Rating = "5";
        w.defaults().Email = "ada@example.org";
        // Closing writes the defaults back. A fresh TBigIniFile then reads what the window wrote.
        w.close();
        TBigIniFile ini(fx.shell.SettingsFile);
        QCOMPARE(ini.ReadString("CTDDefault", "Rating", ""), QByteArray("5"));
        QCOMPARE(ini.ReadString("CTDDefault", "Email", ""), QByteArray("ada@example.org"));
        QCOMPARE(ini.ReadString("CTDDefault", "Author", ""), QByteArray("Ada"));
        QCOMPARE(ini.ReadString("CTDDefault", "Genre", ""), genre);
    }

    void statusMessageClears() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        // ShowStatus puts the message in slot 3 and starts tmrClear.
        fx.window->ShowStatus("hello");
        QCOMPARE(fx.window->statusText(3), QString("hello"));
        QVERIFY(partOf<QTimer>(fx.window, "tmrClear")->isActive());
        // Calling the clear slot by hand empties slot 3 and stops the timer.
        fx.window->tmrClearTimer();
        QVERIFY(fx.window->statusText(3).isEmpty());
        QVERIFY(!partOf<QTimer>(fx.window, "tmrClear")->isActive());
    }

    void bookmarks() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        QsciScintilla *ed = fx.window->editor();
        EditorText::load(ed, "a\r\nb\r\nc\r\nd\r\n");
        fx.window->show();
        fx.window->activateWindow();
        // The window must be shown and active for the key shortcuts to reach the editor.
        QVERIFY(QTest::qWaitForWindowActive(fx.window));
        ed->setFocus();
        ed->setCursorPosition(2, 0);
        QTest::keyClick(ed, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
        ed->setCursorPosition(0, 0);
        QTest::keyClick(ed, Qt::Key_3, Qt::ControlModifier);
        int line = -1, index = -1;
        ed->getCursorPosition(&line, &index);
        QCOMPARE(line, 2);
        QVERIFY(!fx.window->isModified());
    }

    void helpOpensShippedPage() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        // Before the help page is copied in, the command warns once and opens nothing.
        partOf<NotepadFileCommands>(fx.window)->actHelpContentsExecute();
        QCOMPARE(catcher.urls.size(), 0);
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Warning), 1);
        const QString help = fx.path("exe/quillet-help.html");
        // The page is taken from the build directory or, failing that, from the source resources.
        QVERIFY(QFile::copy(QUILLET_BINARY_DIR "/quillet-help.html", help) ||
                QFile::copy(QStringLiteral(QUILLET_TEST_DATA "/../../resources/help/"
                                                             "quillet-help.html"),
                            help));
        partOf<NotepadFileCommands>(fx.window)->actHelpContentsExecute();
        // Unregistered before the comparison, because a failed QCOMPARE returns at once and would
        // leave the handler in place.
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(help)});
    }
};

QTEST_MAIN(TestEditorWindow)
#include "tst_editor_window.moc"
