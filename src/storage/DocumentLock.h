#pragma once

#include <QString>

// The advisory lock a writer of a user's file holds for its read, change and write, so that
// two writers (two windows, the tray, `quillet-doc` from a script) queue instead of one
// overwriting what the other just wrote.
//
// The lock is taken on the file itself (flock), so nothing is left in the user's folder and
// every process of every user that can read the file meets at the same lock, whatever its
// temporary folder. A replace renames a new file over the locked one, so a writer that
// waited may wake up holding the lock of a file that no longer has the name: it then lets go
// and locks the file the name now stands for. Writers that take no lock (sync engines,
// editors of other programs) are caught by the compare before the replace (FileIdentity).
//
// Within one process a second lock of the same file (a nested operation) is granted at once.
//
// The thread of a GUI application never sleeps here: a window would freeze. There a lock
// another writer holds fails at once (IoError, nothing changed), unless the caller asked
// not to wait (Wait::No) and retries on a timer of its own (DocumentLockWait), holding the
// lock while it writes so that the operations inside get it again at once.
class DocumentLock {
public:
    enum class Wait { UpToTimeout, No };

    // Waits up to timeoutMs() for the lock; throws IoError naming the file when another
    // writer holds it longer. A missing file, or one that is not a regular file or cannot be
    // opened for reading, is not locked (held() is false): the operation reports that itself.
    // With Wait::No nothing is thrown for a busy lock: busy() tells.
    explicit DocumentLock(const QString &path, Wait wait = Wait::UpToTimeout);
    ~DocumentLock();
    DocumentLock(const DocumentLock &) = delete;
    DocumentLock &operator=(const DocumentLock &) = delete;

    bool held() const { return m_fd >= 0; }
    // Another writer holds the lock (Wait::No only).
    bool busy() const { return m_busy; }
    // The message for a lock another writer kept longer than the wait.
    static QString timeoutMessage(const QString &path);

    static int timeoutMs();
    // Tests only: a shorter wait (milliseconds); 0 or less restores the default.
    static void setTimeoutForTests(int ms);

private:
    void release();

    int m_fd = -1;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    bool m_nested = false;
    bool m_busy = false;
};
