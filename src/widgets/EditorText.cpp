#include "widgets/EditorText.h"

#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "storage/TextSearch.h"
#include "widgets/ChangeMarks.h"
#include "widgets/EditorDocument.h"
#include "widgets/LongLineWrap.h"
#include "widgets/QuietEdits.h"

#include <QCoreApplication>
#include <Qsci/qsciscintilla.h>
#include <cstring>
#include <memory>

namespace EditorText {

QByteArray bytes(QsciScintilla *editor) {
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // The character pointer gives the document's own buffer (gap closed): one copy only.
    const char *data = static_cast<const char *>(
        editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArray(data, length);
}

QByteArrayView view(QsciScintilla *editor) {
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const char *data = static_cast<const char *>(
        editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, length);
}

LineEnd lineEndOf(const char *data, qsizetype size) {
    const char *end = data + size;
    for (const char *p = data; p < end; ++p) {
        if (*p == '\n')
            return LineEnd::Lf;
        if (*p == '\r')
            return p + 1 < end && p[1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
    }
    return platformLineEnd();
}

LineEnd platformLineEnd() {
#ifdef Q_OS_WIN
    return LineEnd::CrLf;
#else
    return LineEnd::Lf;
#endif
}

namespace {

// The next CR or LF at or after a place, found with memchr; the two finds are kept, so the
// whole text is scanned once for each byte however few of either it holds.
class LineEndFinder {
public:
    LineEndFinder(const char *data, const char *end) : m_end(end), m_cr(data), m_lf(data) {
        m_cr = find(data, '\r');
        m_lf = find(data, '\n');
    }
    const char *next(const char *from) {
        if (m_cr < from)
            m_cr = find(from, '\r');
        if (m_lf < from)
            m_lf = find(from, '\n');
        return m_cr < m_lf ? m_cr : m_lf;
    }

private:
    const char *find(const char *from, char c) const {
        const void *hit = std::memchr(from, c, size_t(m_end - from));
        return hit ? static_cast<const char *>(hit) : m_end;
    }
    const char *m_end;
    const char *m_cr;
    const char *m_lf;
};

// Where the line end at `at` finishes: a CR LF pair is one line end.
const char *pastLineEnd(const char *at, const char *end) {
    return (*at == '\r' && at + 1 < end && at[1] == '\n') ? at + 2 : at + 1;
}

} // namespace

QByteArray withLineEnds(const char *data, qsizetype size, LineEnd style) {
    const char *eol = style == LineEnd::CrLf ? "\r\n" : style == LineEnd::Lf ? "\n" : "\r";
    const qsizetype eolSize = style == LineEnd::CrLf ? 2 : 1;
    const char *end = data + size;
    // Line ends found (a CR LF pair is one) and the bytes they take.
    qsizetype ends = 0, endBytes = 0;
    {
        LineEndFinder finder(data, end);
        for (const char *at = finder.next(data); at < end;) {
            const char *past = pastLineEnd(at, end);
            ++ends;
            endBytes += past - at;
            at = finder.next(past);
        }
    }
    const bool needsFinal = size > 0 && data[size - 1] != '\n' && data[size - 1] != '\r';
    QByteArray out(size - endBytes + (ends + (needsFinal ? 1 : 0)) * eolSize, Qt::Uninitialized);
    char *o = out.data();
    LineEndFinder finder(data, end);
    for (const char *p = data; p < end;) {
        // Copy the run up to the next line end in one go.
        const char *q = finder.next(p);
        std::memcpy(o, p, size_t(q - p));
        o += q - p;
        if (q == end)
            break;
        std::memcpy(o, eol, size_t(eolSize));
        o += eolSize;
        p = pastLineEnd(q, end);
    }
    if (needsFinal) {
        std::memcpy(o, eol, size_t(eolSize));
        o += eolSize;
    }
    Q_ASSERT(o == out.constData() + out.size());
    return out;
}

LineEnd lineEnd(QsciScintilla *editor) {
    switch (editor->SendScintilla(QsciScintillaBase::SCI_GETEOLMODE)) {
    case QsciScintillaBase::SC_EOL_LF:
        return LineEnd::Lf;
    case QsciScintillaBase::SC_EOL_CR:
        return LineEnd::Cr;
    default:
        return LineEnd::CrLf;
    }
}

bool hasLineEnds(const char *data, qsizetype size, LineEnd style) {
    if (size == 0)
        return true;
    const char last = data[size - 1];
    if (last != (style == LineEnd::Cr ? '\r' : '\n'))
        return false;
    const char *end = data + size;
    for (const char *p = data; p < end; ++p) {
        // Jump to the next CR or LF: most bytes are neither.
        const char *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(end - p)));
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (style == LineEnd::Lf) {
            if (cr)
                return false;
            break;
        }
        if (style == LineEnd::Cr) {
            if (lf)
                return false;
            break;
        }
        // CR LF: every CR is followed by LF and every LF preceded by CR.
        if (!cr && !lf)
            break;
        if (!cr || (lf && lf < cr) || cr + 1 >= end || cr[1] != '\n')
            return false;
        p = cr + 1; // at the LF, stepped over by the loop
    }
    return true;
}

QByteArray bytesForFile(QsciScintilla *editor) {
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const char *data = static_cast<const char *>(
        editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    const LineEnd style = lineEnd(editor);
    if (length > 0 && hasLineEnds(data, length, style))
        return QByteArray::fromRawData(data, length); // written at once: no copy
    return withLineEnds(data, length, style);
}

namespace {

// A loaded text is no edit: no undo history, no change marks, the save point set, the caret
// at the start. Lines typed or pasted end like the loaded ones, and the file is written
// back so.
void finishLoad(QsciScintilla *editor, bool readOnly) {
    // Change marks of the old text end up on the first line when its lines go.
    for (int marker : {ChangeMarks::ModifiedMarker, ChangeMarks::SavedMarker})
        editor->SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL,
                              static_cast<unsigned long>(marker));
    editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
    const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const auto *text = static_cast<const char *>(
        editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    const LineEnd style = lineEndOf(text, length);
    editor->SendScintilla(
        QsciScintillaBase::SCI_SETEOLMODE,
        static_cast<unsigned long>(style == LineEnd::Lf   ? QsciScintillaBase::SC_EOL_LF
                                   : style == LineEnd::Cr ? QsciScintillaBase::SC_EOL_CR
                                                          : QsciScintillaBase::SC_EOL_CRLF));
    editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    editor->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    // Before the caret moves: that lays out its line, which a change of wrap would undo.
    LongLineWrap::textLoaded(editor);
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    editor->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, readOnly ? 1UL : 0UL);
    emit editor->textChanged();
    emit editor->linesChanged();
}

} // namespace

void load(QsciScintilla *editor, const QByteArray &text) {
    // A document without style bytes (a big plain file was shown) gives way to an empty
    // styled one, so that whatever comes next can be coloured.
    if (!EditorDocument::hasStyles(editor))
        EditorDocument::Builder(editor, 0, true).installInto(editor);
    // SCI_SETTEXT stops at the first NUL byte; clearing and appending with a length keeps
    // every byte. Undo collection is off meanwhile: the loaded text is no edit to undo.
    // A read-only editor refuses every change, loading too, so that is lifted meanwhile.
    const bool readOnly = editor->SendScintilla(QsciScintillaBase::SCI_GETREADONLY) != 0;
    editor->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 0UL);
    editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    // The component's change notices are off while the whole text is replaced: each notice
    // converts the inserted text for accessibility, which for a big file costs a copy twice
    // its size and a good part of the load. Listeners hear of the new text once afterwards.
    const long events = editor->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
    editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
    editor->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    if (!text.isEmpty())
        editor->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT,
                              static_cast<unsigned long>(text.size()), text.constData());
    editor->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                          static_cast<unsigned long>(events));
    finishLoad(editor, readOnly);
}

