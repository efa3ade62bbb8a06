#pragma once

#include "app/GuiEntry.h"

#include <QString>

// Finds and loads the windowed part: beside the executable in a build folder, in the
// program's library folder once installed. Null, with `why` set, when it cannot be loaded.
namespace GuiModule {

QuilletGuiMain load(const char *argv0, QString *why);

} // namespace GuiModule
