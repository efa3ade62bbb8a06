#pragma once

#include <QString>

// Folders only this user may enter: the private temporary folder and the folder of the
// single-instance socket. Anyone can create a name in a shared folder first, so whether a
// folder may be used is decided by what it is and who owns it, never by its name.
namespace PrivateFolder {

// Makes `path` a folder only this user can enter: created with mode 0700 when missing (its
// parents with the default mode); a real folder of ours with a wider mode is narrowed to
// 0700. Refuses a link, a file, a folder of another user, or one that cannot be narrowed:
// then it returns false and `error` (when given) says why, naming the path.
bool Ensure(const QString &path, QString *error = nullptr);

// True when `path` is already a real folder of ours that nobody else may enter; changes
// nothing.
bool IsPrivate(const QString &path);

} // namespace PrivateFolder
