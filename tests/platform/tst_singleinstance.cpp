/*
 * Tests the single-instance mechanism from both ends: one process claims the primary role and
 * listens on a local socket, and later starts hand their parameter lists to it. The test
 * executable also plays the later start: main() checks QUILLET_SI_CHILD and, when it is set, runs
 * runChild instead of the test cases, with QUILLET_RUNTIME_DIR pointing it at the test's run
 * folder. runChildProcess keeps this process's event loop turning while it waits, so a primary
 * created inside a test case can serve the child. sendRaw and the framed and payload helpers build
 * byte streams by hand to feed the primary malformed messages, and init clears the run folder
 * before every case.
 */
#include "platform/core/InstanceMessage.h"
#include "platform/gui/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The same executable doubles as the later start: with QUILLET_SI_CHILD set, main() runs
// one of these instead of the tests.
static int runChild(const QString &mode, const QStringList &arguments) {
    // The child never calls setRuntimeFolder; the test hands it the run folder through
    // QUILLET_RUNTIME_DIR in its environment instead.
    SingleInstance instance;
    if (mode == QLatin1String("handover")) {
        // Exit code 2 means this start became primary itself, so nothing was handed over; every
        // handover case expects 0.
        if (instance.tryToBecomePrimary())
            return 2;
        if (!instance.sendToPrimary(arguments)) {
            // The reason goes to stderr, which runChildProcess relays through qInfo before
            // returning the exit code.
            std::fprintf(stderr, "%s\n", qPrintable(instance.errorString()));
            return 3;
        }
        return 0;
    }
    // Both racing children start with the same list: the one that loses hands it over and exits 0,
    // the winner exits 10 only if what it received equals its own list.
    if (mode == QLatin1String("race")) {
        // Started twice at once: one must become primary and receive the other's list.
        if (!instance.tryToBecomePrimary())
            return instance.sendToPrimary(arguments, 15000) ? 0 : 3;
        QStringList received;
        QEventLoop loop;
        QObject::connect(&instance, &SingleInstance::otherInstance, &loop,
                         [&](const QStringList &parameters) {
                             received = parameters;
                             loop.quit();
                         });
        // Caps the wait so a primary that never hears from the other start still ends, then with
        // 11 because received stays empty.
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        loop.exec();
        return received == arguments ? 10 : 11;
    }
    if (mode == QLatin1String("die") || mode == QLatin1String("die-locked")) {
        if (!instance.tryToBecomePrimary() || !instance.isListening())
            return 2;
        if (mode == QLatin1String("die-locked")) {
            // die-locked also takes the instance's lock file without waiting, so the dead process
            // leaves two files behind instead of one; 4 reports that the lock was already held.
            static QLockFile lock(instance.lockFileName());
            if (!lock.tryLock(0))
                return 4;
        }
        std::_Exit(0); // crash-like: no destructor removes the socket or the lock
    }
    // An unknown mode returns 5, which no case expects.
    return 5;
}

namespace {

// Puts the payload's size in front as a 4-byte big-endian count; a 10-byte payload gets 00 00 00
// 0A before it.
QByteArray framed(const QByteArray &payload) {
    QByteArray prefix(4, '\0');
    qToBigEndian(quint32(payload.size()), prefix.data());
    return prefix + payload;
}

// Writes the body field by field so each field can be wrong on its own: the count need not match
// the number of strings written, and each QString goes out as a 32-bit byte length followed by
// UTF-16 data.
QByteArray payload(quint32 magic, quint16 version, quint32 count, const QStringList &items) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << magic << version << count;
    for (const QString &item : items)
        out << item;
    return bytes;
}

} // namespace

