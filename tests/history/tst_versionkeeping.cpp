// Every writer of a user's file keeps the version it replaces, through the write protocol
// and the background keeper: section switches, adds, pastes, imports, section renames and
// deletes, and quillet-doc, whose versions are stored before the process ends.

#include "documents/AddToFile.h"
#include "documents/SectionOps.h"
#include "history/VersionKeeper.h"
#include "history/VersionKeeping.h"
#include "history/VersionStore.h"
#include "importers/DocumentImport.h"
#include "storage/IoError.h"
#include "support/core/FileBytes.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>
#include <mutex>

namespace {

// A sectioned book with two sections in CR LF, the bytes every book writer must keep as the
// replaced version.
const QByteArray kBook = "[Properties]\r\nCreated=01/02/2026\r\n\r\n"
                         "[Sections]\r\nCount=2\r\n1=one\r\n2=two\r\n\r\n"
                         "[Section_one]\r\nCount=1\r\n1=first\r\n\r\n"
                         "[Section_two]\r\nCount=1\r\n1=second\r\n\r\n";

// One value per data row; write() performs the matching write.
enum class Writer { SectionSwitch, SectionRename, SectionDelete, TrayAdd, PasteTo, Import, Doc };

// A view on section "one" whose text differs from loadedText, for the writers that act on a view.
SectionedView viewOnFirstSection() {
    SectionedView view;
    view.sections = {"one", "two"};
    view.currentSection = 0;
    view.text = {"first, edited"};
    view.loadedText = {"first"};
    view.loadedSection = "one";
    return view;
}

} // namespace

// Lets Writer be used as a QTest data column.
Q_DECLARE_METATYPE(Writer)

class TestVersionKeeping : public QObject {
    Q_OBJECT
private slots:
    void everyWriterKeepsTheReplacedBytes_data();
    void everyWriterKeepsTheReplacedBytes();
    void keeperStoresInOrderWithinItsBound();
    void filesHandedOverHoldNoMemory();

private:
    void write(Writer writer, const QString &path, const QTemporaryDir &dir);
};

void TestVersionKeeping::everyWriterKeepsTheReplacedBytes_data() {
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("name");
    QTest::newRow("section switch") << Writer::SectionSwitch << "book.stxt";
    QTest::newRow("section rename") << Writer::SectionRename << "book.stxt";
    QTest::newRow("section delete") << Writer::SectionDelete << "book.stxt";
    QTest::newRow("tray add to a book") << Writer::TrayAdd << "book.stxt";
    QTest::newRow("paste to a text") << Writer::PasteTo << "notes.txt";
    QTest::newRow("import into a book") << Writer::Import << "book.stxt";
    QTest::newRow("quillet-doc add, drained at its end") << Writer::Doc << "book.stxt";
}

// A failing QCOMPARE or QVERIFY in here returns from write() only, but the failure is still
// recorded and the test fails.
void TestVersionKeeping::write(Writer writer, const QString &path, const QTemporaryDir &dir) {
    SectionedView view = viewOnFirstSection();
    switch (writer) {
    case Writer::SectionSwitch:
        SwitchSection(path, view, 1);
        break;
    case Writer::SectionRename:
        QCOMPARE(RenameSection(path, view, "renamed"), SectionNameCheck::Ok);
        break;
    case Writer::SectionDelete:
        // Deleting the section at index 1, "two", reports one deleted section.
        QCOMPARE(DeleteSections(path, view, {1}), 1);
        break;
    case Writer::TrayAdd: {
        AddToEntry entry;
        entry.title = "added";
        entry.text = {"an entry"};
        AddEntryToDocument(path, entry, true, QString(), [] { return qint64(1); });
        break;
    }
    case Writer::PasteTo:
        AppendLinesToTextFile(path, {"pasted"}, QString());
        break;
    case Writer::Import: {
        // The imported chapter is written in the temporary dir and imported into the book at path.
        writeBytes(dir.filePath("chapter.txt"), "a chapter\r\n");
        ImportRequest request;
        request.document = path;
        request.files = {dir.filePath("chapter.txt")};
        QVERIFY(ImportFiles(request).failedFile.isEmpty());
        break;
    }
    case Writer::Doc: {
        // The child gets its data, temp and XDG folders inside the temporary dir, so it reads the
        // same Quillet.cfg and uses the same data folder as the store below.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUILLET_EXE_DIR", dir.filePath("data")); // its settings make it portable
        env.insert("QUILLET_TEMP_DIR", dir.filePath("temp"));
        env.insert("XDG_DATA_HOME", dir.filePath("xdg"));
        QProcess doc;
        doc.setProcessEnvironment(env);
        doc.start(QUILLET_BINARY_DIR "/quillet-doc", {"add", path, "--title", "added"});
        // The entry text goes in on standard input; closing the channel ends that input.
        doc.write("an entry\n");
        doc.closeWriteChannel();
        QVERIFY(doc.waitForFinished(60000));
        QCOMPARE(doc.exitCode(), 0);
        break;
    }
    }
}

