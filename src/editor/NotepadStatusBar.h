#pragma once

#include "editor/DocumentMode.h"
#include "widgets/EditorText.h"

#include <QObject>
#include <QString>

class QLabel;
class QMenu;
class QStatusBar;
class QToolButton;
class QsciScintilla;

// The editor window's status bar: a message on the left, then the caret ("Ln 26, Col 5"), the
// selection's length in characters ("Sel 12", shown only with a selection), the line-end
// style, the encoding, the document's mode and its modified state. The line-end and encoding
// fields are buttons: their menus offer the conversions. Every update reads a handful of
// values from the editor; nothing here scans the text.
class NotepadStatusBar : public QObject {
    Q_OBJECT
public:
    enum Field { Position, Selection, Modified, Message, Encoding, LineEnds, Mode };

    explicit NotepadStatusBar(QStatusBar *bar);

    QString text(Field field) const;
    void setMessage(const QString &text);
    // The caret's line and column (from 1) and the selection's length.
    void showCaret(QsciScintilla *editor);
    void showModified(const QString &text); // "MODIFIED", "DELETED ON DISK" or nothing
    // What the document is: the style its lines end in, its encoding as shown ("UTF-8 with
    // BOM"), its mode. A sectioned document keeps CR LF and UTF-8: its fields offer nothing.
    void showDocument(EditorText::LineEnd lineEnd, const QString &encoding, DocumentMode mode);

    // The encoding button's submenus, filled by the file commands as they open.
    QMenu *reopenMenu() const { return m_reopen; }
    QMenu *saveMenu() const { return m_save; }

    static QString modeName(DocumentMode mode);

signals:
    void lineEndChosen(EditorText::LineEnd style);

private:
    QLabel *m_position, *m_selection, *m_modified, *m_message, *m_mode;
    QToolButton *m_lineEnds, *m_encoding;
    QMenu *m_lineEndMenu, *m_encodingMenu, *m_reopen, *m_save;
    EditorText::LineEnd m_lineEnd = EditorText::LineEnd::CrLf;
};
