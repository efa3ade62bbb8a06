#pragma once

#include <QString>

// The program's version details, compiled in from the CMake project version rather than
// read from a resource of the executable, so they are the same on every platform.
namespace VersionInfo {

// The file version as four numbers: major.minor.patch.build ("0.1.0.0").
QString fileVersion();
QString productVersion();
QString fileDescription();
QString comments();
QString legalCopyright();
// The product's web page, shown on the About dialog's Links page.
QString homePage();
// The help page shipped with the program: beside the executable (build folder, portable
// layout) or in the installed share folder. The path beside the executable when neither
// exists, so a message can name where it was looked for.
QString helpFile();
// The help page as a file address.
QString helpPage();

} // namespace VersionInfo
