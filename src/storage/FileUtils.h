#pragma once

#include <QString>
#include <QStringList>

// Folder paths held by the program always end with the native separator.
QString AddTrailingBackslash(const QString &path);

// Appends to `list` the full paths of the files in `folder` whose extension (upper-cased,
// from the last full stop) occurs in the upper-cased `extensions` text (" .template ",
// " .html .htm "), or every file when `extensions` is exactly "*.*". Hidden entries are
// skipped. Returns false, with the list cleared, when enumeration fails.
bool FindFiles(const QString &folder, QStringList &list, const QString &extensions, bool recurse);

// Throws IoError unless `path` names an existing regular file (links followed). A FIFO named
// like a document would block its reader forever, a device could be read without end, and a
// folder is not a file: every user-named file is checked with this before it is opened.
void CheckRegularFile(const QString &path);

// Deletes a folder and everything below it; failures are ignored.
void DeleteFolderTree(const QString &folder);

// The file name without folder, and its extension from the last full stop (with the dot).
QString ExtractFileName(const QString &path);
QString ExtractFileExt(const QString &path);
QString ExtractFilePath(const QString &path); // folder with trailing separator
QString ChangeFileExt(const QString &path, const QString &ext);
