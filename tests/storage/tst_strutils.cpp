/*
 * Tests the StrUtils helpers, which work on QByteArray and must keep bytes that are not valid
 * UTF-8. Most helpers have a _data function that builds named rows, plus a matching slot that
 * fetches them and makes one comparison, so a new case only needs a newRow. A few slots, such as
 * splitFirstWord, shiftBytesRoundTrip and reverseText, check their cases directly without a table.
 */
#include "storage/StrUtils.h"

#include <QtTest>

class TestStrUtils : public QObject {
    Q_OBJECT

private slots:
    void countWords_data();
    void countWords();
    void formatThousands_data();
    void formatThousands();
    void titleCase_data();
    void titleCase();
    void splitFirstWord();
    void sentenceCase_data();
    void sentenceCase();
    void shiftBytesRoundTrip();
    void replaceText_data();
    void replaceText();
    void replaceAllText_data();
    void replaceAllText();
    void cleanFileName_data();
    void cleanFileName();
    void reverseText();
    void urlEncode_data();
    void urlEncode();
    void urlDecode_data();
    void urlDecode();
    void hexToInt_data();
    void hexToInt();
    void stripTags_data();
    void stripTags();
};

// Words are runs of bytes between delimiters. Blanks, commas, full stops, brackets, line breaks
// and control bytes separate words; hyphen and slash do not.
void TestStrUtils::countWords_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("only delimiters") << QByteArray("  ,. ") << 0;
    QTest::newRow("control bytes only") << QByteArray("\x01\x02 ") << 0;
    // The full stop splits 3.14 into two words, giving pi, is, 3 and 14.
    QTest::newRow("full stop splits numbers") << QByteArray("pi is 3.14") << 4;
    QTest::newRow("punctuation") << QByteArray("Hello, big world!") << 3;
    QTest::newRow("hyphen and slash join") << QByteArray("well-known and/or") << 2;
    QTest::newRow("lines and brackets") << QByteArray("[a]\r\n{b}\t(c)") << 3;
    // Each multibyte letter counts as part of its word, so two words remain.
    QTest::newRow("utf8 word") << QByteArray("caf\xC3\xA9 na\xC3\xAFve") << 2;
}

void TestStrUtils::countWords() {
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QCOMPARE(CountWords(text), count);
}

// Commas go every three digits counted from the right. Below 1000 there are none, and a minus sign
// stays in front of the grouped digits.
void TestStrUtils::formatThousands_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("0") << qint64(0) << QByteArray("0");
    QTest::newRow("999") << qint64(999) << QByteArray("999");
    QTest::newRow("1000") << qint64(1000) << QByteArray("1,000");
    QTest::newRow("65536") << qint64(65536) << QByteArray("65,536");
    QTest::newRow("123456") << qint64(123456) << QByteArray("123,456");
    QTest::newRow("1234567") << qint64(1234567) << QByteArray("1,234,567");
    QTest::newRow("negative") << qint64(-1234) << QByteArray("-1,234");
}

void TestStrUtils::formatThousands() {
    QFETCH(qint64, value);
    QFETCH(QByteArray, text);
    QCOMPARE(FormatThousands(value), text);
}

void TestStrUtils::titleCase_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("title");
    // Only the first letter of each word changes; every other byte stays where it was.
    QTest::newRow("lines and punctuation stay")
        << QByteArray("one, two.\r\nthree;\nfour\r\n- five!")
        << QByteArray("One, Two.\r\nThree;\nFour\r\n- Five!");
    // Colon, slash and full stop each end a word, so every part of the link gets a capital.
    QTest::newRow("a link keeps its punctuation")
        << QByteArray("see https://example.org") << QByteArray("See Https://Example.Org");
    // An apostrophe between letters keeps the word whole. An apostrophe in front of a word still
    // lets the letter after it be raised.
    QTest::newRow("apostrophe inside a word") << QByteArray("it's 'quoted' it\xE2\x80\x99s")
                                              << QByteArray("It's 'Quoted' It\xE2\x80\x99s");
    // Letters after the first are never lowered, so wORD keeps its upper-case tail.
    QTest::newRow("rest of the word untouched") << QByteArray("wORD mIX") << QByteArray("WORD MIX");
    QTest::newRow("only delimiters") << QByteArray(" ,.;\t") << QByteArray(" ,.;\t");
    // Only the first character of a word is considered: a digit stays as it is, and the r after it
    // is not raised.
    QTest::newRow("digit first stays") << QByteArray("3rd place") << QByteArray("3rd Place");
    // Here a hyphen starts a new word, unlike in CountWords, where it joins two.
    QTest::newRow("hyphen joins two words") << QByteArray("well-known") << QByteArray("Well-Known");
    // A multibyte letter's upper-case form may use other bytes than its lower-case form, and the
    // result takes those bytes.
    QTest::newRow("letters beyond ASCII")
        << QByteArray("\xC3\xA9lise \xCF\x89") << QByteArray("\xC3\x89lise \xCE\xA9");
    // An invalid byte is kept as it is, and the letter right after it still starts a word.
    QTest::newRow("invalid bytes kept") << QByteArray("\xFF"
                                                      "ab \xC3 cd\x80")
                                        << QByteArray("\xFF"
                                                      "Ab \xC3 Cd\x80");
}

