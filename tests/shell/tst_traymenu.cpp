#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"
#include "shell/TrayMenu.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "support/ScriptedModal.h"
#include "support/ThrowAwayHome.h"
#include "support/core/FileBytes.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(TrayMenu::TrayClicks)
Q_DECLARE_METATYPE(QList<QSystemTrayIcon::ActivationReason>)

// The tray menu is rebuilt at every opening: recent files pruned and listed, the Desktop
// submenu listing the open windows.
class TestTrayMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<TfrmMain> shell;

    QString makeFile(const QString &name) {
        const QString path = root->filePath(name);
        writeBytes(path, "text\r\n");
        return path;
    }
    QMenu *submenu(const char *name) { return shell->trayMenu()->findChild<QMenu *>(name); }
    QStringList captions(QMenu *menu) {
        QStringList list;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                list << a->text();
        return list;
    }

private slots:
    void init() {
        root.reset(new QTemporaryDir);
        pointHomeInto(root->path());
        shell.reset(new TfrmMain);
    }
    void cleanup() {
        closeEditorWindows();
        shell.reset();
    }

    // The tray's clicks as each kind of tray reports them: an X11 tray sends Trigger and then
    // DoubleClick for a double click; a StatusNotifierItem host sends a left click as Trigger
    // and never a double click. Either way one new note, and the right button only the menu.
    void trayClicksOpenOneNewNote_data() {
        QTest::addColumn<TrayMenu::TrayClicks>("kind");
        QTest::addColumn<QList<QSystemTrayIcon::ActivationReason>>("clicks");
        QTest::addColumn<int>("newWindows");
        using R = QSystemTrayIcon::ActivationReason;
        const auto x11 = TrayMenu::TrayClicks::DoubleClick;
        const auto sni = TrayMenu::TrayClicks::SingleActivation;
        QTest::newRow("X11 tray: double click") << x11 << QList<R>{R::Trigger, R::DoubleClick} << 1;
        QTest::newRow("X11 tray: single click") << x11 << QList<R>{R::Trigger} << 0;
        QTest::newRow("X11 tray: right button") << x11 << QList<R>{R::Context} << 0;
        QTest::newRow("StatusNotifierItem: activation") << sni << QList<R>{R::Trigger} << 1;
        QTest::newRow("StatusNotifierItem: two activations")
            << sni << QList<R>{R::Trigger, R::Trigger} << 2;
        QTest::newRow("StatusNotifierItem: middle button") << sni << QList<R>{R::MiddleClick} << 0;
        QTest::newRow("StatusNotifierItem: right button") << sni << QList<R>{R::Context} << 0;
    }
    void trayClicksOpenOneNewNote() {
        QFETCH(TrayMenu::TrayClicks, kind);
        QFETCH(QList<QSystemTrayIcon::ActivationReason>, clicks);
        QFETCH(int, newWindows);
        shell->tray().trayClicks = kind;
        auto *tray = shell->findChild<QSystemTrayIcon *>("sysTray");
        QVERIFY(tray);
        for (QSystemTrayIcon::ActivationReason reason : clicks)
            emit tray->activated(reason);
        QCOMPARE(shell->editorWindows().size(), newWindows);
        for (TfrmNotepad *window : shell->editorWindows())
            QVERIFY(window->hostFileName().isEmpty());
    }

    // On an X11 tray the left click opens the menu, once the double-click time has passed
    // without a second click; a double click opens a new note and leaves no menu behind.
    // A StatusNotifierItem host's activation is a new note at once and no menu.
    void x11SingleClickOpensTheMenu_data() {
        QTest::addColumn<TrayMenu::TrayClicks>("kind");
        QTest::addColumn<QList<QSystemTrayIcon::ActivationReason>>("clicks");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<int>("newWindows");
        using R = QSystemTrayIcon::ActivationReason;
        const auto x11 = TrayMenu::TrayClicks::DoubleClick;
        const auto sni = TrayMenu::TrayClicks::SingleActivation;
        QTest::newRow("X11: single click") << x11 << QList<R>{R::Trigger} << true << 0;
        QTest::newRow("X11: double click")
            << x11 << QList<R>{R::Trigger, R::DoubleClick} << false << 1;
        QTest::newRow("X11: click, then right button")
            << x11 << QList<R>{R::Trigger, R::Context} << false << 0;
        QTest::newRow("X11: double click, then a click")
            << x11 << QList<R>{R::Trigger, R::DoubleClick, R::Trigger} << true << 1;
        QTest::newRow("StatusNotifierItem: activation")
            << sni << QList<R>{R::Trigger} << false << 1;
    }
    void x11SingleClickOpensTheMenu() {
        QFETCH(TrayMenu::TrayClicks, kind);
        QFETCH(QList<QSystemTrayIcon::ActivationReason>, clicks);
        QFETCH(bool, menu);
        QFETCH(int, newWindows);
        TrayMenu &tray = shell->tray();
        tray.trayClicks = kind;
        for (QSystemTrayIcon::ActivationReason reason : clicks)
            emit tray.sysTray->activated(reason);
        QCOMPARE(tray.menuDelay->isActive(), menu);
        if (menu) { // the double-click time is up
            QCOMPARE(tray.menuDelay->interval(), QApplication::doubleClickInterval());
            tray.menuDelay->stop();
            QMetaObject::invokeMethod(tray.menuDelay, "timeout");
        }
        QCOMPARE(shell->trayMenu()->isVisible(), menu);
        if (menu) // filled as it opened, like the right button's menu
            QVERIFY(submenu("mnuDesktop")->menuAction()->isEnabled());
        QCOMPARE(shell->editorWindows().size(), newWindows);
        shell->trayMenu()->hide();
    }

    void recentFilesFollowOpenedFilesAndDropDeletedOnes() {
        shell->popTrayPopup();
        QVERIFY(!submenu("mnuRecentFiles")->menuAction()->isEnabled());

        const QString a = makeFile("a.txt"), b = makeFile("b.ini");
        QVERIFY(shell->openInNewWindow(a));
        QVERIFY(shell->openInNewWindow(b));
        shell->popTrayPopup();
        QVERIFY(submenu("mnuRecentFiles")->menuAction()->isEnabled());
        QCOMPARE(captions(submenu("mnuRecentFiles")), QStringList({"b.ini", "a.txt"}));
        QCOMPARE(submenu("mnuRecentFiles")->actions().first()->data().toString(), b);

        // A file deleted on disk leaves the settings file at the next opening.
        QFile::remove(b);
        shell->popTrayPopup();
        QCOMPARE(captions(submenu("mnuRecentFiles")), QStringList({"a.txt"}));
        TBigIniFile ini(shell->SettingsFile);
        QCOMPARE(ini.ReadInteger("FileMRU", "Count", 0), 1);
    }

    void desktopListsOpenWindowsAndSwitchesToThem() {
        shell->popTrayPopup();
        QVERIFY(submenu("mnuDesktop")->menuAction()->isEnabled()); // always, for Load Desktop
        const QString a = makeFile("notes.txt");
        TfrmNotepad *window = shell->openInNewWindow(a);
        QVERIFY(window);
        TfrmNotepad *untitled = shell->actFileNewExecute();
        shell->popTrayPopup();
        QMenu *desktop = submenu("mnuDesktop");
        QVERIFY(desktop->menuAction()->isEnabled());
        // The windows in the order they were opened, then the desktop commands.
        QCOMPARE(captions(desktop).mid(0, 2),
                 QStringList({window->windowTitle(), untitled->windowTitle()}));
        for (QAction *item : desktop->actions())
            if (item->data().toString() == a)
                item->trigger(); // brings the window forward without error
    }

    // Every command in the tray menu and its Desktop submenu shows a picture.
    void everyTrayCommandHasAPicture() {
        QVERIFY(shell->actFileNewExecute());
        shell->popTrayPopup();
        for (QMenu *menu : {shell->trayMenu(), submenu("mnuDesktop")})
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
    }

    void exitKeepsAWindowWhoseSaveFailed() {
        ScriptedModal modal;
        ModalSeamGuard guard(&modal);
        TfrmNotepad *window = shell->openInNewWindow(makeFile("keep.txt"));
        QVERIFY(window);
        window->setHostIsModified(true);
        modal.queueYes(); // "Save first?"
        AtomicFile::setFailAfterBytesForTests(0);
        shell->actFileExitExecute();
        AtomicFile::setFailAfterBytesForTests(-1);
        QCOMPARE(shell->editorWindows(), QList<TfrmNotepad *>{window});
        QVERIFY(window->hostIsModified());
        QCOMPARE(modal.questions(), QStringList{"keep.txt\n\rSave first?"});
    }

    void openUsesTheDialogAndCancelDoesNothing() {
        ScriptedModal modal;
        ModalSeamGuard guard(&modal);
        modal.queueFileName(QString());
        shell->actFileOpenExecute();
        QVERIFY(shell->editorWindows().isEmpty());
        const QString a = makeFile("x.txt");
        modal.queueFileName(a);
        const QString startDir = shell->CurrentDir;
        shell->actFileOpenExecute();
        QCOMPARE(shell->editorWindows().size(), 1);
        QCOMPARE(modal.last().initial, startDir);
        // Opening a file moves the current folder to it.
        QCOMPARE(shell->CurrentDir, root->path() + "/");
    }
};

QTEST_MAIN(TestTrayMenu)
#include "tst_traymenu.moc"
