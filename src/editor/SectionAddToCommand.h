#pragma once

#include <QObject>

class QAction;
class NotepadContext;

// "Add To Using Dialog" of an editor window in sectioned mode: an entry composed in the
// add-text dialog becomes a new last section of the window's document. The window keeps
// what it shows: the new section joins its list, and the current section's text, saved or
// not, stays in the editor (answering No to "save first?" never loses it).
class SectionAddToCommand : public QObject {
    Q_OBJECT
public:
    explicit SectionAddToCommand(NotepadContext &window);

    QAction *actCTDAddTo;

public slots:
    void actCTDAddToExecute();

private:
    NotepadContext *window;
};
