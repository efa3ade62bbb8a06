#pragma once

#include "widgets/EditorText.h"

#include <QObject>

class QsciScintilla;

// Converts every line end of the editor's text to one style (LF, CR LF or CR) as one step the
// user can undo: the text's line ends and the style typed lines and the saved file take
// change together, and Undo and Redo bring both back.
class LineEndCommand : public QObject {
    Q_OBJECT
public:
    explicit LineEndCommand(QsciScintilla *editor);

    // False (nothing done, nothing added to the undo history) when the text already ends
    // every line so and the editor types that style.
    bool convert(EditorText::LineEnd style);

    static QString name(EditorText::LineEnd style); // "LF", "CR LF", "CR"

signals:
    void converted(); // by convert, Undo or Redo

private:
    // Undo and Redo of a conversion reach the editor as the two marks put around it.
    void onModified(int position, int type, const char *text, int length, int linesAdded, int line,
                    int foldNow, int foldBefore, int token, int annotationLines);

    QsciScintilla *m_editor;
};
