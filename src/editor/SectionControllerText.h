#pragma once

#include <QByteArrayList>

class QsciScintilla;

// A section's text moves between the document (a list of lines) and the editor (one byte
// text) without loss: every line end of the editor starts a new line, so a trailing empty
// line survives a switch; an empty editor is an empty list.
namespace SectionText {

QByteArrayList editorLines(QsciScintilla *editor);
// Replaces the editor's text by the lines joined with CR LF, not as an undoable edit.
void loadEditorLines(QsciScintilla *editor, const QByteArrayList &lines);
QByteArrayList splitEditorText(const QByteArray &text);

// The caret as documents store it ("LastPos"): an offset in characters in which the first
// character is 1 and each line end counts as two.
int caretOffset(QsciScintilla *editor);
void setCaretOffset(QsciScintilla *editor, int offset);

} // namespace SectionText
