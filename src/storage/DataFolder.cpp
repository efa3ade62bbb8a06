/*
 * Picks the data folder by checking for a file named "Quillet.cfg" beside the executable: when one
 * is there, the portable layout is chosen. SettingsFile appends that name to whichever folder
 * wins.
 */
#include "storage/DataFolder.h"

#include "platform/core/Environment.h"
#include "storage/FileUtils.h"

#include <QFileInfo>

namespace DataFolder {

QString Location(bool *portable) {
    const QString exeDir = Environment::ExecutableFolder();
    const bool beside = QFileInfo(exeDir + QStringLiteral("Quillet.cfg")).isFile();
    if (portable)
        *portable = beside;
    if (beside)
        return exeDir;
    return AddTrailingBackslash(ShellFolder(QStringLiteral("AppData")) + QStringLiteral("Quillet"));
}

QString SettingsFile() {
    return Location() + QStringLiteral("Quillet.cfg");
}

} // namespace DataFolder
