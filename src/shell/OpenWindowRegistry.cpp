#include "shell/OpenWindowRegistry.h"

#include "editor/TfrmNotepad.h"

#include <QApplication>
#include <QVariant>

#include <algorithm>

namespace OpenWindowRegistry {

namespace {

const char *const kOrderProperty = "quilletOpenOrder";
quint64 nextOrder = 1;

quint64 orderOf(const QWidget *window) {
    return window->property(kOrderProperty).toULongLong();
}

// A closed window is hidden by its close; one not shown yet was never hidden on purpose.
bool isOpen(const QWidget *window) {
    return window->isVisible() || !window->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

void Enrol(QWidget *window) {
    if (orderOf(window) == 0)
        window->setProperty(kOrderProperty, QVariant::fromValue<quint64>(nextOrder++));
}

QList<TfrmNotepad *> Windows() {
    QList<TfrmNotepad *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->property("tag").toInt() != 2 || !isOpen(widget))
            continue;
        if (auto *window = qobject_cast<TfrmNotepad *>(widget))
            windows << window;
    }
    // Windows not created by the shell are numbered as they are first met.
    for (TfrmNotepad *window : windows)
        Enrol(window);
    std::sort(windows.begin(), windows.end(),
              [](const QWidget *a, const QWidget *b) { return orderOf(a) < orderOf(b); });
    return windows;
}

} // namespace OpenWindowRegistry