void TestStrUtils::titleCase() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, title);
    QCOMPARE(ToTitleCase(text), title);
}

// SplitFirstWord skips leading delimiters and returns the first word; the rest starts at the
// delimiter after that word. With only one word left, the rest becomes empty.
void TestStrUtils::splitFirstWord() {
    QByteArray rest;
    QCOMPARE(SplitFirstWord(", one, two", &rest), QByteArray("one"));
    QCOMPARE(rest, QByteArray(", two"));
    QCOMPARE(SplitFirstWord("last", &rest), QByteArray("last"));
    QCOMPARE(rest, QByteArray());
    // Each trim removes the listed characters from one end only.
    QCOMPARE(TrimCharsLeft("..a.", "."), QByteArray("a."));
    QCOMPARE(TrimCharsRight("..a..", "."), QByteArray("..a"));
}

// Only the very first character may be raised, and every later letter is lowered, even after a
// full stop. A leading blank means nothing is raised.
void TestStrUtils::sentenceCase_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("sentence");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("only first byte raised")
        << QByteArray("hELLO. NEXT one") << QByteArray("Hello. next one");
    QTest::newRow("leading blank") << QByteArray(" aB") << QByteArray(" ab");
    // Non-ASCII letters are raised and lowered the same way.
    QTest::newRow("letters beyond ASCII") << QByteArray("\xC3\xA9LISE \xC3\x89T\xC3\x89")
                                          << QByteArray("\xC3\x89lise \xC3\xA9t\xC3\xA9");
}

void TestStrUtils::sentenceCase() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, sentence);
    QCOMPARE(ToSentenceCase(text), sentence);
}

// All 256 byte values go through each offset, including 0 and 255, so wrapping past 255 is
// covered.
void TestStrUtils::shiftBytesRoundTrip() {
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    for (int offset : {0, 1, int(kScrambleOffset), 128, 255}) {
        const QByteArray up = ShiftBytesUp(all, quint8(offset));
        QCOMPARE(up.size(), all.size());
        // Shifting up adds the offset modulo 256: with offset 128, byte 250 becomes 122.
        QCOMPARE(quint8(up[250]), quint8((250 + offset) % 256));
        QCOMPARE(ShiftBytesDown(up, quint8(offset)), all);
    }
    // Shifting by kScrambleOffset must actually change the text.
    QVERIFY(ShiftBytesUp("abc", kScrambleOffset) != QByteArray("abc"));
}

