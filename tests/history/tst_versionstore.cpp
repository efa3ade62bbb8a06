/*
 * Tests the version store and its helpers. Each test gets a fresh temporary folder and a store
 * whose clock returns m_now, so a test dates its versions by moving m_now by hand. Texts are kept
 * under file paths and then read back through history(), which lists the newest first, and through
 * text() or fileBytes(). The tests also check disk usage as pieces are shared, thinned, collected
 * or dropped for the budget. Further cases cover history that follows a document's identifier, CTD
 * inflation, damaged pieces, lookup by id, restores, change descriptions, folder permissions and
 * which files the keeping hook skips.
 */
#include "documents/CtdCodec.h"
#include "history/BlobStore.h"
#include "history/ContentChunks.h"
#include "history/StoredText.h"
#include "history/Thinning.h"
#include "history/VersionChanges.h"
#include "history/VersionErrors.h"
#include "history/VersionIndex.h"
#include "history/VersionKeeping.h"
#include "history/VersionRestore.h"
#include "history/VersionStore.h"
#include "support/core/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// A fixed start in UTC, so the dates in the tests do not depend on the local time zone. Tests move
// forward from here with addSecs and addDays.
const QDateTime kStart(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Builds a sectioned document with CRLF line ends. Each section holds one line. texts must have at
// least as many entries as sections. For example, book("{X}", {"One"}, {"a"}) gives Properties,
// then Header with GUIID={X}, then Sections with Count=1 and 1=One, then Section_One with Count=1
// and 1=a.
QByteArray book(const QByteArray &identifier, const QByteArrayList &sections,
                const QByteArrayList &texts) {
    // The Header block, and with it the GUIID, is written only for a non-empty identifier.
    // changesDescribed passes "" so that no identifier appears.
    QByteArray text = "[Properties]\r\nCreated=01/02/2026\r\n\r\n";
    if (!identifier.isEmpty())
        text += "[Header]\r\nGUIID=" + identifier + "\r\n\r\n";
    text += "[Sections]\r\nCount=" + QByteArray::number(sections.size()) + "\r\n";
    for (int i = 0; i < sections.size(); ++i)
        text += QByteArray::number(i + 1) + '=' + sections[i] + "\r\n";
    text += "\r\n";
    for (int i = 0; i < sections.size(); ++i)
        text += "[Section_" + sections[i] + "]\r\nCount=1\r\n1=" + texts[i] + "\r\n\r\n";
    return text;
}

// Text that does not compress, so sizes on disk follow the number of distinct bytes kept.
QByteArray noise(int bytes, quint32 seed) {
    // Seeded, so the same seed always gives the same bytes. budgetDropsOldestFirst rebuilds the
    // text kept with seed 105 and compares against it.
    QRandomGenerator random(seed);
    QByteArray text;
    while (text.size() < bytes)
        text += QByteArray::number(random.generate64(), 36) + (random.bounded(8) ? ' ' : '\n');
    // The last number can run past the requested size, so the result is trimmed to exactly
    // `bytes`.
    return text.left(bytes);
}

} // namespace

// Qt Test runs init() before every slot, so no slot sees another slot's store, folder or clock.
class TestVersionStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void unchangedVersionCostsNothing();
    void editKeepsOnlyTheChangedPiece();
    void thinningPeriods_data();
    void thinningPeriods();
    void storeThinsAsVersionsAge();
    void budgetDropsOldestFirst();
    void renamedDocumentKeepsHistory();
    void ctdKeptAsTextAndWrittenBackDeflated();
    void textInBlocksIsCutAsAWhole_data();
    void textInBlocksIsCutAsAWhole();
    void damagedEntriesRefused_data();
    void damagedEntriesRefused();
    void restoreKeepsCurrentFirst();
    void restoreOneSection();
    void findById_data();
    void findById();
    void changesDescribed_data();
    void changesDescribed();
    void storeFolderIsPrivate();
    void keepingSkipsTheProgramsOwnFiles_data();
    void keepingSkipsTheProgramsOwnFiles();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Created anew in init() for each test, over the "data" folder of that test's temporary
    // directory.
    std::unique_ptr<VersionStore> m_store;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The time the store's clock returns. Assigning it changes the date of every later keep.
    QDateTime m_now;
};

