#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Temporary copies that a killed reader or writer left behind, and their removal at start-up.
//
// The private copies an operation makes in the temporary folder ("read-", "new-") carry the
// maker's process id in their names, so a leftover is provably unused once that process is
// gone. A replacement interrupted between writing and renaming leaves the complete new file
// under the target's name plus "." and six random letters and digits (upper and lower case
// both present); such a copy is taken as stale when it was last written well before the
// running instance started.

// "<temporary folder>/<prefix>-<process id>-XXXXXX<suffix>", a template for QTemporaryFile.
// Throws IoError when there is no private temporary folder.
QString PrivateCopyTemplate(const QString &prefix, const QString &suffix);

// Removes, and returns how many:
//  - in the private temporary folder: "read-<pid>-XXXXXX.~ctd" and "new-<pid>-XXXXXX.stxt"
//    whose process no longer runs; "<name>.~ctd.XXXXXX" and "<name>.stxt.XXXXXX" (interrupted
//    replacements of a working copy) last written a minute or more before `startedAt`;
//  - beside each of `documents`: "<its file name>.XXXXXX" last written a minute or more
//    before `startedAt`.
//  - in the private temporary folder: working copies "<name>.~ctd" last written a minute or
//    more before `startedAt` (the text of a document in the clear, left by a killed
//    operation; a failed save keeps what it could not write under a recovery name instead).
// Only regular files owned by the user are touched (never links, folders or anything of
// another name).
int RemoveStaleTemporaryCopies(const QStringList &documents,
                               const QDateTime &startedAt = QDateTime::currentDateTime());

// At start-up of the primary instance: the same for the documents of the recent-files list
// of that settings file. Never fails: what cannot be read or removed stays.
int RemoveStaleTemporaryCopiesAtStartUp(const QString &settingsFile);
