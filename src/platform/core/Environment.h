#pragma once

#include <QString>

// What the program asks of the system. Each location can be redirected through the
// environment so that tests run in throw-away folders:
//   QUILLET_EXE_DIR   the executable's folder (portable layout, "Default" seeding, help)
//   QUILLET_TEMP_DIR  the private temporary folder
//   XDG_DATA_HOME / HOME (through QStandardPaths) the per-user data and documents folders
namespace Environment {

// The private per-user temporary folder (mode 0700), created on demand, with a trailing
// separator; empty when it cannot be made.
QString TempFolder();
QString CurrentUserName();
QString LocalComputerName();
// "AppData" and "Documents", with a trailing separator; a lone separator when missing.
QString ShellFolder(const QString &name);
// The executable's folder, with a trailing separator.
QString ExecutableFolder();

} // namespace Environment

using Environment::CurrentUserName;
using Environment::LocalComputerName;
using Environment::ShellFolder;
using Environment::TempFolder;