// Flags combine ReplaceAll and IgnoreCase; 0 replaces only the first match and compares case
// exactly.
void TestStrUtils::replaceText_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("find");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("result");

    QTest::newRow("case kept without IgnoreCase")
        << QByteArray("aXbxc") << QByteArray("x") << QByteArray("-") << int(ReplaceAll)
        << QByteArray("aXb-c");
    QTest::newRow("first only") << QByteArray("x x x") << QByteArray("x") << QByteArray("y") << 0
                                << QByteArray("y x x");
    QTest::newRow("first only ignoring case")
        << QByteArray("aXbx") << QByteArray("x") << QByteArray("-") << int(IgnoreCase)
        << QByteArray("a-bx");
    // An empty find leaves the text as it is rather than matching everywhere.
    QTest::newRow("empty find") << QByteArray("abc") << QByteArray() << QByteArray("Z")
                                << int(ReplaceAll | IgnoreCase) << QByteArray("abc");
    QTest::newRow("empty source") << QByteArray() << QByteArray("a") << QByteArray("Z")
                                  << int(ReplaceAll) << QByteArray();
    // Matching resumes after each inserted replacement, so the a's it brings in are never matched
    // again: aa becomes aaaa, not an endless run.
    QTest::newRow("replacement not searched again")
        << QByteArray("aa") << QByteArray("a") << QByteArray("aa") << int(ReplaceAll)
        << QByteArray("aaaa");
    QTest::newRow("no match") << QByteArray("abc") << QByteArray("d") << QByteArray("Z")
                              << int(ReplaceAll | IgnoreCase) << QByteArray("abc");

    // Characters whose upper case has another byte length must not shift later matches.
    const int all = ReplaceAll | IgnoreCase;
    QTest::newRow("sharp s before match") << QByteArray("stra\xC3\x9F"
                                                        "e X")
                                          << QByteArray("x") << QByteArray("Y") << all
                                          << QByteArray("stra\xC3\x9F"
                                                        "e Y");
    // Letters compare as Find compares them: by simple case folding, one character for one.
    QTest::newRow("sharp s is a letter of its own") << QByteArray("Stra\xC3\x9F"
                                                                  "e Strasse")
                                                    << QByteArray("SS") << QByteArray("_") << all
                                                    << QByteArray("Stra\xC3\x9F"
                                                                  "e Stra_e");
    // The find s must not match half of the two-byte sharp s.
    QTest::newRow("half of a sharp s never matches")
        << QByteArray("\xC3\x9F") << QByteArray("s") << QByteArray("t") << all
        << QByteArray("\xC3\x9F");
    // As with the sharp s, the two dotless i's ahead must not shift where ab and AB are found.
    QTest::newRow("dotless i before match")
        << QByteArray("\xC4\xB1\xC4\xB1 ab AB") << QByteArray("ab") << QByteArray("-") << all
        << QByteArray("\xC4\xB1\xC4\xB1 - -");
    // fIle matches file when case is ignored, while the ligature form before it is left alone as a
    // character of its own.
    QTest::newRow("ligature before match")
        << QByteArray("\xEF\xAC\x81le fIle") << QByteArray("file") << QByteArray("doc") << all
        << QByteArray("\xEF\xAC\x81le doc");
    QTest::newRow("non-ascii letters fold")
        << QByteArray("\xC3\xA9t\xC3\xA9 \xC3\x89T\xC3\x89") << QByteArray("\xC3\x89t\xC3\xA9")
        << QByteArray("x") << all << QByteArray("x x");
    // Invalid bytes stay in place, and the a and the A among them are both replaced.
    QTest::newRow("invalid bytes survive") << QByteArray("\xFF"
                                                         "a\x80\xC3"
                                                         "A\xFE")
                                           << QByteArray("a") << QByteArray("b") << all
                                           << QByteArray("\xFF"
                                                         "b\x80\xC3"
                                                         "b\xFE");
    // The lone byte at the end matches, but the same byte inside the valid two-byte character
    // before it does not.
    QTest::newRow("invalid byte matches only itself")
        << QByteArray("\xC3\xA9\xA9") << QByteArray("\xA9") << QByteArray("!") << all
        << QByteArray("\xC3\xA9!");
}

void TestStrUtils::replaceText() {
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, find);
    QFETCH(QByteArray, replacement);
    QFETCH(int, flags);
    QFETCH(QByteArray, result);
    QCOMPARE(ReplaceText(source, find, replacement, flags), result);
}

// ReplaceAllText takes no flags: it replaces every match and ignores case.
void TestStrUtils::replaceAllText_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("find");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("any case") << QByteArray("aXbxc") << QByteArray("x") << QByteArray("-")
                              << QByteArray("a-b-c");
    // Matches do not overlap: the first aa is replaced and the last a stays.
    QTest::newRow("no overlap") << QByteArray("aaa") << QByteArray("aa") << QByteArray("b")
                                << QByteArray("ba");
    QTest::newRow("at the end") << QByteArray("abc") << QByteArray("c") << QByteArray("Z")
                                << QByteArray("abZ");
    QTest::newRow("template variable") << QByteArray("Hi @user, @USER!") << QByteArray("@USER")
                                       << QByteArray("Ann") << QByteArray("Hi Ann, Ann!");
}

void TestStrUtils::replaceAllText() {
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, find);
    QFETCH(QByteArray, replacement);
    QFETCH(QByteArray, result);
    QCOMPARE(ReplaceAllText(source, find, replacement), result);
}

// CleanFileName drops unsafe bytes rather than replacing them, so the colon and slash vanish and
// the blanks stay.
void TestStrUtils::cleanFileName_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("clean");
    QTest::newRow("example") << QByteArray("Notes: 1/2 copy") << QByteArray("Notes 12 copy");
    QTest::newRow("kept punctuation")
        << QByteArray("a.b;c=d@e[f]\\g^h_i`j") << QByteArray("a.b;c=d@e[f]\\g^h_i`j");
    // Both bytes of the multibyte letter are dropped.
    QTest::newRow("utf8 letter removed") << QByteArray("caf\xC3\xA9") << QByteArray("caf");

    QByteArray unsafe;
    QByteArray kept;
    // Sorts every byte value into either the listed unsafe set or the kept set, so the two rows
    // below cover all 256 values.
    for (int b = 0; b < 256; ++b) {
        const bool listed = b == 0x1F || (b >= 0x21 && b <= 0x2D) || b == 0x2F || b == 0x3A ||
                            b == 0x3C || b == 0x3E || b == 0x3F || (b >= 0x7B && b <= 0x80) ||
                            (b >= 0x82 && b <= 0x8C) || b == 0x8E || (b >= 0x91 && b <= 0x9C) ||
                            b >= 0x9E;
        (listed ? unsafe : kept) += char(b);
    }
    // The count checks the condition above, so a changed range shows up here.
    QCOMPARE(unsafe.size(), 147);
    QTest::newRow("every listed byte") << unsafe << QByteArray();
    QTest::newRow("every other byte") << kept << kept;
}

