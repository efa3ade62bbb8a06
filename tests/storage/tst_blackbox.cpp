#include "storage/BlackboxCopy.h"
#include "support/core/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestBlackbox : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root;
    QString box, work, other;

private slots:
    void init() {
        QVERIFY(root.isValid());
        QDir r(root.path());
        r.removeRecursively();
        QVERIFY(QDir().mkpath(root.path() + "/Blackbox"));
        QVERIFY(QDir().mkpath(root.path() + "/work"));
        QVERIFY(QDir().mkpath(root.path() + "/other"));
        box = root.path() + "/Blackbox/";
        work = root.path() + "/work/";
        other = root.path() + "/other/";
    }

    // The copy holds what the file contained before the save, byte for byte; the next save
    // replaces it with the content of the first.
    void copyHoldsPreviousContent() {
        const QByteArray first("first\r\n\xff\xfe\x00 raw\r\n", 17);
        writeBytes(work + "notes.txt", first);
        QVERIFY(MakeBlackboxCopy(work + "notes.txt", box));
        QCOMPARE(readBytes(box + "notes.txt"), first);

        writeBytes(work + "notes.txt", "second\r\n");
        QVERIFY(MakeBlackboxCopy(work + "notes.txt", box));
        QCOMPARE(readBytes(box + "notes.txt"), QByteArray("second\r\n"));
        QCOMPARE(QDir(box).entryList(QDir::Files | QDir::Hidden), QStringList{"notes.txt"});
    }

    // A file that does not exist yet (first save, save under a new name) removes a copy of
    // the same name taken from another folder's file and leaves none.
    void newFileRemovesOlderCopyOfSameName() {
        writeBytes(other + "notes.txt", "from another folder");
        QVERIFY(MakeBlackboxCopy(other + "notes.txt", box));
        QVERIFY(QFile::exists(box + "notes.txt"));

        QVERIFY(!MakeBlackboxCopy(work + "notes.txt", box));
        QVERIFY(!QFile::exists(box + "notes.txt"));
        QCOMPARE(QDir(box).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Failures are silent and never touch the file being saved.
    void failuresAreSilent_data() {
        QTest::addColumn<QString>("boxDir");
        QTest::newRow("missing backup folder") << root.path() + "/nowhere/";
        QTest::newRow("no backup folder") << QString();
    }
    void failuresAreSilent() {
        QFETCH(QString, boxDir);
        writeBytes(work + "keep.txt", "content");
        QVERIFY(!MakeBlackboxCopy(work + "keep.txt", boxDir));
        QCOMPARE(readBytes(work + "keep.txt"), QByteArray("content"));
    }

    void readOnlyBackupFolderLeavesFileAlone() {
        writeBytes(work + "keep.txt", "content");
        QFile::setPermissions(box, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(box).isWritable())
            QSKIP("running with rights that ignore folder permissions");
        QVERIFY(!MakeBlackboxCopy(work + "keep.txt", box));
        QFile::setPermissions(box, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
        QCOMPARE(readBytes(work + "keep.txt"), QByteArray("content"));
        QVERIFY(!QFile::exists(box + "keep.txt"));
    }

    // Saving a file that lives in the backup folder itself must not delete it first.
    void fileInsideBackupFolderIsKept() {
        writeBytes(box + "restored.txt", "restored text");
        QVERIFY(!MakeBlackboxCopy(box + "restored.txt", box));
        QCOMPARE(readBytes(box + "restored.txt"), QByteArray("restored text"));
    }
};

QTEST_GUILESS_MAIN(TestBlackbox)
#include "tst_blackbox.moc"
