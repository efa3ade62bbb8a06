#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The tray's Quick File writes a note as a plain file of its own.
enum class QuickFileWrite {
    Written,
    Exists, // a file of that name is there and was not to be replaced: nothing was written
};

// Writes `note` as the file `path`, atomically. A file of that name that is there, or that
// another writer makes between the caller's look and the write, is replaced only with
// `replaceExisting`; otherwise nothing is written and Exists is returned, so the caller can
// ask first. When replacing, the file's lock is held and `keepReplaced` (may be empty) gets
// the bytes the note replaces just before the replace; should another writer change the
// file meanwhile, what it wrote is handed over too and the note written over the file as it
// is then, so every replaced text passes through `keepReplaced` (the version store). Throws
// IoError naming the file when it cannot be written; nothing is changed then.
QuickFileWrite WriteQuickFile(const QString &path, const QByteArray &note, bool replaceExisting,
                              const std::function<void(const QByteArray &)> &keepReplaced = {});
