#include "dialogs/TfrmDLGURLTracker.h"
#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"
#include "shell/UrlTracker.h"
#include "storage/UrlList.h"
#include "support/ScriptedModal.h"
#include "support/ThrowAwayHome.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

// The clipboard watcher in the tray shell, and the "URL Tracker" command over its list.
class TestUrlTracker : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<TfrmMain> shell;
    QStringList notices;

    static QClipboard *clipboard() { return QGuiApplication::clipboard(); }
    // Notices are recorded here unless the shell's own are to be seen.
    void startShell(bool record = true) {
        shell.reset(new TfrmMain);
        if (record)
            shell->urlTracker->showWarningNotice = [this](const QString &text) { notices << text; };
        QCoreApplication::processEvents(); // the first look, at start
    }
    static void putSecret(const QString &text) {
        auto *mime = new QMimeData;
        mime->setText(text);
        mime->setData(QStringLiteral("x-kde-passwordManagerHint"), "secret");
        clipboard()->setMimeData(mime);
    }
    QByteArrayList listed() const { return UrlList::Read(shell->URLListFile); }

private slots:
    void init() {
        root.reset(new QTemporaryDir);
        pointHomeInto(root->path());
        clipboard()->clear();
        notices.clear();
    }
    void cleanup() {
        for (TfrmNotepad *w : shell->editorWindows())
            delete w;
        shell.reset();
    }

    // Sequences of clipboard contents (and of switching tracking) and what ends up listed.
    // "start:" is on the clipboard before the shell starts; "off"/"on" switch tracking;
    // "rm" deletes the list; "secret:" is marked by a password manager; "look" looks again
    // without a change (as a polling platform does).
    void tickRules_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArrayList>("list");
        QTest::addColumn<int>("added");
        QTest::newRow("taken at the first look")
            << QStringList{"start:see http://a.b/c now"} << QByteArrayList{"http://a.b/c"} << 1;
        QTest::newRow("the same text twice is looked at once")
            << QStringList{"http://a", "rm", "http://a", "look"} << QByteArrayList{} << 1;
        QTest::newRow("A-B-A looks at A twice")
            << QStringList{"http://a", "http://b", "rm", "http://a"} << QByteArrayList{"http://a"}
            << 3;
        QTest::newRow("A-B-A adds A once") << QStringList{"http://a", "http://b", "http://a"}
                                           << QByteArrayList{"http://a", "http://b"} << 2;
        QTest::newRow("listed ignoring case")
            << QStringList{"http://x.y", "HTTP://X.Y"} << QByteArrayList{"http://x.y"} << 1;
        QTest::newRow("texts without a URL add nothing")
            << QStringList{"plain", "", "www.x.y"} << QByteArrayList{} << 0;
        QTest::newRow("off: nothing read; on again: the text present is taken")
            << QStringList{"http://a", "off", "http://b", "http://c", "on"}
            << QByteArrayList{"http://a", "http://c"} << 2;
        QTest::newRow("on again: the text seen last is passed over")
            << QStringList{"http://a", "rm", "off", "http://b", "http://a", "on"}
            << QByteArrayList{} << 1;
        QTest::newRow("a password is never listed")
            << QStringList{"secret:http://user:pw@host", "look"} << QByteArrayList{} << 0;
        QTest::newRow("after a password, the URL before it is looked at again")
            << QStringList{"http://a", "secret:hunter2", "rm", "http://a"}
            << QByteArrayList{"http://a"} << 2;
    }
    void tickRules() {
        QFETCH(QStringList, steps);
        QFETCH(QByteArrayList, list);
        QFETCH(int, added);
        if (steps.first().startsWith("start:"))
            clipboard()->setText(steps.takeFirst().mid(6));
        startShell();
        for (const QString &step : steps) {
            if (step == "off" || step == "on")
                shell->urlTrackerCommand().setTrackURL(step == "on");
            else if (step == "rm")
                QFile::remove(shell->URLListFile);
            else if (step == "look")
                shell->urlTracker->tmrURLTrackTimer();
            else if (step.startsWith("secret:"))
                putSecret(step.mid(7));
            else
                clipboard()->setText(step);
        }
        QCOMPARE(listed(), list);
        QCOMPARE(notices.size(), added);
        for (const QString &notice : notices)
            QVERIFY2(notice.endsWith("\n\rAdded to URL List"), qPrintable(notice));
        QVERIFY(!notices.join("").contains("user:pw") && !notices.join("").contains("hunter2"));
    }

    void theNoticeNamesTheUrl() {
        startShell(false);
        clipboard()->setText("look at https://q.r/s?t=1 please");
        QCOMPARE(shell->LastBalloonText, QString("https://q.r/s?t=1\n\rAdded to URL List"));
        QVERIFY(shell->LastBalloonWarning);
    }

    // A list that cannot be written is reported once for a clipboard text, not at every look.
    void aFailureIsReportedOncePerText() {
        startShell();
        QDir().mkpath(shell->URLListFile); // a folder where the list should be
        clipboard()->setText("http://a");
        shell->urlTracker->tmrURLTrackTimer();
        shell->urlTracker->tmrURLTrackTimer();
        QCOMPARE(notices.size(), 1);
        QVERIFY(!notices.first().endsWith("Added to URL List"));
        clipboard()->setText("http://b");
        QCOMPARE(notices.size(), 2);
    }

    // Without a list there is nothing to show: no dialog, no file, a notice saying why.
    void withoutAListTheCommandSaysWhy() {
        startShell();
        ScriptedModal modal;
        ModalSeamGuard guard(&modal);
        for (bool tracking : {false, true}) {
            shell->LastBalloonText.clear();
            shell->TrackURL = tracking;
            shell->urlTrackerCommand().actToolsURLTrackerExecute();
            QCOMPARE(modal.count(ScriptedModal::Kind::ExecDialog), 0);
            QVERIFY(!QFileInfo::exists(shell->URLListFile));
            QVERIFY2(shell->LastBalloonText.startsWith("The URL list is empty"),
                     qPrintable(shell->LastBalloonText));
            QCOMPARE(shell->LastBalloonText.contains("Settings"), !tracking);
        }
    }

    // OK writes the dialog's list; Cancel discards its changes; a URL tracked
    // while the dialog was open is kept after OK.
    void theCommandWritesBackOnOk_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("OK") << true << QByteArray("http://a\r\nhttp://new\r\nftp://t\r\n");
        // Only the tracker's own write, which puts the list in its form.
        QTest::newRow("Cancel") << false << QByteArray("http://a\r\nhttp://b\r\nftp://t\r\n");
    }
    void theCommandWritesBackOnOk() {
        QFETCH(bool, ok);
        QFETCH(QByteArray, file);
        startShell();
        {
            QFile f(shell->URLListFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("http://a\nhttp://b\n");
        }
        ScriptedModal modal;
        ModalSeamGuard guard(&modal);
        QByteArrayList shown;
        modal.queueDialog<TfrmDLGURLTracker>([&](TfrmDLGURLTracker *d) {
            shown = d->lines();
            d->setLines({"http://a", "http://new"});
            clipboard()->setText("ftp://t"); // the tracker goes on meanwhile
            return ok ? QDialog::Accepted : QDialog::Rejected;
        });
        shell->urlTrackerCommand().actToolsURLTrackerExecute();
        QCOMPARE(shown, QByteArrayList({"http://a", "http://b"}));
        QCOMPARE(modal.last().caption, QString("URL Tracker List"));
        QFile f(shell->URLListFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), file);
    }

    // The editor window's command and the tray's open the same dialog.
    void theEditorAndTrayCommandsOpenTheDialog() {
        startShell();
        clipboard()->setText("http://a");
        ScriptedModal modal;
        ModalSeamGuard guard(&modal);
        modal.setDialogHandler("TfrmDLGURLTracker", ScriptedModal::rejecting());
        TfrmNotepad *window = shell->actFileNewExecute();
        window->findChild<QAction *>("actToolsURLTracker")->trigger();
        shell->trayMenu()->findChild<QAction *>("actToolsURLTracker")->trigger();
        QCOMPARE(modal.count(ScriptedModal::Kind::ExecDialog), 2);
    }
};

QTEST_MAIN(TestUrlTracker)
#include "tst_urltracker.moc"
