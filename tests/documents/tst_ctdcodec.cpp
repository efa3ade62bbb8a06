/*
 * Tests CtdCodec's zlib packing of document text. It checks that deflate and inflate round-trip
 * empty, textual, random and long repetitive input. Damaged or non-zlib input must fail with a
 * CorruptDocument whose message names the reason, while bytes after a complete stream are ignored,
 * both in the codec and when a DocumentSession opens the file. A size cap makes inflate throw
 * CorruptDocument and deflate throw IoError, so whatever is written can be read back. It also
 * checks line splitting, CRLF rewriting and the form of NewGUIID.
 */
#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

class TestCtdCodec : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void badStreams_data();
    void badStreams();
    void bytesAfterTheStream_data();
    void bytesAfterTheStream();
    void sizeCap();
    void lineEnds_data();
    void lineEnds();
    void identifierForm();
};

void TestCtdCodec::roundTrip_data() {
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("document") << QByteArray("[Properties]\r\nCreated=14/12/2026\r\n");
    QByteArray binary(70000, '\0');
    // A fixed seed makes the random row the same on every run.
    QRandomGenerator gen(7);
    for (char &c : binary)
        c = char(gen.bounded(256)); // incompressible: output bigger than input
    QTest::newRow("random bytes") << binary;
    // Three megabytes of one byte compresses to a small fraction of its size, which exercises long
    // runs in both directions.
    QTest::newRow("long repetitive") << QByteArray(3 * 1024 * 1024, 'x');
}

void TestCtdCodec::roundTrip() {
    QFETCH(QByteArray, plain);
    const QByteArray packed = CtdCodec::deflateDocument(plain);
    QVERIFY(packed.startsWith("\x78\xDA")); // zlib header, level 9
    QCOMPARE(CtdCodec::inflateDocument(packed), plain);
}

void TestCtdCodec::badStreams_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("reason");
    const QByteArray good = CtdCodec::deflateDocument(QByteArray(5000, 'a') + "tail");
    QByteArray badChecksum = good;
    // Flips bits in the stream's last byte, which belongs to zlib's Adler-32 trailer. The data
    // still inflates fully but fails the check.
    badChecksum[badChecksum.size() - 1] = char(badChecksum.back() ^ 0x55);
    QTest::newRow("empty file") << QByteArray() << "not a zlib stream";
    QTest::newRow("plain text") << QByteArray("[Properties]\r\n") << "not a zlib stream";
    QTest::newRow("gzip") << QByteArray("\x1f\x8b\x08\x00", 4) << "not a zlib stream";
    // Two bytes is the header alone. Cutting two bytes off the end leaves the data whole but the
    // checksum incomplete, so both count as truncated, not damaged.
    QTest::newRow("header only") << good.left(2) << "truncated";
    QTest::newRow("cut in half") << good.left(good.size() / 2) << "truncated";
    QTest::newRow("checksum cut") << good.left(good.size() - 2) << "truncated";
    QTest::newRow("bad checksum") << badChecksum << "damaged";
}

void TestCtdCodec::badStreams() {
    QFETCH(QByteArray, stream);
    QFETCH(QString, reason);
    try {
        CtdCodec::inflateDocument(stream);
        // Reached only if inflateDocument returns normally.
        QFAIL("a bad stream was accepted");
    } catch (const CorruptDocument &e) {
        QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
    }
}

void TestCtdCodec::bytesAfterTheStream_data() {
    QTest::addColumn<QByteArray>("after");
    const QByteArray other = CtdCodec::deflateDocument("[Sections]\r\nCount=0\r\n");
    QTest::newRow("line feed") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("junk") << QByteArray("junk");
    // Even a complete second zlib stream after the first is ignored; only the first stream's text
    // is returned.
    QTest::newRow("a second stream") << other;
}

