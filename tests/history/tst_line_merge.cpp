// Three-way merging of texts line by line, and the line diff under it.
#include "history/LineDiff.h"
#include "history/LineMerge.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// A random text of a few distinct lines, mixed line ends, sometimes no final line end.
QByteArray randomText(QRandomGenerator &random, int maxLines) {
    static const char *const words[] = {"a", "b", "c", "", "dd", "\xff\xfe", "e"};
    static const char *const ends[] = {"\n", "\r\n", "\r"};
    QByteArray text;
    // Picks 0 to maxLines lines inclusive, so an empty text is one of the outcomes.
    const int lines = random.bounded(maxLines + 1);
    for (int i = 0; i < lines; ++i) {
        // The bound of 7 must match the length of words; it holds an empty word, so empty lines
        // occur.
        text += words[random.bounded(7)];
        // Every line but the last gets an end; the last gets one two times in three, so some texts
        // end without a line end.
        if (i + 1 < lines || random.bounded(3) != 0)
            text += ends[random.bounded(3)];
    }
    return text;
}

// `text` with a few random lines replaced, removed or added.
QByteArray edited(QRandomGenerator &random, const QByteArray &text) {
    // Consecutive entries of lineStarts bound one line, its line end included, so the loop stops
    // one short of the last entry.
    const std::vector<qsizetype> starts = LineDiff::lineStarts(text);
    QList<QByteArray> lines;
    for (size_t i = 0; i + 1 < starts.size(); ++i)
        lines << text.mid(starts[i], starts[i + 1] - starts[i]);
    // Makes zero to three edits; a position equal to lines.size() lets an insert go after the last
    // line, while a removal or change there does nothing.
    for (int edits = random.bounded(4); edits > 0; --edits) {
        const int at = random.bounded(int(lines.size()) + 1);
        switch (random.bounded(3)) {
        case 0:
            // The inserted text may be empty or lack a final line end, in which case join() fuses
            // it with the line that follows.
            lines.insert(at, randomText(random, 2));
            break;
        case 1:
            if (at < lines.size())
                lines.removeAt(at);
            break;
        default:
            if (at < lines.size())
                lines[at] = "x" + lines[at];
        }
    }
    // join() without a separator concatenates, which is right because each piece still carries its
    // own line end.
    return lines.join();
}

} // namespace

