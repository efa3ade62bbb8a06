// The bracket tags the markup commands build.
#include "storage/MarkupTags.h"

#include <QtTest>

// Each wrapping form is checked through one data table whose form column picks wrap, strippedWrap
// or block; strip is checked on its own below.
class TestMarkupTags : public QObject {
    Q_OBJECT

private slots:
    void forms_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QByteArray>("selection");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("bold, nothing selected")
            << "wrap" << QByteArray("B") << QByteArray() << QByteArray("[B][/B]");
        // Blanks, tabs and line breaks at both ends fall outside the tags, so only the two words
        // and the blank between them end up inside.
        QTest::newRow("bold hugs the words")
            << "wrap" << QByteArray("B") << QByteArray(" \r\n two words\t\r\n")
            << QByteArray("[B]two words[/B]");
        // The lower-case [b] and the upper-case [/B] are both removed before wrapping, and the
        // surrounding blanks are trimmed as well.
        QTest::newRow("header strips tags in any case")
            << "stripped" << QByteArray("H1") << QByteArray(" [b]Head[/B] ")
            << QByteArray("[H1]Head[/H1]");
        QTest::newRow("quote, nothing selected")
            << "block" << QByteArray("QUOTE") << QByteArray() << QByteArray("[QUOTE][/QUOTE]");
        // Across lines, the final line break is dropped, each non-empty line but the last gets
        // [BR], and the empty middle line stays bare.
        QTest::newRow("quote over three lines, the middle empty")
            << "block" << QByteArray("QUOTE") << QByteArray("one\r\n\r\nthree\r\n")
            << QByteArray("[QUOTE]one[BR]\r\n\r\nthree[/QUOTE]");
        // A single line gets no [BR], and its own tags are removed before the block tags go round
        // it.
        QTest::newRow("title on one line")
            << "block" << QByteArray("TITLE") << QByteArray("[i]Dawn[/i]")
            << QByteArray("[TITLE]Dawn[/TITLE]");
        QTest::newRow("non-ASCII and invalid bytes kept")
            << "wrap" << QByteArray("I") << QByteArray("caf\xc3\xa9\xff")
            << QByteArray("[I]caf\xc3\xa9\xff[/I]");
    }
    void forms() {
        QFETCH(QString, form);
        QFETCH(QByteArray, tag);
        QFETCH(QByteArray, selection);
        QFETCH(QByteArray, result);
        // Any form other than wrap or stripped falls through to block.
        if (form == "wrap")
            QCOMPARE(MarkupTags::wrap(selection, tag), result);
        else if (form == "stripped")
            QCOMPARE(MarkupTags::strippedWrap(selection, tag), result);
        else
            QCOMPARE(MarkupTags::block(selection, tag), result);
    }

    void stripRunsEachTagOnce() {
        // Every tag goes in any case; one that only appears once an inner one is gone stays,
        // as does what is not a tag.
        QCOMPARE(MarkupTags::strip("[Title]a[/TITLE] [BREAK] [X] [b]b[/b]"),
                 QByteArray("a  [X] b"));
        // These two rows fix an order. A [B] uncovered by removing [I] survives, but a [B]
        // uncovered by removing [BR] is removed too, so the [BR] pass runs before the [B] pass and
        // the [I] pass runs after it.
        QCOMPARE(MarkupTags::strip("[[I]B]x"), QByteArray("[B]x"));
        QCOMPARE(MarkupTags::strip("[[BR]B]x"), QByteArray("x"));
    }
};

QTEST_MAIN(TestMarkupTags)
#include "tst_markuptags.moc"
