// A CTD written in pieces is one ordinary zlib stream; writing it again compresses only the
// pieces whose text changed; what is kept between operations never outlives a change of the
// file on disk, and never changes a byte of what is written.

#include "helpers/DocFixture.h"

#include "documents/CtdCodec.h"
#include "documents/CtdPieces.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentProperties.h"
#include "documents/DocumentSession.h"
#include "documents/OpenDocumentCache.h"
#include "documents/SectionOps.h"
#include "documents/SectionedDocument.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/IoError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>
#include <zlib.h>

namespace {

// Plain zlib, nothing of ours: the whole stream, or a null array when zlib refuses it.
QByteArray zlibInflate(const QByteArray &in) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return QByteArray();
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    zs.avail_in = uInt(in.size());
    QByteArray out(qMax<qsizetype>(1024, in.size() * 8), Qt::Uninitialized);
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (qsizetype(zs.total_out) == out.size())
            out.resize(out.size() * 2);
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + zs.total_out);
        zs.avail_out = uInt(out.size() - qsizetype(zs.total_out));
        rc = inflate(&zs, Z_NO_FLUSH);
    }
    const bool whole = rc == Z_STREAM_END && zs.avail_in == 0;
    out.resize(qsizetype(zs.total_out));
    inflateEnd(&zs);
    return whole ? (out.isNull() ? QByteArray("") : out) : QByteArray();
}