void TestVersionStore::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // The keepingSkipsTheProgramsOwnFiles rows expect the store's index to live under
    // data/Versions.
    m_store = std::make_unique<VersionStore>(VersionStore::folderIn(m_dir->filePath("data")));
    m_now = kStart;
    // The lambda reads m_now on every call, not once, so moving m_now between keeps dates each new
    // version.
    m_store->setClock([this] { return m_now; });
}

void TestVersionStore::unchangedVersionCostsNothing() {
    const QString file = path("notes.txt");
    // The file on disk holds other bytes than the kept text. keep() stores the text it is given.
    writeBytes(file, "x");
    // The first keep of a text reports that it added a version.
    QVERIFY(m_store->keep(file, "first\n").added);
    const qint64 used = m_store->diskUsage();
    m_now = m_now.addSecs(60);
    QVERIFY(!m_store->keep(file, "first\n").added); // the newest already holds it
    // The repeated text wrote no pieces, so the usage is exactly what it was.
    QCOMPARE(m_store->diskUsage(), used);
    QCOMPARE(m_store->history(file).size(), 1);

    // The same text again after another one: one line per distinct text, dated anew, and
    // still no new pieces.
    m_store->keep(file, "second\n");
    const qint64 withSecond = m_store->diskUsage();
    m_now = m_now.addSecs(60);
    // "first" comes back after "second". Its pieces already exist, so usage must not grow.
    m_store->keep(file, "first\n");
    QCOMPARE(m_store->diskUsage(), withSecond);
    const QList<VersionEntry> h = m_store->history(file);
    // Still two lines, not three: the older "first" line is replaced by one at the new time.
    QCOMPARE(h.size(), 2);
    QCOMPARE(m_store->text(h[0]), QByteArray("first\n"));
    // h[0] is the newest, and it carries the time of the latest keep.
    QCOMPARE(h[0].time, m_now);
    QCOMPARE(m_store->text(h[1]), QByteArray("second\n"));

    // Another file with the same text shares its pieces but has a history of its own.
    m_store->keep(path("copy.txt"), "second\n");
    // The copy adds no bytes: its pieces are the ones "second" already stored.
    QCOMPARE(m_store->diskUsage(), withSecond);
    QCOMPARE(m_store->history(path("copy.txt")).size(), 1);
}

void TestVersionStore::editKeepsOnlyTheChangedPiece() {
    const QString file = path("book.txt");
    // 2 MiB of incompressible text, so it is cut into many pieces and each edit touches only a few
    // of them.
    QByteArray text = noise(2 * 1024 * 1024, 7);
    m_store->keep(file, text);
    const qint64 first = m_store->diskUsage();
    for (int i = 0; i < 5; ++i) {
        // Each edit changes one byte, 1000 bytes further from the middle than the last. The five
        // changes therefore fall in separate spots.
        text[text.size() / 2 + i * 1000] = 'Q';
        m_now = m_now.addSecs(1);
        m_store->keep(file, text);
    }
    // Five one-byte edits add a few pieces, not five texts.
    QVERIFY2(m_store->diskUsage() - first < first / 4,
             qPrintable(QString::number(m_store->diskUsage() - first)));
    // history().first() is the newest version, and it must give back the text after all five
    // edits.
    QCOMPARE(m_store->text(m_store->history(file).first()), text);
}

