#include "shell/EditorWindowList.h"

#include "editor/TfrmNotepad.h"

namespace {

// A closed window is hidden by its close; one not shown yet was never hidden on purpose.
bool isOpen(const QWidget *window) {
    return window->isVisible() || !window->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

void EditorWindowList::add(TfrmNotepad *window) {
    if (window && !m_windows.contains(window))
        m_windows << window;
}

QList<TfrmNotepad *> EditorWindowList::open() const {
    m_windows.removeIf([](const QPointer<TfrmNotepad> &window) { return window.isNull(); });
    QList<TfrmNotepad *> windows;
    for (TfrmNotepad *window : m_windows)
        if (isOpen(window))
            windows << window;
    return windows;
}

void EditorWindowList::show(TfrmNotepad *window) {
    // Editor windows open maximized; the size below is what they get where no window
    // manager maximizes them, and what they return to when restored.
    window->resize(1000, 700);
    window->showMaximized();
}
