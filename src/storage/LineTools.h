#pragma once

#include <QByteArray>
#include <QByteArrayList>

// The editor's line tools on a selected text. The text is split into lines at CR LF, CR or
// LF (a final line break makes no extra empty line), the lines are processed and joined back
// with CR LF after every line, the last one included. Bytes are kept as they are: invalid
// UTF-8 survives every tool.
namespace LineTools {

QByteArrayList splitLines(const QByteArray &text);
QByteArray joinLines(const QByteArrayList &lines);

enum class TrimSide { Both, Left, Right };
// Each line loses its bytes 0 to 32 at the given ends.
QByteArray trim(const QByteArray &text, TrimSide side);
// Drops the lines that are empty once trimmed; the others stay untrimmed.
QByteArray removeBlankLines(const QByteArray &text);
// Sorted by the user's locale, ignoring letter case (lines that are not valid UTF-8 compare
// by what can be read of them); `reverse` takes the sorted lines from last to first.
QByteArray sort(const QByteArray &text, bool reverse);
// Breaks every line longer than `width` characters after a blank, tab or hyphen at character
// position `width` or later, never inside a quoted stretch; the pieces are joined with CR LF
// and a piece keeps its break character. A width of 0 or less changes nothing.
QByteArray wrapToGutter(const QByteArray &text, int width);
// One line, as wrapToGutter breaks it (no CR LF after the last piece).
QByteArray wrapLine(const QByteArray &line, int width);

} // namespace LineTools