std::unique_ptr<EditorDocument::Builder> readFile(QsciScintilla *editor, const QString &path,
                                                  bool styled) {
    // No change notices are sent while a document is built off screen, so nothing converts
    // the text on the way.
    std::unique_ptr<EditorDocument::Builder> document;
    // The reader names the file in its messages; the document's own are named here.
    const auto named = [&path](const IoError &e) {
        return IoError(QCoreApplication::translate("EditorText", "Cannot open \"%1\": %2")
                           .arg(path, e.message()));
    };
    AtomicFile::readInPieces(
        path,
        [&](qint64 size) {
            try {
                document = std::make_unique<EditorDocument::Builder>(editor, size, styled);
            } catch (const IoError &e) {
                throw named(e);
            }
        },
        [&](const char *data, qsizetype size) {
            try {
                document->add(data, size);
            } catch (const IoError &e) {
                throw named(e);
            }
        });
    return document;
}

void show(QsciScintilla *editor, EditorDocument::Builder &document) {
    const bool readOnly = editor->SendScintilla(QsciScintillaBase::SCI_GETREADONLY) != 0;
    document.installInto(editor);
    finishLoad(editor, readOnly);
}

QByteArray selectedBytes(QsciScintilla *editor) {
    const long start = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    if (end <= start)
        return {};
    const auto *text = static_cast<const char *>(
        editor->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArray(text + start, end - start);
}

void replaceSelection(QsciScintilla *editor, const QByteArray &text) {
    const QuietEdits::Scope quiet(editor);
    const long start = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(start),
                          end);
    editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                          static_cast<unsigned long>(text.size()), text.constData());
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                          static_cast<unsigned long>(start + text.size()));
}

void applyReplacements(QsciScintilla *editor, const QList<LineDiff::Replacement> &changes) {
    if (changes.isEmpty())
        return;
    const bool readOnly = editor->SendScintilla(QsciScintillaBase::SCI_GETREADONLY) != 0;
    editor->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 0UL);
    editor->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    // From the last to the first, so the offsets of those still to come stay valid.
    for (auto it = changes.crbegin(); it != changes.crend(); ++it) {
        editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE,
                              static_cast<unsigned long>(it->offset), long(it->offset + it->size));
        editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                              static_cast<unsigned long>(it->text.size()), it->text.constData());
    }
    editor->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    editor->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, readOnly ? 1UL : 0UL);
}

void replaceMatches(QsciScintilla *editor, const QList<TextMatch> &matches,
                    const QByteArray &replacement) {
    if (matches.isEmpty())
        return;
    const QByteArrayView text = view(editor);
    const qsizetype first = matches.first().start;
    const qsizetype last = matches.last().start + matches.last().length;
    QByteArray changed;
    changed.reserve(last - first + matches.size() * replacement.size());
    qsizetype at = first;
    for (const TextMatch &m : matches) {
        changed.append(text.data() + at, m.start - at).append(replacement);
        at = m.start + m.length;
    }
    const QuietEdits::Scope quiet(editor);
    editor->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(first),
                          long(last));
    editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                          static_cast<unsigned long>(changed.size()), changed.constData());
    editor->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
}

} // namespace EditorText
