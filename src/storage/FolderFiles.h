#pragma once

#include <QString>

// Files the user manages inside one of the program's own folders (templates, backup copies)
// by name. A name is only ever a plain file name inside that folder: names with a folder
// part, ".", ".." or an empty name are refused, and a link inside the folder is handled as
// the link itself, so nothing outside the folder is ever deleted or overwritten.
namespace FolderFiles {

// True when `name` is a plain file name (no separator of any system, not "." or "..").
bool IsPlainName(const QString &name);

// The path of `name` in `folder`, or an empty string when the name is not plain.
QString PathIn(const QString &folder, const QString &name);

// Deletes the file `name` of `folder` (a link: the link, never what it points to). Folders
// are not deleted. Returns true when it is gone.
bool DeleteIn(const QString &folder, const QString &name);

// Copies `source` into `folder` under `name`, replacing a file (or link) of that name.
// The copy is made under a temporary name first, so a failed copy leaves the old file.
bool CopyInto(const QString &source, const QString &folder, const QString &name);

} // namespace FolderFiles
