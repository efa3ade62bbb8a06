/*
 * Drives the tray shell's desktop commands in a throw-away home. Each test opens editor windows
 * through the shell, then saves, loads, closes or saves all of them through shell->desktops(),
 * while a ScriptedModal answers file pickers and questions in the order they were queued. A
 * desktop file is checked as plain bytes, one path per CRLF line, and loads are checked through
 * editorWindows(), whose order the tests rely on. Tests flush pending deferred deletions before
 * reading the window list, and cleanup switches off AtomicFile's failure hook so a failed-save
 * case cannot leak into the next test.
 */
#include "documents/CtdCodec.h"
#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "support/ScriptedModal.h"
#include "support/ThrowAwayHome.h"
#include "support/core/FileBytes.h"
#include "widgets/EditorText.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>
#include <QtTest>

// Desktops: the open windows in a stable order, saving and loading them, and the commands on
// all windows at once.
class TestDesktops : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    // Created last in init, after the modal seam is in place, and destroyed first in cleanup.
    std::unique_ptr<TfrmMain> shell;
    std::unique_ptr<ScriptedModal> modal;
    std::unique_ptr<ModalSeamGuard> guard;

    // Writes the bytes under the temporary root and returns the full path. The default content is
    // one CRLF line.
    QString makeFile(const QString &name, const QByteArray &bytes = "text\r\n") {
        const QString path = root->filePath(name);
        writeBytes(path, bytes);
        return path;
    }
    // A deflated document with two sections, One and Two. A load is expected to open it sectioned
    // and showing "first".
    QString makeCtd(const QString &name) {
        return makeFile(name, CtdCodec::deflateDocument(
                                  "[Sections]\r\nCount=2\r\n1=One\r\n2=Two\r\n\r\n"
                                  "[Section_One]\r\nCount=1\r\n1=first\r\n\r\n"
                                  "[Section_Two]\r\nCount=1\r\n1=second\r\n\r\n"
                                  "[Header]\r\nGUIID={11111111-2222-3333-4444-555555555555}\r\n"));
    }
    // An untitled window contributes an empty string, which keeps untitled windows visible in the
    // comparisons.
    QStringList fileNames() const {
        QStringList names;
        for (TfrmNotepad *w : shell->editorWindows())
            names << w->fileName();
        return names;
    }
    // SCI_ADDTEXT inserts at the caret through the editor, so the window becomes modified. With
    // the caret at the start, "new " before "old\r\n" gives "new old\r\n".
    static void type(TfrmNotepad *w, const QByteArray &bytes) {
        w->editor()->SendScintilla(QsciScintillaBase::SCI_ADDTEXT,
                                   static_cast<unsigned long>(bytes.size()), bytes.constData());
    }
    // The tray menu is rebuilt first, so the submenu reflects the current windows and recent
    // desktops.
    QMenu *desktopMenu() {
        shell->popTrayPopup();
        return shell->trayMenu()->findChild<QMenu *>("mnuDesktop");
    }
    static QStringList captions(QMenu *menu) {
        QStringList list;
        for (QAction *a : menu->actions())
            list << (a->isSeparator() ? QString("-") : a->text());
        return list;
    }

