#pragma once

#include <QObject>

class QsciScintilla;

// Change marks in the gutter: lines edited since loading carry the "modified" mark; a save
// turns them into "saved" marks. Kept with two margin markers updated from the editor's
// modification notifications.
class ChangeMarks : public QObject {
    Q_OBJECT
public:
    static constexpr int ModifiedMarker = 10;
    static constexpr int SavedMarker = 11;
    static constexpr int Mask = (1 << ModifiedMarker) | (1 << SavedMarker);

    explicit ChangeMarks(QsciScintilla *editor);

    // Removes every mark (a new text was loaded).
    void clear();
    // Every modified line becomes a saved one.
    void markSaved();
    // While suspended (the window replaces the whole text) edits are not marked.
    void setSuspended(bool suspended) { m_suspended = suspended; }

    bool isModifiedLine(int line) const;
    bool isSavedLine(int line) const;

private slots:
    void onModified(int position, int modificationType, const char *text, int length,
                    int linesAdded, int line, int foldNow, int foldPrev, int token,
                    int annotationLinesAdded);

private:
    QsciScintilla *m_editor;
    bool m_suspended = false;
};