void TestVersionStore::thinningPeriods_data() {
    // Each stays flag lines up with the age at the same index.
    QTest::addColumn<QList<qint64>>("agesInMinutes"); // oldest first
    QTest::addColumn<QList<bool>>("stays");
    const qint64 hour = 60, day = 24 * hour, week = 7 * day;
    QTest::newRow("within a day every version")
        << QList<qint64>{23 * hour, 5, 1, 0} << QList<bool>{true, true, true, true};
    // With "now" on an hour boundary, ages 2d+50m, 2d+40m and 2d+10m fall in the same hour, and
    // only the newest of them (2d+10m) stays. 2d-20m falls in the next hour and stays as well.
    QTest::newRow("one per hour in the week")
        << QList<qint64>{2 * day + 50, 2 * day + 40, 2 * day + 10, 2 * day - 20, 0}
        << QList<bool>{false, false, true, true, true};
    // 30d+10h and 30d+2h fall in one day, so only the later one stays. 29d+3h is in another day.
    QTest::newRow("one per day to three months")
        << QList<qint64>{30 * day + 10 * hour, 30 * day + 2 * hour, 29 * day + 3 * hour, 0}
        << QList<bool>{false, true, true, true};
    // 20w+2d and 20w+1d share a week, so only the later one stays. 19w+3d is in the following
    // week.
    QTest::newRow("one per week after")
        << QList<qint64>{20 * week + 2 * day, 20 * week + day, 19 * week + 3 * day, 0}
        << QList<bool>{false, true, true, true};
    QTest::newRow("the newest always stays, however old")
        << QList<qint64>{60 * week, 50 * week} << QList<bool>{true, true};
}

void TestVersionStore::thinningPeriods() {
    QFETCH(QList<qint64>, agesInMinutes);
    QFETCH(QList<bool>, stays);
    // Periods are counted from the epoch: put "now" on a week's boundary so the rows'
    // ages land in the periods they name.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(2900 * 7 * 86400, Qt::UTC);
    QList<QDateTime> times;
    for (qint64 age : agesInMinutes)
        times.append(now.addSecs(-age * 60));
    // Thinning::keep returns one flag per time, in the order the times were given.
    QCOMPARE(Thinning::keep(times, now), stays);
}

void TestVersionStore::storeThinsAsVersionsAge() {
    const QString file = path("diary.txt");
    // The times run from 12:00 to 11:30 the next day, two versions in every hour.
    for (int i = 0; i < 48; ++i) { // every half hour for a day
        m_store->keep(file, "version " + QByteArray::number(i));
        m_now = m_now.addSecs(30 * 60);
    }
    QCOMPARE(m_store->history(file).size(), 48);
    m_now = m_now.addDays(3); // now the day is two to three days old: one per hour
    m_store->keep(file, "later");
    // Under the one-per-hour rule the 48 versions keep the newest of each hour: 24 of them, plus
    // "later".
    QCOMPARE(m_store->history(file).size(), 24 + 1);
    m_now = m_now.addDays(30); // one per day
    m_store->keep(file, "much later");
    // Under the one-per-day rule the 48 span two days from midnight to midnight, which keeps 2.
    // "later" and "much later" add one each, for at most 4.
    QVERIFY(m_store->history(file).size() <= 2 + 1 + 1);
    m_store->collect(); // thinned versions leave no pieces behind
    // After collect() the oldest surviving version still reads back, so collect removed no piece
    // that a kept version needs.
    QCOMPARE(m_store->text(m_store->history(file).last()).left(8), QByteArray("version "));
}

void TestVersionStore::budgetDropsOldestFirst() {
    // 200 KB against 6 × 60 KB = 360 KB of text that will not compress. Only about three of the
    // texts can stay.
    m_store->setBudgetBytes(200 * 1024);
    QStringList files;
    for (int i = 0; i < 6; ++i) { // 6 x 60 KB that cannot be compressed
        files << path(QStringLiteral("f%1.txt").arg(i));
        m_store->keep(files.last(), noise(60 * 1024, quint32(100 + i)));
        m_now = m_now.addSecs(60);
    }
    QVERIFY2(m_store->diskUsage() <= 200 * 1024, qPrintable(QString::number(m_store->diskUsage())));
    // The first file's only version was the oldest, so the budget dropped it entirely.
    QCOMPARE(m_store->history(files[0]).size(), 0);
    QCOMPARE(m_store->history(files[5]).size(), 1);
    // Seed 105 is 100 + 5, the seed used for files[5], so this rebuilds the text that was kept.
    QCOMPARE(m_store->text(m_store->history(files[5]).first()), noise(60 * 1024, 105));
}

