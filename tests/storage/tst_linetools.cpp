// The editor's line tools and its text search, on bytes.
#include "storage/LineTools.h"
#include "storage/TextSearch.h"

#include <QtTest>

using namespace LineTools;

class TestLineTools : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Sorting follows the user's locale; the tests fix one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Every tool returns lines ending in CRLF, adds a final break when the input had none, and
    // accepts LF, CR or CRLF as line ends.
    void tools_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("sort, no final break")
            << "sort" << QByteArray("b\r\nA\r\nc") << QByteArray("A\r\nb\r\nc\r\n");
        QTest::newRow("sort reverse, LF and CR ends")
            << "sortReverse" << QByteArray("b\nA\rc\n") << QByteArray("c\r\nb\r\nA\r\n");
        // "été" sorts between "e" and "z" by the English collation set in initTestCase, not by its
        // bytes.
        QTest::newRow("sort, accented letters by the locale")
            << "sort" << QByteArray("z\n\xc3\xa9t\xc3\xa9\ne")
            << QByteArray("e\r\n\xc3\xa9t\xc3\xa9\r\nz\r\n");
        // A line with a byte that is invalid UTF-8 is sorted but keeps that byte unchanged.
        QTest::newRow("sort keeps invalid bytes")
            << "sort" << QByteArray("b\xff\na") << QByteArray("a\r\nb\xff\r\n");
        // Every code from 0 to 32 counts as blank, so "\x01" is stripped along with spaces and
        // tabs.
        QTest::newRow("trim, codes 0 to 32")
            << "trim" << QByteArray(" \t a \x01\r\n  b") << QByteArray("a\r\nb\r\n");
        QTest::newRow("trim left") << "trimLeft" << QByteArray("  a  ") << QByteArray("a  \r\n");
        QTest::newRow("trim right adds the final break")
            << "trimRight" << QByteArray("  a  \r\nb ") << QByteArray("  a\r\nb\r\n");
        // Lines holding only blanks, such as the tab line, count as blank. Kept lines keep their
        // blanks at both ends.
        QTest::newRow("remove blank lines keeps others untrimmed")
            << "removeBlank" << QByteArray(" text and blanks \n\t\n\nx")
            << QByteArray(" text and blanks \r\nx\r\n");
        // The break comes after the blank, which stays at the end of the first line: "aaaa bbbb "
        // is exactly 10 characters.
        QTest::newRow("wrap width 10") << "wrap10" << QByteArray("aaaa bbbb cccc dddd")
                                       << QByteArray("aaaa bbbb \r\ncccc dddd\r\n");
        // A line with nowhere to break stays whole, even though it is longer than the width.
        QTest::newRow("wrap: no break character")
            << "wrap10" << QByteArray(25, 'x') << QByteArray(25, 'x') + "\r\n";
        // No break falls inside the quoted stretch, so the first line runs past 10 characters up
        // to the blank after the closing quote.
        QTest::newRow("wrap: nothing inside quotes")
            << "wrap10" << QByteArray("say \"one two three\" and more words")
            << QByteArray("say \"one two three\" \r\nand more words\r\n");
        // The expected output has no break at all. Once the double quote appears inside the
        // single-quoted stretch, the closing single quote no longer ends the quoting.
        QTest::newRow("wrap: the other quote inside switches")
            << "wrap10" << QByteArray("a 'it\"s long text' here or there")
            << QByteArray("a 'it\"s long text' here or there\r\n");
        // Width is counted in characters, not bytes. Nine "é" (18 bytes) plus "-" make 10
        // characters, so the break falls after the hyphen. "next\tpart " is again 10 characters,
        // the tab counting as one.
        QTest::newRow("wrap: hyphen and tab break, counted in characters")
            << "wrap10"
            << QByteArray("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                          "-next\tpart of it")
            << QByteArray("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                          "-\r\nnext\tpart \r\nof it\r\n");
        QTest::newRow("wrap: short lines stay")
            << "wrap10" << QByteArray("short\nlines") << QByteArray("short\r\nlines\r\n");
    }
    void tools() {
        QFETCH(QString, tool);
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        QByteArray result;
        if (tool == "sort")
            result = sort(in, false);
        else if (tool == "sortReverse")
            result = sort(in, true);
        else if (tool == "trim")
            result = trim(in, TrimSide::Both);
        else if (tool == "trimLeft")
            result = trim(in, TrimSide::Left);
        else if (tool == "trimRight")
            result = trim(in, TrimSide::Right);
        else if (tool == "removeBlank")
            result = removeBlankLines(in);
        else if (tool == "wrap10")
            result = wrapToGutter(in, 10);
        QCOMPARE(result, out);
    }

    void find_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("term");
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<qsizetype>("start");
        QTest::addColumn<qsizetype>("length");
        // from and the results are byte offsets. Starting at 1 skips the first "x" and finds the
        // one at 2.
        QTest::newRow("second x") << QByteArray("x x x") << QByteArray("x") << qsizetype(1) << true
                                  << qsizetype(2) << qsizetype(1);
        // Starting at the text's length finds nothing, which is reported as start -1 with length
        // 0.
        QTest::newRow("past the last") << QByteArray("x x x") << QByteArray("x") << qsizetype(5)
                                       << true << qsizetype(-1) << qsizetype(0);
        QTest::newRow("match case misses") << QByteArray("Apple") << QByteArray("apple")
                                           << qsizetype(0) << true << qsizetype(-1) << qsizetype(0);
        QTest::newRow("ASCII any case") << QByteArray("an Apple") << QByteArray("aPPLE")
                                        << qsizetype(0) << false << qsizetype(3) << qsizetype(5);
        // "café" takes 5 bytes, so "Été" starts at byte 6. The match length is 5 bytes, since each
        // accented letter takes two, and case is folded beyond ASCII.
        QTest::newRow("accented, any case")
            << QByteArray("caf\xc3\xa9 \xc3\x89t\xc3\xa9") << QByteArray("\xc3\xa9T\xc3\x89")
            << qsizetype(0) << false << qsizetype(6) << qsizetype(5);
        // Each of the two CJK characters takes 3 bytes, so after the blank the "x" sits at byte 7.
        QTest::newRow("after CJK") << QByteArray("\xe6\x97\xa5\xe6\x9c\xac x") << QByteArray("X")
                                   << qsizetype(0) << false << qsizetype(7) << qsizetype(1);
        // A term that equals the trailing bytes of a multi-byte character must not match inside
        // it.
        QTest::newRow("never half a character")
            << QByteArray("\xe6\x97\xa5") << QByteArray("\x97\xa5") << qsizetype(0) << true
            << qsizetype(-1) << qsizetype(0);
        QTest::newRow("never half a character, any case")
            << QByteArray("\xc3\xa9") << QByteArray("\xa9") << qsizetype(0) << false
            << qsizetype(-1) << qsizetype(0);
        // The invalid byte matches itself exactly, while the ASCII letter after it still matches
        // in any case.
        QTest::newRow("invalid bytes match themselves")
            << QByteArray("a\xff"
                          "B")
            << QByteArray("\xff"
                          "b")
            << qsizetype(0) << false << qsizetype(1) << qsizetype(2);
        QTest::newRow("empty term") << QByteArray("abc") << QByteArray() << qsizetype(0) << false
                                    << qsizetype(-1) << qsizetype(0);
    }
    void find() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, term);
        QFETCH(qsizetype, from);
        QFETCH(bool, matchCase);
        QFETCH(qsizetype, start);
        QFETCH(qsizetype, length);
        const TextMatch match = FindText(text, term, from, matchCase);
        QCOMPARE(match.start, start);
        QCOMPARE(match.length, length);
    }
};

QTEST_MAIN(TestLineTools)
#include "tst_linetools.moc"
