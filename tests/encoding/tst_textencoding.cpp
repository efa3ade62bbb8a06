// Plain files in other encodings than UTF-8: what is detected, that an untouched text is
// written back byte for byte, that an edit is written in the file's encoding, and that a
// character the encoding cannot hold is refused by name.
#include "encoding/TextEncoding.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace TextEncoding;

namespace {

QByteArray fixture(const QString &name) {
    QFile file(QStringLiteral(QUILLET_TEST_DATA "/encoding/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Each char16_t code unit becomes two bytes in the host's byte order, so a character outside the
// basic plane, stored as a surrogate pair, adds four bytes; the rows built with it read as
// UTF-16LE on a little-endian host.
QByteArray utf16le(const char16_t *text) {
    return QByteArray(reinterpret_cast<const char *>(text),
                      qsizetype(std::char_traits<char16_t>::length(text) * 2));
}

} // namespace

// The slots are defined below; QtTest runs each function ending in _data first and calls the test
// of the same name once per row it adds.
class TstTextEncoding : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusesWhatTheEncodingCannotHold_data();
    void refusesWhatTheEncodingCannotHold();
    void detectionLooksOnlyAtTheStart();
    void detectionTellsUtf8FromLegacyText_data();
    void detectionTellsUtf8FromLegacyText();
    void everyListedEncodingReadsBackExactly();
    void readsAFileInPieces();
    void hostileBytesNeverCrash_data();
    void hostileBytesNeverCrash();
};

// File bytes -> detect -> decode -> one character typed at the end -> encode -> file bytes.
void TstTextEncoding::roundTrip_data() {
    // The whole file as it sits on disk, byte order mark included.
    QTest::addColumn<QByteArray>("file");
    // The name detect must report, compared byte for byte, so its spelling and case count, as with
    // CP932 for the Shift_JIS fixture.
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<QByteArray>("typed"); // UTF-8
    QTest::addColumn<QByteArray>("saved"); // what the typed character adds to the file

    // With a UTF-8 file the typed bytes and the saved bytes are the same.
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\n") << kUtf8 << false
                           << QByteArray("\xC3\xA9") << QByteArray("\xC3\xA9");
    // Bytes that are not valid UTF-8 sit among valid characters; the untouched encode must give
    // them back as they were, so decoding has to keep them recoverable.
    QTest::newRow("UTF-8, invalid bytes kept")
        << QByteArray("caf\xC3\xA9 \xFF\xFE\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9") << kUtf8
        << false << QByteArray("x") << QByteArray("x");
    QTest::newRow("UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBF"
                      "caf\xC3\xA9")
        << kUtf8 << true << QByteArray("\xE2\x82\xAC") << QByteArray("\xE2\x82\xAC");
    // The explicit length 2 is needed because the second byte is zero and the char pointer
    // constructor would stop before it.
    QTest::newRow("UTF-16LE with BOM")
        << QByteArray("\xFF\xFE") + utf16le(u"caf\u00E9\r\n\U0001F600") << QByteArray("UTF-16LE")
        << true << QByteArray("\xC3\xA9") << QByteArray("\xE9\x00", 2);
    // Explicit length 10 because of the zero bytes: a two-byte mark, two two-byte units, then a
    // four-byte pair.
    QTest::newRow("UTF-16BE with BOM")
        << QByteArray("\xFE\xFF\x00h\x00i\xD8\x3D\xDE\x00", 10) << QByteArray("UTF-16BE") << true
        << QByteArray("\xE2\x82\xAC") << QByteArray("\x20\xAC");
    // Eight bytes: a four-byte mark, then one four-byte unit.
    QTest::newRow("UTF-32LE with BOM")
        << QByteArray("\xFF\xFE\x00\x00h\x00\x00\x00", 8) << QByteArray("UTF-32LE") << true
        << QByteArray("\xC3\xA9") << QByteArray("\xE9\x00\x00\x00", 4);
    // In these rows the file comes from disk; the typed character adds one byte, or two for CP932
    // and GB18030.
    QTest::newRow("Windows-1252") << fixture("windows-1252.txt") << QByteArray("WINDOWS-1252")
                                  << false << QByteArray("\xC3\xA9") << QByteArray("\xE9");
    QTest::newRow("ISO-8859-5") << fixture("iso-8859-5.txt") << QByteArray("ISO-8859-5") << false
                                << QByteArray("\xD1\x8F") << QByteArray("\xEF");
    QTest::newRow("KOI8-R") << fixture("koi8-r.txt") << QByteArray("KOI8-R") << false
                            << QByteArray("\xD1\x8F") << QByteArray("\xD1");
    QTest::newRow("Shift_JIS") << fixture("shift_jis.txt") << QByteArray("CP932") << false
                               << QByteArray("\xE3\x81\x82") << QByteArray("\x82\xA0");
    QTest::newRow("GB18030") << fixture("gb18030.txt") << QByteArray("GB18030") << false
                             << QByteArray("\xE4\xB8\xAD") << QByteArray("\xD6\xD0");
}

// Checks run in order: detection, decoding, then two encodes, one untouched and one with the typed
// character appended to the decoded UTF-8 text.
void TstTextEncoding::roundTrip() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, encoding);
    QFETCH(bool, bom);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, saved);

    const Detected detected = detect(file);
    QCOMPARE(detected.encoding, encoding);
    QCOMPARE(detected.bom, bom);
    const Decoded decoded = decode(file, detected.encoding);
    QVERIFY2(decoded.ok, qPrintable(decoded.error));
    QCOMPARE(decoded.bom, bom);

    // The decoded mark, not the row's, is passed back, so decode must report the mark the encoder
    // needs to rebuild the file exactly.
    const Encoded untouched = encode(decoded.text, detected.encoding, decoded.bom);
    QVERIFY2(untouched.ok, qPrintable(untouched.error));
    QCOMPARE(untouched.bytes, file);

    const Encoded edited = encode(decoded.text + typed, detected.encoding, decoded.bom);
    QVERIFY2(edited.ok, qPrintable(edited.error));
    // The edited bytes must be the file followed by saved, so nothing before the typed character
    // may change.
    QCOMPARE(edited.bytes, file + saved);
}

