#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class TfrmNotepad;
class WindowPlaces;

// The editor windows the shell made, in the order they were opened: the tray's window list,
// a saved desktop and every command over all windows follow that order. It also places
// them: a window opens where the last window on its file was closed, or cascaded from the
// last one opened, and always inside a screen's available area.
class EditorWindowList : public QObject {
    Q_OBJECT
public:
    EditorWindowList();
    ~EditorWindowList() override;

    // Where the places of closed windows are kept (the data folder's "WindowPlaces.lst");
    // until set, nothing is remembered.
    void setPlacesFile(const QString &file);
    void add(TfrmNotepad *window);
    // Shows a window at its place: that of `path` (the window's own file when empty) when
    // one is remembered, else 60 % of the screen, cascaded. Never maximized unless the
    // window on that file was left maximized.
    void show(TfrmNotepad *window, const QString &path = QString());
    // The open windows, oldest first. A window whose close was accepted is no longer open,
    // though it is released only after the command that closed it has finished.
    QList<TfrmNotepad *> open() const;

protected:
    // A window on a file that closes leaves its place behind for the next window on it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    mutable QList<QPointer<TfrmNotepad>> m_windows;
    std::unique_ptr<WindowPlaces> m_places;
};
