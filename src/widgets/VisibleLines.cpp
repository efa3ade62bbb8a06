/*
 * Finds the byte range of the document lines on screen plus kMargin lines either side, using
 * Scintilla messages. A range longer than cap is narrowed to about cap bytes, starting half a cap
 * before the position at the top-left point, with both ends moved onto character starts.
 */
#include "widgets/VisibleLines.h"

#include <Qsci/qsciscintilla.h>

namespace {
using Sci = QsciScintillaBase;
long send(QsciScintilla *e, unsigned int message, qsizetype w = 0, qsizetype l = 0) {
    return e->SendScintilla(message, static_cast<unsigned long>(w), long(l));
}
constexpr long kMargin = 3; // lines either side, so a small scroll shows marks at once
} // namespace

VisibleLines visibleLines(QsciScintilla *editor, qsizetype cap) {
    const long length = send(editor, Sci::SCI_GETLENGTH);
    const long firstShown = send(editor, Sci::SCI_GETFIRSTVISIBLELINE);
    const long shown = send(editor, Sci::SCI_LINESONSCREEN);
    const long first = qMax(0L, send(editor, Sci::SCI_DOCLINEFROMVISIBLE, firstShown) - kMargin);
    const long last = send(editor, Sci::SCI_DOCLINEFROMVISIBLE, firstShown + shown) + kMargin;
    VisibleLines lines;
    lines.begin = send(editor, Sci::SCI_POSITIONFROMLINE, first);
    const long lineCount = send(editor, Sci::SCI_GETLINECOUNT);
    lines.end = last + 1 < lineCount ? send(editor, Sci::SCI_POSITIONFROMLINE, last + 1) : length;
    if (lines.end - lines.begin > cap) {
        // One long line: the part around what is shown.
        const long shownAt = send(editor, Sci::SCI_POSITIONFROMPOINT, 0L, 0L);
        lines.begin = qMax<qsizetype>(lines.begin, shownAt - cap / 2);
        lines.end = qMin<qsizetype>(lines.end, lines.begin + cap);
        // Where characters start.
        lines.begin = send(editor, Sci::SCI_POSITIONBEFORE, lines.begin + 1);
        lines.end = send(editor, Sci::SCI_POSITIONAFTER, qMax<qsizetype>(lines.end - 1, 0));
    }
    // Keeps end between begin and the text length, so begin never passes end.
    lines.end = qBound<qsizetype>(lines.begin, lines.end, length);
    return lines;
}