void TstTextEncoding::refusesWhatTheEncodingCannotHold_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoding");
    // Set to -1 where the refusal is about a byte that is not a character.
    QTest::addColumn<int>("codePoint");
    // Lines count from 1.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("named");

    QTest::newRow("Cyrillic in Windows-1252")
        << QByteArray("caf\xC3\xA9\r\nsecond\r\nthird \xD0\xB6 and \xD1\x8F")
        << QByteArray("WINDOWS-1252") << 0x436 << 3
        << QStringLiteral("\u201C\u0436\u201D (U+0436) on line 3");
    QTest::newRow("euro in KOI8-R") << QByteArray("a\rb\n\xE2\x82\xAC") << QByteArray("KOI8-R")
                                    << 0x20AC << 3 << QStringLiteral("(U+20AC)");
    // Shift_JIS would write the yen sign as the backslash byte: it would read back as "\".
    QTest::newRow("yen sign in Shift_JIS")
        << QByteArray("\xE3\x81\x82\n\xC2\xA5") << QByteArray("CP932") << 0xA5 << 2
        << QStringLiteral("(U+00A5)");
    // The first character fits; the four-byte one is reported as one code point above 0xFFFF, not
    // as surrogate halves.
    QTest::newRow("emoji in GB2312")
        << QByteArray("\xE4\xB8\xAD\xF0\x9F\x98\x80") << QByteArray("EUC-CN") << 0x1F600 << 1
        << QStringLiteral("(U+1F600)");
    QTest::newRow("stray byte in UTF-16")
        << QByteArray("ok\n\xFF") << QByteArray("UTF-16LE") << -1 << 2 << QStringLiteral("0xFF");
}

