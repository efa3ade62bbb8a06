#pragma once

#include <QString>

// The backup step of every save from an editor window: the file about to be overwritten is
// copied into the backup folder under its own name (one copy per file name, the latest
// save wins). A copy already there under that name is removed first, so a new file named
// like an older copy leaves no copy at all. Failures are silent: a missing backup must never
// stop or delay the save itself. Returns true when a copy was made.
bool MakeBlackboxCopy(const QString &path, const QString &blackboxDir);

// Where the copy of `path` lives in `blackboxDir`.
QString BlackboxCopyPath(const QString &path, const QString &blackboxDir);
