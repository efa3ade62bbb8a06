#pragma once

#include <QList>
#include <QPointer>

class TfrmNotepad;

// The editor windows the shell made, in the order they were opened: the tray's window list,
// a saved desktop and every command over all windows follow that order.
class EditorWindowList {
public:
    void add(TfrmNotepad *window);
    // Shows a window as editor windows open: maximized.
    static void show(TfrmNotepad *window);
    // The open windows, oldest first. A window whose close was accepted is no longer open,
    // though it is released only after the command that closed it has finished.
    QList<TfrmNotepad *> open() const;

private:
    mutable QList<QPointer<TfrmNotepad>> m_windows;
};