// A refusal yields no partial bytes, and offset with character points back into the input:
// text.mid(offset, size) must be exactly the refused bytes.
void TstTextEncoding::refusesWhatTheEncodingCannotHold() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoding);
    QFETCH(int, codePoint);
    QFETCH(int, line);
    QFETCH(QString, named);

    const Encoded e = encode(text, encoding, false);
    QVERIFY(!e.ok);
    QVERIFY(e.bytes.isEmpty());
    QCOMPARE(e.codePoint, codePoint);
    QCOMPARE(e.line, line);
    QVERIFY2(e.error.contains(named), qPrintable(e.error));
    QCOMPARE(text.mid(e.offset, e.character.size()), e.character);
}

void TstTextEncoding::detectionLooksOnlyAtTheStart() {
    const QByteArray legacy = fixture("windows-1252.txt");
    // Exactly kDetectLimit plain bytes push all the legacy bytes past the limit, so only ASCII is
    // seen and UTF-8 is chosen.
    QByteArray late(kDetectLimit, 'a');
    late += legacy;
    QCOMPARE(detect(late).encoding, kUtf8);
    // The same bytes within the limit decide.
    QByteArray early = legacy;
    early += QByteArray(kDetectLimit, 'a');
    QCOMPARE(detect(early).encoding, QByteArray("WINDOWS-1252"));
    // Opened as UTF-8, the late bytes still come back unchanged.
    const Decoded decoded = decode(late, kUtf8);
    QCOMPARE(encode(decoded.text, kUtf8, decoded.bom).bytes, late);
}

// Text with a valid multi-byte UTF-8 character and few stray bytes stays UTF-8 (its bytes kept);
// text with high bytes and no such character is legacy 8-bit text, short ones included.
void TstTextEncoding::detectionTellsUtf8FromLegacyText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoding");
    QByteArray german;
    for (int i = 0; i < 50; ++i)
        german += "Stra\xC3\x9F"
                  "e und Gr\xC3\xB6\xC3\x9F"
                  "e\n";
    // Fifty lines of valid multi-byte characters outweigh one stray byte.
    QTest::newRow("long UTF-8, one broken byte") << german + "one broken byte: \xE9\n" << kUtf8;
    QTest::newRow("short UTF-8, one stray byte") << QByteArray("caf\xC3\xA9 \xFF") << kUtf8;
    QByteArray half; // as many stray bytes as valid characters, far more than a few
    for (int i = 0; i < 200; ++i)
        half += "caf\xC3\xA9 \xFF line\r\n";
    // With one valid character for each stray byte the text still counts as UTF-8.
    QTest::newRow("UTF-8, a stray byte a line") << half << kUtf8;
    // One valid character at the start, then forty runs of single high bytes, so stray bytes far
    // outnumber valid ones.
    QByteArray mostlyStray = "\xC3\xA9";
    for (int i = 0; i < 40; ++i)
        mostlyStray += "caf\xE9 cr\xE8me br\xFBl\xE9"
                       "e ";
    QTest::newRow("one valid character, many stray bytes")
        << mostlyStray << QByteArray("WINDOWS-1252");
    QTest::newRow("Windows-1252 word") << QByteArray("caf\xE9\n") << QByteArray("WINDOWS-1252");
    QTest::newRow("Windows-1252 words")
        << QByteArray("caf\xE9\nno\xEBl\n") << QByteArray("WINDOWS-1252");
    QTest::newRow("stray bytes only")
        << QByteArray("\xFF\r\xC3\x28\r") << QByteArray("WINDOWS-1252");
    // Binary bytes are not guessed at.
    QTest::newRow("binary") << QByteArray("\x7F"
                                          "ELF\x02\x01\x01\x00\x00\x00\xE9\xFF\x80",
                                          14)
                            << kUtf8;
}

// Whichever encoding is detected, reading with it must succeed and write the same bytes back.
void TstTextEncoding::detectionTellsUtf8FromLegacyText() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoding);
    QCOMPARE(detect(text).encoding, encoding);
    // Whatever it is read as, the bytes come back unchanged.
    const Decoded decoded = decode(text, encoding);
    QVERIFY2(decoded.ok, qPrintable(decoded.error));
    QCOMPARE(encode(decoded.text, encoding, decoded.bom).bytes, text);
}