// A book of `sections` chapters of about 4 KB of varied text each.
QByteArray makeBook(int sections, quint32 seed = 11) {
    QRandomGenerator gen(seed);
    QByteArray text = "[Properties]\r\nCreated=14/12/2026\r\n\r\n[Header]\r\nGUIID={1A2B3C4D-"
                      "0000-1111-2222-333344445555}\r\n\r\n[Sections]\r\nCount=" +
                      QByteArray::number(sections) + "\r\n";
    for (int s = 1; s <= sections; ++s)
        text += QByteArray::number(s) + "=Chapter " + QByteArray::number(s) + "\r\n";
    text += "\r\n";
    for (int s = 1; s <= sections; ++s) {
        text += "[Section_Chapter " + QByteArray::number(s) + "]\r\nCount=50\r\n";
        for (int line = 1; line <= 50; ++line) {
            text += QByteArray::number(line) + '=';
            for (int w = 0; w < 12; ++w)
                text += QByteArray::number(gen.bounded(100000), 36) + ' ';
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

// Appends '#' to the first chapter, switches away, and checks that only the one or two pieces
// holding the edit were compressed and that the file holds the book with just that edit, which
// goes into `expected`.
void editFirstChapterCompressingOnlyItsPieces(const QString &path, SectionedView &view,
                                              const QByteArray &book, QByteArray *expected) {
    const qint64 before = CtdPieces::compressedPiecesForTests();
    view.text[0].append('#');
    SwitchSection(path, view, 200);
    const qint64 compressed = CtdPieces::compressedPiecesForTests() - before;
    QVERIFY2(compressed >= 1 && compressed <= 2, qPrintable(QString::number(compressed)));
    *expected = book;
    expected->insert(expected->indexOf("\r\n2=", expected->indexOf("[Section_Chapter 1]\r\n")),
                     '#');
    QCOMPARE(zlibInflate(readBytes(path)), *expected);
}

} // namespace

class TestCtdPieces : public QObject {
    Q_OBJECT
private slots:
    void init() { OpenDocumentCache::clear(); }
    void cleanup() { AtomicFile::setFailAfterBytesForTests(-1); }

    void inflatesWithPlainZlib_data();
    void inflatesWithPlainZlib();
    void changedSectionRecompressesOnlyItsPieces();
    void piecesPreparedAfterOpeningLeaveTheFirstWriteOnlyTheEdit();
    void cacheDroppedWhenFileChangesUnderneath_data();
    void cacheDroppedWhenFileChangesUnderneath();
    void keptDocumentWritesWhatAFreshOneWould_data();
    void keptDocumentWritesWhatAFreshOneWould();
    void failedWriteKeepsOldDocument();
    void reopenedBookReusesItsPiecesFromDisk();
    void damagedStreamSeedsNothing_data();
    void damagedStreamSeedsNothing();
    void editNearACutReusesOnlyWhatItLeftAlone_data();
    void editNearACutReusesOnlyWhatItLeftAlone();
};

void TestCtdPieces::inflatesWithPlainZlib_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("severalPieces");
    QTest::newRow("empty document") << QByteArray() << false;
    QTest::newRow("one piece") << QByteArray("[Properties]\r\nCreated=14/12/2026\r\n\r\n") << false;
    QTest::newRow("book of many pieces") << makeBook(300) << true;
    QByteArray longLine = "[Section_Long]\r\nCount=1\r\n1=";
    QRandomGenerator gen(5);
    while (longLine.size() < 1024 * 1024)
        longLine += QByteArray::number(gen.generate(), 36);
    QTest::newRow("a single 1 MB line") << longLine + "\r\n" << false;
    QTest::newRow("no final line break") << makeBook(40).chopped(2) + "tail" << true;
    QByteArray binary(300 * 1024, '\0');
    for (char &c : binary)
        c = char(gen.bounded(256));
    for (int i = 1000; i < binary.size(); i += 50 * 1024)
        binary.replace(i, 12, "\n[Section_X]");
    QTest::newRow("incompressible bytes, LF and CR") << binary << true;
}

void TestCtdPieces::inflatesWithPlainZlib() {
    QFETCH(QByteArray, text);
    QFETCH(bool, severalPieces);
    QCOMPARE(CtdPieces::cut(text).size() > 1, severalPieces);
    CtdPieceCache cache;
    const QByteArray packed = DeflatePieced(text, &cache);
    QVERIFY(packed.startsWith("\x78\xDA"));
    QCOMPARE(zlibInflate(packed), text);
    QCOMPARE(CtdCodec::inflateDocument(packed), text);
    const double onePass = CtdCodec::deflateDocument(text).size();
    QVERIFY2(packed.size() <= onePass * 1.01 + 64, qPrintable(QString::number(packed.size())));

    // Again from the cache, and after a change at the start that moves every later piece's
    // bytes: the result is still exactly the text.
    QCOMPARE(DeflatePieced(text, &cache), packed);
    const QByteArray changed = "[Header]\r\nGUIID={X}\r\n\r\n" + text;
    QCOMPARE(zlibInflate(DeflatePieced(changed, &cache)), changed);
}

// Leaving a section after typing in it compresses that section's piece and, at most, the
// next one (whose dictionary is the end of the changed one); nothing else.
void TestCtdPieces::changedSectionRecompressesOnlyItsPieces() {
    DocFixture env;
    const QString path = env.path("Book.ctd");
    const QByteArray book = makeBook(400);
    writeDocument(path, book);
    const int pieces = int(CtdPieces::cut(book).size());
    QVERIFY(pieces > 10);

    SectionedView view = OpenDocument(path).view;
    QCOMPARE(view.currentSection, 0);
    qint64 before = CtdPieces::compressedPiecesForTests();
    view.text[0].append('#');
    SwitchSection(path, view, 200); // the first write after opening compresses every piece
    QCOMPARE(CtdPieces::compressedPiecesForTests() - before, qint64(pieces));
    before = CtdPieces::compressedPiecesForTests();
    view.text[7].append('!');
    SwitchSection(path, view, 3);
    const qint64 compressed = CtdPieces::compressedPiecesForTests() - before;
    QVERIFY2(compressed >= 1 && compressed <= 2, qPrintable(QString::number(compressed)));

    // No edit: nothing to compress, nothing written.
    const QByteArray bytes = readBytes(path);
    before = CtdPieces::compressedPiecesForTests();
    SwitchSection(path, view, 100);
    QCOMPARE(CtdPieces::compressedPiecesForTests(), before);
    QCOMPARE(readBytes(path), bytes);

    QByteArray expected = book;
    expected.insert(expected.indexOf("\r\n2=", expected.indexOf("[Section_Chapter 1]\r\n")), '#');
    const QByteArray header = "[Section_Chapter 201]\r\n";
    const qsizetype lineEight = expected.indexOf("\r\n9=", expected.indexOf(header));
    expected.insert(lineEight, '!');
    QCOMPARE(zlibInflate(readBytes(path)), expected);
}

// A book written in one pass, its pieces prepared in the background after opening: the first
// write compresses only the edited piece and the next, and writes the same bytes it would
// have without them. Prepared once, there is nothing left to prepare.
void TestCtdPieces::piecesPreparedAfterOpeningLeaveTheFirstWriteOnlyTheEdit() {
    DocFixture env;
    const QString path = env.path("Book.ctd");
    const QByteArray book = makeBook(400);
    writeDocument(path, book);
    SectionedView view = OpenDocument(path).view;
    QVERIFY(OpenDocumentCache::preparePieces(path));
    QVERIFY(!OpenDocumentCache::preparePieces(path));
    QVERIFY(!OpenDocumentCache::preparePieces(env.path("Other.ctd"))); // not open

    QByteArray expected;
    editFirstChapterCompressingOnlyItsPieces(path, view, book, &expected);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readBytes(path), DeflatePieced(expected)); // as a write without them
}

