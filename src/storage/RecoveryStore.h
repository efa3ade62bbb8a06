#pragma once

#include "storage/RecoveryCopy.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QLockFile;

// The recovery folder: "Recovery" in the data folder, private to the user (mode 0700). Each
// running instance keeps its windows' copies in a folder of its own, guarded by a lock file
// beside it ("<id>.lock") that it holds while it runs. A folder whose lock nobody holds
// belongs to an instance that ended without cleaning up (a crash, a kill, a power cut): its
// copies are offered at the next start. A live instance's folder is never touched, so a
// second start does not take the copies of windows still open elsewhere.
class RecoveryStore {
public:
    // A copy found in a folder nobody holds.
    struct Found {
        QString file; // the copy's file
        bool readable = false;
        QString error;     // why it could not be read (readable false)
        RecoveryCopy copy; // readable only
    };

    explicit RecoveryStore(const QString &root);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    // Makes the folders and takes this instance's lock; false (with `error`) when the
    // recovery folder cannot be had. Windows then keep no copies.
    bool open(QString *error = nullptr);
    bool isOpen() const { return !m_instanceFolder.isEmpty(); }
    QString root() const { return m_root; }
    QString instanceFolder() const { return m_instanceFolder; }
    // A new, unused file name for one window's copy in this instance's folder.
    QString newCopyFile();

    // Writes a copy atomically (any thread); false with `error` when it failed, the previous
    // copy then intact.
    static bool writeCopy(const QString &file, const RecoveryCopy &copy, QString *error = nullptr);
    // Reads one copy file; a damaged one gives readable false and the reason.
    static Found readCopy(const QString &file);
    static bool removeCopy(const QString &file);

    // Takes the lock of every instance folder nobody holds and lists their copies (oldest
    // first). The folders stay held until release(): another start cannot take them too.
    QList<Found> claimOrphans();
    // Moves a claimed copy into this instance's folder under `target` (a newCopyFile()), so
    // the window that now shows the text keeps it safe; false when it could not be moved.
    bool adopt(const Found &found, const QString &target);
    // Deletes a claimed copy (the user chose to discard it).
    bool discard(const Found &found);
    // Lets the claimed folders go: emptied ones are removed with their lock (and leftovers of
    // interrupted writes in them), the others stay for the next start.
    void releaseOrphans();

private:
    QString m_root;
    QString m_id;
    QString m_instanceFolder;
    std::unique_ptr<QLockFile> m_lock;
    struct Claimed {
        QString folder;
        std::unique_ptr<QLockFile> lock;
    };
    std::vector<Claimed> m_claimed;
    int m_serial = 0;
};
