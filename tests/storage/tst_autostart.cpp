/*
 * Checks the login entry kept by Autostart: the folder under XDG_CONFIG_HOME where it lives, the
 * desktop-entry text that Enable writes and AtomicFile reads back, its rewrite and removal, and
 * how a program path is quoted for the Exec line. initTestCase must run before any Autostart call,
 * because every path is expected under the temporary root it sets.
 */
#include "storage/AtomicFile.h"
#include "storage/Autostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The login entry lives in a throw-away XDG_CONFIG_HOME; it exists exactly while wanted.
class TestAutostart : public QObject {
    Q_OBJECT
    QTemporaryDir root;

private slots:
    // Points the config home into the temporary folder, so the entry never touches the real login
    // setup of the user running the tests.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8()); }

    void theEntryIsWrittenAndRemoved() {
        QCOMPARE(Autostart::Folder(), root.filePath("config/autostart"));
        QVERIFY(!Autostart::IsEnabled());
        Autostart::Enable("/opt/my apps/quillet");
        QVERIFY(Autostart::IsEnabled());
        const QByteArray text = AtomicFile::read(Autostart::EntryPath());
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        QVERIFY(text.contains("\nExec=\"/opt/my apps/quillet\"\n"));
        // A second Enable replaces the entry, and the count below shows that one file remains.
        Autostart::Enable("/usr/bin/quillet"); // rewritten in place
        QVERIFY(AtomicFile::read(Autostart::EntryPath()).contains("\nExec=\"/usr/bin/quillet\"\n"));
        QCOMPARE(QDir(Autostart::Folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        Autostart::Disable();
        QVERIFY(!Autostart::IsEnabled());
        // A second Disable has nothing to remove and must still succeed.
        Autostart::Disable(); // nothing to remove: no error
    }

    // Expected bytes as they appear in the file, with C++ escapes on top. "\\\\$" in the source is
    // two backslashes before the dollar, a percent sign is doubled, and a newline becomes the two
    // characters backslash and n.
    void execArgumentsAreQuoted_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("exec");
        QTest::newRow("plain") << "/usr/bin/quillet" << QByteArray("\"/usr/bin/quillet\"");
        QTest::newRow("space") << "/a b/q" << QByteArray("\"/a b/q\"");
        QTest::newRow("dollar") << "/a$HOME/q" << QByteArray("\"/a\\\\$HOME/q\"");
        QTest::newRow("quote") << "/a\"b" << QByteArray("\"/a\\\\\"b\"");
        QTest::newRow("backtick") << "/a`x`" << QByteArray("\"/a\\\\`x\\\\`\"");
        QTest::newRow("backslash") << "/a\\b" << QByteArray("\"/a\\\\\\\\b\"");
        QTest::newRow("percent") << "/100%/q" << QByteArray("\"/100%%/q\"");
        QTest::newRow("newline") << "/a\nb" << QByteArray("\"/a\\nb\"");
    }
    void execArgumentsAreQuoted() {
        QFETCH(QString, path);
        QFETCH(QByteArray, exec);
        QCOMPARE(Autostart::QuoteExecArgument(path), exec);
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
