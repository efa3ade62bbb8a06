#pragma once

#include <QObject>
#include <QString>

class NotepadContext;
struct ExportBook;

// The window's Export command (Ctrl+F12): asks for a file name through the modal seam and
// writes what the window shows as a book, the format taken from the name's extension (EPUB
// when it has none). A sectioned window exports its document in the list's order with the
// editor's unsaved text of the current section; a plain window its text as one section.
// Nothing of the window or its document changes.
//
// The book is read when the command runs; rendering and writing (a long book as PDF takes a
// while) run off the window's thread, and the window stays usable. The work belongs to the
// application, not the window: closing the window meanwhile does not wait for it, and the
// export still completes (or its failure is still reported).
class ExportCommand : public QObject {
    Q_OBJECT
public:
    explicit ExportCommand(NotepadContext &window);

    // The book the window would export now. Throws IoError when the document cannot be read.
    ExportBook book() const;

public slots:
    void actFileExportExecute();

signals:
    // An export has ended: written to `path`, or failed with `error` (already reported).
    void exportFinished(const QString &path, const QString &error);

private:
    NotepadContext *w;
};