void TestStrUtils::cleanFileName() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, clean);
    QCOMPARE(CleanFileName(text), clean);
}

// Reversal works on bytes, so a multibyte character ends up with its bytes in reverse order;
// reversing twice restores the input.
void TestStrUtils::reverseText() {
    QCOMPARE(ReverseText("abc"), QByteArray("cba"));
    QCOMPARE(ReverseText("a\xC3\xA9"), QByteArray("\xA9\xC3"
                                                  "a"));
    QCOMPARE(ReverseText(ReverseText("x\xC3\xA9y")), QByteArray("x\xC3\xA9y"));
}

void TestStrUtils::urlEncode_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoded");
    // A blank becomes a plus. Other bytes, including - . _ ~ and the ampersand, become percent
    // escapes in upper-case hex.
    QTest::newRow("blank and ampersand") << QByteArray("a b&c") << QByteArray("a+b%26c");
    QTest::newRow("unreserved encoded too")
        << QByteArray("x-y.z_~") << QByteArray("x%2Dy%2Ez%5F%7E");
    QTest::newRow("utf8") << QByteArray("\xC3\xA9") << QByteArray("%C3%A9");
    QTest::newRow("zero and plus") << QByteArray("\0+", 2) << QByteArray("%00%2B");
}

void TestStrUtils::urlEncode() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoded);
    QCOMPARE(URLEncode(text), encoded);
    // Each encoded form must also decode back to the input.
    QCOMPARE(URLDecode(encoded), text);
}

void TestStrUtils::urlDecode_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("decoded");
    QTest::newRow("plus and slash") << QByteArray("a+b%2Fc") << QByteArray("a b/c");
    QTest::newRow("lower-case hex") << QByteArray("%2f") << QByteArray("/");
    // After a single hex digit, an H is taken as a hex suffix and dropped, so %4H gives byte 4 and
    // the ! stays.
    QTest::newRow("trailing H dropped") << QByteArray("%4H!") << QByteArray("\x04!");
    // Escapes with bad digits still consume their two characters, and each gives a zero byte.
    QTest::newRow("bad digits give zero") << QByteArray("%zz%G1x") << QByteArray("\0\0x", 3);
    // A percent sign at the end of the text with fewer than two characters after it gives a zero
    // byte.
    QTest::newRow("lone percent at end") << QByteArray("100%") << QByteArray("100\0", 4);
    QTest::newRow("one digit at end") << QByteArray("ab%4") << QByteArray("ab\0", 3);
}

void TestStrUtils::urlDecode() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, decoded);
    QCOMPARE(URLDecode(text), decoded);
}

// The whole text is read as hex. One trailing h or H is dropped, and any bad digit makes the
// result 0.
void TestStrUtils::hexToInt_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("ff") << QByteArray("ff") << 255;
    QTest::newRow("suffix h") << QByteArray("1Ah") << 26;
    // Only one H is dropped, so the second H is a bad digit and the result is 0.
    QTest::newRow("only one H dropped") << QByteArray("1HH") << 0;
    QTest::newRow("bad digit") << QByteArray("1G") << 0;
}

void TestStrUtils::hexToInt() {
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QCOMPARE(HexToInt(text), value);
}

// A less-than sign starts a tag that runs to the next greater-than; one with no greater-than after
// it stays as text.
void TestStrUtils::stripTags_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("stripped");
    QTest::newRow("lone greater-than stays") << QByteArray("<p>a > b</p>") << QByteArray("a > b");
    // The unmatched < swallows everything up to the end of <i>, leaving a, the blank after it, and
    // c.
    QTest::newRow("less-than swallows to next tag end")
        << QByteArray("a < b <i>c</i>") << QByteArray("a c");
    QTest::newRow("unclosed tag kept as text")
        << QByteArray("<b>x</b> 1 < 2") << QByteArray("x 1 < 2");
    QTest::newRow("only an unclosed tag") << QByteArray("<") << QByteArray("<");
    QTest::newRow("no tags") << QByteArray("plain") << QByteArray("plain");
}

void TestStrUtils::stripTags() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, stripped);
    QCOMPARE(StripTags(text), stripped);
}

QTEST_GUILESS_MAIN(TestStrUtils)
#include "tst_strutils.moc"
