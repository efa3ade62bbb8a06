// Finding text in place gives exactly the matches of folding the whole text first and
// mapping each match back, over letters whose folded form is longer or shorter than they are
// (the Kelvin sign, the long s, capital sharp s), CJK, and bytes that are not UTF-8.
#include "storage/TextSearch.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The plain way: fold a copy of the whole text, search it, and walk back to the original
// offsets. Slow, but plainly right, which is what it is here for.
struct Unit {
    qsizetype start, end;
    QByteArray folded;
};

QList<Unit> units(const QByteArray &text, qsizetype from) {
    QList<Unit> out;
    for (qsizetype i = from; i < text.size();) {
        const qsizetype start = i;
        const auto b0 = quint8(text[i]);
        int length = b0 < 0x80                  ? 1
                     : b0 >= 0xC2 && b0 < 0xE0  ? 2
                     : b0 >= 0xE0 && b0 < 0xF0  ? 3
                     : b0 >= 0xF0 && b0 <= 0xF4 ? 4
                                                : 0;
        QString decoded;
        if (length > 0 && i + length <= text.size()) {
            // QString's decoder takes the same sequences as valid: no overlongs, surrogates
            // or code points past U+10FFFF.
            const QByteArray piece = text.mid(i, length);
            decoded = QString::fromUtf8(piece);
            if (decoded.contains(QChar::ReplacementCharacter) || decoded.toUtf8() != piece)
                decoded.clear();
        }
        if (decoded.isEmpty()) {
            out.append({start, start + 1, text.mid(i, 1)});
            ++i;
            continue;
        }
        const char32_t c = decoded.toUcs4().first();
        const char32_t f = QChar::toCaseFolded(c);
        out.append({start, start + length, QString::fromUcs4(&f, 1).toUtf8()});
        i += length;
    }
    return out;
}

QList<TextMatch> referenceFindAll(const QByteArray &text, const QByteArray &term, qsizetype from,
                                  bool matchCase) {
    QList<TextMatch> matches;
    if (term.isEmpty() || from < 0 || from >= text.size())
        return matches;
    const auto continuation = [](const QByteArray &s, qsizetype at) {
        return at < s.size() && (quint8(s[at]) & 0xC0) == 0x80;
    };
    if (matchCase) {
        for (qsizetype at = text.indexOf(term, from); at >= 0;) {
            if (!continuation(text, at) && !continuation(text, at + term.size())) {
                matches.append({at, term.size()});
                at = text.indexOf(term, at + term.size());
            } else {
                at = text.indexOf(term, at + 1);
            }
        }
        return matches;
    }
    const QList<Unit> hay = units(text, from);
    QByteArray folded;
    // Folded offset -> original offset; inside a folded character, the next one's.
    QList<qsizetype> originalAt;
    for (const Unit &u : hay) {
        for (int k = 0; k < u.folded.size(); ++k)
            originalAt.append(k == 0 ? u.start : u.end);
        folded += u.folded;
    }
    originalAt.append(text.size());
    QByteArray needle;
    for (const Unit &u : units(term, 0))
        needle += u.folded;
    for (qsizetype at = folded.indexOf(needle); at >= 0;) {
        const qsizetype end = at + needle.size();
        if (continuation(folded, at) || continuation(folded, end)) {
            at = folded.indexOf(needle, at + 1);
            continue;
        }
        matches.append({originalAt[at], originalAt[end] - originalAt[at]});
        at = folded.indexOf(needle, end);
    }
    return matches;
}

const QByteArray kPieces[] = {"a",
                              "A",
                              "k",
                              "K",
                              "\xe2\x84\xaa" /* Kelvin */,
                              "s",
                              "S",
                              "\xc5\xbf" /* long s */,
                              "\xc3\xa9",
                              "\xc3\x89",
                              "\xc3\x9f" /* sharp s */,
                              "\xe1\xba\x9e" /* capital sharp s */,
                              "\xe6\x97\xa5" /* CJK */,
                              "\xf0\x9d\x90\x80" /* 4 bytes */,
                              "\xff",
                              "\xc3" /* stray lead */,
                              "\xa9" /* stray continuation */,
                              "\xce\xa3" /* Sigma */,
                              "\xcf\x82" /* final sigma */,
                              " ",
                              "\r\n",
                              "\xe2\x84\xa6" /* Ohm */,
                              "\xcf\x89" /* omega */};

QByteArray randomText(QRandomGenerator &random, int pieces) {
    QByteArray text;
    for (int n = 0; n < pieces; ++n)
        text += kPieces[random.bounded(int(std::size(kPieces)))];
    return text;
}

} // namespace

class TestTextSearch : public QObject {
    Q_OBJECT
private slots:
    void sameMatchesAsFoldingFirst() {
        QRandomGenerator random(20240611);
        for (int round = 0; round < 3000; ++round) {
            const QByteArray text = randomText(random, random.bounded(1, 40));
            // Terms cut from the text itself (so they are found) and made up.
            QByteArray term;
            if (random.bounded(2) == 0) {
                const int start = random.bounded(int(text.size()));
                term = text.mid(start, random.bounded(1, 8));
            } else {
                term = randomText(random, random.bounded(1, 4));
            }
            const bool matchCase = random.bounded(2) == 0;
            const qsizetype from = random.bounded(int(text.size()));
            const QList<TextMatch> expected = referenceFindAll(text, term, from, matchCase);
            const QList<TextMatch> found = FindAllText(text, term, from, matchCase);
            const auto show = [&] {
                return QByteArray("text ") + text.toHex(' ') + " term " + term.toHex(' ') +
                       " from " + QByteArray::number(from) + (matchCase ? " case" : " any");
            };
            QVERIFY2(found.size() == expected.size(), show().constData());
            for (qsizetype m = 0; m < found.size(); ++m) {
                QVERIFY2(found[m].start == expected[m].start, show().constData());
                QVERIFY2(found[m].length == expected[m].length, show().constData());
            }
            const TextMatch first = FindText(text, term, from, matchCase);
            QCOMPARE(first.start, expected.isEmpty() ? -1 : expected.first().start);
        }
    }

    void farIntoALongText() {
        // Letters whose folded form is shorter or longer come first, so an offset taken from
        // a folded copy would land in the wrong place.
        QByteArray text;
        for (int n = 0; n < 20000; ++n)
            text += "\xe2\x84\xaa\xe1\xba\x9e\xe6\x97\xa5 ";
        const qsizetype where = text.size();
        text += "Stra\xc3\x9f"
                "e \xe2\x84\xaa";
        const TextMatch match = FindText(text,
                                         "STRA\xe1\xba\x9e"
                                         "E k",
                                         0, false);
        QCOMPARE(match.start, where);
        QCOMPARE(match.length, text.size() - where);
        QCOMPARE(FindAllText(text, "k", 0, false).size(), 20001);
    }
};

QTEST_GUILESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