// Another program rewrites the file while the process keeps it: with the same size and the
// old time stamp put back, the change is still seen, nothing of the kept document is used.
void TestCtdPieces::cacheDroppedWhenFileChangesUnderneath_data() {
    QTest::addColumn<QString>("ext");
    QTest::newRow("ctd") << "ctd";
    QTest::newRow("stxt") << "stxt";
}

void TestCtdPieces::cacheDroppedWhenFileChangesUnderneath() {
    QFETCH(QString, ext);
    DocFixture env;
    const QString path = env.path("Book." + ext);
    const QByteArray book = makeBook(60);
    writeDocument(path, book);
    SectionedView view = OpenDocument(path).view;
    SwitchSection(path, view, 1); // kept now
    QCOMPARE(view.text.size(), 50);

    // Same length, other text, same time stamp.
    const QDateTime stamp = QFileInfo(path).lastModified();
    QByteArray other = documentText(path);
    const qsizetype at = other.indexOf("[Section_Chapter 3]\r\nCount=50\r\n1=") + 33;
    other.replace(at, 5, "OTHER");
    writeDocument(path, other);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    const qint64 loads = OpenDocumentCache::fullLoadsForTests();
    const qint64 before = CtdPieces::compressedPiecesForTests();
    view.text[0].append('?');
    SwitchSection(path, view, 2);
    QCOMPARE(OpenDocumentCache::fullLoadsForTests(), loads + 1);
    QVERIFY(view.text[0].startsWith("OTHER"));
    QByteArray expected = other;
    const qsizetype line1 = expected.indexOf("\r\n", expected.indexOf("[Section_Chapter 2]") + 31);
    expected.insert(line1, '?');
    QCOMPARE(documentText(path), expected);
    if (ext == "ctd") // no piece of the old file was taken for the new one
        QCOMPARE(CtdPieces::compressedPiecesForTests() - before,
                 qint64(CtdPieces::cut(expected).size()));
}

// A run of operations gives the same file bytes whether each begins with the kept document
// or reads the file anew.
void TestCtdPieces::keptDocumentWritesWhatAFreshOneWould_data() {
    QTest::addColumn<QString>("ext");
    QTest::newRow("ctd") << "ctd";
    QTest::newRow("stxt") << "stxt";
}

