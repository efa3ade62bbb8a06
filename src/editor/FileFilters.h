#pragma once

#include <QCoreApplication>
#include <QString>

// The filters of the Open and Save dialogs, shared by the editor windows and the tray.
namespace FileFilters {

// The kinds of file the program knows, then every file: a notes file named ".md" or
// "README" can be opened and saved too.
inline QString quilletFiles() {
    return QCoreApplication::translate("FileFilters", "Quillet Files") +
           QStringLiteral(" (*.txt *.ini *.config *.settings *.cfg *.stxt *.template *.ctd);;") +
           QCoreApplication::translate("FileFilters", "All Files") + QStringLiteral(" (*)");
}

} // namespace FileFilters
