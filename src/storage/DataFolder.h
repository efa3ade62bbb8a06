#pragma once

#include <QString>

// Where the program keeps its data, decided the same way by the tray program and by
// quillet-doc: beside the executable when a "Quillet.cfg" lies there (the portable layout),
// otherwise the folder "Quillet" in the per-user data folder. Ends with the separator.
namespace DataFolder {

QString Location(bool *portable = nullptr);
// The settings file "Quillet.cfg" in that folder.
QString SettingsFile();

} // namespace DataFolder
