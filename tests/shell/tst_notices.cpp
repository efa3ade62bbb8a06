/*
 * Checks where a notice goes. With no bus, TfrmMain's notices go to NoticePopup. On a private
 * dbus-daemon session, DesktopNotices sends a notice to FakeNotifications when that object is
 * registered under the freedesktop name, and falls back to the popup when it is not. The fake
 * records the last summary and body and counts calls.
 */
#include "shell/DesktopNotices.h"
#include "shell/NoticePopup.h"
#include "shell/TfrmMain.h"
#include "support/ThrowAwayHome.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// A stand-in for the desktop's notification service on a private bus.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Set by Notify; calls is incremented before being returned as the notification id, so the
    // first id is 1.
    QString summary, body;
    int calls = 0;

public slots:
    // Reports body-markup support; with it, the body expected below arrives with <, > and &
    // escaped.
    QStringList GetCapabilities() { return {"body", "body-markup"}; }
    // The parameters follow the Notify method of the freedesktop notification interface; of these,
    // only summary and body are kept.
    uint Notify(const QString &, uint, const QString &, const QString &summaryText,
                const QString &bodyText, const QStringList &, const QVariantMap &, int) {
        summary = summaryText;
        body = bodyText;
        return uint(++calls);
    }
};

// Notices are seen: through the desktop's notification service when one answers, otherwise
// in our own popup, and the shell says which way each one went.
class TestNotices : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;

private slots:
    void init() {
        root.reset(new QTemporaryDir);
        // A fresh directory for each test; resetting the pointer deletes the previous test's
        // directory.
        pointHomeInto(root->path());
    }

    // Offscreen there is no bus to use: the shell's notices take our popup.
    void withoutABusTheNoticeIsOurPopup() {
        TfrmMain shell;
        QCOMPARE(shell.notices().lastRoute(), NoticeChannel::Route::None);
        // The popup shows "\n\r" reduced to "\n", while LastBalloonText keeps the string exactly
        // as passed.
        shell.ShowWarningBalloon("Desktop Saved\n\rwork.qlTop");
        QCOMPARE(shell.notices().lastRoute(), NoticeChannel::Route::Popup);
        QVERIFY(NoticePopup::current());
        QCOMPARE(NoticePopup::current()->text(), QString("Desktop Saved\nwork.qlTop"));
        QCOMPARE(shell.LastBalloonText, QString("Desktop Saved\n\rwork.qlTop"));
        NoticePopup::current()->close();
    }

    void aRunningServiceTakesTheNotice_data() {
        QTest::addColumn<bool>("serviceRuns");
        QTest::newRow("service running") << true;
        QTest::newRow("no service on the bus") << false;
    }
    void aRunningServiceTakesTheNotice() {
        QFETCH(bool, serviceRuns);
        // Without dbus-daemon the row is skipped instead of failing.
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed: no private bus to test the service on");
        QProcess bus;
        // --nofork keeps the daemon a child that kill can stop, and --print-address=1 writes its
        // address to stdout, read as the first line below.
        bus.start(daemon, {"--session", "--nofork", "--print-address=1"});
        QVERIFY(bus.waitForStarted());
        // The guard kills the daemon on every way out, including a failed QVERIFY that returns
        // early.
        const auto stopBus = qScopeGuard([&bus] {
            bus.kill();
            bus.waitForFinished();
        });
        QVERIFY(bus.waitForReadyRead(10000));
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        // The data tag makes each row's connection names new, so a row never reuses the previous
        // row's connections; both are disconnected at the end.
        const QString tag = QTest::currentDataTag();
        QDBusConnection service = QDBusConnection::connectToBus(address, "service " + tag);
        QDBusConnection client = QDBusConnection::connectToBus(address, "client " + tag);
        QVERIFY(service.isConnected() && client.isConnected());
        FakeNotifications fake;
        if (serviceRuns) {
            QVERIFY(service.registerObject("/org/freedesktop/Notifications", &fake,
                                           QDBusConnection::ExportAllSlots));
            QVERIFY(service.registerService("org.freedesktop.Notifications"));
        }

        DesktopNotices notices(client, [] { return QRect(); });
        notices.showNotice("Desktop Loaded\n<draft> & more.qlTop", false);
        if (serviceRuns) {
            QTRY_COMPARE(fake.calls, 1);
            QCOMPARE(notices.lastRoute(), NoticeChannel::Route::DesktopService);
            // The notice's first line becomes the summary and the rest becomes the body.
            QCOMPARE(fake.summary, QString("Desktop Loaded"));
            QCOMPARE(fake.body, QString("&lt;draft&gt; &amp; more.qlTop")); // shown, not markup
            QVERIFY(!NoticePopup::current());
        } else {
            // With nothing registered under the name, the route must become Popup; QTRY waits for
            // it.
            QTRY_COMPARE(notices.lastRoute(), NoticeChannel::Route::Popup);
            QVERIFY(NoticePopup::current());
            QCOMPARE(NoticePopup::current()->text(),
                     QString("Desktop Loaded\n<draft> & more.qlTop"));
            NoticePopup::current()->close();
        }
        QDBusConnection::disconnectFromBus("service " + tag);
        QDBusConnection::disconnectFromBus("client " + tag);
    }
};

QTEST_MAIN(TestNotices)
#include "tst_notices.moc"