// Each case works in the run subfolder of m_root; cases that need a second process start this same
// executable through runChildProcess.
class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    QString runFolder() const { return m_root.filePath(QStringLiteral("run")); }

    // Starts this executable as a later start and waits for it while the event loop runs,
    // so the primary in this process can answer it.
    int runChildProcess(const QString &mode, const QStringList &arguments,
                        const QString &workingFolder = QString()) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLET_SI_CHILD"), mode);
        env.insert(QStringLiteral("QUILLET_RUNTIME_DIR"), runFolder());
        child.setProcessEnvironment(env);
        if (!workingFolder.isEmpty())
            child.setWorkingDirectory(workingFolder);
        // The spy is connected before start so a quick exit is not missed.
        QSignalSpy finished(&child, &QProcess::finished);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        // The negative results (-1 not started, -2 no finish within 20 s, -3 crashed) cannot be
        // mistaken for the child's own exit codes, which lie from 0 to 11.
        if (!child.waitForStarted())
            return -1;
        // wait() returns false if finished was emitted before it began waiting, so only an empty
        // spy means a real timeout.
        if (!finished.wait(20000) && finished.isEmpty())
            return -2;
        if (child.exitStatus() != QProcess::NormalExit)
            return -3;
        const QByteArray errors = child.readAllStandardError();
        if (!errors.isEmpty())
            qInfo("child said: %s", errors.constData());
        return child.exitCode();
    }

    // Sends raw bytes to the primary; returns what it answered before closing the line.
    static QByteArray sendRaw(const QString &serverName, const QByteArray &bytes) {
        QLocalSocket socket;
        socket.connectToServer(serverName);
        // Failures come back as text in place of the answer, so they fail any comparison with an
        // empty answer or with the acknowledgement.
        if (!socket.waitForConnected(5000))
            return "no connection";
        socket.write(bytes);
        QByteArray answer;
        // Gathers what arrives while waiting; the final readAll takes any bytes still buffered
        // when the line closed.
        QObject::connect(&socket, &QLocalSocket::readyRead, [&] { answer += socket.readAll(); });
        // The primary, not this side, must close the connection within 10 s; otherwise the result
        // is "still open".
        if (!QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; },
                             10000))
            return "still open";
        return answer + socket.readAll();
    }

