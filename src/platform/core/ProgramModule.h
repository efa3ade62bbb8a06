#pragma once

#include <QString>
#include <QtGlobal>

// Loads one of the program's own modules (quillet-gui.so, quillet-pdf.so): beside the
// executable in a build folder, else in `installedDir` (relative to the executable's folder)
// once installed. The module stays loaded until the process ends. Returns its entry point
// `entry`, or null with the loader's reasons (one per line) in `why`. Works before any
// application object exists.
QFunctionPointer LoadProgramModule(const char *argv0, const char *module, const char *installedDir,
                                   const char *entry, QString *why);
