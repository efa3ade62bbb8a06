#pragma once

#include <QByteArray>

// Finding a term in the editor's UTF-8 text. Offsets are byte offsets, as the editor counts
// them, and a match always covers whole characters. Without Match Case letters compare by
// their case folding, so "É" finds "é"; bytes that are not valid UTF-8 only match themselves.
struct TextMatch {
    qsizetype start = -1; // byte offset of the match; -1 when there is none
    qsizetype length = 0; // its length in bytes (may differ from the term's without Match Case)
    bool found() const { return start >= 0; }
};

#include <QList>

// The first match of `term` at or after byte offset `from`. An empty term finds nothing.
TextMatch FindText(const QByteArray &text, const QByteArray &term, qsizetype from, bool matchCase);

// Every match from `from` on, each search starting after the previous match: one pass over
// the text however many matches there are.
QList<TextMatch> FindAllText(const QByteArray &text, const QByteArray &term, qsizetype from,
                             bool matchCase);