class TestLineMerge : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the three texts, whether line end style is ignored, the merged text expected
    // and the expected value of Result::clean().
    void merge_data() {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QByteArray>("ours");
        QTest::addColumn<QByteArray>("theirs");
        QTest::addColumn<bool>("ignoreStyle");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("clean");

        // Shared base for the rows that edit one of three short lines.
        const QByteArray abc = "a\nb\nc\n";
        QTest::newRow("theirs only")
            << abc << abc << QByteArray("a\nB\nc\n") << false << QByteArray("a\nB\nc\n") << true;
        QTest::newRow("ours only")
            << abc << QByteArray("a\nc\n") << abc << false << QByteArray("a\nc\n") << true;
        QTest::newRow("same change on both sides, taken once")
            << abc << QByteArray("a\nX\nY\nc\n") << QByteArray("a\nX\nY\nc\n") << false
            << QByteArray("a\nX\nY\nc\n") << true;
        // Rows with CR LF check that line end bytes pass through the merge unchanged.
        QTest::newRow("entry appended on disk, typed in the middle")
            << QByteArray("one\r\ntwo\r\nthree\r\n") << QByteArray("one\r\ntyped two\r\nthree\r\n")
            << QByteArray("one\r\ntwo\r\nthree\r\nentry\r\n") << false
            << QByteArray("one\r\ntyped two\r\nthree\r\nentry\r\n") << true;
        QTest::newRow("last line edited, a line appended after it")
            << QByteArray("a\nb\n") << QByteArray("a\nbX\n") << QByteArray("a\nb\nc\n") << false
            << QByteArray("a\nbX\nc\n") << true;
        // The base's last line has no line end; theirs appends after it, and ours' typing on that
        // line must still join with the append.
        QTest::newRow("typed on a last line without line end, appended after it")
            << QByteArray("a\nb") << QByteArray("a\nbX") << QByteArray("a\nb\nentry\n") << false
            << QByteArray("a\nbX\nentry\n") << true;
        // Where both sides add at the same place, theirs comes first and ours after it; merge()
        // skips its swapped-sides check for this row by its tag.
        QTest::newRow("both appended at the end: theirs, then ours")
            << QByteArray("a\n") << QByteArray("a\nmine\n") << QByteArray("a\nentry\n") << false
            << QByteArray("a\nentry\nmine\n") << true;
        // Ours' addition "e\nmore\n" starts with theirs' "e\n", so the result holds ours' lines
        // once rather than repeating "e".
        QTest::newRow("both appended, one addition holds the other")
            << QByteArray("a\n") << QByteArray("a\ne\nmore\n") << QByteArray("a\ne\n") << false
            << QByteArray("a\ne\nmore\n") << true;
        QTest::newRow("adjacent lines changed by each side")
            << QByteArray("a\nb\nc\nd\n") << QByteArray("a\nB\nc\nd\n")
            << QByteArray("a\nb\nC\nd\n") << false << QByteArray("a\nB\nC\nd\n") << true;
        // Theirs inserts "new" just before "b" while ours changes "b"; both edits survive as
        // separate hunks.
        QTest::newRow("inserted before a line the other side changed")
            << abc << QByteArray("a\nB\nc\n") << QByteArray("a\nnew\nb\nc\n") << false
            << QByteArray("a\nnew\nB\nc\n") << true;
        // Theirs inserts after "b" while ours removes "b"; the insert stays and the removal still
        // applies.
        QTest::newRow("inserted after a line the other side removed")
            << abc << QByteArray("a\nc\n") << QByteArray("a\nb\nnew\nc\n") << false
            << QByteArray("a\nnew\nc\n") << true;
        QTest::newRow("CR line ends and bytes kept as they are")
            << QByteArray("a\rb\rc\r") << QByteArray("a\rB\rc\r") << QByteArray("a\rb\rc\rd\r\n")
            << false << QByteArray("a\rB\rc\rd\r\n") << true;
        QTest::newRow("invalid UTF-8 survives")
            << QByteArray("\xff\xfe\n ok\n") << QByteArray("\xff\xfe\n ok\xc3\n")
            << QByteArray("x\xc3\n\xff\xfe\n ok\n") << false
            << QByteArray("x\xc3\n\xff\xfe\n ok\xc3\n") << true;
        // Ours drops the final line end and theirs adds "b\n"; the missing final line end ends up
        // on the merged last line, giving "a\nb".
        QTest::newRow("final line end removed on one side, lines added on the other")
            << QByteArray("a\n") << QByteArray("a") << QByteArray("a\nb\n") << false
            << QByteArray("a\nb") << true;
        // With an empty base both additions land at one place, again theirs before ours.
        QTest::newRow("empty base, both added")
            << QByteArray() << QByteArray("x\n") << QByteArray("y\n") << false
            << QByteArray("y\nx\n") << true;
        QTest::newRow("everything removed on one side")
            << abc << QByteArray() << abc << false << QByteArray() << true;
        // An appending writer that rewrites every line in CR LF: with the style ignored only
        // the entry is a change, and unchanged lines keep our bytes.
        QTest::newRow("line ends restyled on disk, style ignored")
            << QByteArray("a\nb") << QByteArray("a\nB") << QByteArray("a\r\nb\r\nentry\r\n") << true
            << QByteArray("a\nB\nentry\r\n") << true;
        // Counting line ends, theirs replaces every line, which forms one region overlapping ours'
        // change, so by default ours is kept there and the appended entry is lost.
        QTest::newRow("line ends restyled on disk, style counted")
            << QByteArray("a\nb\n") << QByteArray("a\nB\n") << QByteArray("a\r\nb\r\nentry\r\n")
            << false << QByteArray("a\nB\n") << false;
        // Rows from here on overlap; with default options the merged text keeps ours' version of
        // each overlap.
        QTest::newRow("same line changed differently")
            << abc << QByteArray("a\nX\nc\n") << QByteArray("a\nY\nc\n") << false
            << QByteArray("a\nX\nc\n") << false;
        QTest::newRow("line removed on one side, changed on the other")
            << abc << QByteArray("a\nc\n") << QByteArray("a\nY\nc\n") << false
            << QByteArray("a\nc\n") << false;
        QTest::newRow("changed on one side, the change overlapping two of the other's")
            << QByteArray("1\n2\n3\n4\n5\n") << QByteArray("1\nX\n3\nY\n5\n")
            << QByteArray("1\nZ\n5\n") << false << QByteArray("1\nX\n3\nY\n5\n") << false;
        // Both sides change the same last line without a line end, which is an overlap like any
        // other line.
        QTest::newRow("both typed on a last line without line end")
            << QByteArray("a\nb") << QByteArray("a\nbX") << QByteArray("a\nbY") << false
            << QByteArray("a\nbX") << false;
    }

    void merge() {
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, ours);
        QFETCH(QByteArray, theirs);
        QFETCH(bool, ignoreStyle);
        QFETCH(QByteArray, expected);
        QFETCH(bool, clean);
        // Only ignoreLineEndStyle is set; everything else keeps the defaults the rows'
        // expectations assume.
        LineMerge::Options options;
        options.ignoreLineEndStyle = ignoreStyle;
        const LineMerge::Result result = LineMerge::merge(base, ours, theirs, options);
        QCOMPARE(result.text, expected);
        QCOMPARE(result.clean(), clean);
        // A clean merge is the same whichever side is called ours, save for the order of
        // lines both sides added at one place.
        if (clean && !QByteArray(QTest::currentDataTag()).startsWith("both appended at"))
            QCOMPARE(LineMerge::merge(base, theirs, ours, options).clean(), true);
    }

    // An overlap is reported with where it lies in each text, and the result holds what
    // the options ask for there.
    void overlapReportAndText_data() {
        // The overlap choice is stored as an int and turned back into Overlap in the test.
        QTest::addColumn<int>("overlap");
        QTest::addColumn<QByteArray>("expected");
        using O = LineMerge::Options::Overlap;
        QTest::newRow("ours") << int(O::KeepOurs) << QByteArray("a\r\nX\r\nc\r\nd\r\n");
        QTest::newRow("theirs") << int(O::KeepTheirs) << QByteArray("a\r\nY1\r\nY2\r\nc\r\nd\r\n");
        // Marker lines carry the labels set in options and use the texts' CR LF line ends.
        QTest::newRow("markers") << int(O::Markers)
                                 << QByteArray("a\r\n<<<<<<< mine\r\nX\r\n=======\r\nY1\r\nY2\r\n"
                                               ">>>>>>> disk\r\nc\r\nd\r\n");
    }
    void overlapReportAndText() {
        QFETCH(int, overlap);
        QFETCH(QByteArray, expected);
        LineMerge::Options options;
        options.overlap = LineMerge::Options::Overlap(overlap);
        options.oursLabel = "mine";
        options.theirsLabel = "disk";
        // Base line "b" becomes "X" in ours and "Y1", "Y2" in theirs; theirs also appends "d"
        // after "c", away from the overlap, so "d" appears in every expected text.
        const LineMerge::Result result = LineMerge::merge("a\r\nb\r\nc\r\n", "a\r\nX\r\nc\r\n",
                                                          "a\r\nY1\r\nY2\r\nc\r\nd\r\n", options);
        QCOMPARE(result.text, expected);
        QCOMPARE(result.overlaps.size(), 1);
        const LineMerge::Overlap &o = result.overlaps.first();
        QCOMPARE(o.base.offset, 3);
        QCOMPARE(o.base.size, 3);
        QCOMPARE(o.base.line, 1);
        QCOMPARE(o.base.lines, 1);
        QCOMPARE(o.ours.offset, 3);
        QCOMPARE(o.ours.size, 3);
        QCOMPARE(o.theirs.offset, 3);
        QCOMPARE(o.theirs.size, 8);
        QCOMPARE(o.theirs.lines, 2);
    }

    // Over many random edits: a side that changed nothing gives the other side's text, both
    // sides alike give that text, and the diff's replacements rebuild the target exactly.
    void randomEdits() {
        // A fixed seed makes every round repeat from run to run, so a failure can be reproduced.
        QRandomGenerator random(20240611);
        for (int round = 0; round < 3000; ++round) {
            const QByteArray base = randomText(random, 8);
            const QByteArray changed = edited(random, base);
            // On a mismatch the inputs are printed before the comparison fails, to show which
            // round broke.
            const auto check = [&](const QByteArray &ours, const QByteArray &theirs,
                                   const QByteArray &expected) {
                const LineMerge::Result r = LineMerge::merge(base, ours, theirs);
                if (r.text != expected || !r.clean())
                    qDebug() << base << ours << theirs << r.text;
                QCOMPARE(r.text, expected);
                QVERIFY(r.clean());
            };
            // Only theirs changed, only ours changed, and both made the same change; each must
            // give the changed text and be clean.
            check(base, changed, changed);
            check(changed, base, changed);
            check(changed, changed, changed);
            // This text is built apart from base, so the diff runs between two unrelated texts,
            // and applying its replacements to base must give it back byte for byte.
            const QByteArray other = edited(random, randomText(random, 8));
            QCOMPARE(LineDiff::applied(base, LineDiff::replacements(base, other)), other);

            // Where nothing overlaps, the choice for overlaps changes nothing; where something
            // does, it is the only thing that differs.
            const QByteArray theirs = edited(random, base);
            LineMerge::Options keepTheirs;
            keepTheirs.overlap = LineMerge::Options::Overlap::KeepTheirs;
            // The same merge with the default overlap choice and with KeepTheirs: the overlap
            // count must match, and when there are none the texts must too.
            const LineMerge::Result mine = LineMerge::merge(base, changed, theirs);
            const LineMerge::Result others = LineMerge::merge(base, changed, theirs, keepTheirs);
            QCOMPARE(mine.overlaps.size(), others.overlaps.size());
            if (mine.clean())
                QCOMPARE(others.text, mine.text);
        }
    }

    // Independent edits of a text of distinct lines: each line kept, replaced or removed by
    // at most one side, lines inserted between them by either (both only where no line
    // around is touched). The merge is clean and holds every edit of both sides.
    void independentEditsMerge() {
        QRandomGenerator random(7);
        for (int round = 0; round < 2000; ++round) {
            // Up to 11 base lines "L0\n", "L1\n" and so on, all distinct, so the diff can match
            // them unambiguously.
            const int n = random.bounded(12);
            QByteArray base, ours, theirs, expected;
            QList<int> owner(n), action(n); // owner: 0 nobody, 1 ours, 2 theirs
            for (int i = 0; i < n; ++i) {
                owner[i] = random.bounded(3);
                action[i] = random.bounded(2); // 0 replace, 1 remove
            }
            // Builds an inserted or replacing line such as line('o', 2, 1) = "o2.1\r\n"; an odd k
            // gives CR LF and an even k gives LF, mixing styles.
            const auto line = [](char side, int i, int k) {
                return QByteArray(1, side) + QByteArray::number(i) + "." + QByteArray::number(k) +
                       (k % 2 ? "\r\n" : "\n");
            };
            // g walks the gaps: gap g lies before base line g, and gap n lies after the last; each
            // gap takes its insertions first, then base line g.
            for (int g = 0; g <= n; ++g) {
                // Owners of the lines on either side of the gap, with 0 past either end of the
                // text.
                const int before = g > 0 ? owner[g - 1] : 0, after = g < n ? owner[g] : 0;
                // Inserting inside a run of the other side's changes would overlap them.
                const bool oursMay = !(before == 2 && after == 2);
                const bool theirsMay = !(before == 1 && after == 1);
                // Only in a gap with both neighbours untouched may both sides insert, since
                // elsewhere the two inserts would fall into one region and overlap.
                const bool quiet = before == 0 && after == 0;
                int who = random.bounded(4); // 0 none, 1 ours, 2 theirs, 3 both
                // A choice of both in a gap that is not quiet becomes no insertion at all.
                if (who == 3 && !quiet)
                    who = 0;
                // Theirs is appended to expected before ours, the same order the merge gives where
                // both sides add at one place.
                if (who & 2 && theirsMay) {
                    const QByteArray ins = line('t', g, random.bounded(4));
                    theirs += ins;
                    expected += ins;
                }
                if (who & 1 && oursMay) {
                    const QByteArray ins = line('o', g, random.bounded(4));
                    ours += ins;
                    expected += ins;
                }
                // The gap after the last line has no base line to follow it.
                if (g == n)
                    break;
                const QByteArray original = "L" + QByteArray::number(g) + "\n";
                base += original;
                // Replacing lines use k = 0, so they end in LF; for an unowned line this value is
                // never used.
                const QByteArray replaced = line(owner[g] == 1 ? 'O' : 'T', g, 0);
                // The line as the owner leaves it: unchanged when nobody owns it, replaced, or
                // empty when removed.
                const QByteArray result = owner[g] == 0    ? original
                                          : action[g] == 0 ? replaced
                                                           : QByteArray();
                // Only the owning side sees the edit; the other keeps the base line.
                ours += owner[g] == 1 ? result : original;
                theirs += owner[g] == 2 ? result : original;
                expected += result;
            }
            const LineMerge::Result r = LineMerge::merge(base, ours, theirs);
            if (!r.clean() || r.text != expected)
                qDebug() << base << ours << theirs;
            QVERIFY(r.clean());
            QCOMPARE(r.text, expected);
        }
    }

    // A diff that runs out of its budget still describes the change, just in coarser hunks;
    // so does one over texts with nothing in common.
    void diffWithinBudget() {
        // Sequences with periods 97 and 89 share many scattered short matches, enough work to run
        // out of a small budget.
        std::vector<int> a, b;
        for (int i = 0; i < 20000; ++i) {
            a.push_back(i % 97);
            b.push_back(i % 89);
        }
        // Each budget, zero and negative included, must still yield hunks that rebuild b exactly.
        for (qint64 budget : {qint64(0), qint64(1000), qint64(-1)}) {
            const QList<LineDiff::Hunk> hunks = LineDiff::diff(a, b, budget);
            // Rebuild b from a and the hunks.
            std::vector<int> rebuilt;
            // at is where the previous hunk ended in a; checking aStart >= at requires hunks in
            // order and not overlapping.
            qsizetype at = 0;
            for (const LineDiff::Hunk &h : hunks) {
                QVERIFY(h.aStart >= at);
                // Copies the unchanged run of a before the hunk, then the hunk's span of b in its
                // place.
                rebuilt.insert(rebuilt.end(), a.begin() + at, a.begin() + h.aStart);
                rebuilt.insert(rebuilt.end(), b.begin() + h.bStart, b.begin() + h.bEnd);
                at = h.aEnd;
            }
            rebuilt.insert(rebuilt.end(), a.begin() + at, a.end());
            QVERIFY(rebuilt == b);
        }
        // With no element in common the whole of a is one replacement by the whole of b.
        const std::vector<int> none(5000, 1), other(5000, 2);
        QCOMPARE(LineDiff::diff(none, other), (QList<LineDiff::Hunk>{{0, 5000, 0, 5000}}));
        // A small change in a big text is found exactly.
        std::vector<int> big(200000);
        for (size_t i = 0; i < big.size(); ++i)
            big[i] = int(i);
        std::vector<int> changed = big;
        changed[1000] = -1;
        changed.push_back(-2);
        QCOMPARE(
            LineDiff::diff(big, changed),
            (QList<LineDiff::Hunk>{{1000, 1001, 1000, 1001}, {200000, 200000, 200000, 200001}}));
    }

    // Replacements cover whole lines in bytes: "b\r\n" sits at offset 3 and is 3 bytes; the last
    // line "d" has no line end, so it is replaced whole by "d\r\ne" at offset 9 rather than
    // inserted after.
    void replacementsCoverWholeLines() {
        const QList<LineDiff::Replacement> r =
            LineDiff::replacements("a\r\nb\r\nc\r\nd", "a\r\nB\r\nc\r\nd\r\ne");
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].offset, 3);
        QCOMPARE(r[0].size, 3);
        QCOMPARE(r[0].text, QByteArray("B\r\n"));
        QCOMPARE(r[1].offset, 9);
        QCOMPARE(r[1].size, 1);
        QCOMPARE(r[1].text, QByteArray("d\r\ne"));
    }
};

QTEST_GUILESS_MAIN(TestLineMerge)
#include "tst_line_merge.moc"
