/*
 * Converts a section's text between the editor's single byte buffer and a list of lines, and
 * converts the caret between an editor position and a stored character offset. Splitting treats CR
 * LF, a lone CR and a lone LF each as one line end, while loading joins lines with CR LF.
 */
#include "editor/SectionControllerText.h"

#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

namespace SectionText {

// Empty text gives no lines, and text ending in a line end gives a trailing empty line: "a\r\nb\n"
// splits into "a", "b" and "".
QByteArrayList splitEditorText(const QByteArray &text) {
    QByteArrayList lines;
    if (text.isEmpty())
        return lines;
    const char *p = text.constData();
    const char *end = p + text.size();
    while (true) {
        const char *q = p;
        while (q < end && *q != '\r' && *q != '\n')
            ++q;
        lines.append(QByteArray(p, q - p));
        if (q == end)
            break;
        // A CR directly followed by LF is consumed as one line end; any other CR or LF alone ends
        // the line by itself.
        p = (*q == '\r' && q + 1 < end && q[1] == '\n') ? q + 2 : q + 1;
    }
    return lines;
}

QByteArrayList editorLines(QsciScintilla *editor) {
    return splitEditorText(EditorText::bytes(editor));
}

void loadEditorLines(QsciScintilla *editor, const QByteArrayList &lines) {
    EditorText::load(editor, lines.join("\r\n"));
}

namespace {

long send(QsciScintilla *editor, unsigned int message, unsigned long wParam = 0, long lParam = 0) {
    return editor->SendScintilla(message, wParam, lParam);
}

long charactersBetween(QsciScintilla *editor, long from, long to) {
    return send(editor, QsciScintillaBase::SCI_COUNTCHARACTERS, from, to);
}

} // namespace

// Counts from the selection start. Each earlier line adds its characters plus two for its end, so
// column 3 of the second line after a 5-character first line gives 1 + 5 + 2 + 3 = 11.
int caretOffset(QsciScintilla *editor) {
    const long pos = send(editor, QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long line = send(editor, QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    qint64 offset = 1;
    for (long l = 0; l < line; ++l) {
        const long start = send(editor, QsciScintillaBase::SCI_POSITIONFROMLINE, l);
        const long lineEnd = send(editor, QsciScintillaBase::SCI_GETLINEENDPOSITION, l);
        offset += charactersBetween(editor, start, lineEnd) + 2;
    }
    offset +=
        charactersBetween(editor, send(editor, QsciScintillaBase::SCI_POSITIONFROMLINE, line), pos);
    return int(qMin<qint64>(offset, std::numeric_limits<int>::max()));
}

void setCaretOffset(QsciScintilla *editor, int offset) {
    // Counts from 0 along the lines. An offset falling on a line's two end characters lands at
    // that line's end, and one past the last line keeps the document length as the position.
    qint64 remaining = qMax(0, offset - 1);
    const long lines = send(editor, QsciScintillaBase::SCI_GETLINECOUNT);
    long pos = send(editor, QsciScintillaBase::SCI_GETLENGTH);
    for (long l = 0; l < lines; ++l) {
        const long start = send(editor, QsciScintillaBase::SCI_POSITIONFROMLINE, l);
        const long lineEnd = send(editor, QsciScintillaBase::SCI_GETLINEENDPOSITION, l);
        const long length = charactersBetween(editor, start, lineEnd);
        if (remaining <= length) {
            pos = send(editor, QsciScintillaBase::SCI_POSITIONRELATIVE, start, long(remaining));
            break;
        }
        remaining -= length + 2;
        if (remaining < 0) { // inside the line end: the end of the line
            pos = lineEnd;
            break;
        }
    }
    send(editor, QsciScintillaBase::SCI_GOTOPOS, pos);
}

} // namespace SectionText
