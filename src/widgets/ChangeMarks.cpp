/*
 * Keeps the gutter's change marks in step with the editor: each inserting or deleting edit gives
 * the lines it touches the modified marker and strips their saved marker, and markSaved turns
 * modified lines into saved ones. The marks live only in the editor's markers.
 */
#include "widgets/ChangeMarks.h"

#include <Qsci/qsciscintilla.h>

ChangeMarks::ChangeMarks(QsciScintilla *editor) : QObject(editor), m_editor(editor) {
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this, &ChangeMarks::onModified);
}

void ChangeMarks::clear() {
    m_editor->markerDeleteAll(ModifiedMarker);
    m_editor->markerDeleteAll(SavedMarker);
}

void ChangeMarks::markSaved() {
    // Each pass searches from the line after the current one, so every modified line is visited
    // once.
    for (int line = m_editor->markerFindNext(0, 1 << ModifiedMarker); line >= 0;
         line = m_editor->markerFindNext(line + 1, 1 << ModifiedMarker)) {
        // A marker added twice needs deleting twice.
        while (isModifiedLine(line))
            m_editor->markerDelete(line, ModifiedMarker);
        if (!isSavedLine(line))
            m_editor->markerAdd(line, SavedMarker);
    }
}

bool ChangeMarks::isModifiedLine(int line) const {
    return m_editor->markersAtLine(line) & (1 << ModifiedMarker);
}

bool ChangeMarks::isSavedLine(int line) const {
    return m_editor->markersAtLine(line) & (1 << SavedMarker);
}

void ChangeMarks::onModified(int position, int modificationType, const char *, int, int linesAdded,
                             int, int, int, int, int) {
    if (m_suspended || !(modificationType & (QsciScintillaBase::SC_MOD_INSERTTEXT |
                                             QsciScintillaBase::SC_MOD_DELETETEXT)))
        return;
    // A whole text replaced with undo collection off (EditorText::load: a file or a section
    // loaded) is no edit: it starts without marks.
    if (!m_editor->SendScintilla(QsciScintillaBase::SCI_GETUNDOCOLLECTION)) {
        clear();
        return;
    }
    const int first =
        int(m_editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position));
    const int last = first + qMax(0, linesAdded);
    for (int line = first; line <= last; ++line) {
        while (isSavedLine(line))
            m_editor->markerDelete(line, SavedMarker);
        if (!isModifiedLine(line))
            m_editor->markerAdd(line, ModifiedMarker);
    }
}
