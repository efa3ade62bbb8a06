#pragma once

#include <QColor>

class QMenu;
class QsciScintilla;
class QWidget;

// How an editor window sets up its text editor: UTF-8, Courier New 13 px without
// antialiasing, right edge at column 120, a gutter with line numbers, bookmarks, change
// marks and folding, bold matching brackets, CR LF for new lines, blanks hidden, colours that
// follow the desktop's palette.
namespace EditorSetup {

// A colour as the settings store it (00BBGGRR) as a QColor.
QColor fromTColor(quint32 color);

// The modified-line and saved-line colours of the change marks.
QColor modifiedLineColor();
QColor savedLineColor();

void configure(QsciScintilla *editor);

// The editor's colours. Its text and paper are the user's where set here (invalid colours:
// none chosen), else the desktop palette's; the gutter, caret, caret line, selection, edge
// line, blank marks and brackets follow from them, readable on dark paper as on light.
// configure() makes the editor recolour itself whenever the palette changes.
void setUserColours(QsciScintilla *editor, const QColor &text, const QColor &paper);
void applyColours(QsciScintilla *editor);
void followPalette(QsciScintilla *editor);
bool isDark(const QColor &paper);
// The parts of the look a highlighter change or the user's settings reset: bold brackets,
// the gutter width for the line count.
void refreshLook(QsciScintilla *editor);

// Bookmarks 0-9: Shift+Ctrl+digit sets (or, on its own line, removes) one at the caret's
// line, Ctrl+digit goes to it. Alt+Shift+digit folds to that level (0 unfolds all).
void installKeys(QsciScintilla *editor);
// The editor keeps a key it has a command of its own for (Ctrl+Delete deletes a word, Ctrl+L
// cuts a line); the window's commands with keys take those keys from it.
void giveKeysToWindow(QsciScintilla *editor, QWidget *window);
void toggleBookmark(QsciScintilla *editor, int number);
void gotoBookmark(QsciScintilla *editor, int number);
void foldToLevel(QsciScintilla *editor, int level);

} // namespace EditorSetup
