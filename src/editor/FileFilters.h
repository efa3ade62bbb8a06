#pragma once

#include <QString>

// The filters of the Open and Save dialogs, shared by the editor windows and the tray.
namespace FileFilters {

// The kinds of file the program knows, then every file: a notes file named ".md" or
// "README" can be opened and saved too.
inline QString quilletFiles() {
    return QStringLiteral("Quillet Files (*.txt *.ini *.config *.settings *.cfg *.stxt "
                          "*.template *.ctd);;All Files (*)");
}

} // namespace FileFilters