void TestVersionStore::renamedDocumentKeepsHistory() {
    const QByteArray id = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
    const QString a = path("novel.stxt"), b = path("moved/renamed.stxt");
    QVERIFY(QDir().mkpath(path("moved")));
    // Both keeps run at the same m_now. They still give two lines because their texts differ.
    m_store->keep(a, book(id, {"One"}, {"draft 1"}));
    m_store->keep(a, book(id, {"One"}, {"draft 2"}));
    // The disk file carries the same identifier as the kept texts. Nothing is ever kept under b
    // itself.
    writeBytes(a, book(id, {"One"}, {"draft 3"}));
    QVERIFY(QFile::rename(a, b));

    // b has no versions under its own path, yet it lists both. The store finds them through the
    // identifier in b's file, because a different identifier (other.stxt below) lists none.
    QCOMPARE(m_store->history(b).size(), 2);
    m_store->keep(b, readBytes(b));
    const QList<VersionEntry> h = m_store->history(b);
    QCOMPARE(h.size(), 3);
    // Each line records the canonical path it was kept under, so the newest names b and the oldest
    // names a.
    QCOMPARE(h[0].path, VersionStore::canonicalPath(b));
    QCOMPARE(h[2].path, VersionStore::canonicalPath(a));
    // The old name still lists what was kept there; another book has its own history.
    QCOMPARE(m_store->history(a).size(), 2);
    writeBytes(path("other.stxt"), book("{00000000-0000-0000-0000-000000000001}", {"X"}, {"x"}));
    QCOMPARE(m_store->history(path("other.stxt")).size(), 0);
}

void TestVersionStore::ctdKeptAsTextAndWrittenBackDeflated() {
    const QString file = path("book.ctd");
    const QByteArray text = book("{11111111-2222-3333-4444-555555555555}", {"A"}, {"alpha"});
    // The store is given the deflated bytes, as a CTD holds them on disk.
    const QByteArray compressed = CtdCodec::deflateDocument(text);
    m_store->keep(file, compressed);
    const VersionEntry v = m_store->history(file).first();
    QVERIFY(v.deflated);
    // size is the size of the bytes given, not of the inflated text.
    QCOMPARE(v.size, compressed.size());
    QCOMPARE(m_store->text(v), text);
    // fileBytes gives bytes that inflate back to the text. Only the inflated result is compared,
    // not the deflated bytes themselves.
    QCOMPARE(CtdCodec::inflateDocument(m_store->fileBytes(v)), text);

    // A CTD that does not inflate is kept as the bytes it was, one that stops half-way too.
    m_store->keep(path("broken.ctd"), "\x78\xda garbage");
    QCOMPARE(m_store->fileBytes(m_store->history(path("broken.ctd")).first()),
             QByteArray("\x78\xda garbage"));
    const QByteArray big = book("{AAAAAAAA-2222-3333-4444-555555555555}", {"A", "B"},
                                {noise(900 * 1024, 3).replace('\n', ' '), "beta"});
    // The last 64 bytes are removed, so inflating stops before the stream ends.
    const QByteArray cut = CtdCodec::deflateDocument(big).chopped(64);
    m_store->keep(path("cut.ctd"), cut);
    const VersionEntry kept = m_store->history(path("cut.ctd")).first();
    // A stream that ends early is not marked deflated, and fileBytes gives back exactly the bytes
    // that were kept.
    QVERIFY(!kept.deflated);
    QCOMPARE(m_store->fileBytes(kept), cut);

    // A text inflating to many blocks comes back whole, found by its identifier.
    m_store->keep(path("big.ctd"), CtdCodec::deflateDocument(big));
    const VersionEntry whole = m_store->history(path("big.ctd")).first();
    QVERIFY(whole.deflated);
    // The identifier is found even though the text arrived in several inflated blocks.
    QCOMPARE(whole.identifier, QByteArray("{AAAAAAAA-2222-3333-4444-555555555555}"));
    QCOMPARE(m_store->text(whole), big);
}

