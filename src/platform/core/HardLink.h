#pragma once

#include <QString>

namespace Platform {

// Gives the file `existing` the second name `link` (a hard link: the same bytes, no copy),
// so its content outlives a rename over `existing`. False where the system cannot (another
// file system, a file system without links, no permission, `link` taken): the caller then
// copies the bytes instead.
bool HardLink(const QString &existing, const QString &link);

} // namespace Platform
