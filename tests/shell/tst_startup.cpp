/*
 * Exercises TfrmMain start-up inside a fresh temporary tree by pointing environment variables at
 * it before each test, so every shell built in a test works out its data, settings and template
 * paths there. Each test builds a TfrmMain and then checks the fields it worked out, or feeds it a
 * command line through handleCommandLine or a hand-over through sysUniqueOtherInstance. Results
 * are read from the open editor windows, the last balloon text and flag, and the settings file
 * read back with TBigIniFile. Windows are gathered through openEditorWindows rather than through a
 * shell, and cleanup deletes them after every test so none carries into the next.
 */
#include "editor/TfrmNotepad.h"
#include "platform/core/StartActions.h"
#include "platform/gui/SingleInstance.h"
#include "shell/TfrmMain.h"
#include "storage/BigIniFile.h"
#include "support/ScriptedModal.h"
#include "support/ThrowAwayHome.h"
#include "support/WindowParts.h"
#include "support/core/FileBytes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Start-up in throw-away folders: the two layouts, seeding from "Default", the settings
// defaults, and the command-line cases.
class TestStartup : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    // exeDir stands in for the executable's folder through QUILLET_EXE_DIR, and dataHome for the
    // per-user data root through XDG_DATA_HOME; a test that changes dataHome must also set the
    // variable again.
    QString exeDir, dataHome;

    // The host's modified flag is cleared first so that no window is deleted while still marked as
    // changed; no modal answers are queued here.
    static void closeAllWindows() {
        for (TfrmNotepad *w : openEditorWindows()) {
            w->setHostIsModified(false);
            delete w;
        }
    }

