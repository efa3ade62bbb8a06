#pragma once

#include <QString>

namespace Platform {

// Flushes a folder's entries to disk, so a rename done in it survives a power loss (the
// file's own bytes are flushed before the rename). Best effort: returns false when the
// system refused, which callers may ignore, since the rename itself has happened.
bool SyncFolder(const QString &folder);

} // namespace Platform
