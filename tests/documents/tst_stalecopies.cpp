// What killed readers and writers leave behind, and what start-up removes of it: only the
// program's own temporary copies that are provably unused, never anything else.

#include "documents/StaleCopies.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The id of a process that is not running: one past the highest id the system hands out,
// so no process started meanwhile can take it (an ended child's id can be reused on a busy
// machine, which made this test fail now and then).
qint64 endedProcessId() {
    QFile limit(QStringLiteral("/proc/sys/kernel/pid_max"));
    if (!limit.open(QIODevice::ReadOnly))
        return 0;
    const qint64 highest = limit.readAll().trimmed().toLongLong();
    return highest > 0 ? highest + 1 : 0;
}

} // namespace

class TestStaleCopies : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void removesOnlyProvablyStaleCopies_data();
    void removesOnlyProvablyStaleCopies();
    void privateCopiesCarryTheProcessId();

private:
    QTemporaryDir m_root;
    qint64 m_ended = 0;
};

void TestStaleCopies::initTestCase() {
    QVERIFY(m_root.isValid());
    qputenv("QUILLET_TEMP_DIR", QFile::encodeName(m_root.path() + "/temp"));
    QVERIFY(QDir().mkpath(m_root.path() + "/temp") && QDir().mkpath(m_root.path() + "/docs"));
    m_ended = endedProcessId();
    QVERIFY(m_ended > 0);
}

void TestStaleCopies::removesOnlyProvablyStaleCopies_data() {
    // T/ is the private temporary folder, D/ the folder of the recent document "Saga.ctd".
    // PID stands for a process that has ended, SELF for this one; ages in seconds before
    // start-up.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("removed");
    QTest::newRow("reader of an ended process") << "T/read-PID-aB3dE9.~ctd" << 5 << true;
    QTest::newRow("new document of an ended process") << "T/new-PID-Qx7pLm.stxt" << 5 << true;
    QTest::newRow("reader of this process") << "T/read-SELF-aB3dE9.~ctd" << 500 << false;
    QTest::newRow("reader of a running process") << "T/read-1-aB3dE9.~ctd" << 500 << false;
    QTest::newRow("reader without a process id") << "T/read-aB3dE9.~ctd" << 500 << false;
    QTest::newRow("working copy left by a killed operation") << "T/Saga.~ctd" << 500 << true;
    QTest::newRow("working copy of a running operation") << "T/Saga.~ctd" << 10 << false;
    QTest::newRow("interrupted working copy write") << "T/Saga.~ctd.aB3dE9" << 120 << true;
    QTest::newRow("working copy write just now") << "T/Saga.~ctd.aB3dE9" << 10 << false;
    QTest::newRow("someone else's file in the folder") << "T/notes.txt" << 500 << false;
    QTest::newRow("interrupted replacement") << "D/Saga.ctd.Zq81Tb" << 120 << true;
    QTest::newRow("replacement under way") << "D/Saga.ctd.Zq81Tb" << 10 << false;
    QTest::newRow("user's backup, a word") << "D/Saga.ctd.backup" << 500 << false;
    QTest::newRow("user's copy, capitals") << "D/Saga.ctd.OLD123" << 500 << false;
    QTest::newRow("five characters") << "D/Saga.ctd.Zq81T" << 500 << false;
    QTest::newRow("seven characters") << "D/Saga.ctd.Zq81Tbb" << 500 << false;
    QTest::newRow("beside a document not in the list") << "D/Other.ctd.Zq81Tb" << 500 << false;
    QTest::newRow("the document itself") << "D/Saga.ctd" << 500 << false;
}

void TestStaleCopies::removesOnlyProvablyStaleCopies() {
    QFETCH(QString, name);
    QFETCH(int, age);
    QFETCH(bool, removed);
    name.replace("PID", QString::number(m_ended))
        .replace("SELF", QString::number(QCoreApplication::applicationPid()));
    // Only the leading "T/" or "D/" names a folder: the temporary folder's own random name
    // may end in T or D.
    name = m_root.path() + (name.startsWith("T/") ? "/temp/" : "/docs/") + name.mid(2);
    const QDateTime start = QDateTime::currentDateTime();
    {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("copy");
        f.flush(); // or closing would write the bytes, and the time, afterwards
        QVERIFY(f.setFileTime(start.addSecs(-age), QFileDevice::FileModificationTime));
    }
    const QStringList recent{m_root.path() + "/docs/Saga.ctd"};
    QCOMPARE(RemoveStaleTemporaryCopies(recent, start), removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(name), !removed);
    QFile::remove(name);

    // A link of a stale name is never followed nor removed, and what it points to stays.
    if (removed) {
        const QString target = m_root.path() + "/target.txt";
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.close();
        QVERIFY(QFile::link(target, name));
        QCOMPARE(RemoveStaleTemporaryCopies(recent, start.addSecs(3600)), 0);
        QVERIFY(QFileInfo(name).isSymLink() && QFileInfo::exists(target));
        QFile::remove(name);
    }
}

void TestStaleCopies::privateCopiesCarryTheProcessId() {
    const QString pattern = PrivateCopyTemplate("read", ".~ctd");
    QCOMPARE(pattern, QStringLiteral("%1/temp/read-%2-XXXXXX.~ctd")
                          .arg(m_root.path())
                          .arg(QCoreApplication::applicationPid()));
}

QTEST_GUILESS_MAIN(TestStaleCopies)
#include "tst_stalecopies.moc"
