#pragma once

#include "history/LineDiff.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

namespace EditorDocument {
class Builder;
}

class QsciScintilla;
struct TextMatch;

// Text moves between files and the editor as raw bytes: no conversion of any kind, so bytes
// that are not valid UTF-8 (and NUL bytes) survive a load and a save unchanged.
namespace EditorText {

// How lines end in a file.
enum class LineEnd { CrLf, Lf, Cr };

// The line end of new plain files: the platform's (LF here, CR LF on Windows). Sectioned
// documents keep CR LF whatever the platform, as their format says.
LineEnd platformLineEnd();
// The style of the first line end in the text: a file keeps the style it was written in.
// A text without any line end (a new one) gets the platform's.
LineEnd lineEndOf(const char *data, qsizetype size);
inline LineEnd lineEndOf(const QByteArray &text) {
    return lineEndOf(text.constData(), text.size());
}

// The editor's whole text.
QByteArray bytes(QsciScintilla *editor);
// The editor's whole text where it lies, without a copy: valid until the text next changes.
QByteArrayView view(QsciScintilla *editor);
// The style the editor ends lines with (typed, pasted and written): the loaded text's.
LineEnd lineEnd(QsciScintilla *editor);
// The editor's whole text as a file is written: every line ended in the editor's style,
// whatever line ends it holds (CR LF, LF or a lone CR), the last line included. A text
// already so (the usual case) is not copied: the result then lies in the editor's own buffer
// and is valid only until the text next changes, so it is for writing at once.
QByteArray bytesForFile(QsciScintilla *editor);
// Replaces the whole text without making the replacement undoable or counting it as an
// edit: the undo history is emptied and the save point set. The editor takes the text's
// line-end style (lineEndOf).
void load(QsciScintilla *editor, const QByteArray &text);
// Reads a file whole into a new document of the editor's component, not yet shown, so
// that it is never held twice. `styled` false gives a document without style bytes: no
// colouring, half the memory. Throws IoError when the file cannot be read.
std::unique_ptr<EditorDocument::Builder> readFile(QsciScintilla *editor, const QString &path,
                                                  bool styled);
// Shows a document read by readFile as load() shows a text.
void show(QsciScintilla *editor, EditorDocument::Builder &document);
// The selected bytes exactly (NUL bytes and invalid UTF-8 included); empty when nothing is
// selected.
QByteArray selectedBytes(QsciScintilla *editor);
// Replaces the selection (inserts at the caret when nothing is selected) as one undoable
// step, keeping every byte, and puts the caret after the new text.
void replaceSelection(QsciScintilla *editor, const QByteArray &text);
// Makes the replacements (byte ranges of the editor's text, in increasing order, not
// overlapping) as one undoable step. Only those ranges change: the undo history, the caret,
// the selection and the marks elsewhere stay.
void applyReplacements(QsciScintilla *editor, const QList<LineDiff::Replacement> &changes);

// Replaces matches (in order, none overlapping) by `replacement` as one undoable step: the
// stretch from the first match to the end of the last is built once and handed to the editor
// whole. The caret goes to the end of the text. Nothing happens without matches.
void replaceMatches(QsciScintilla *editor, const QList<TextMatch> &matches,
                    const QByteArray &replacement);

// Every line of a byte text ended in one style, the last line included.
QByteArray withLineEnds(const char *data, qsizetype size, LineEnd style);
// Whether every line of a byte text, the last included, already ends in that style.
bool hasLineEnds(const char *data, qsizetype size, LineEnd style);
inline QByteArray withCrLf(const char *data, qsizetype size) {
    return withLineEnds(data, size, LineEnd::CrLf);
}

} // namespace EditorText