// Versions are laid out as their text is inflated: cut in blocks, a text must give the
// pieces (and the identifier) it gives whole, or versions would share nothing.
void TestVersionStore::textInBlocksIsCutAsAWhole_data() {
    // Block sizes cover one byte at a time, a size that does not divide the text evenly, and 256
    // KB.
    QTest::addColumn<int>("blockSize");
    QTest::newRow("byte by byte") << 1;
    QTest::newRow("odd blocks") << 4093;
    QTest::newRow("inflater's blocks") << 256 * 1024;
}

void TestVersionStore::textInBlocksIsCutAsAWhole() {
    QFETCH(int, blockSize);
    // Short lines, a line longer than a piece, and a header after a line split by a block.
    QByteArray text = noise(300 * 1024, 11) + QByteArray(300 * 1024, 'x') + '\n' +
                      noise(200 * 1024, 12) + "\r\n[Header]\r\n GUIID = {B}\r\n";
    QList<QByteArray> whole;
    // split() works on the whole text at once and returns (offset, length) pairs. They are turned
    // into the bytes that the Cutter must match.
    for (const auto &[offset, length] : ContentChunks::split(text))
        whole.append(text.mid(offset, length));
    QList<QByteArray> streamed;
    // The Cutter calls this callback once for each finished piece.
    ContentChunks::Cutter cutter(
        [&](QByteArrayView piece) { streamed.append(piece.toByteArray()); });
    DocumentIdentifierFinder identifier;
    for (qsizetype at = 0; at < text.size(); at += blockSize) {
        // The last block is shorter when blockSize does not divide the text size.
        const QByteArrayView block =
            QByteArrayView(text).sliced(at, qMin<qsizetype>(blockSize, text.size() - at));
        cutter.feed(block);
        identifier.feed(block);
    }
    // finish() hands over the piece still held after the last block.
    cutter.finish();
    // More than four pieces, so the comparison covers several boundaries, including the ones
    // around the long line.
    QVERIFY(whole.size() > 4);
    QCOMPARE(streamed, whole);
    QCOMPARE(identifier.finish(), QByteArray("{B}"));
    // The whole-text finder and the block-fed finder must agree.
    QCOMPARE(FindDocumentIdentifier(text), QByteArray("{B}"));
}

void TestVersionStore::damagedEntriesRefused_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("a piece changed") << "flip";
    QTest::newRow("a piece missing") << "remove";
    QTest::newRow("a piece truncated") << "truncate";
    QTest::newRow("a piece of something else") << "swap";
}

void TestVersionStore::damagedEntriesRefused() {
    QFETCH(QString, damage);
    const QString file = path("notes.txt");
    // The disk file differs from the kept text, so the last check can tell whether the restore
    // wrote anything.
    writeBytes(file, "current\n");
    m_store->keep(file, "kept text\n");
    const VersionEntry v = m_store->history(file).first();
    // Opens the store's piece folder directly in order to damage one piece.
    BlobStore blobs(m_store->folder() + "/blobs");
    // The short text is one piece, addressed by the hash of the text itself.
    const QString piece = blobs.pathOf(BlobStore::hashOf("kept text\n"));
    QVERIFY(QFileInfo::exists(piece));
    QByteArray bytes = readBytes(piece);
    if (damage == "flip") {
        // XOR with 0x55 changes the third-to-last stored byte while keeping the length.
        bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x55);
        writeBytes(piece, bytes);
    } else if (damage == "remove") {
        QVERIFY(QFile::remove(piece));
    } else if (damage == "truncate") {
        // Only the first 6 bytes are left.
        writeBytes(piece, bytes.left(6));
    } else {
        // Puts the version's manifest piece in place of the text's piece: readable bytes, but not
        // the ones this hash names.
        writeBytes(piece, readBytes(blobs.pathOf(QByteArray::fromHex(v.manifest))));
    }
    try {
        m_store->text(v);
        QFAIL("a damaged version was given back");
    } catch (const DamagedVersion &e) {
        // The message names the damage and the version's short id.
        QVERIFY2(e.message().contains("damaged") && e.message().contains(v.shortId()),
                 qPrintable(e.message()));
    }
    // Restoring it writes nothing.
    QVERIFY_THROWS_EXCEPTION(DamagedVersion, RestoreVersion(*m_store, file, v));
    // The file still holds its text from before the failed restore.
    QCOMPARE(readBytes(file), QByteArray("current\n"));
}

