#pragma once

#include <QtGlobal>

class QsciScintilla;

// The bytes of the lines on the editor's screen (with a few lines either side), so marks drawn
// over the text cost what the screen shows, however long the text is. A very long line is
// cut to `cap` bytes around the first visible position.
struct VisibleLines {
    qsizetype begin = 0, end = 0;
};
VisibleLines visibleLines(QsciScintilla *editor, qsizetype cap = 256 * 1024);

// Indicator numbers of the marks drawn over the text (the editor's container range), one per
// kind, so no two kinds clear each other's.
namespace TextMarks {
constexpr int FindMatch = 20;  // the find bar's matches
constexpr int FindScope = 21;  // the selection a find bar searches in
constexpr int Link = 22;       // web and mail addresses
constexpr int Misspelled = 23; // words the spelling dictionary does not know
} // namespace TextMarks