private slots:
    void init() {
        QFile::remove(runFolder()); // a link left by a test
        // Each case thus starts with no run folder, and the permission checks see only what
        // SingleInstance made of it.
        QDir(runFolder()).removeRecursively();
    }

    void onlyTheFirstStartBecomesPrimary() {
        {
            SingleInstance first;
            first.setRuntimeFolder(runFolder());
            QVERIFY(first.tryToBecomePrimary());
            QVERIFY(first.isListening());
            QVERIFY(first.serverName().contains(QLatin1String("250775")));
            const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                QFileDevice::WriteOther | QFileDevice::ExeOther;
            // Every group and other bit must be clear: only the owner may reach the folder that
            // holds the socket.
            QVERIFY(!(QFileInfo(runFolder()).permissions() & others));

            SingleInstance second;
            second.setRuntimeFolder(runFolder());
            // second finds the name taken, stays a later start and does not listen.
            QVERIFY(!second.tryToBecomePrimary());
            QVERIFY(!second.isListening());
            QVERIFY(first.isListening()); // the name was not taken over
        }
        // A primary that ended cleanly leaves the place free for the next start.
        SingleInstance next;
        next.setRuntimeFolder(runFolder());
        // first's destructor at the end of the block gave up the name and the lock, so a new
        // instance can claim both.
        QVERIFY(next.tryToBecomePrimary());
        QVERIFY(next.isListening());
    }

    void aLaterProcessHandsOverItsParametersInOrder() {
        SingleInstance primary;
        primary.setRuntimeFolder(runFolder());
        QVERIFY(primary.tryToBecomePrimary());
        QSignalSpy received(&primary, &SingleInstance::otherInstance);

        // The later start works in another folder: its relative names must reach the
        // primary as the files it meant.
        const QString work = m_root.filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(work));
        const QString absolute = m_root.filePath(QStringLiteral("elsewhere/ä file.txt"));
        const QStringList arguments{QStringLiteral("zeta.txt"), absolute,
                                    QStringLiteral("sub/alpha.txt")};
        // The child runs in work, so its relative names are resolved against that folder.
        QCOMPARE(runChildProcess(QStringLiteral("handover"), arguments, work), 0);

        QTRY_COMPARE(received.size(), 1);
        // The list is the signal's first argument; relative names come back joined to work in
        // their original order, and the absolute name, with its non-ASCII character and space,
        // passes unchanged.
        QCOMPARE(received.first().first().toStringList(),
                 QStringList({QDir(work).filePath(QStringLiteral("zeta.txt")), absolute,
                              QDir(work).filePath(QStringLiteral("sub/alpha.txt"))}));
    }

    void aLaterStartWithNothingToSayHandsOverAnEmptyList() {
        SingleInstance primary;
        primary.setRuntimeFolder(runFolder());
        QVERIFY(primary.tryToBecomePrimary());
        QSignalSpy received(&primary, &SingleInstance::otherInstance);
        // A start with no parameters still connects and sends a message, delivered as an empty
        // list rather than not at all.
        QCOMPARE(runChildProcess(QStringLiteral("handover"), {}), 0);
        QTRY_COMPARE(received.size(), 1);
        QVERIFY(received.first().first().toStringList().isEmpty());
    }

    // A primary that died left its socket (and perhaps its lock) behind.
    void whatADeadPrimaryLeftIsRecovered_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("socket file") << QStringLiteral("die");
        QTest::newRow("socket file and lock") << QStringLiteral("die-locked");
    }
    void whatADeadPrimaryLeftIsRecovered() {
        QFETCH(QString, mode);
        // The child becomes primary and then ends without any cleanup, exiting 0.
        QCOMPARE(runChildProcess(mode, {}), 0);
        // QDir::System is needed to list the socket, which is not a regular file; die leaves one
        // entry, die-locked two.
        const QStringList left = QDir(runFolder()).entryList(QDir::System | QDir::Files);
        QVERIFY2(left.size() == (mode == QLatin1String("die") ? 1 : 2), qPrintable(left.join(' ')));

        SingleInstance primary;
        primary.setRuntimeFolder(runFolder());
        QVERIFY(primary.tryToBecomePrimary());
        QVERIFY(primary.isListening());
        QVERIFY(!QFileInfo::exists(primary.lockFileName())); // taken over, then released
        QSignalSpy received(&primary, &SingleInstance::otherInstance);
        // A handover proves the recovered name really serves connections.
        QCOMPARE(runChildProcess(QStringLiteral("handover"), {QStringLiteral("/a")}), 0);
        QTRY_COMPARE(received.size(), 1);
    }

    void twoStartsAtOnceAgreeOnOnePrimary() {
        const QStringList arguments{QStringLiteral("/one"), QStringLiteral("/two")};
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLET_SI_CHILD"), QStringLiteral("race"));
        env.insert(QStringLiteral("QUILLET_RUNTIME_DIR"), runFolder());
        QProcess a, b;
        // Both start back to back without waiting, so they compete for the same run folder.
        for (QProcess *p : {&a, &b}) {
            p->setProcessEnvironment(env);
            p->start(QCoreApplication::applicationFilePath(), arguments);
        }
        for (QProcess *p : {&a, &b})
            QVERIFY(p->waitForFinished(30000));
        QList<int> codes{a.exitCode(), b.exitCode()};
        // Sorting hides which process won; one must exit 0 and the other 10.
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, QList<int>({0, 10}));
    }

    // A folder of ours left open to others is narrowed and used: before, every start found
    // it unsafe and quietly became a primary of its own.
    void aWideFolderOfOursIsNarrowedAndStillFindsThePrimary() {
        QVERIFY(QDir().mkpath(runFolder()));
        // Full rights for the owner plus read and execute for others.
        QVERIFY(QFile::setPermissions(
            runFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                             QFileDevice::ReadOther | QFileDevice::ExeOther));
        SingleInstance first;
        first.setRuntimeFolder(runFolder());
        QVERIFY(first.tryToBecomePrimary());
        QVERIFY(first.isListening());
        QVERIFY(!first.hasNoSafeFolder());
        // After tryToBecomePrimary the bits for others are cleared.
        QCOMPARE(QFile::permissions(runFolder()) & (QFileDevice::ReadOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
        SingleInstance second;
        second.setRuntimeFolder(runFolder());
        // A second start in the narrowed folder finds the primary instead of becoming one.
        QVERIFY(!second.tryToBecomePrimary());
    }

    // A link in place of the folder could lead the socket anywhere: it is refused, and the
    // start knows it runs on its own so it can say so.
    void aLinkInPlaceOfTheFolderIsRefusedAndReported() {
        const QString target = m_root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(target));
        // runFolder becomes a symbolic link to a real folder.
        QVERIFY(QFile::link(target, runFolder()));
        SingleInstance instance;
        instance.setRuntimeFolder(runFolder());
        // It still counts as primary, yet it does not listen, so no later start can reach it.
        QVERIFY(instance.tryToBecomePrimary());
        QVERIFY(!instance.isListening());
        QVERIFY(instance.hasNoSafeFolder());
        // The error text names the refused folder path.
        QVERIFY2(instance.errorString().contains(runFolder()), qPrintable(instance.errorString()));
        QFile::remove(runFolder());
    }

    void aLaterStartWithoutPrimaryReportsFailure() {
        SingleInstance lonely;
        lonely.setRuntimeFolder(runFolder());
        // No primary was ever started in this folder; the send fails within 1000 ms and leaves a
        // reason behind.
        QVERIFY(!lonely.sendToPrimary({QStringLiteral("/a")}, 1000));
        QVERIFY(!lonely.errorString().isEmpty());
    }

    // Whatever a peer sends, the primary drops the line without an answer, delivers
    // nothing, and goes on serving.
    void badMessagesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        using namespace InstanceMessage;
        const QStringList two{QStringLiteral("/a"), QStringLiteral("/b")};
        // Four 0xff bytes read as a length of 0xffffffff, above any cap.
        QByteArray huge(4, '\xff');
        QTest::newRow("length past the cap") << huge;
        QTest::newRow("wrong magic") << framed(payload(0x12345678, Version, 2, two));
        QTest::newRow("unknown version") << framed(payload(Magic, Version + 1, 2, two));
        // A count of 0xffffffff with only two strings after it.
        QTest::newRow("forged count") << framed(payload(Magic, Version, 0xffffffff, two));
        QTest::newRow("count too small") << framed(payload(Magic, Version, 1, two));
        QTest::newRow("count too large") << framed(payload(Magic, Version, 3, two));
        QByteArray cut = payload(Magic, Version, 2, two);
        // Dropping one byte leaves the last string's UTF-16 data short.
        cut.chop(1);
        QTest::newRow("string cut short") << framed(cut);
        QTest::newRow("odd string length")
            << framed(payload(Magic, Version, 1, {}) + QByteArray("\0\0\0\3abc", 7));
        // A length of zero with nothing after it.
        QTest::newRow("empty frame") << framed({});
    }
    void badMessagesAreRefused() {
        QFETCH(QByteArray, bytes);
        SingleInstance primary;
        primary.setRuntimeFolder(runFolder());
        QVERIFY(primary.tryToBecomePrimary());
        QSignalSpy received(&primary, &SingleInstance::otherInstance);

        // Each bad message gets the line closed with no bytes sent back.
        QCOMPARE(sendRaw(primary.serverName(), bytes), QByteArray());
        // A valid message afterwards is acknowledged, so the same primary is still serving.
        QCOMPARE(sendRaw(primary.serverName(), InstanceMessage::encode({QStringLiteral("/ok")})),
                 InstanceMessage::acknowledgement());
        // Only the valid message is delivered.
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), QStringList{QStringLiteral("/ok")});
    }

    // The message may arrive in any pieces; the split must not change what is read.
    void aMessageArrivingByteByByteIsReadWhole() {
        // A non-ASCII character and an empty string, both of which must come back as given.
        const QStringList parameters{QStringLiteral("/x/ü.txt"), QString(), QStringLiteral("y")};
        const QByteArray bytes = InstanceMessage::encode(parameters);
        InstanceMessage::Reader reader;
        // Every byte but the last leaves the reader waiting for more, including the 4-byte length
        // prefix fed across four calls.
        for (int i = 0; i < bytes.size() - 1; ++i)
            QCOMPARE(reader.feed(bytes.mid(i, 1)), InstanceMessage::Reader::State::NeedMore);
        QCOMPARE(reader.feed(bytes.right(1)), InstanceMessage::Reader::State::Complete);
        QCOMPARE(reader.parameters(), parameters);
    }

    void aCommandLinePastTheCapIsNotSent() {
        // MaxPayloadSize / 2 characters take MaxPayloadSize bytes as UTF-16, and the header comes
        // on top, so encode returns an empty array.
        const QString longName(int(InstanceMessage::MaxPayloadSize / 2), QLatin1Char('a'));
        QVERIFY(InstanceMessage::encode({longName}).isEmpty());
        SingleInstance later;
        later.setRuntimeFolder(runFolder());
        // With no primary in the folder and an oversized list, sendToPrimary returns false.
        QVERIFY(!later.sendToPrimary({longName}, 1000));
    }
};

int main(int argc, char *argv[]) {
    // mid(1) drops the program path, so runChild gets only the parameters.
    if (qEnvironmentVariableIsSet("QUILLET_SI_CHILD")) {
        QCoreApplication app(argc, argv);
        return runChild(qEnvironmentVariable("QUILLET_SI_CHILD"), app.arguments().mid(1));
    }
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
