/*
 * Checks two word-list highlighters, one from CreateTemplateHighlighter and one from
 * CreateSectionedHighlighter. Each data row passes text to styleBytes, which gives one style value
 * per byte, and letters turns those values into readable letters for comparison with the expected
 * string. A final test compares each highlighter's object name and the colour and font it uses for
 * each style.
 */
#include "editor/WordListHighlighter.h"

#include <QtTest>

// Symbols are told apart in every highlighter; the template highlighter just gives them the
// default look. Styles as letters, one per byte: . default, K key word, O other word, N number,
// S string, Y symbol.
static QByteArray letters(const QByteArray &styles) {
    // Each style value indexes the map directly, so 0 becomes '.' and 5 becomes 'Y'.
    static const char map[] = ".KONSY";
    QByteArray out;
    for (char s : styles)
        out += map[int(s)];
    return out;
}

class TestHighlighters : public QObject {
    Q_OBJECT

private slots:
    void templateWords_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("styles");
        QTest::newRow("option line")
            << QByteArray("@OPTION:USESEP-TRUE") << QByteArray("YKKKKKKYOOOOOOOOOOO");
        // Key words match in any case: "datetime" gives eight K, "Prompt" six, and the bracket
        // pair around x is two symbols.
        QTest::newRow("any case") << QByteArray("@datetime @Prompt[x]")
                                  << QByteArray("YKKKKKKKK.YKKKKKKY.Y");
        // USESEP-MAYBE is not on a list, so only the dash is styled, as a symbol.
        QTest::newRow("dashed word needs whole match")
            << QByteArray("USESEP-MAYBE") << QByteArray("......Y.....");
        QTest::newRow("word inside identifier") << QByteArray("DATES") << QByteArray(".....");
        QTest::newRow("string") << QByteArray("say \"hi DATE\" ok")
                                << QByteArray("....SSSSSSSSS...");
        // A string opened at the line's start ends at the newline, which stays default, and DATE
        // on the next line is a key word again.
        QTest::newRow("string ends at line end")
            << QByteArray("\"open\nDATE") << QByteArray("SSSSS.KKKK");
        // The two bytes of the accented letter stay default, and TIME right after them is still
        // found.
        QTest::newRow("UTF-8 bytes") << QByteArray("\xc3\xa9TIME") << QByteArray("..KKKK");
    }
    void templateWords() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, styles);
        // The unique_ptr owns the returned highlighter for the length of the test.
        std::unique_ptr<WordListHighlighter> hl(CreateTemplateHighlighter(nullptr));
        QCOMPARE(letters(hl->styleBytes(text)), styles);
    }

    void sectionedTokens_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("styles");
        // In "v1" the digit belongs to a word and stays default; "12.5" is four number bytes,
        // while in "3." the trailing dot is a symbol.
        QTest::newRow("numbers") << QByteArray("v1 12.5 3.") << QByteArray("...NNNN.NY");
        QTest::newRow("symbols") << QByteArray("a=(b);") << QByteArray(".YY.YY");
        QTest::newRow("string") << QByteArray("x \"a 1\"") << QByteArray("..SSSSS");
        // The sectioned highlighter has no word lists, so a template key word stays default.
        QTest::newRow("no word lists") << QByteArray("OPTION") << QByteArray("......");
    }
    void sectionedTokens() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, styles);
        std::unique_ptr<WordListHighlighter> hl(CreateSectionedHighlighter(nullptr));
        QCOMPARE(letters(hl->styleBytes(text)), styles);
    }

    void looks() {
        std::unique_ptr<WordListHighlighter> ctd(CreateSectionedHighlighter(nullptr));
        QCOMPARE(ctd->objectName(), QString("synHLCTD"));
        QCOMPARE(ctd->color(WordListHighlighter::KeyWord), QColor(Qt::red));
        QVERIFY(ctd->font(WordListHighlighter::KeyWord).bold());
        QVERIFY(ctd->font(WordListHighlighter::KeyWord).italic());
        QCOMPARE(ctd->color(WordListHighlighter::Number), QColor(0, 0x80, 0));
        QVERIFY(ctd->font(WordListHighlighter::String).italic());
        QCOMPARE(ctd->color(WordListHighlighter::String), QColor(Qt::blue));
        QCOMPARE(ctd->color(WordListHighlighter::Symbol), QColor(Qt::red));

        std::unique_ptr<WordListHighlighter> tpl(CreateTemplateHighlighter(nullptr));
        QCOMPARE(tpl->objectName(), QString("synHLTemplate"));
        QCOMPARE(tpl->color(WordListHighlighter::KeyWord), QColor(0, 0, 0x80));
        QVERIFY(tpl->font(WordListHighlighter::KeyWord).bold());
        QCOMPARE(tpl->color(WordListHighlighter::OtherWord), QColor(Qt::red));
        QVERIFY(!tpl->font(WordListHighlighter::OtherWord).bold());
        QVERIFY(tpl->font(WordListHighlighter::OtherWord).italic());
        QCOMPARE(tpl->color(WordListHighlighter::String), QColor(Qt::blue));
        QVERIFY(!tpl->font(WordListHighlighter::String).italic());
    }
};

QTEST_MAIN(TestHighlighters)
#include "tst_highlighters.moc"