// Every encoding offered reads bytes back exactly or refuses them: single bytes, pairs and
// random runs, decoded and encoded again.
void TstTextEncoding::everyListedEncodingReadsBackExactly() {
    // The fixed seed 7 gives the same runs on every run, so a failure repeats.
    QRandomGenerator random(7);
    QList<QByteArray> samples;
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        samples.append(QByteArray(1, char(b)));
        all += char(b);
    }
    samples.append(all);
    samples.append(QByteArray("A\0\0\0\xE9\0\0\0", 8));   // UTF-16LE and UTF-32LE
    samples.append(QByteArray("A\0\x3D\xD8\x00\xDE", 6)); // a UTF-16LE surrogate pair
    samples.append(QByteArray("\0\0\0A\0\0\x20\xAC", 8)); // UTF-16BE and UTF-32BE
    // bounded's upper end is excluded: each run has 1 to 11 bytes, each from 0x80 to 0xFF.
    for (int i = 0; i < 400; ++i) {
        QByteArray run(int(random.bounded(1, 12)), Qt::Uninitialized);
        for (char &c : run)
            c = char(random.bounded(0x80, 0x100));
        samples.append(run);
    }
    // A listed encoding may refuse a sample, which is skipped, but each one it reads must encode
    // back identically; the hex form makes a failing diff readable.
    for (const Choice &choice : commonEncodings()) {
        QVERIFY2(isKnown(choice.encoding), choice.encoding.constData());
        int read = 0;
        for (const QByteArray &sample : samples) {
            const Decoded decoded = decode(sample, choice.encoding);
            if (!decoded.ok)
                continue;
            ++read;
            const Encoded encoded = encode(decoded.text, choice.encoding, decoded.bom);
            QVERIFY2(encoded.ok, qPrintable(choice.encoding + ": " + encoded.error));
            QCOMPARE(encoded.bytes.toHex(' '), sample.toHex(' '));
        }
        // Stops a listed encoding that refuses every sample from passing without checking
        // anything.
        QVERIFY2(read > 0, choice.encoding.constData());
    }
    // Windows-1252 reads every byte, the five it leaves undefined as C1 controls.
    QVERIFY(decode(all, "WINDOWS-1252").ok);
}

// A file read a piece at a time gives what its bytes give, across the pieces' ends, and an
// undefined byte is found at its place in the file.
void TstTextEncoding::readsAFileInPieces() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    QByteArray bytes;
    // The fixture is repeated past 3 MiB plus 5 bytes, so the file is large enough to be handed on
    // in more than one piece.
    while (bytes.size() < 3 * 1024 * 1024 + 5)
        bytes += fixture("windows-1252.txt");
    // Truncate lets the second write replace the file; a failing QVERIFY here is recorded but
    // returns only from the lambda.
    const auto write = [&](const QByteArray &content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    };
    write(bytes);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(detect(file).encoding, QByteArray("WINDOWS-1252"));
    const Decoded decoded = decodeFile(file, "WINDOWS-1252");
    QVERIFY2(decoded.ok, qPrintable(decoded.error));
    // Reading from the file must give the same text as decoding its bytes held in memory.
    QCOMPARE(decoded.text, decode(bytes, "WINDOWS-1252").text);
    QCOMPARE(encode(decoded.text, "WINDOWS-1252", false).bytes, bytes);
    // Handed on a piece at a time, the pieces make the same text.
    QVERIFY(file.seek(0));
    QByteArray pieces;
    int count = 0;
    const Decoded streamed =
        decodeFileInPieces(file, "WINDOWS-1252", [&](const char *data, qsizetype size) {
            pieces.append(data, size);
            ++count;
        });
    QVERIFY2(streamed.ok, qPrintable(streamed.error));
    // More than one call proves the text really arrived in pieces.
    QVERIFY(count > 1);
    QCOMPARE(pieces, decoded.text);
    // decodedSize must predict the decoded length without producing the text.
    QCOMPARE(decodedSize(bytes.left(kDetectLimit), "WINDOWS-1252"),
             decode(bytes.left(kDetectLimit), "WINDOWS-1252").text.size());
    file.close();

    // Windows-1253 leaves 0xAA undefined.
    bytes[2 * 1024 * 1024 + 3] = char(0xAA);
    // The changed byte sits at 2 * 1024 * 1024 + 3 = 2097155, the offset the error must quote,
    // counted from the start of the file rather than of a piece.
    write(bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The same file that reads as Windows-1252 is refused as Windows-1253.
    const Decoded greek = decodeFile(file, "WINDOWS-1253");
    QVERIFY(!greek.ok);
    QVERIFY2(greek.error.contains(QStringLiteral("0xAA at offset 2097155")),
             qPrintable(greek.error));
    QVERIFY(file.seek(0));
    // The pieces are dropped; only the result matters, and it must name the same byte and offset.
    const Decoded greekPieces =
        decodeFileInPieces(file, "WINDOWS-1253", [](const char *, qsizetype) {});
    QVERIFY(!greekPieces.ok);
    QVERIFY2(greekPieces.error.contains(QStringLiteral("0xAA at offset 2097155")),
             qPrintable(greekPieces.error));
}