void TestVersionKeeping::everyWriterKeepsTheReplacedBytes() {
    QFETCH(Writer, writer);
    QFETCH(QString, name);
    QTemporaryDir dir;
    // The folders must exist before the store and the child use them.
    for (const char *folder : {"data", "temp", "xdg"})
        QVERIFY(QDir(dir.path()).mkpath(folder));
    writeBytes(dir.filePath("data/Quillet.cfg"), "[Settings]\r\nBlackBox=0\r\n");
    const QString path = dir.filePath(name);
    const QByteArray before = name.endsWith(".txt") ? QByteArray("a note\r\n") : kBook;
    writeBytes(path, before);

    // The store sits in the same data folder the child is pointed at, so versions the child keeps
    // show up here.
    VersionStore store(VersionStore::folderIn(dir.filePath("data")));
    VersionKeeping::install(&store, dir.filePath("data"));
    write(writer, path, dir);
    // finish() must run before the store is read so every version handed over is stored;
    // installing null afterwards detaches the store before it goes out of scope.
    const QStringList failures = VersionKeeping::finish();
    VersionKeeping::install(nullptr, QString());
    QCOMPARE(failures, QStringList());

    QVERIFY(readBytes(path) != before); // the writer did write
    const QList<VersionEntry> versions = store.history(path);
    // Exactly one version, holding the file's bytes from before the write.
    QCOMPARE(versions.size(), 1);
    QCOMPARE(store.fileBytes(versions.first()), before);
    // The replaced file waited under a second name in the store, gone once it was kept.
    QVERIFY(QDir(store.folder() + "/held").exists());
    QCOMPARE(QDir(store.folder() + "/held").entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Versions of one file come out in the order they went in, however far the writers run
// ahead; no more than the bound waits in memory; a failed keep is reported by the drain.
void TestVersionKeeping::keeperStoresInOrderWithinItsBound() {
    // Every version handed over is 8 bytes, so a bound of 10 bytes lets little more than one wait
    // at a time.
    constexpr qint64 kBound = 10;
    std::mutex mutex;
    QByteArrayList stored;
    qint64 mostPending = 0;
    // The keep callback reads pendingBytes from its own keeper, so the pointer is set right after
    // construction, before the first handOver.
    VersionKeeper *self = nullptr;
    VersionKeeper keeper(
        [&](const QString &, const QByteArray &bytes, const QDateTime &) {
            const qint64 pending = self->pendingBytes();
            std::lock_guard<std::mutex> lock(mutex);
            mostPending = qMax(mostPending, pending);
            stored.append(bytes);
            // A keep that throws IoError stands for a failed write to disk; its bytes are recorded
            // first, so stored still matches handed in full.
            if (bytes == "failing!")
                throw IoError(QStringLiteral("the disk is full"));
        },
        false, kBound);
    self = &keeper;
    QByteArrayList handed;
    for (int i = 0; i < 200; ++i) {
        // Zero padding makes each version 8 bytes, the same size as "failing!".
        handed.append(QByteArray::number(i).rightJustified(8, '0'));
        keeper.handOver(QStringLiteral("/notes.txt"), handed.last(), QDateTime());
        if (i == 100) {
            handed.append("failing!");
            keeper.handOver(QStringLiteral("/notes.txt"), handed.last(), QDateTime());
        }
    }
    const QStringList failures = keeper.drain();
    QCOMPARE(stored, handed);
    QVERIFY2(mostPending <= kBound, QByteArray::number(mostPending));
    QCOMPARE(keeper.pendingBytes(), 0);
    QCOMPARE(failures.size(), 1);
    QVERIFY(failures.first().contains("the disk is full"));
    // A failure is reported by the drain that follows it and not again.
    QCOMPARE(keeper.drain(), QStringList()); // reported once
}

// A version handed over as a file costs no memory while it waits: the keeper reads it when
// its turn comes, then removes it.
void TestVersionKeeping::filesHandedOverHoldNoMemory() {
    QTemporaryDir dir;
    std::mutex mutex;
    // The test holds the mutex, so the keeper's first keep blocks and all four files are handed
    // over before anything is stored.
    std::unique_lock<std::mutex> blocked(mutex); // the keeper waits in its first keep
    QByteArrayList stored;
    auto keeper = std::make_unique<VersionKeeper>(
        [&](const QString &, const QByteArray &bytes, const QDateTime &) {
            std::lock_guard<std::mutex> lock(mutex);
            stored.append(bytes);
        },
        false);
    QStringList held;
    for (int i = 0; i < 4; ++i) {
        held.append(dir.filePath(QString::number(i)));
        writeBytes(held.last(), "version " + QByteArray::number(i));
        // 9 is the byte size of each "version N" file.
        keeper->handOverFile(QStringLiteral("/notes.txt"), held.last(), 9, QDateTime());
    }
    // Files waiting count toward heldBytes, 4 × 9 = 36, and not toward pendingBytes.
    QCOMPARE(keeper->pendingBytes(), 0);
    QCOMPARE(keeper->heldBytes(), 4 * 9);
    // Lets the blocked keep go on, so drain() can store all four versions in order.
    blocked.unlock();
    QCOMPARE(keeper->drain(), QStringList());
    QCOMPARE(stored, QByteArrayList({"version 0", "version 1", "version 2", "version 3"}));
    for (const QString &file : held)
        QVERIFY(!QFile::exists(file));
    QCOMPARE(keeper->heldBytes(), 0);
}

QTEST_GUILESS_MAIN(TestVersionKeeping)
#include "tst_versionkeeping.moc"
