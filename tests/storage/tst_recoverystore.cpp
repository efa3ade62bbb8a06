#include "storage/AtomicFile.h"
#include "storage/RecoveryStore.h"
#include "support/core/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

RecoveryCopy sample(const QByteArray &text) {
    RecoveryCopy c;
    c.path = QStringLiteral("/home/u/Notes 100%\nodd.stxt");
    c.mode = "sectioned";
    c.section = "Chapter =1=\r\n%ZZ";
    c.fileStamp = 1765800000123;
    c.written = QDateTime::fromMSecsSinceEpoch(1765800001456, Qt::UTC);
    c.text = text;
    return c;
}

} // namespace

// Recovery copies: their file form survives any text and rejects any damage, and the store
// hands a start only the copies no running instance owns.
class TestRecoveryStore : public QObject {
    Q_OBJECT

private slots:
    void copiesKeepEveryByte_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("encoding"); // empty: a copy from before encodings
        QTest::addColumn<bool>("bom");
        QTest::addColumn<QByteArray>("base"); // null: a copy without a base's text
        QTest::newRow("empty") << QByteArray() << QString() << QByteArray() << false
                               << QByteArray();
        QTest::newRow("invalid utf-8 and NUL")
            << QByteArray("caf\xe9 \xff\xfe\0tail\r\nnext\rlast", 26) << QStringLiteral("/t/a.txt")
            << QByteArray("UTF-8") << false << QByteArray("caf\xe9\0\r\nend\n", 10);
        QTest::newRow("looks like a trailer")
            << QByteArray("\n\nend\n\nend\n") << QString() << QByteArray() << false << QByteArray();
        QTest::newRow("non-ascii path") << QByteArray("x") << QStringLiteral("/t/Ünïcode €.ctd")
                                        << QByteArray("WINDOWS-1252") << false << QByteArray("");
        QTest::newRow("byte-order mark")
            << QByteArray("caf\xc3\xa9") << QStringLiteral("/t/u.txt") << QByteArray("UTF-16LE")
            << true << QByteArray("caf\xc3\xa9 base\r\n");
    }
    void copiesKeepEveryByte() {
        QFETCH(QByteArray, text);
        QFETCH(QString, path);
        QFETCH(QByteArray, encoding);
        QFETCH(bool, bom);
        QFETCH(QByteArray, base);
        RecoveryCopy c = sample(text);
        c.path = path;
        c.encoding = encoding;
        c.bom = bom;
        c.hasBase = !base.isNull();
        c.baseStamp = 1765800000999;
        c.baseSize = 4711;
        c.hasBaseText = !base.isNull();
        c.baseText = base;
        RecoveryCopy back;
        QString error;
        QVERIFY2(RecoveryFormat::decode(RecoveryFormat::encode(c), &back, &error),
                 qPrintable(error));
        QCOMPARE(back.text, text);
        QCOMPARE(back.path, path);
        QCOMPARE(back.mode, c.mode);
        QCOMPARE(back.section, c.section);
        QCOMPARE(back.fileStamp, c.fileStamp);
        QCOMPARE(back.written, c.written);
        QCOMPARE(back.encoding, encoding);
        QCOMPARE(back.bom, bom);
        QCOMPARE(back.hasBase, !base.isNull());
        QCOMPARE(back.hasBaseText, !base.isNull());
        QCOMPARE(back.baseText, base.isNull() ? QByteArray() : base);
        if (back.hasBase) {
            QCOMPARE(back.baseStamp, c.baseStamp);
            QCOMPARE(back.baseSize, c.baseSize);
        }
    }

    // Every cut, every changed byte, bytes added and random junk: each is refused with a
    // reason, nothing crashes, and no damaged copy is taken for good text.
    void damagedCopiesAreRefused() {
        RecoveryCopy withBase = sample(QByteArray("abc\xff\ndef\n", 9));
        withBase.hasBase = withBase.hasBaseText = true;
        withBase.baseStamp = withBase.baseSize = 7;
        withBase.baseText = "abc\n";
        const QByteArray good = RecoveryFormat::encode(withBase);
        QString error;
        for (qsizetype cut = 0; cut < good.size(); ++cut) {
            QVERIFY(!RecoveryFormat::decode(good.left(cut), nullptr, &error));
            QVERIFY(!error.isEmpty());
        }
        for (qsizetype i = 0; i < good.size(); ++i) {
            for (char flip : {char(0x01), char(0x80), char(0x20)}) {
                QByteArray bad = good;
                bad[i] = char(bad[i] ^ flip);
                RecoveryCopy back;
                // A change may leave a decodable header (a percent sign turned into another
                // character that still decodes); the text then must not come back altered.
                if (RecoveryFormat::decode(bad, &back, &error))
                    QFAIL(qPrintable(QStringLiteral("byte %1 changed and still accepted").arg(i)));
            }
        }
        QVERIFY(!RecoveryFormat::decode(good + "x", nullptr, &error));
        QVERIFY(!RecoveryFormat::decode(good + good, nullptr, &error));
        QByteArray hugeSize = good;
        hugeSize.replace("size 9", "size 9223372036854775807");
        QVERIFY(!RecoveryFormat::decode(hugeSize, nullptr, &error));
        QByteArray hugeBase = good;
        hugeBase.replace("base-text 4", "base-text 9223372036854775807");
        QVERIFY(!RecoveryFormat::decode(hugeBase, nullptr, &error));
        QRandomGenerator rng(20261215);
        for (int round = 0; round < 2000; ++round) {
            QByteArray junk(int(rng.bounded(300)), Qt::Uninitialized);
            for (char &ch : junk)
                ch = char(rng.bounded(256));
            if (round % 2)
                junk.prepend(good.left(rng.bounded(int(good.size()))));
            QVERIFY(!RecoveryFormat::decode(junk, nullptr, &error));
        }
    }

    void firstLineSkipsBlankLines() {
        QCOMPARE(RecoveryFormat::firstLine("\r\n  \n  Hello world \nnext"),
                 QStringLiteral("Hello world"));
        QCOMPARE(RecoveryFormat::firstLine(QByteArray(200, 'a'), 10), QString(10, 'a') + "...");
        QCOMPARE(RecoveryFormat::firstLine(""), QString());
    }

    void theFolderIsPrivateAndAFailedWriteKeepsTheOldCopy() {
        QTemporaryDir dir;
        RecoveryStore store(dir.filePath("Recovery"));
        QVERIFY(store.open());
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(store.root()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QCOMPARE(::stat(QFile::encodeName(store.instanceFolder()).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);
        const QString file = store.newCopyFile();
        QVERIFY(RecoveryStore::writeCopy(file, sample("first")));
        AtomicFile::setFailAfterBytesForTests(10);
        QString error;
        QVERIFY(!RecoveryStore::writeCopy(file, sample("second"), &error));
        AtomicFile::setFailAfterBytesForTests(-1);
        QVERIFY(!error.isEmpty());
        QCOMPARE(RecoveryStore::readCopy(file).copy.text, QByteArray("first"));
    }

    // A running instance's copies are never offered to another; an ended one's are, damaged
    // ones reported and kept, and a folder is removed only once its copies are gone.
    void onlyCopiesNobodyHoldsAreOffered() {
        QTemporaryDir dir;
        const QString root = dir.filePath("Recovery");
        RecoveryStore running(root);
        QVERIFY(running.open());
        QVERIFY(RecoveryStore::writeCopy(running.newCopyFile(), sample("live")));

        // An instance that was killed: its lock names a process that is gone.
        const QString dead = root + "/999999-0badf00d";
        QVERIFY(QDir().mkpath(dead));
        writeBytes(dead + ".lock",
                   "999999\nquillet\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        QVERIFY(RecoveryStore::writeCopy(dead + "/1.qrc", sample("older")));
        RecoveryCopy newer = sample("newer");
        newer.written = newer.written.addSecs(60);
        QVERIFY(RecoveryStore::writeCopy(dead + "/2.qrc", newer));
        writeBytes(dead + "/3.qrc", "QuilletRecovery 1\ngarbage");
        writeBytes(dead + "/2.qrc.Ab12Cd", "an interrupted write");
        // One left for later: no lock at all.
        const QString later = root + "/123-cafe0001";
        QVERIFY(QDir().mkpath(later));
        RecoveryCopy laterCopy = sample("later");
        laterCopy.written = laterCopy.written.addSecs(30);
        QVERIFY(RecoveryStore::writeCopy(later + "/1.qrc", laterCopy));

        RecoveryStore second(root);
        QVERIFY(second.open());
        QList<RecoveryStore::Found> found = second.claimOrphans();
        QCOMPARE(found.size(), 4);
        QByteArrayList texts;
        for (const auto &f : found)
            texts << (f.readable ? f.copy.text : QByteArray("damaged"));
        QCOMPARE(texts, QByteArrayList({"older", "later", "newer", "damaged"}));
        QVERIFY(!found.last().error.isEmpty());

        // Claimed folders cannot be claimed by a third start meanwhile.
        RecoveryStore third(root);
        QVERIFY(third.open());
        QVERIFY(third.claimOrphans().isEmpty());

        const QString target = second.newCopyFile();
        QVERIFY(second.adopt(found[0], target));
        QCOMPARE(RecoveryStore::readCopy(target).copy.text, QByteArray("older"));
        QVERIFY(second.discard(found[1]));
        QVERIFY(second.discard(found[2]));
        second.releaseOrphans();
        QVERIFY(QFileInfo::exists(dead + "/3.qrc")); // damaged, kept until the user says
        QVERIFY(!QFileInfo::exists(later));          // emptied: gone with its lock
        QVERIFY(!QFileInfo::exists(later + ".lock"));
        QVERIFY(QFileInfo::exists(running.instanceFolder()));

        // Released, the damaged copy is offered again; the running instance's never.
        const QList<RecoveryStore::Found> again = third.claimOrphans();
        QCOMPARE(again.size(), 1);
        QVERIFY(!again.first().readable);
    }
};

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
