#pragma once

#include <QtGlobal>

namespace Platform {

// True when a process of that id exists (it may belong to another user). A false answer is
// certain; a true one may be another process that reuses the id.
bool ProcessExists(qint64 pid);

// The id files of this user carry as owner (QFileInfo::ownerId()).
uint CurrentUserId();

} // namespace Platform
