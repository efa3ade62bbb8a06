#include "editor/EditorText.h"

#include <Qsci/qsciscintilla.h>
#include <cstring>

namespace EditorText {

QByteArray bytes(QsciScintilla *editor) {
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // The character pointer gives the document's own buffer (gap closed): one copy only.
    const char *data = static_cast<const char *>(
        editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArray(data, length);
}

QByteArray withCrLf(const char *data, qsizetype size) {
    // Worst case every byte is a lone line end that doubles, plus the final CR LF.
    qsizetype extra = 0;
    for (const char *p = data, *end = data + size; p < end; ++p) {
        p = static_cast<const char *>(std::memchr(p, '\n', end - p));
        if (!p)
            break;
        if (p == data || p[-1] != '\r')
            ++extra;
    }
    for (const char *p = data, *end = data + size; p < end; ++p) {
        p = static_cast<const char *>(std::memchr(p, '\r', end - p));
        if (!p)
            break;
        if (p + 1 == end || p[1] != '\n')
            ++extra;
    }
    const bool needsFinal = size > 0 && data[size - 1] != '\n' && data[size - 1] != '\r';
    QByteArray out(size + extra + (needsFinal ? 2 : 0), Qt::Uninitialized);
    char *o = out.data();
    const char *p = data;
    const char *end = data + size;
    while (p < end) {
        // Copy the run up to the next line end in one go.
        const char *q = p;
        while (q < end && *q != '\r' && *q != '\n')
            ++q;
        std::memcpy(o, p, q - p);
        o += q - p;
        if (q == end)
            break;
        *o++ = '\r';
        *o++ = '\n';
        p = (*q == '\r' && q + 1 < end && q[1] == '\n') ? q + 2 : q + 1;
    }
    if (needsFinal) {
        *o++ = '\r';
        *o++ = '\n';
    }
    Q_ASSERT(o == out.constData() + out.size());
    return out;
}

QByteArray bytesForFile(QsciScintilla *editor) {
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const char *data = static_cast<const char *>(
        editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return withCrLf(data, length);
}

void load(QsciScintilla *editor, const QByteArray &text) {
    // SCI_SETTEXT stops at the first NUL byte; clearing and appending with a length keeps
    // every byte. Undo collection is off meanwhile: the loaded text is no edit to undo.
    // A read-only editor refuses every change, loading too, so that is lifted meanwhile.
    const bool readOnly = editor->SendScintilla(QsciScintillaBase::SCI_GETREADONLY) != 0;
    editor->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 0UL);
    editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    editor->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    if (!text.isEmpty())
        editor->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT,
                              static_cast<unsigned long>(text.size()), text.constData());
    editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
    editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    editor->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    editor->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, readOnly ? 1UL : 0UL);
}

} // namespace EditorText
