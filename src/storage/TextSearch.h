#pragma once

#include <QByteArray>
#include <QList>

// Finding a term in the editor's UTF-8 text. Offsets are byte offsets, as the editor counts
// them, and a match always covers whole characters. Without Match Case letters compare by
// their case folding, so "É" finds "é"; bytes that are not valid UTF-8 only match themselves.
//
// The text is searched where it lies (the editor's own buffer): nothing is copied or folded
// whole; characters are folded one at a time where a match may begin.
struct TextMatch {
    qsizetype start = -1; // byte offset of the match; -1 when there is none
    qsizetype length = 0; // its length in bytes (may differ from the term's without Match Case)
    bool found() const { return start >= 0; }
};

// The first match of `term` at or after byte offset `from` of the `size` bytes at `text`.
// An empty term finds nothing.
TextMatch FindText(const char *text, qsizetype size, const QByteArray &term, qsizetype from,
                   bool matchCase);
inline TextMatch FindText(const QByteArray &text, const QByteArray &term, qsizetype from,
                          bool matchCase) {
    return FindText(text.constData(), text.size(), term, from, matchCase);
}

// Every match from `from` on, each search starting after the previous match: one pass over
// the text however many matches there are.
QList<TextMatch> FindAllText(const char *text, qsizetype size, const QByteArray &term,
                             qsizetype from, bool matchCase);
inline QList<TextMatch> FindAllText(const QByteArray &text, const QByteArray &term, qsizetype from,
                                    bool matchCase) {
    return FindAllText(text.constData(), text.size(), term, from, matchCase);
}
