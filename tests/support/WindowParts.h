#pragma once

#include <QAction>
#include <QObject>
#include <QString>

// The parts of an editor window a test reaches without the window handing them out: its
// command objects (one of each class) and its actions, menus, widgets and timers by the
// object names the window gives them. Null when the window has no such part.
template <class Part> Part *partOf(const QObject *window, const char *name = nullptr) {
    return name ? window->findChild<Part *>(QLatin1String(name))
                : window->findChild<Part *>(QString());
}

inline QAction *actionOf(const QObject *window, const char *name) {
    return partOf<QAction>(window, name);
}