// Rows are empty, cut short, or carry marks that disagree with their length or contents.
void TstTextEncoding::hostileBytesNeverCrash_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("UTF-16LE, odd length") << QByteArray("\xFF\xFEh\x00i");
    QTest::newRow("UTF-16BE, BOM only and one byte") << QByteArray("\xFE\xFF\x00", 3);
    QTest::newRow("UTF-16LE, lone surrogate") << QByteArray("\xFF\xFE\x00\xD8h\x00", 6);
    QTest::newRow("UTF-32BE, beyond Unicode") << QByteArray("\x00\x00\xFE\xFF\x7F\xFF\xFF\xFF", 8);
    // A four-byte mark leaves one byte, too short for any unit.
    QTest::newRow("UTF-32LE mark, UTF-16 length") << QByteArray("\xFF\xFE\x00\x00\x41", 5);
    QTest::newRow("NULs") << QByteArray(64, '\0');
    QTest::newRow("NULs and high bytes") << QByteArray("\x00\xE9\x00\xFF\x00\x81", 6);
    QTest::newRow("UTF-8 cut in a character") << QByteArray("caf\xC3");
    QTest::newRow("surrogate in UTF-8") << QByteArray("\xED\xA0\x80");
    QTest::newRow("Shift_JIS lead byte at the end") << QByteArray("\x82\xA0\x82\xA0\x82");
    QTest::newRow("ISO-2022 escape") << QByteArray("\x1B$B$\"\x1B(B\xE9\xE9");
}

// Whatever detect picks, decoding either round-trips the bytes or fails; on failure the bytes read
// as UTF-8 must still come back unchanged, so the UTF-8 path never loses bytes.
void TstTextEncoding::hostileBytesNeverCrash() {
    QFETCH(QByteArray, bytes);
    const Detected detected = detect(bytes);
    const Decoded decoded = decode(bytes, detected.encoding);
    if (decoded.ok)
        QCOMPARE(encode(decoded.text, detected.encoding, decoded.bom).bytes, bytes);
    else // what the caller then does: the bytes as UTF-8, unchanged
        QCOMPARE(encode(decode(bytes, kUtf8).text, kUtf8, decode(bytes, kUtf8).bom).bytes, bytes);
    // Each listed encoding either round-trips the bytes or fails with an error message, never
    // silently.
    for (const Choice &choice : commonEncodings()) {
        const Decoded other = decode(bytes, choice.encoding);
        if (other.ok)
            QCOMPARE(encode(other.text, choice.encoding, other.bom).bytes, bytes);
        else
            QVERIFY(!other.error.isEmpty());
    }
}

// A guiless main is enough, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TstTextEncoding)
#include "tst_textencoding.moc"