void TestCtdCodec::bytesAfterTheStream() {
    // Another tool may add a line end after the stream: the document is the stream's text,
    // read to its end, and opening it says nothing.
    QFETCH(QByteArray, after);
    const QByteArray text = "[Properties]\r\nCreated=14/12/2026\r\n\r\n[Sections]\r\nCount=1\r\n"
                            "1=One\r\n\r\n[Section_One]\r\nCount=1\r\n1=Hello\r\n";
    QCOMPARE(CtdCodec::inflateDocument(CtdCodec::deflateDocument(text) + after), text);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tail.ctd"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(CtdCodec::deflateDocument(text) + after);
    file.close();
    DocumentSession session(path, DocumentSession::ReadOnly);
    QCOMPARE(ReadSectionText(session.ini(), "One"), QByteArrayList{"Hello"});
}

void TestCtdCodec::sizeCap() {
    // 64 MB of zeros packs into about 64 KB: a small file must not fill the memory.
    const QByteArray bomb = CtdCodec::deflateDocument(QByteArray(64 * 1024 * 1024, '\0'));
    QVERIFY(bomb.size() < 200 * 1024);
    // The cap is 1 MB, but the bomb inflates to 64 MB, so inflating stops with CorruptDocument
    // instead of allocating the whole output.
    QVERIFY_THROWS_EXCEPTION(CorruptDocument, CtdCodec::inflateDocument(bomb, 1024 * 1024));
    const QByteArray exact = CtdCodec::deflateDocument(QByteArray(1024 * 1024, 'z'));
    // Text of exactly the cap's size is accepted, so the cap is inclusive.
    QCOMPARE(CtdCodec::inflateDocument(exact, 1024 * 1024).size(), 1024 * 1024);

    // The writer keeps to the reader's cap: what was written can always be opened again.
    QCOMPARE(CtdCodec::deflateDocument(QByteArray(1024 * 1024, 'z'), 1024 * 1024), exact);
    try {
        CtdCodec::deflateDocument(QByteArray(1024 * 1024 + 1, 'z'), 1024 * 1024);
        QFAIL("a text past the cap was compressed");
    } catch (const CorruptDocument &) {
        // One byte past the cap must throw IoError, not CorruptDocument. The text itself is sound;
        // it is only too large to store.
        QFAIL("refusing to write is not damage");
    } catch (const IoError &e) {
        QVERIFY2(e.message().contains("too large for a .ctd"), qPrintable(e.message()));
    }
}

void TestCtdCodec::lineEnds_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::newRow("empty") << QByteArray() << QByteArrayList();
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QByteArrayList{"a", "b"};
    QTest::newRow("lf") << QByteArray("a\nb\n") << QByteArrayList{"a", "b"};
    QTest::newRow("lone cr") << QByteArray("a\rb") << QByteArrayList{"a", "b"};
    // a ends at LF, then CRLF ends an empty line, then a lone CR ends another empty line, and b
    // has no end, giving four lines.
    QTest::newRow("mixed, empty lines")
        << QByteArray("a\n\r\n\rb") << QByteArrayList{"a", "", "", "b"};
    QTest::newRow("no end on last") << QByteArray("a\r\nb") << QByteArrayList{"a", "b"};
    // LF followed by CR is not a pair: the LF ends a, and the CR ends an empty line.
    QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << QByteArrayList{"a", "", "b"};
    // Bytes that are not valid UTF-8 pass through unchanged.
    QTest::newRow("invalid utf-8 kept")
        << QByteArray("\xff\xfe x\n\xc3") << QByteArrayList{"\xff\xfe x", "\xc3"};
}

void TestCtdCodec::lineEnds() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, lines);
    QCOMPARE(SplitLines(text), lines);
    QByteArray expected;
    for (const QByteArray &line : lines)
        expected += line + "\r\n";
    QCOMPARE(WithCrLfLineEnds(text), expected);
}

void TestCtdCodec::identifierForm() {
    const QByteArray id = NewGUIID();
    // Upper-case hex in 8-4-4-4-12 groups inside braces.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"))
                 .match(QString::fromLatin1(id))
                 .hasMatch(),
             id.constData());
    QVERIFY(NewGUIID() != id);
}

QTEST_GUILESS_MAIN(TestCtdCodec)
#include "tst_ctdcodec.moc"
