// The replace every write goes through: what it keeps of the old file (mode, owner, group),
// what it refuses (a file marked read-only, also for root), and the compare that stops it
// from overwriting a file another writer changed after it was read.

#include "storage/AtomicFile.h"
#include "storage/FileIdentity.h"
#include "storage/IoError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps only the permission bits (mask 07777: set-id, sticky and the three rwx triples), so the
// file-type bits never enter a compare. A failed stat gives 0, which none of the modes these tests
// expect can equal.
mode_t modeOf(const QString &path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Lists hidden files too, but not . and .., so a leftover temporary file is counted even when its
// name starts with a dot.
QStringList entries(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function. It resets both test hooks so that a hook or a byte limit
    // armed in one test never reaches the next one.
    void cleanup() {
        AtomicFile::setBeforeReplaceHookForTests({});
        AtomicFile::setFailAfterBytesForTests(-1);
    }

    // Each row is a mode given to the old file before it is replaced. The new file must come out
    // with exactly that mode, including one with write for everyone and one with the executable
    // bits.
    void keepsModeOfTheOldFile_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("private") << 0600;
        QTest::newRow("group may read") << 0640;
        QTest::newRow("everyone may write") << 0666;
        QTest::newRow("executable") << 0755;
    }
    void keepsModeOfTheOldFile() {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("notes.txt");
        AtomicFile::write(path, "old");
        // The mode is set between the two writes, so it is the old file's mode, not one the first
        // write chose, that the second write has to carry over.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        AtomicFile::write(path, "new");
        QCOMPARE(AtomicFile::read(path), QByteArray("new"));
        QCOMPARE(int(modeOf(path)), mode);
    }

    // A file read again while it still holds what the caller knows is that same buffer (a big
    // document is not held twice); any difference, however late in the file, gives the file.
    void readKnownSharesAnUnchangedFile_data() {
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<bool>("same");
        // 5 << 20 is 5,242,880 bytes of 'a', plus "end". That is large enough for the file to be
        // read in several pieces, as the first row says.
        const QByteArray known = QByteArray(5 << 20, 'a') + "end";
        QTest::newRow("unchanged, in several pieces") << known << true;
        // chopped(1) + 'D' differs only in the final byte, and 'b' + mid(1) only in the first, so
        // both ends of the compare are tested.
        QTest::newRow("last byte changed") << known.chopped(1) + 'D' << false;
        QTest::newRow("first byte changed") << 'b' + known.mid(1) << false;
        QTest::newRow("shorter") << known.chopped(2) << false;
        QTest::newRow("longer") << known + "more" << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void readKnownSharesAnUnchangedFile() {
        QFETCH(QByteArray, onDisk);
        QFETCH(bool, same);
        // Built again here rather than fetched. For an unchanged file the bytes are then equal but
        // the buffers are distinct, so a shared buffer can only come from readKnown returning
        // known itself.
        const QByteArray known = QByteArray(5 << 20, 'a') + "end";
        QTemporaryDir dir;
        const QString path = dir.filePath("book.ctd");
        AtomicFile::write(path, onDisk);
        FileIdentity identity;
        const QByteArray read = AtomicFile::readKnown(path, known, &identity);
        QCOMPARE(read, onDisk);
        // A pointer compare, not a content compare: it holds only when readKnown handed back the
        // caller's own buffer instead of a fresh copy.
        QCOMPARE(read.constData() == known.constData(), same);
        QVERIFY(identity.stillAt(path));
    }

    // Root may write anything; the file still keeps its owner and group, and one marked
    // read-only stays unwritten.
    void rootKeepsOwnerAndHonoursReadOnly() {
        // chown to other ids needs root. The ids only have to differ from root's own, so that
        // keeping them after the replace is visible.
        if (::geteuid() != 0)
            QSKIP("needs root to give a file to another user");
        QTemporaryDir dir;
        const QString path = dir.filePath("theirs.txt");
        AtomicFile::write(path, "old");
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(::chown(name.constData(), 4321, 4322), 0);
        AtomicFile::write(path, "new");
        struct stat st;
        QCOMPARE(::stat(name.constData(), &st), 0);
        QCOMPARE(int(st.st_uid), 4321);
        QCOMPARE(int(st.st_gid), 4322);

        // 0444 gives nobody write permission, yet root could still open the file for writing. The
        // refusal tested next therefore has to come from AtomicFile looking at the mode.
        QCOMPARE(::chmod(name.constData(), 0444), 0);
        QString error;
        QVERIFY(!AtomicFile::tryWrite(path, "newer", &error));
        // The message must name the path and say read-only; QVERIFY2 prints the actual message
        // when it does not.
        QVERIFY2(error.contains(path) && error.contains("read-only"), qPrintable(error));
        QCOMPARE(AtomicFile::read(path), QByteArray("new"));
        // The refused write must not have changed the mode either.
        QCOMPARE(int(modeOf(path)), 0444);
    }

    void refusesReadOnlyFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.txt");
        AtomicFile::write(path, "kept");
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        // write reports the same refusal as an IoError, where tryWrite returns false.
        QVERIFY_THROWS_EXCEPTION(IoError, AtomicFile::write(path, "lost"));
        QCOMPARE(AtomicFile::read(path), QByteArray("kept"));
        // Only the original name remains, so the refused write left no temporary file beside it.
        QCOMPARE(entries(dir.path()), QStringList{"kept.txt"});
    }

    // A failed write leaves the old file and no temporary file.
    void failedWriteKeepsOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.txt");
        AtomicFile::write(path, "old");
        // The failure is armed after 2 bytes of "new content". The write breaks off part-way,
        // after the temporary file already holds data that must then be removed.
        AtomicFile::setFailAfterBytesForTests(2);
        QString error;
        QVERIFY(!AtomicFile::tryWrite(path, "new content", &error));
        QVERIFY(error.contains(path));
        QCOMPARE(AtomicFile::read(path), QByteArray("old"));
        QCOMPARE(entries(dir.path()), QStringList{"doc.txt"});
    }

    // Whatever the other writer did, the replace does not overwrite it.
    void changedMeanwhileIsNotOverwritten_data() {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<int>("change");
        // The row values are 0 to 3 in this order, and the hook's switch below matches on those
        // numbers directly.
        enum { Rewrite, SameBytesRenamed, Removed, Appended };
        QTest::newRow("rewritten in place, same size") << QByteArray("abc") << int(Rewrite);
        QTest::newRow("same bytes renamed over it") << QByteArray("abc") << int(SameBytesRenamed);
        QTest::newRow("removed") << QByteArray("abc") << int(Removed);
        // A 409,600-byte old file whose size changes by a single byte at the very end.
        QTest::newRow("big file appended to") << QByteArray(400 * 1024, 'x') << int(Appended);
    }
    void changedMeanwhileIsNotOverwritten() {
        QFETCH(QByteArray, old);
        QFETCH(int, change);
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.txt");
        AtomicFile::write(path, old);
        FileIdentity read;
        QCOMPARE(AtomicFile::read(path, &read), old);
        QByteArray other;
        // The hook runs just before the replace takes effect, so every change it makes comes after
        // read was filled. other records what the file must still hold afterwards.
        AtomicFile::setBeforeReplaceHookForTests([&](const QString &target) {
            QFile file(target);
            switch (change) {
            case 0: // rewritten in place, same size, within the same clock tick
                // ReadWrite does not truncate. "xyz" overwrites "abc" with the size unchanged, so
                // the size alone cannot reveal the change.
                QVERIFY(file.open(QIODevice::ReadWrite));
                file.write("xyz");
                other = "xyz";
                break;
            case 1: {
                // The bytes are the same, but a different file is renamed over the target. The
                // compare must notice the file itself, not only its contents.
                AtomicFile::write(target + ".new", old);
                QCOMPARE(::rename(QFile::encodeName(target + ".new").constData(),
                                  QFile::encodeName(target).constData()),
                         0);
                other = old;
                break;
            }
            case 2:
                QVERIFY(file.remove());
                break;
            case 3:
                QVERIFY(file.open(QIODevice::Append));
                file.write("y");
                other = old + "y";
                break;
            }
        });
        // replace is given the identity from the earlier read and must compare it against the file
        // before it puts "mine" in place.
        const AtomicFile::Replaced done = AtomicFile::replace(
            path, [](AtomicFile::Output &out) { out.write("mine"); }, &read);
        QCOMPARE(done, AtomicFile::Replaced::ChangedMeanwhile);
        // After a removal, replace must not create the file again.
        if (change == 2)
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(AtomicFile::read(path), other);
        // At most one file: none after a removal, the other writer's file otherwise.
        QVERIFY(entries(dir.path()).size() <= 1); // no temporary file left
    }

    // Nothing touches the file between the read and the replace, so replace goes ahead.
    void unchangedFileIsReplaced() {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.txt");
        AtomicFile::write(path, "old");
        FileIdentity read;
        AtomicFile::read(path, &read);
        QCOMPARE(AtomicFile::replace(
                     path, [](AtomicFile::Output &out) { out.write("new"); }, &read),
                 AtomicFile::Replaced::Yes);
        QCOMPARE(AtomicFile::read(path), QByteArray("new"));
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