void TestVersionStore::findById_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("found");
    // "SHORT" and "FULLUPPER" are markers. The test replaces them with the kept version's short id
    // and with its full id in upper case.
    QTest::newRow("short id") << "SHORT" << true;
    QTest::newRow("full id upper case") << "FULLUPPER" << true;
    // Three characters are fewer than find() accepts.
    QTest::newRow("too short") << "abc" << false;
    QTest::newRow("not hex") << "zzzzzzzz" << false;
    QTest::newRow("unknown") << "0000000000" << false;
}

void TestVersionStore::findById() {
    QFETCH(QString, given);
    QFETCH(bool, found);
    const QString file = path("notes.txt");
    m_store->keep(file, "a\n");
    const VersionEntry v = m_store->history(file).first();
    if (given == "SHORT")
        given = v.shortId();
    else if (given == "FULLUPPER")
        given = QString::fromLatin1(v.id).toUpper();
    if (found) {
        // Both id forms find the same entry. The other rows must throw IoError.
        QCOMPARE(m_store->find(file, given).id, v.id);
    } else {
        QVERIFY_THROWS_EXCEPTION(IoError, m_store->find(file, given));
    }
    // A line of the index that cannot be read is skipped and reported, not taken for one.
    const QDir index(m_store->folder() + "/index");
    // The first index file in the folder. With one file kept, it holds this file's line.
    const QString idx = index.filePath(index.entryList({"*.idx"}).first());
    writeBytes(idx, readBytes(idx) + "not\ta version line\n");
    QStringList problems;
    // The bad line is left out of the history and adds exactly one entry to problems.
    QCOMPARE(m_store->history(file, &problems).size(), 1);
    QCOMPARE(problems.size(), 1);
}

void TestVersionStore::restoreKeepsCurrentFirst() {
    const QString file = path("notes.txt");
    m_store->keep(file, "old\n");
    writeBytes(file, "current\n");
    // Moved on, so the version made from the current text is newer than "old".
    m_now = m_now.addSecs(60);
    RestoreVersion(*m_store, file, m_store->history(file).first());
    QCOMPARE(readBytes(file), QByteArray("old\n"));
    const QList<VersionEntry> h = m_store->history(file);
    QCOMPARE(h.size(), 2);
    // RestoreVersion kept the text on disk as a new version before writing "old" over it.
    QCOMPARE(m_store->text(h[0]), QByteArray("current\n")); // nothing was lost
}

