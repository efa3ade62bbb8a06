// The find bar's matching: case (by the program's case rule), whole words, regular expressions
// over characters, a scope, over accented and CJK text and bytes that are not UTF-8; and what
// a replace puts in, byte for byte.
#include "storage/TextFinder.h"

#include <QtTest>

namespace {

// Each flag letter switches on one option wherever it appears in the string, and any other letter
// is ignored; an empty string leaves all three options false.
FindOptions opts(const QByteArray &flags) {
    FindOptions o;
    o.matchCase = flags.contains('c');
    o.wholeWord = flags.contains('w');
    o.regex = flags.contains('r');
    return o;
}

// The text with each match in brackets.
QByteArray marked(const QByteArray &text, const QList<TextMatch> &matches) {
    QByteArray out;
    // Assumes the matches are sorted by start and do not overlap, since each step copies the gap
    // from the end of the previous match. For example, "one two" with a match {4, 3} gives "one "
    // + "[two]", then the empty rest.
    qsizetype at = 0;
    for (const TextMatch &m : matches) {
        out += text.mid(at, m.start - at) + '[' + text.mid(m.start, m.length) + ']';
        at = m.start + m.length;
    }
    return out + text.mid(at);
}

// A negative begin becomes 0 and a negative end becomes the text's size. For example, begin 4 and
// end 15 on "one two one two one" give the scope [4, 15).
TextFinder::Scope scopeOf(const QByteArray &text, int begin, int end) {
    return {begin < 0 ? 0 : begin, end < 0 ? text.size() : end};
}

} // namespace