void TestCtdPieces::keptDocumentWritesWhatAFreshOneWould() {
    QFETCH(QString, ext);
    auto run = [&](bool fresh) {
        DocFixture env;
        const QString path = env.path("Run." + ext);
        writeDocument(path, makeBook(30) + "[Junk\r\n[Section_Chapter 5]\r\nCount=9\r\n\r\n");
        QList<QByteArray> states;
        auto step = [&](const std::function<void()> &operation) {
            if (fresh)
                OpenDocumentCache::clear();
            operation();
            states.append(documentText(path));
        };
        SectionedView view;
        step([&] { view = OpenDocument(path).view; });
        step([&] {
            view.text[3] = "changed";
            SwitchSection(path, view, 4);
        });
        step([&] { AddSection(path, view, "New"); });
        step([&] {
            view.text = {"a=b", " lead", "", "[not a header"};
            SaveDocument(path, view);
        });
        step([&] { RenameSection(path, view, "Renamed"); });
        step([&] { DeleteSections(path, view, {0, 2}); });
        step([&] {
            DocumentSession session(path, DocumentSession::ReadWrite);
            session.ini().DeleteKey("Nowhere", "x"); // creates an empty section in memory
            session.ini().WriteString("Properties", "Title", "Kept");
            session.commit();
        });
        step([&] {
            DocumentSession session(path, DocumentSession::ReadOnly);
            session.ini().WriteString("Properties", "Title", "Not written");
        });
        step([&] {
            QByteArrayList sections;
            DocumentSession session(path, DocumentSession::ReadOnly);
            session.ini().ReadSections(sections);
            states.append(sections.join('|'));
        });
        step([&] {
            SwitchSection(path, view, 1);
            SwitchSection(path, view, 2);
        });
        return states;
    };
    const QList<QByteArray> kept = run(false);
    const QList<QByteArray> fresh = run(true);
    QCOMPARE(kept.size(), fresh.size());
    for (int i = 0; i < kept.size(); ++i)
        QVERIFY2(withoutIdentifier(kept[i]) == withoutIdentifier(fresh[i]),
                 qPrintable(QStringLiteral("step %1 differs").arg(i)));
}

// A write that fails with the document kept in memory leaves the old file, and the next
// operation starts from the file, not from what the failed one changed.
void TestCtdPieces::failedWriteKeepsOldDocument() {
    DocFixture env;
    const QString path = env.path("Safe.ctd");
    writeDocument(path, makeBook(80));
    SectionedView view = OpenDocument(path).view;
    SwitchSection(path, view, 1);
    const QByteArray old = readBytes(path);
    const QByteArrayList leftText = view.text;

    view.text = {"lost"};
    AtomicFile::setFailAfterBytesForTests(100);
    QVERIFY_THROWS_EXCEPTION(IoError, SwitchSection(path, view, 2));
    AtomicFile::setFailAfterBytesForTests(-1);
    QCOMPARE(readBytes(path), old);
    QCOMPARE(view.currentSection, 1);

    DocumentSession session(path, DocumentSession::ReadOnly);
    QCOMPARE(ReadSectionText(session.ini(), "Chapter 2"), leftText);
}

// A book Quillet wrote, opened afresh (nothing kept in memory): the first write reads the
// pieces back from the file and compresses only the edited one; the result is exact.
void TestCtdPieces::reopenedBookReusesItsPiecesFromDisk() {
    DocFixture env;
    const QString path = env.path("Book.ctd");
    const QByteArray book = makeBook(400);
    writeBytes(path, DeflatePieced(book));
    OpenDocumentCache::clear();

    SectionedView view = OpenDocument(path).view;
    QByteArray expected;
    editFirstChapterCompressingOnlyItsPieces(path, view, book, &expected);
    if (QTest::currentTestFailed())
        return;

    // Pieces read from one text and used for a quite different one change nothing either.
    CtdPieceCache cache;
    cache.seedFrom(DeflatePieced(book));
    QVERIFY(!cache.isEmpty());
    const QByteArray other = makeBook(300, 5) + book.mid(book.size() / 2);
    CtdPieces::Stats stats;
    QCOMPARE(zlibInflate(DeflatePieced(other, &cache, &stats)), other);
    QVERIFY(stats.compressed < stats.pieces); // the shared tail came from the cache
}