void TestVersionStore::restoreOneSection() {
    const QByteArray id = "{AAAAAAAA-0000-0000-0000-000000000000}";
    const QString file = path("book.stxt");
    m_store->keep(file, book(id, {"One", "Two"}, {"first one", "first two"}));
    writeBytes(file, book(id, {"One", "Two", "Three"}, {"new one", "new two", "three"}));
    const VersionEntry v = m_store->history(file).first();
    // The version holds "Two", and "two" still matches it.
    RestoreSection(*m_store, file, v, "two"); // names match in any letter case
    // Only section Two takes its old text. One keeps its current text, and Three, which the
    // version lacks, is left as it is.
    QCOMPARE(readBytes(file), book(id, {"One", "Two", "Three"}, {"new one", "first two", "three"}));
    // The restore kept the file's text before changing it, which adds one line.
    QCOMPARE(m_store->history(file).size(), 2);
    // Three is not in the version, so the restore throws and the file stays as the first restore
    // left it.
    QVERIFY_THROWS_EXCEPTION(IoError, RestoreSection(*m_store, file, v, "Three"));
    QCOMPARE(readBytes(file), book(id, {"One", "Two", "Three"}, {"new one", "first two", "three"}));
}

void TestVersionStore::changesDescribed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("then");
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain, one line changed")
        << "a.txt" << QByteArray("a\nb\nc\nd\n") << QByteArray("a\nb\nC\nd\n")
        << QByteArray("@@ line 2\n  b\n- c\n+ C\n  d\n");
    QTest::newRow("plain, line added at the end")
        << "a.txt" << QByteArray("a\n") << QByteArray("a\nb\n")
        << QByteArray("@@ line 1\n  a\n+ b\n");
    QTest::newRow("same text") << "a.txt" << QByteArray("a\n") << QByteArray("a\n")
                               << QByteArray(
                                      "No differences: this version holds the current text.\n");
    QTest::newRow("sections added, removed, changed")
        << "b.stxt" << book("", {"One", "Two"}, {"x", "y"})
        << book("", {"One", "Three"}, {"X", "z"})
        << QByteArray("Section added since: Three\nSection removed since: Two\n\n"
                      "Section changed: One\n@@ line 1\n- x\n+ X\n");
}

void TestVersionStore::changesDescribed() {
    QFETCH(QString, name);
    QFETCH(QByteArray, then);
    QFETCH(QByteArray, now);
    QFETCH(QByteArray, expected);
    QCOMPARE(DescribeChanges(name, then, now), expected);
}

void TestVersionStore::storeFolderIsPrivate() {
    m_store->keep(path("a.txt"), "a");
    const QFileDevice::Permissions mode = QFileInfo(m_store->folder()).permissions();
    QVERIFY(
        mode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // 0x0077 covers the group and others bits of QFileDevice::Permissions, so no bit outside the
    // owner's may be set.
    QCOMPARE(int(mode & 0x0077), 0); // nobody else may enter
}

void TestVersionStore::keepingSkipsTheProgramsOwnFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a user's file") << "work/notes.txt" << true;
    QTest::newRow("a book's working copy") << "work/book.~ctd" << false;
    QTest::newRow("the settings file") << "data/Quillet.cfg" << false;
    QTest::newRow("a backup copy") << "data/Blackbox/notes.txt" << false;
    QTest::newRow("a template the user edits") << "data/Templates/letter.template" << true;
    QTest::newRow("the store's own index") << "data/Versions/index/x.idx" << false;
}

void TestVersionStore::keepingSkipsTheProgramsOwnFiles() {
    QFETCH(QString, name);
    QFETCH(bool, kept);
    // Sets the store and the data folder that keepFile works against. The call at the end unsets
    // them for the tests that follow.
    VersionKeeping::install(m_store.get(), path("data"));
    QVERIFY(QDir().mkpath(QFileInfo(path(name)).path()));
    writeBytes(path(name), "before");
    QString error;
    // keepFile reports success even for a skipped file. Only the history shows whether a version
    // was kept.
    QVERIFY(VersionKeeping::keepFile(path(name), &error));
    VersionKeeping::install(nullptr, QString());
    // In the rows, files under the data folder are skipped except Templates, and "~ctd" working
    // copies are skipped anywhere.
    QCOMPARE(m_store->history(path(name)).size(), kept ? 1 : 0);
}

// Runs the tests with a core application and no GUI. The class is declared in this file, so its
// moc output is included below.
QTEST_GUILESS_MAIN(TestVersionStore)
#include "tst_versionstore.moc"