class TestTextFinder : public QObject {
    Q_OBJECT

private slots:
    // Each row holds a text, a term, flags, a scope and the text with the expected matches
    // bracketed. Offsets and the scope are in bytes, not characters.
    void matches_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("term");
        QTest::addColumn<QByteArray>("flags"); // c match case, w whole word, r expression
        QTest::addColumn<int>("begin");        // the scope; -1 the whole text
        QTest::addColumn<int>("end");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("any case, accented")
            << QByteArray("Élan élan ÉLAN") << QByteArray("élan") << QByteArray() << -1 << -1
            << QByteArray("[Élan] [élan] [ÉLAN]");
        QTest::newRow("match case")
            << QByteArray("Élan élan ÉLAN") << QByteArray("élan") << QByteArray("c") << -1 << -1
            << QByteArray("Élan [élan] ÉLAN");
        // The Kelvin sign is three bytes, so that match is 8 bytes long while the term "KELVIN" is
        // 6. A match's length therefore comes from the text, not from the term.
        QTest::newRow("kelvin sign folds to k") << QByteArray("Kelvin \xE2\x84\xAA"
                                                              "elvin kelvin")
                                                << QByteArray("KELVIN") << QByteArray() << -1 << -1
                                                << QByteArray("[Kelvin] [\xE2\x84\xAA"
                                                              "elvin] [kelvin]");
        // The underscore counts as a word character, so "cat_x" is rejected. The period and the
        // hyphen count as boundaries.
        QTest::newRow("whole word")
            << QByteArray("cat concat cat_x cat. -cat") << QByteArray("cat") << QByteArray("w")
            << -1 << -1 << QByteArray("[cat] concat cat_x [cat]. -[cat]");
        QTest::newRow("whole word, accented letters are letters")
            << QByteArray("café cafés écafé CAFÉ") << QByteArray("café") << QByteArray("w") << -1
            << -1 << QByteArray("[café] cafés écafé [CAFÉ]");
        // "a-x" still matches even though a letter comes right before the hyphen. This shows that
        // a term edge that is not a word character needs no word boundary there.
        QTest::newRow("whole word, term starting with a mark")
            << QByteArray("a-x -x") << QByteArray("-x") << QByteArray("w") << -1 << -1
            << QByteArray("a[-x] [-x]");
        QTest::newRow("CJK") << QByteArray("東京都と京都") << QByteArray("京都") << QByteArray()
                             << -1 << -1 << QByteArray("東[京都]と[京都]");
        // No match is accepted, because the ideographs next to each "京都" count as word characters.
        QTest::newRow("CJK whole word: ideographs are letters")
            << QByteArray("東京都と京都") << QByteArray("京都") << QByteArray("w") << -1 << -1
            << QByteArray("東京都と京都");
        QTest::newRow("expression")
            << QByteArray("a1 b22 c333") << QByteArray("\\d+") << QByteArray("r") << -1 << -1
            << QByteArray("a[1] b[22] c[333]");
        // The dot takes one whole three-byte ideograph or the space, never a single byte of one.
        QTest::newRow("expression, dot is a character")
            << QByteArray("東京 京都") << QByteArray("京.") << QByteArray("r") << -1 << -1
            << QByteArray("東[京 ][京都]");
        QTest::newRow("expression, any case by the same rule")
            << QByteArray("Straße STRASSE straße") << QByteArray("stra(ß|ss)e") << QByteArray("r")
            << -1 << -1 << QByteArray("[Straße] [STRASSE] [straße]");
        QTest::newRow("expression with case")
            << QByteArray("Élan élan") << QByteArray("[ÉE]lan") << QByteArray("rc") << -1 << -1
            << QByteArray("[Élan] élan");
        // $ holds just before CR LF, so each whole line of word characters matches. "e f" fails
        // because of its space.
        QTest::newRow("expression, lines end at CR LF")
            << QByteArray("ab\r\ncd\r\ne f\r\n") << QByteArray("^\\w+$") << QByteArray("r") << -1
            << -1 << QByteArray("[ab]\r\n[cd]\r\ne f\r\n");
        // The regex finds "cat" inside "scat", but the whole-word rule rejects it because "s"
        // comes before it.
        QTest::newRow("expression whole word")
            << QByteArray("cat scat") << QByteArray("c\\w+") << QByteArray("rw") << -1 << -1
            << QByteArray("[cat] scat");
        // "b*" matches empty everywhere, and every one of those matches is dropped. This also
        // keeps the next() and previous() loops in matches() from repeating at one offset.
        QTest::newRow("empty matches are passed over")
            << QByteArray("aaa") << QByteArray("b*") << QByteArray("r") << -1 << -1
            << QByteArray("aaa");
        // Bytes that are not UTF-8 match only the same byte, so \xfe does not match \xff. The
        // ASCII letters around them are still matched in any case.
        QTest::newRow("stray bytes match themselves") << QByteArray("a\xff"
                                                                    "b A\xff"
                                                                    "B a\xfe"
                                                                    "b")
                                                      << QByteArray("a\xff"
                                                                    "b")
                                                      << QByteArray() << -1 << -1
                                                      << QByteArray("[a\xff"
                                                                    "b] [A\xff"
                                                                    "B] a\xfe"
                                                                    "b");
        // A lone byte such as \xff or a lead byte with no continuation (\xc3 here) counts as one
        // character for the dot.
        QTest::newRow("expression: a stray byte is one character")
            << QByteArray("a\xff"
                          "b a\xc3"
                          "b")
            << QByteArray("a.b") << QByteArray("r") << -1 << -1
            << QByteArray("[a\xff"
                          "b] [a\xc3"
                          "b]");
        // Only the "one" at 8 lies inside [4, 15). The one at 16 lies outside.
        QTest::newRow("in a selection")
            << QByteArray("one two one two one") << QByteArray("one") << QByteArray() << 4 << 15
            << QByteArray("one two [one] two one");
        // The "one" at 8 ends at 11, past the scope end of 10, so it is not found.
        QTest::newRow("a match lies wholly in the selection")
            << QByteArray("one two one") << QByteArray("one") << QByteArray() << 0 << 10
            << QByteArray("[one] two one");
        // ^ holds at the scope's start, byte 4.
        QTest::newRow("expression in a selection: ^ at its start")
            << QByteArray("xab ab") << QByteArray("^ab") << QByteArray("r") << 4 << 6
            << QByteArray("xab [ab]");
    }

    void matches() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, term);
        QFETCH(QByteArray, flags);
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(QByteArray, expected);
        // canSearch() is checked first, since every row here must be a valid search.
        const TextFinder finder(term, opts(flags));
        QVERIFY(finder.canSearch());
        const auto scope = scopeOf(text, begin, end);
        const QList<TextMatch> all = finder.all(text, scope);
        QCOMPARE(marked(text, all), expected);
        // Stepping with next() and back with previous() meets the same matches; the lines on
        // screen see them too.
        QList<TextMatch> stepped;
        // Each search resumes at the end of the last match, so overlapping matches are never met.
        // The loop stops when found() is false.
        for (TextMatch m = finder.next(text, scope, 0); m.found();
             m = finder.next(text, scope, m.start + m.length))
            stepped.append(m);
        QCOMPARE(marked(text, stepped), expected);
        QList<TextMatch> back;
        // Stepping back starts at the scope end, then at each match's start. Prepending restores
        // ascending order for marked().
        for (TextMatch m = finder.previous(text, scope, scope.end); m.found();
             m = finder.previous(text, scope, m.start))
            back.prepend(m);
        QCOMPARE(marked(text, back), expected);
        QCOMPARE(marked(text, finder.allInStretch(text, scope, -1)), expected);
    }

    // Flags here combine only 'c', 'w' and 'r'. The scope is always the whole text.
    void replaces_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("term");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("plain, any case") << QByteArray("Élan élan ÉLAN") << QByteArray("élan")
                                         << QByteArray() << QByteArray("x") << QByteArray("x x x");
        // Without 'r' the replacement is literal, so "\1" and "\n" stay as backslash text.
        QTest::newRow("plain: backslashes are text")
            << QByteArray("a") << QByteArray("a") << QByteArray() << QByteArray("\\1\\n")
            << QByteArray("\\1\\n");
        QTest::newRow("groups") << QByteArray("me@host, you@there") << QByteArray("(\\w+)@(\\w+)")
                                << QByteArray("r") << QByteArray("\\2 at \\1")
                                << QByteArray("host at me, there at you");
        // \1 copies the matched text, so it keeps the text's "H" and not the term's "h".
        QTest::newRow("groups keep the text's case")
            << QByteArray("HELLO Hello") << QByteArray("(h)ello") << QByteArray("r")
            << QByteArray("\\1i") << QByteArray("Hi Hi");
        QTest::newRow("groups keep stray bytes")
            << QByteArray("k=\xff\xfe; \xc3") << QByteArray("k=(.+);") << QByteArray("r")
            << QByteArray("[\\1]\\t\\\\") << QByteArray("[\xff\xfe]\t\\ \xc3");
        // Stray bytes between the matches are copied byte for byte. Only the matched "a"s become
        // the two-byte "é".
        QTest::newRow("stray bytes around matches stay")
            << QByteArray("\xff"
                          "a\xfe"
                          "a\xc3")
            << QByteArray("a") << QByteArray() << QByteArray("é")
            << QByteArray("\xff"
                          "é\xfe"
                          "é\xc3");
        // The ideographs count as \w, and \n in the replacement becomes a line feed byte.
        QTest::newRow("CJK with a line feed")
            << QByteArray("京都,東京") << QByteArray("(\\w+),") << QByteArray("r")
            << QByteArray("\\1\\n") << QByteArray("京都\n東京");
    }

    void replaces() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, term);
        QFETCH(QByteArray, flags);
        QFETCH(QByteArray, replacement);
        QFETCH(QByteArray, expected);
        const TextFinder finder(term, opts(flags));
        // Output is built like marked(), but each match is swapped for replacementFor's result and
        // the gaps are copied unchanged.
        const TextFinder::Scope scope{0, text.size()};
        QByteArray out;
        qsizetype at = 0;
        for (const TextMatch &m : finder.all(text, scope)) {
            out += text.mid(at, m.start - at) + finder.replacementFor(text, scope, m, replacement);
            at = m.start + m.length;
        }
        QCOMPARE(out + text.mid(at), expected);
    }

    void badExpressionSaysWhy() {
        // The unbalanced parenthesis makes the expression invalid. canSearch() turns false,
        // errorText() is set, and next() finds nothing even in text that holds the same bytes.
        const TextFinder finder("a(b", opts("r"));
        QVERIFY(!finder.canSearch());
        QVERIFY(!finder.errorText().isEmpty());
        QVERIFY(!finder.next(QByteArray("a(b"), {0, 3}, 0).found());
        // An empty term cannot be searched either.
        QVERIFY(!TextFinder("", {}).canSearch());
    }

    // Stepping through a text with a limit on where a match may start (the count's slices)
    // meets every match once, also where a match runs over a slice's end.
    void slicesMeetEveryMatch_data() {
        QTest::addColumn<QByteArray>("flags");
        QTest::newRow("plain") << QByteArray();
        QTest::newRow("expression") << QByteArray("r");
    }
    void slicesMeetEveryMatch() {
        QFETCH(QByteArray, flags);
        QByteArray text;
        // Each of the 300 pieces holds one match. Pieces where i is a multiple of 7 hold the
        // upper-case form followed by a stray byte, and all other pieces hold the lower-case form.
        for (int i = 0; i < 300; ++i)
            text += i % 7 ? "xx élan " : "ÉLAN\xff ";
        // The dot in "él.n" takes the whole character between the "l" and the "n".
        const TextFinder finder(flags.contains('r') ? "él.n" : "élan", opts(flags));
        const TextFinder::Scope scope{0, text.size()};
        const qsizetype expected = finder.all(text, scope).size();
        QCOMPARE(expected, 300);
        for (qsizetype slice : {1, 5, 64}) {
            qsizetype count = 0, from = 0;
            for (qsizetype limit = slice; from < text.size(); limit += slice) {
                // The last slice is cut at the text's size so that the loop ends.
                limit = qMin(limit, text.size());
                // With a limit, next() returns only matches that start before it. A match may
                // still run past the limit, and "from" then moves to the match's end.
                for (TextMatch m = finder.next(text, scope, from, limit); m.found();
                     m = finder.next(text, scope, from, limit)) {
                    ++count;
                    from = m.start + m.length;
                }
                // The next slice starts after both the last match and this slice's limit. This way
                // a match that ran over the limit is not met again, and the outer loop always
                // moves forward.
                from = qMax(from, limit);
            }
            QCOMPARE(count, expected);
        }
    }
};

// Runs the test object under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestTextFinder)
#include "tst_textfinder.moc"
