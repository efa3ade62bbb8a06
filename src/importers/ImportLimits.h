#pragma once

#include <QtGlobal>

// What one import may make us read and write. A file or archive beyond them ends the
// import with a message, so a hostile archive (a "zip bomb") cannot fill the disk or the
// memory. Tests lower them.
struct ImportLimits {
    qint64 maxFileBytes = qint64(64) * 1024 * 1024;     // one file read for import
    qint64 maxArchiveBytes = qint64(256) * 1024 * 1024; // all members of an archive, unpacked
    int maxArchiveMembers = 10000;
};
