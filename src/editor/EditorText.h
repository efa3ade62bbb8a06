#pragma once

#include <QByteArray>

class QsciScintilla;

// Text moves between files and the editor as raw bytes: no conversion of any kind, so bytes
// that are not valid UTF-8 (and NUL bytes) survive a load and a save unchanged.
namespace EditorText {

// The editor's whole text.
QByteArray bytes(QsciScintilla *editor);
// The editor's whole text as a file is written: every line ended by CR LF, whatever line
// ends it had (CR LF, LF or a lone CR), the last line included.
QByteArray bytesForFile(QsciScintilla *editor);
// Replaces the whole text without making the replacement undoable or counting it as an
// edit: the undo history is emptied and the save point set.
void load(QsciScintilla *editor, const QByteArray &text);
// Same as the file form above, for any byte text.
QByteArray withCrLf(const char *data, qsizetype size);

} // namespace EditorText
