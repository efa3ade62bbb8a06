#pragma once

#include <QString>
#include <optional>

// A conflict copy a sync engine writes beside a file that changed on two machines before
// they met, recognised by its name:
//   book.sync-conflict-20261215-101010-ABCDEFG.ctd   (the device's short id)
//   book (conflicted copy 2026-12-15).ctd            (also with a time: "2026-12-15 101010")
//   book (Anna's conflicted copy 2026-12-15).ctd     (the machine or account named)
struct ConflictCopyName {
    QString original; // the file the copy belongs to, in the same folder
    QString label;    // where the copy comes from: the device or name, else the date
};

// Nothing when `copyPath`'s file name is none of the forms above.
std::optional<ConflictCopyName> RecogniseConflictCopy(const QString &copyPath);
