#pragma once

#include <QString>

// Qt aborts the process when its platform finds no display server. Where the platform Qt
// would use is X11 or Wayland (the default here, or chosen by QT_QPA_PLATFORM or -platform),
// this says so first, so the program can end with a message instead of a crash.
namespace DisplayCheck {

// Empty when a display is set or not needed; otherwise the message to show.
QString missingDisplay(int argc, char **argv);
// True when every platform in a QT_QPA_PLATFORM-style list ("wayland;xcb") needs a display
// server; an empty list is the default, which does.
bool needsDisplayServer(const QString &platforms);

} // namespace DisplayCheck