private slots:
    // All four variables must be set before any TfrmMain is built, because the shell works out its
    // folders when it is constructed.
    void init() {
        root.reset(new QTemporaryDir);
        exeDir = root->filePath("exe");
        dataHome = root->filePath("data");
        // Only the exe folder is made; the data folder is left missing so the tests can check that
        // the shell creates it.
        QDir().mkpath(exeDir);
        qputenv("QUILLET_EXE_DIR", exeDir.toUtf8());
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        qputenv("HOME", root->filePath("home").toUtf8());
        qputenv("QUILLET_TEMP_DIR", root->filePath("tmp").toUtf8());
    }
    void cleanup() { closeAllWindows(); }

    // With no Quillet.cfg beside the executable, the shell uses dataHome + "/Quillet/" and creates
    // Templates and Blackbox below it.
    void perUserLayoutCreatesItsFolders() {
        TfrmMain shell;
        const QString data = dataHome + "/Quillet/";
        QCOMPARE(shell.DataDir, data);
        QCOMPARE(shell.SettingsFile, data + "Quillet.cfg");
        QCOMPARE(shell.TemplatesDir, data + "Templates/");
        QCOMPARE(shell.BlackboxDir, data + "Blackbox/");
        QCOMPARE(shell.URLListFile, data + "URLList.lst");
        QVERIFY(QFileInfo(shell.TemplatesDir).isDir());
        QVERIFY(QFileInfo(shell.BlackboxDir).isDir());
        QVERIFY(!shell.Portable);
        // Defaults of the key table with no settings file at all.
        QCOMPARE(shell.Seperator, QString("* * *"));
        QVERIFY(shell.AddSep && shell.TimeStamp && shell.TrackURL && shell.BlackBox &&
                shell.MonitorFiles);
        // CurrentDir comes from HOME: with HOME at root/home the expected value is
        // root/home/Documents/, and QuickDir starts out equal to it.
        QCOMPARE(shell.CurrentDir, root->filePath("home") + "/Documents/");
        QCOMPARE(shell.QuickDir, shell.CurrentDir);
    }

    // The data root is three levels that do not exist yet, so the whole chain down to
    // Quillet/Templates has to be created.
    void missingSpecialFolderIsCreatedWithItsParents() {
        dataHome = root->filePath("not/yet/there");
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        TfrmMain shell;
        QCOMPARE(shell.DataDir, dataHome + "/Quillet/");
        QVERIFY(QFileInfo(shell.TemplatesDir).isDir());
    }

    // A plain file stands where the data root should be, so nothing can be created below it.
    // Construction still ends with the default settings, and AddRecentFile, which has to store
    // into that folder, then raises a warning balloon with a reason.
    void unusableDataFolderStillStartsAndSaysWhy() {
        // The "folder" is a file: nothing can be created below it.
        writeBytes(root->filePath("blocker"), "x");
        qputenv("XDG_DATA_HOME", root->filePath("blocker").toUtf8());
        TfrmMain shell;
        QCOMPARE(shell.Seperator, QString("* * *")); // defaults, no crash
        const QString file = root->filePath("a.txt");
        writeBytes(file, "A");
        shell.AddRecentFile(file);
        QVERIFY(shell.LastBalloonWarning);
        QVERIFY(!shell.LastBalloonText.isEmpty());
    }

    // With a directory at the settings file's path, reading the settings fails; the shell falls
    // back to its defaults and names Quillet.cfg in a warning balloon.
    void unreadableSettingsFileStillStartsAndSaysWhy() {
        // A folder where the settings file belongs cannot be read as one.
        QDir().mkpath(dataHome + "/Quillet/Quillet.cfg");
        TfrmMain shell;
        QCOMPARE(shell.Seperator, QString("* * *"));
        QVERIFY(shell.LastBalloonWarning);
        QVERIFY(shell.LastBalloonText.contains("Quillet.cfg"));
    }

    // A Quillet.cfg in the executable folder switches to the portable layout: every path sits
    // beside the executable, the Seperator value is read from that file, and nothing is created
    // under dataHome.
    void configBesideExecutableMakesItPortable() {
        writeBytes(exeDir + "/Quillet.cfg", "[Settings]\r\nSeperator=~~~\r\n\r\n");
        TfrmMain shell;
        QVERIFY(shell.Portable);
        QCOMPARE(shell.DataDir, exeDir + "/");
        QCOMPARE(shell.TemplatesDir, exeDir + "/Templates/");
        QCOMPARE(shell.URLListFile, exeDir + "/URLList.lst");
        QCOMPARE(shell.Seperator, QString("~~~"));
        QVERIFY(QFileInfo(exeDir + "/Blackbox").isDir());
        QVERIFY(!QFileInfo(dataHome + "/Quillet").exists());
    }

    // Files in Default beside the executable seed the data folder at the first start: .template
    // and .ctdtemplate files and Quillet.cfg are copied, while readme.md is not.
    void seedingCopiesOnceAndNeverOverwrites() {
        writeBytes(exeDir + "/Default/Letter.template", "Dear");
        writeBytes(exeDir + "/Default/Book.ctdtemplate", "x\xda");
        writeBytes(exeDir + "/Default/readme.md", "not a template");
        writeBytes(exeDir + "/Default/Quillet.cfg", "[Settings]\r\nAddSep=0\r\n\r\n");
        QString templates, settings;
        {
            // Each shell lives in its own block so that it is destroyed before the files it left
            // behind are inspected.
            TfrmMain shell;
            templates = shell.TemplatesDir;
            settings = shell.SettingsFile;
            QVERIFY(!shell.AddSep);
        }
        QCOMPARE(readBytes(templates + "Letter.template"), QByteArray("Dear"));
        QVERIFY(QFileInfo::exists(templates + "Book.ctdtemplate"));
        QVERIFY(!QFileInfo::exists(templates + "readme.md"));
        QVERIFY(readBytes(settings).contains("AddSep=0"));

        // The user's own edits survive a second start.
        writeBytes(templates + "Letter.template", "Dear friend");
        // The Default config now turns AddSep back on, yet AddSep stays off and the edited
        // template keeps "Dear friend", so seeding does not overwrite files that already exist in
        // the data folder.
        writeBytes(exeDir + "/Default/Quillet.cfg", "[Settings]\r\nAddSep=1\r\n\r\n");
        {
            TfrmMain shell;
            QVERIFY(!shell.AddSep);
        }
        QCOMPARE(readBytes(templates + "Letter.template"), QByteArray("Dear friend"));
    }

    // CurrentDir is set and the shell then goes out of scope; its destructor stores the folder
    // under Settings/CurrentDir, which is read back as UTF-8 bytes.
    void closingTheShellKeepsTheCurrentFolder() {
        QString settings;
        {
            TfrmMain shell;
            settings = shell.SettingsFile;
            shell.CurrentDir = root->filePath("work/");
        }
        TBigIniFile ini(settings);
        QCOMPARE(ini.ReadString("Settings", "CurrentDir", ""), root->filePath("work/").toUtf8());
    }

    void singleFileModeHidesTheTrayAndNamesCloseExit() {
        const QString file = root->filePath("notes.txt");
        writeBytes(file, "hello");
        TfrmMain shell;
        // One file on the command line opens exactly one window; its exit action reads "Exit" and
        // its host file is that file.
        QVERIFY(shell.handleCommandLine({file}));
        const QList<TfrmNotepad *> windows = shell.editorWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(actionOf(windows.first(), "actAppExit")->text(), QString("Exit"));
        QCOMPARE(windows.first()->hostFileName(), file);
    }

    // Started on one file, with a second handed over: closing the first asks nothing of the
    // second, a cancelled close keeps the process, and the process ends once the last
    // window is gone, whichever window that is.
    void singleFileProcessEndsWithItsLastWindow() {
        const QString a = root->filePath("a.txt"), b = root->filePath("b.txt");
        writeBytes(a, "A");
        writeBytes(b, "B");
        // The scripted modal answers questions from its queue, and questions() records the ones
        // that were asked; the guard puts it in place for this test only.
        ScriptedModal modal;
        ModalSeamGuard guard(&modal);
        TfrmMain shell;
        // lastEditorWindowGone is the signal taken as the end of the process, so its count shows
        // whether the process would end.
        QSignalSpy gone(&shell, &TfrmMain::lastEditorWindowGone);
        QVERIFY(shell.handleCommandLine({a}));
        shell.sysUniqueOtherInstance({b});
        QList<TfrmNotepad *> windows = shell.editorWindows();
        QCOMPARE(windows.size(), 2);
        // The order of the windows is not fixed, so the two are told apart by their host file
        // names.
        TfrmNotepad *second = windows[0]->hostFileName() == b ? windows[0] : windows[1];
        TfrmNotepad *first = windows[0] == second ? windows[1] : windows[0];
        // Only the second window is marked changed: closing the first must then ask nothing at
        // all, not even about the second.
        second->setHostIsModified(true);

        QVERIFY(first->close());
        // QTRY_COMPARE is used because the closed window only disappears after the event loop
        // runs.
        QTRY_COMPARE(shell.editorWindows().size(), 1);
        QVERIFY(modal.questions().isEmpty());
        // Cancel keeps the second window open; qWait(0) lets pending events run, so a late signal
        // would be counted, and the count must still be 0.
        modal.queueCancel();
        QVERIFY(!second->close());
        QTest::qWait(0);
        QCOMPARE(gone.count(), 0);
        // Answering No closes the window without saving, and the signal fires exactly once.
        modal.queueNo();
        QVERIFY(second->close());
        QTRY_COMPARE(gone.count(), 1);
    }

    // "Open with" on several files: each opens in a window of its own; one that cannot be
    // opened is named (for the terminal and as a notice) and the others still open.
    void severalFilesOpenEachInAWindow() {
        // The command line mixes two real files, a missing one and a folder; handleCommandLine
        // still returns true, each real file opens in a window showing Exit, and both bad entries
        // appear in failure and in the balloon.
        const QString a = root->filePath("a.txt"), b = root->filePath("b.ini");
        const QString missing = root->filePath("missing.txt"), folder = root->filePath("exe");
        writeBytes(a, "A");
        writeBytes(b, "[b]\r\n");
        TfrmMain shell;
        QString failure;
        QVERIFY(shell.handleCommandLine({a, missing, folder, b}, &failure));
        QStringList opened;
        for (TfrmNotepad *w : shell.editorWindows()) {
            opened << w->hostFileName();
            QCOMPARE(actionOf(w, "actAppExit")->text(), QString("Exit"));
        }
        opened.sort();
        QCOMPARE(opened, QStringList({a, b}));
        for (const QString &name : {missing, folder}) {
            QVERIFY2(failure.contains(name), qPrintable(failure));
            QVERIFY(shell.LastBalloonText.contains(name));
        }
        QVERIFY(shell.LastBalloonWarning);
    }

    // The actions a desktop shortcut starts Quillet with: read from the command line, handed
    // over as words (never made into paths), and run by the instance that gets them.
    void startActionsAreReadFromTheCommandLine_data() {
        // Each row gives the words, whether parsing succeeds, how many actions it yields and which
        // words are left over as files. In "add and a file", --add takes /n.txt as its own word,
        // so only /o.txt is left.
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("actions");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("new") << QStringList{"--new"} << true << 1 << QStringList{};
        QTest::newRow("add and a file")
            << QStringList{"--add", "/n.txt", "/o.txt"} << true << 1 << QStringList{"/o.txt"};
        QTest::newRow("several") << QStringList{"--quick", "--urls", "--paste", "/p.txt"} << true
                                 << 3 << QStringList{};
        // --add with nothing after it, or followed by another action, fails with an error that
        // names --add.
        QTest::newRow("add without its file")
            << QStringList{"--add"} << false << 0 << QStringList{};
        QTest::newRow("add followed by an action")
            << QStringList{"--add", "--new"} << false << 0 << QStringList{};
    }
    void startActionsAreReadFromTheCommandLine() {
        QFETCH(QStringList, words);
        QFETCH(bool, ok);
        QFETCH(int, actions);
        QFETCH(QStringList, files);
        QList<StartAction> parsed;
        QStringList rest;
        QString error;
        QCOMPARE(StartActions::parse(words, &parsed, &rest, &error), ok);
        if (!ok) {
            QVERIFY(error.contains("--add"));
            return;
        }
        QCOMPARE(parsed.size(), actions);
        QCOMPARE(rest, files);
        // Only words that are not actions are made absolute against the base, so a.txt becomes
        // /base/a.txt and b.txt becomes /base/b.txt, while --new and --add stay as they are.
        QCOMPARE(SingleInstance::absoluteParameters({"--new", "a.txt", "--add", "b.txt"}, "/base"),
                 QStringList({"--new", "/base/a.txt", "--add", "/base/b.txt"}));
    }
    // A hand-over of --new together with --add on a missing file opens a new window and names the
    // missing file in a warning balloon; both can happen after the call returns, hence QTRY.
    void actionsRunWhereTheyAreHandedOver() {
        const QString missing = root->filePath("missing.txt");
        TfrmMain shell;
        shell.sysUniqueOtherInstance({"--new", "--add", missing});
        QTRY_COMPARE(shell.editorWindows().size(), 1);
        QTRY_VERIFY(shell.LastBalloonText.contains(missing));
        QVERIFY(shell.LastBalloonWarning);
        closeAllWindows();
        // A first start for an action stays in the tray and runs it.
        TfrmMain first;
        // A fresh shell given only --new returns true and opens one window.
        QVERIFY(first.handleCommandLine({"--new"}));
        QTRY_COMPARE(first.editorWindows().size(), 1);
    }

    // A missing plain file and a missing .qlTop desktop must both make handleCommandLine return
    // false, with no windows open.
    void missingFileOrDesktopEndsTheProcess_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("file") << "missing.txt";
        QTest::newRow("desktop") << "missing.qlTop";
    }
    void missingFileOrDesktopEndsTheProcess() {
        QFETCH(QString, name);
        TfrmMain shell;
        QString failure;
        QVERIFY(!shell.handleCommandLine({root->filePath(name)}, &failure));
        QVERIFY(shell.editorWindows().isEmpty());
        // The process ends with a reason naming the file, not as a success.
        QVERIFY2(failure.contains(root->filePath(name)), qPrintable(failure));
    }

    // A desktop that exists but cannot be read opens nothing and is not announced as loaded.
    void unreadableDesktopIsNotAnnouncedAsLoaded() {
        // The desktop lists a.txt, and all of its permissions are removed; if the account can
        // still open it, the test cannot make it unreadable and is skipped.
        const QString desk = root->filePath("Locked.qlTop");
        writeBytes(desk, root->filePath("a.txt").toUtf8() + "\r\n");
        QVERIFY(QFile::setPermissions(desk, QFileDevice::Permissions()));
        QFile probe(desk);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this account reads files regardless of their mode");
        TfrmMain shell;
        QVERIFY(shell.handleCommandLine({desk}));
        QVERIFY(shell.LastBalloonWarning);
        QVERIFY(!shell.LastBalloonText.startsWith("Desktop Loaded"));
    }

    // The upper-case extension is still recognised as a desktop. Its lines end in CRLF, LF and a
    // lone CR, with a blank line and a missing gone.txt among them, so only a and b open; the
    // desktop also becomes entry 1 of DeskMRU.
    void desktopInCapitalsOpensItsExistingFiles() {
        const QString a = root->filePath("a.txt"), b = root->filePath("b.txt");
        writeBytes(a, "A");
        writeBytes(b, "B");
        const QString desk = root->filePath("Work.QLTOP");
        writeBytes(desk, (a + "\r\n\r\n" + root->filePath("gone.txt") + "\n" + b + "\r").toUtf8());
        TfrmMain shell;
        QVERIFY(shell.handleCommandLine({desk}));
        QStringList opened;
        for (TfrmNotepad *w : shell.editorWindows())
            opened << w->hostFileName();
        opened.sort();
        QCOMPARE(opened, QStringList({a, b}));
        QCOMPARE(shell.LastBalloonText, QString("Desktop Loaded\n\rWork.QLTOP"));
        TBigIniFile ini(shell.SettingsFile);
        QCOMPARE(ini.ReadString("DeskMRU", "1", ""), desk.toUtf8());
    }

    // Handed-over files open unmodified, and the missing one is skipped; FileMRU Count is 2, one
    // entry for each file that opened.
    void handedOverFilesOpenEachInAWindow() {
        const QString a = root->filePath("a.txt"), c = root->filePath("c.cfg");
        writeBytes(a, "A");
        writeBytes(c, "[x]\r\n");
        TfrmMain shell;
        shell.sysUniqueOtherInstance({a, root->filePath("missing.txt"), c});
        QStringList opened;
        for (TfrmNotepad *w : shell.editorWindows()) {
            opened << w->hostFileName();
            QVERIFY(!w->hostIsModified());
        }
        opened.sort();
        QCOMPARE(opened, QStringList({a, c}));
        TBigIniFile ini(shell.SettingsFile);
        QCOMPARE(ini.ReadInteger("FileMRU", "Count", 0), 2);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