private slots:
    void init() {
        root.reset(new QTemporaryDir);
        pointHomeInto(root->path());
        modal.reset(new ScriptedModal);
        guard.reset(new ModalSeamGuard(modal.get()));
        shell.reset(new TfrmMain);
    }
    // Windows are closed and their deferred deletions flushed while the shell and the modal seam
    // still exist.
    void cleanup() {
        AtomicFile::setFailAfterBytesForTests(-1);
        closeEditorWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell.reset();
        guard.reset();
        modal.reset();
    }

    // Windows are listed in the order they were opened (also one a window asked the shell
    // for), and a closed or released one no longer.
    void theShellListsItsWindowsInOpeningOrder() {
        QList<TfrmNotepad *> opened;
        // One window in twelve comes from the editor-side request, to show that it joins the same
        // ordered list.
        for (int i = 0; i < 12; ++i)
            opened << (i == 7 ? shell->shellNewEditorWindow() : shell->actFileNewExecute());
        QCOMPARE(shell->editorWindows(), opened);
        // close() succeeds without a question because the window is unmodified.
        QVERIFY(opened[5]->close());
        opened.removeAt(5);
        QCOMPARE(shell->editorWindows(), opened);
        // Deleting a window outright also removes it from the list.
        delete opened.takeAt(6);
        QCOMPARE(shell->editorWindows(), opened);
    }

    // The same file twice, an untitled window and a CTD document: saved in the window
    // order; loaded again, with a blank line and a deleted file added, the files reopen in
    // file order and the CTD with its sections.
    void roundTrip() {
        const QString a = makeFile("a.txt"), ctd = makeCtd("book.ctd");
        QVERIFY(shell->openInNewWindow(a));
        shell->actFileNewExecute();
        QVERIFY(shell->openInNewWindow(ctd));
        QVERIFY(shell->openInNewWindow(a));

        const QString desktop = root->filePath("work");
        // Given without extension; ".qlTop" is added to the saved name.
        modal->queueFileName(desktop); // the extension is added
        shell->desktops().mnuSaveDesktopClick();
        QCOMPARE(modal->last().caption, QString("Save desktop as..."));
        QCOMPARE(modal->last().filter, QString("Quillet Desktop (*.qlTop)"));
        // Paths in window order, with the repeated file listed twice and the untitled window left
        // out.
        QCOMPARE(readBytes(desktop + ".qlTop"), (a + "\r\n" + ctd + "\r\n" + a + "\r\n").toUtf8());
        QCOMPARE(shell->LastBalloonText, QString("Desktop Saved\n\rwork.qlTop"));
        QMenu *recent = desktopMenu()->findChild<QMenu *>("mnuDeskMRU");
        QCOMPARE(recent->actions().first()->data().toString(), desktop + ".qlTop");

        const QString gone = makeFile("gone.txt");
        QFile::remove(gone);
        // The rewritten desktop mixes LF, CR and CRLF breaks, has a blank line and a deleted file,
        // and ends without a break. The expected result is ctd, a, a.
        makeFile("work.qlTop", (ctd + "\n\n" + gone + "\r" + a + "\r\n" + a).toUtf8());
        modal->queueFileName(desktop + ".qlTop");
        shell->desktops().mnuLoadDesktopClick();
        QCOMPARE(modal->last().caption, QString("Load existing desktop"));
        // No save question, because none of the windows being replaced was modified.
        QCOMPARE(modal->questions(), QStringList()); // nothing was modified
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(fileNames(), QStringList({ctd, a, a}));
        // The first window holds the CTD document, which opens sectioned and showing its first
        // section.
        TfrmNotepad *book = shell->editorWindows().first();
        QVERIFY(book->isSectioned());
        QCOMPARE(EditorText::bytes(book->editor()), QByteArray("first"));
        for (TfrmNotepad *w : shell->editorWindows())
            QVERIFY(!w->isModified());
    }

    // With no titled window there is nothing to list, so the existing desktop file and the balloon
    // stay untouched.
    void savingOnlyUntitledWindowsWritesNothing() {
        const QString desktop = makeFile("old.qlTop", "x\r\n");
        shell->actFileNewExecute();
        modal->queueFileName(desktop);
        shell->desktops().mnuSaveDesktopClick();
        QCOMPARE(readBytes(desktop), QByteArray("x\r\n"));
        QVERIFY(shell->LastBalloonText.isEmpty());
    }

    // Loading a desktop leaves the open windows first. Cancel, or a save that fails, stops
    // the load there: the unsaved text stays in its window and nothing else opens.
    void loadingStopsWhereTextWouldBeLost_data() {
        // Cancel, or Yes with a failing save, leaves everything as it was. Yes with a working
        // save, or No, lets the load go ahead.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("Cancel") << int(ModalSeam::Cancel) << false << false;
        QTest::newRow("Yes, the save fails") << int(ModalSeam::Yes) << true << false;
        QTest::newRow("Yes, saved") << int(ModalSeam::Yes) << false << true;
        QTest::newRow("No, discarded") << int(ModalSeam::No) << false << true;
    }
    void loadingStopsWhereTextWouldBeLost() {
        QFETCH(int, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, loaded);
        const QString listed = makeFile("listed.txt");
        const QString desktop = makeFile("d.qlTop", (listed + "\r\n").toUtf8());
        const QString mine = makeFile("mine.txt", "old\r\n");
        TfrmNotepad *window = shell->openInNewWindow(mine);
        type(window, "new ");
        QVERIFY(window->isModified());

        modal->queueAsk(answer);
        if (saveFails)
            AtomicFile::setFailAfterBytesForTests(0);
        shell->desktops().mnuDeskMRUItemClick(desktop);
        AtomicFile::setFailAfterBytesForTests(-1);
        QCOMPARE(modal->questions(), QStringList{"mine.txt\n\rSave first?"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A completed load replaces the modified window with the one listed file.
        QCOMPARE(fileNames(), loaded ? QStringList{listed} : QStringList{mine});
        QCOMPARE(shell->LastBalloonText == "Desktop Loaded\n\rd.qlTop", loaded);
        if (!loaded) {
            QVERIFY(window->isModified());
            QCOMPARE(EditorText::bytes(window->editor()), QByteArray("new old\r\n"));
        }
        // The file on disk changes only when Yes was answered and the save worked.
        QCOMPARE(readBytes(mine), answer == ModalSeam::Yes && !saveFails ? QByteArray("new old\r\n")
                                                                         : QByteArray("old\r\n"));
    }

    void closeAll_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(ModalSeam::No);
        QTest::newRow("Yes") << int(ModalSeam::Yes);
    }
    // The question comes once for all windows; the untitled window is unmodified, so no save
    // question follows.
    void closeAll() {
        QFETCH(int, answer);
        shell->openInNewWindow(makeFile("a.txt"));
        shell->actFileNewExecute();
        modal->queueAsk(answer);
        shell->desktops().mnuCloseAllClick();
        QCOMPARE(modal->questions(), QStringList{"Are you sure you wish to close all windows?"});
        QCOMPARE(shell->editorWindows().size(), answer == ModalSeam::Yes ? 0 : 2);
    }

    // The first run answers No to the confirmation and nothing is written. After Yes, each
    // modified window is saved, with the typed character ahead of the old line.
    void saveAll() {
        const QString a = makeFile("a.txt", "A\r\n"), b = makeFile("b.txt", "B\r\n");
        type(shell->openInNewWindow(a), "1");
        type(shell->openInNewWindow(b), "2");
        modal->queueNo();
        shell->desktops().mnuSaveAllClick();
        QCOMPARE(readBytes(a), QByteArray("A\r\n"));
        modal->queueYes();
        shell->desktops().mnuSaveAllClick();
        QCOMPARE(modal->questions().last(), QString("Are you sure you wish to save all windows?"));
        QCOMPARE(readBytes(a), QByteArray("1A\r\n"));
        QCOMPARE(readBytes(b), QByteArray("2B\r\n"));
    }

    // Both windows on a file come forward, a minimised one restored; the others stay.
    void switchingBringsEveryWindowOnTheFile() {
        const QString a = makeFile("a.txt");
        TfrmNotepad *first = shell->openInNewWindow(a);
        TfrmNotepad *other = shell->openInNewWindow(makeFile("b.txt"));
        TfrmNotepad *second = shell->openInNewWindow(a);
        first->showMinimized();
        second->showMinimized();
        other->showMinimized();
        QMenu *menu = desktopMenu();
        // The first entry of the desktop menu is the switch item for file a; its data is the path
        // and its tag property is 0.
        QAction *item = menu->actions().at(0);
        QCOMPARE(item->data().toString(), a);
        QCOMPARE(item->property("tag").toInt(), 0);
        item->trigger();
        QVERIFY(!first->isMinimized() && !second->isMinimized());
        QVERIFY(other->isMinimized());
    }

    // Without windows the menu offers only loading and a disabled recent list. One window and one
    // recent desktop bring out the full layout checked below.
    void theSubmenu() {
        QMenu *menu = desktopMenu();
        QVERIFY(menu->menuAction()->isEnabled());
        QCOMPARE(captions(menu), QStringList({"Load Desktop", "Recent Desktops"}));
        QVERIFY(!menu->findChild<QMenu *>("mnuDeskMRU")->menuAction()->isEnabled());

        TfrmNotepad *w = shell->openInNewWindow(makeFile("a.txt"));
        shell->AddRecentDesktop(makeFile("one.qlTop", ""));
        menu = desktopMenu();
        QCOMPARE(captions(menu),
                 QStringList({w->windowTitle(), "-", "Load Desktop", "Save Desktop", "-",
                              "Close All", "Save All", "-", "Recent Desktops"}));
        QMenu *recent = menu->findChild<QMenu *>("mnuDeskMRU");
        QVERIFY(recent->menuAction()->isEnabled());
        QCOMPARE(captions(recent), QStringList{"one.qlTop"});
    }

    // A desktop of many files asks before opening a window for each (No opens none and
    // closes nothing); the files it lists that are gone are named in one notice.
    void manyFilesAskFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(ModalSeam::Yes);
        QTest::newRow("No") << int(ModalSeam::No);
    }
    void manyFilesAskFirst() {
        QFETCH(int, answer);
        QByteArray listing;
        // 31 present files plus 2 missing ones. The question reports 31, so missing files are not
        // counted.
        for (int i = 0; i < 31; ++i)
            listing += makeFile(QString("f%1.txt").arg(i)).toUtf8() + "\r\n";
        listing += root->filePath("gone1.txt").toUtf8() + "\r\n" +
                   root->filePath("gone2.txt").toUtf8() + "\r\n";
        const QString desktop = makeFile("many.qlTop", listing);
        TfrmNotepad *kept = shell->actFileNewExecute();
        type(kept, "unsaved");
        modal->queueAsk(answer);
        // After Yes, the modified untitled window raises its own save question, which is answered
        // No.
        if (answer == ModalSeam::Yes)
            modal->queueNo(); // the untitled window's text: not saved
        shell->desktops().mnuDeskMRUItemClick(desktop);
        QVERIFY2(modal->interactions().first().text.contains("lists 31 files"),
                 qPrintable(modal->interactions().first().text));
        if (answer == ModalSeam::Yes) {
            QCOMPARE(shell->editorWindows().size(), 31);
        } else {
            // With No, no windows change, yet the two missing files are still reported in one
            // notice.
            QVERIFY2(shell->LastBalloonText.startsWith("2 of the desktop's files were not found"),
                     qPrintable(shell->LastBalloonText));
            QCOMPARE(shell->editorWindows(), QList<TfrmNotepad *>{kept});
            // Clears the modified flag so closing the kept window in cleanup asks nothing.
            kept->setHostIsModified(false);
        }
    }

    // A recent desktop that disappeared does nothing; one of missing files opens none of
    // them but still closes the windows it replaces.
    void recentDesktops() {
        // A recent desktop whose file is gone changes nothing and shows no balloon.
        shell->desktops().mnuDeskMRUItemClick(root->filePath("none.qlTop"));
        QVERIFY(shell->LastBalloonText.isEmpty());
        shell->actFileNewExecute();
        const QString empty = makeFile("empty.qlTop", (root->filePath("x.txt") + "\r\n").toUtf8());
        // A desktop listing only a missing file opens nothing, yet it still closes the open
        // untitled window.
        shell->desktops().mnuDeskMRUItemClick(empty);
        // Without a tray (offscreen) an untitled window stays to offer the tray menu.
        QCOMPARE(fileNames(), shell->hasTray() ? QStringList() : QStringList{QString()});
        QCOMPARE(shell->LastBalloonText, QString("Desktop Loaded\n\rempty.qlTop"));
        TBigIniFile ini(shell->SettingsFile);
        // The loaded desktop becomes the first recent desktop.
        QCOMPARE(ini.ReadString("DeskMRU", "1", ""), empty.toUtf8());
    }
};

// Creates the application object and runs each private slot as a test, with init before it and
// cleanup after it.
QTEST_MAIN(TestDesktops)
#include "tst_desktops.moc"
