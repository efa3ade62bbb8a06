#include "storage/QuickFileWrite.h"

#include "storage/AtomicFile.h"
#include "storage/DocumentLock.h"
#include "storage/FileIdentity.h"
#include "storage/IoError.h"

#include <QCoreApplication>

QuickFileWrite WriteQuickFile(const QString &path, const QByteArray &note, bool replaceExisting,
                              const std::function<void(const QByteArray &)> &keepReplaced) {
    constexpr int kRounds = 8;
    for (int round = 1;; ++round) {
        DocumentLock lock(path);
        FileIdentity seen = FileIdentity::ofPath(path);
        if (seen.exists()) {
            if (!replaceExisting)
                return QuickFileWrite::Exists;
            // Read for the compare (a small file by its bytes) and for what keeps it.
            if (keepReplaced || seen.size() <= FileIdentity::kCompareBytesUpTo) {
                const QByteArray old = AtomicFile::read(path, &seen);
                if (keepReplaced)
                    keepReplaced(old);
            }
        }
        // A missing file must still be missing at the rename: one that appeared meanwhile
        // belongs to another writer.
        const AtomicFile::Replaced done = AtomicFile::replace(
            path, [&](AtomicFile::Output &out) { out.write(note); }, &seen);
        if (done == AtomicFile::Replaced::Yes)
            return QuickFileWrite::Written;
        if (round >= kRounds)
            throw IoError(
                QCoreApplication::translate("QuickFileWrite",
                                            "Cannot write \"%1\": another program keeps changing "
                                            "it. Nothing was changed; try again.")
                    .arg(path));
    }
}
