#pragma once

#include "editor/PrintOptions.h"

#include <QObject>

class ExportCommand;
class NotepadContext;
class QAction;
class QPrinter;

// Print (Ctrl+P) and Print Preview. A plain text prints through the editor component, as it
// is coloured, lines wrapped at the page's width, with line numbers when chosen; a sectioned
// document prints as a book laid out as its PDF export (the window's unsaved text included),
// the whole book or only the current section. Both dialogs go through the modal seam; the
// window remembers the last choices.
class PrintCommand : public QObject {
    Q_OBJECT
public:
    PrintCommand(NotepadContext &window, ExportCommand &books);

    QAction *actFilePrint, *actFilePrintPreview;

    // Puts the window's text on the printer's pages; false (the user told) when it cannot.
    bool print(QPrinter *printer, const PrintOptions::Choice &choice);

public slots:
    void actFilePrintExecute();
    void actFilePrintPreviewExecute();

private:
    bool printPlain(QPrinter *printer, bool lineNumbers);
    bool printBook(QPrinter *printer, bool currentSectionOnly);

    NotepadContext *w;
    ExportCommand *books;
    PrintOptions::Choice m_choice;
};