// Whatever the file holds, reading pieces from it never fails loudly and never lends a
// piece it could not decode whole.
void TestCtdPieces::damagedStreamSeedsNothing_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("seeds");
    const QByteArray good = DeflatePieced(makeBook(200));
    QByteArray flipped = good;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5A);
    QByteArray badSum = good;
    badSum[badSum.size() - 1] = char(badSum[badSum.size() - 1] ^ 1);
    QTest::newRow("Quillet's pieces") << good << true;
    QTest::newRow("written in one pass") << CtdCodec::deflateDocument(makeBook(200)) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("header only") << QByteArray("\x78\xda", 2) << false;
    QTest::newRow("truncated") << good.left(good.size() / 3) << false;
    QTest::newRow("checksum cut off") << good.chopped(4) << false;
    QTest::newRow("wrong checksum") << badSum << false;
    QTest::newRow("a byte changed") << flipped << false;
    QTest::newRow("bytes after the end") << good + "junk" << false;
    QTest::newRow("not zlib") << QByteArray(5000, 'x') << false;
}

void TestCtdPieces::damagedStreamSeedsNothing() {
    QFETCH(QByteArray, stream);
    QFETCH(bool, seeds);
    CtdPieceCache cache;
    cache.seedFrom(stream);
    QCOMPARE(!cache.isEmpty(), seeds);
}

// A piece is reused only when its text and the text before it that it may refer back to are
// unchanged: whatever an edit near a cut changes, the stream written with the cache is the one
// written without it, and the pieces left alone (before the edit, and after the next one) are
// not compressed again.
void TestCtdPieces::editNearACutReusesOnlyWhatItLeftAlone_data() {
    QTest::addColumn<int>("fromCut"); // where the edit lies, from the fifth cut
    QTest::addColumn<bool>("insert"); // a byte inserted, or one replaced
    for (const bool insert : {false, true}) {
        const char *how = insert ? "inserted" : "replaced";
        QTest::addRow("%s: last byte before the cut", how) << -3 << insert;
        QTest::addRow("%s: in the next piece's dictionary", how) << -16 * 1024 << insert;
        QTest::addRow("%s: before the next piece's dictionary", how) << -40 * 1024 << insert;
        QTest::addRow("%s: first line after the cut", how) << 30 << insert;
    }
}

void TestCtdPieces::editNearACutReusesOnlyWhatItLeftAlone() {
    QFETCH(int, fromCut);
    QFETCH(bool, insert);
    const QByteArray book = makeBook(400);
    const std::vector<CtdPieces::Piece> pieces = CtdPieces::cut(book);
    QVERIFY(pieces.size() > 8);
    CtdPieceCache cache;
    DeflatePieced(book, &cache);
    QByteArray edited = book;
    const qsizetype at = pieces[5].start + fromCut;
    if (insert)
        edited.insert(at, 'Q');
    else
        edited[at] = edited[at] == 'Q' ? 'R' : 'Q';
    CtdPieces::Stats stats;
    const QByteArray written = DeflatePieced(edited, &cache, &stats);
    QCOMPARE(written, DeflatePieced(edited));
    QCOMPARE(zlibInflate(written), edited);
    QVERIFY2(stats.compressed >= 1 && stats.compressed <= 2,
             qPrintable(QString::number(stats.compressed)));
    // Unchanged again: every piece comes from the cache.
    QCOMPARE(DeflatePieced(edited, &cache, &stats), written);
    QCOMPARE(stats.compressed, 0);
}

QTEST_GUILESS_MAIN(TestCtdPieces)
#include "tst_ctdpieces.moc"
