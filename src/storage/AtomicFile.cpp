/*
 * Writes files by building a new file beside the target and renaming it over the target. On Unix,
 * replace follows a link to its target, refuses a target that is not a regular file or that its
 * owner may not write, gives the NewFile the old file's mode and group (and owner, when run as
 * root), lets the caller's fill write through the Output interface, then syncs and closes it,
 * optionally compares the expected identity, calls the replacing observer and renames; elsewhere a
 * QSaveFile does the temporary file and the rename. The folder is synced after either path. All
 * reads go through readInPieces, on which read and readKnown build. The fault-injection counters
 * and the two hooks are module state shared by every call.
 */
#include "storage/AtomicFile.h"

#include "platform/core/FolderSync.h"
#include "storage/FileIdentity.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopeGuard>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace {

// -1 switches injection off; otherwise a write that would carry the byte total past this count
// throws.
qint64 g_failAfterBytes = -1;
// Decremented by each replace only while injection is on. Example: skipWrites 2 lets the first two
// replaces through (2 then 1 become 1 then 0); the third sees 0 and fails, and so does every later
// one until it is reset.
int g_writesBeforeFailure = 0;
std::function<void(const QString &)> g_beforeReplace;
std::function<void(const QString &)> g_beforeReplacingExisting;
// 1 MiB: the most bytes given to one ::write call, so injection is checked for each chunk.
constexpr qint64 kChunk = 1 << 20;

QString systemText(int error) {
    return qt_error_string(error);
}

IoError cannotWrite(const QString &path, const QString &why) {
    return IoError(
        QCoreApplication::translate("AtomicFile", "Cannot write \"%1\": %2").arg(path, why));
}

IoError cannotRead(const QString &path, const QString &why) {
    return IoError(
        QCoreApplication::translate("AtomicFile", "Cannot read \"%1\": %2").arg(path, why));
}

// The file a write lands in: a link is followed, so the link stays a link.
QString finalTarget(const QString &path) {
    const QFileInfo info(path);
    // A link whose target is missing is not followed: the new file then takes the link's own name.
    if (info.isSymLink() && info.exists())
        return info.canonicalFilePath();
    return path;
}

#ifdef Q_OS_UNIX

// The new file: our own descriptor, every result checked, removed unless it was renamed.
class NewFile : public AtomicFile::Output {
public:
    // Names look like the target plus "." plus one capital, one small letter and four of the 62
    // characters, e.g. "notes.txt.Qa7Zk2". O_EXCL makes a taken name fail with EEXIST and a new
    // one is tried, up to 100 times; O_NOFOLLOW refuses a link at that name; any other error
    // throws at once.
    NewFile(const QString &target, bool injectFailure)
        : m_target(target), m_injectFailure(injectFailure) {
        const QString stem = target + QLatin1Char('.');
        static const char letters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QString name = stem;
            // Upper and lower case both, as the start-up clean-up recognises such copies.
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(26)]);
            name += QLatin1Char(letters[26 + QRandomGenerator::global()->bounded(26)]);
            for (int i = 0; i < 4; ++i)
                name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
            const QByteArray encoded = QFile::encodeName(name);
            // 0666 less the user's umask, as any new file of the user's.
            const int fd = ::open(encoded.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd >= 0) {
                m_fd = fd;
                m_name = encoded;
                return;
            }
            if (errno != EEXIST)
                throw cannotWrite(target, systemText(errno));
        }
        throw cannotWrite(
            target, QCoreApplication::translate("AtomicFile", "no free name for a temporary file"));
    }
    // Runs on every throw between construction and the rename, so the partial file is closed and
    // unlinked; after renameOver the name is empty and the new file stays.
    ~NewFile() override {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }

    // A short write advances by what was taken and writes the rest; EINTR retries the same chunk;
    // a write that takes nothing throws, so the loop cannot spin.
    void write(const char *data, qint64 size) override {
        while (size > 0) {
            const qint64 n = qMin(kChunk, size);
            if (m_injectFailure && m_written + n > g_failAfterBytes)
                throw cannotWrite(m_target, QStringLiteral("simulated write failure"));
            const ssize_t done = ::write(m_fd, data, size_t(n));
            if (done < 0) {
                if (errno == EINTR)
                    continue;
                throw cannotWrite(m_target, systemText(errno));
            }
            if (done == 0)
                throw cannotWrite(m_target, QCoreApplication::translate(
                                                "AtomicFile", "the system accepted no more bytes"));
            data += done;
            size -= done;
            m_written += done;
        }
    }

    void copyFile(const QString &path) override {
#ifdef Q_OS_LINUX
        // While injection is on, the system copy is skipped so the bytes pass through write() and
        // its byte count.
        if (!m_injectFailure && copyBySystem(path))
            return;
#endif
        Output::copyFile(path);
    }

#ifdef Q_OS_LINUX
    // False, nothing written, where the system cannot copy between these files.
    bool copyBySystem(const QString &path) {
        CheckRegularFile(path); // before opening: opening a FIFO would wait for a writer
        const int source = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (source < 0)
            throw cannotRead(path, systemText(errno));
        // Closes the source on every exit, throws included.
        const auto closeSource = qScopeGuard([source] { ::close(source); });
#ifdef FICLONE
        // Shared blocks: nothing is copied, and the sync has only the new tail to write.
        if (m_written == 0 && ::ioctl(m_fd, FICLONE, source) == 0) {
            // FICLONE makes the whole destination share the source's blocks, hence only while
            // nothing was written; the new end is the cloned length.
            const off_t end = ::lseek(m_fd, 0, SEEK_END);
            if (end < 0)
                throw cannotWrite(m_target, systemText(errno));
            m_written = end;
            return true;
        }
#endif
        // The source offset is advanced through `from`; the null destination offset makes the copy
        // continue at m_fd's own position, after any bytes already written.
        loff_t from = 0;
        for (;;) {
            const ssize_t done =
                ::copy_file_range(source, &from, m_fd, nullptr, size_t(1) << 30, 0);
            if (done < 0) {
                if (errno == EINTR)
                    continue;
                // Only when nothing was copied yet may it give up, so the fallback copy starts
                // from the first byte without doubling any.
                if (from == 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS ||
                                  errno == EOPNOTSUPP || errno == EBADF || errno == EPERM))
                    return false; // not between these files: copied in pieces instead
                throw cannotWrite(m_target, systemText(errno));
            }
            // Zero means the end of the source.
            if (done == 0)
                return true;
            m_written += done;
        }
    }
#endif

    // The old file's mode, owner and group. The owner can only be given by root; a user may
    // still give the group when they belong to it.
    void takeOwnershipOf(const struct stat &old) {
        // Keeps the permission bits with setuid, setgid and sticky, not the file type bits.
        if (::fchmod(m_fd, old.st_mode & 07777) != 0)
            throw cannotWrite(m_target, systemText(errno));
        if (::geteuid() == 0) {
            if (::fchown(m_fd, old.st_uid, old.st_gid) != 0)
                throw cannotWrite(m_target, systemText(errno));
        } else if (old.st_gid != ::getegid()) {
            if (::fchown(m_fd, uid_t(-1), old.st_gid) != 0) {
                // Not a member of that group: the file keeps ours. Nothing is lost by it.
            }
        }
    }

    // The bytes reach the disk before the rename can make them the file.
    void finish() {
        // fdatasync is retried on EINTR; any other failure throws before the rename, so the old
        // file stays.
        int rc;
        do
            rc = ::fdatasync(m_fd);
        while (rc != 0 && errno == EINTR);
        if (rc != 0)
            throw cannotWrite(m_target, systemText(errno));
        const int fd = m_fd;
        // Cleared before close so the destructor never closes the descriptor a second time, even
        // when close fails; the name is kept, so the file is still unlinked.
        m_fd = -1;
        if (::close(fd) != 0)
            throw cannotWrite(m_target, systemText(errno));
    }

    void renameOver(const QByteArray &target) {
        // The temporary sits in the target's folder, so the rename stays on one file system and
        // swaps the name in one step.
        if (::rename(m_name.constData(), target.constData()) != 0)
            throw cannotWrite(m_target, systemText(errno));
        m_name.clear(); // it is the file now
    }

    // Used when the compare finds the file changed: closes, unlinks and clears the name, leaving
    // the destructor nothing to do.
    void discard() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        ::unlink(m_name.constData());
        m_name.clear();
    }

private:
    QString m_target;
    QByteArray m_name;
    int m_fd = -1;
    qint64 m_written = 0;
    bool m_injectFailure = false;
};

#else

class NewFile : public AtomicFile::Output {
public:
    NewFile(const QString &target, bool injectFailure)
        : m_target(target), m_file(target), m_injectFailure(injectFailure) {
        // With the fallback off, QSaveFile refuses to write the target in place when it cannot
        // make its temporary file.
        m_file.setDirectWriteFallback(false);
        if (!m_file.open(QIODevice::WriteOnly))
            throw cannotWrite(target, m_file.errorString());
    }
    void write(const char *data, qint64 size) override {
        // Unlike the chunked Unix writer, this checks the whole buffer at once.
        if (m_injectFailure && m_written + size > g_failAfterBytes)
            throw cannotWrite(m_target, QStringLiteral("simulated write failure"));
        if (m_file.write(data, size) != size)
            throw cannotWrite(m_target, m_file.errorString());
        m_written += size;
    }
    void commit() {
        if (!m_file.commit())
            throw cannotWrite(m_target, m_file.errorString());
    }
    // QSaveFile drops its temporary file itself.
    void discard() { m_file.cancelWriting(); }

private:
    QString m_target;
    QSaveFile m_file;
    qint64 m_written = 0;
    bool m_injectFailure = false;
};

#endif

} // namespace

namespace AtomicFile {

void Output::copyFile(const QString &path) {
    // Pieces go through the virtual write, so chunking, byte counts and injection apply as for any
    // other bytes.
    readInPieces(
        path, [](qint64) {}, [this](const char *data, qsizetype size) { write(data, size); });
}

void setFailAfterBytesForTests(qint64 bytes, int skipWrites) {
    g_failAfterBytes = bytes;
    g_writesBeforeFailure = skipWrites;
}

void setBeforeReplacingExisting(std::function<void(const QString &path)> observer) {
    g_beforeReplacingExisting = std::move(observer);
}

void setBeforeReplaceHookForTests(std::function<void(const QString &)> hook) {
    g_beforeReplace = std::move(hook);
}

Replaced replace(const QString &givenPath, const std::function<void(Output &)> &fill,
                 const FileIdentity *expected) {
    const QString path = finalTarget(givenPath);
    // Evaluated once per replace, before any file is created.
    const bool injectFailure = g_failAfterBytes >= 0 && g_writesBeforeFailure-- <= 0;
#ifdef Q_OS_UNIX
    const QByteArray target = QFile::encodeName(path);
    struct stat old;
    // A missing target is not an error: the new file then keeps the mode it was created with.
    const bool replacing = ::stat(target.constData(), &old) == 0;
    if (replacing) {
        if (!S_ISREG(old.st_mode))
            throw cannotWrite(
                givenPath, QCoreApplication::translate("AtomicFile", "it is not a regular file"));
        // Only the owner's write bit is checked, so root is refused too.
        if (!(old.st_mode & S_IWUSR))
            throw cannotWrite(givenPath,
                              QCoreApplication::translate("AtomicFile", "the file is read-only."));
    }
    NewFile file(path, injectFailure);
    if (replacing)
        file.takeOwnershipOf(old);
    fill(file);
    file.finish();
    // The compare comes only after the new file is complete and synced, which keeps the time
    // between compare and rename short.
    if (expected) {
        if (g_beforeReplace) {
            // Moved out and cleared before the call, so it runs once and a hook that sets a new
            // one is not wiped afterwards.
            const auto hook = std::move(g_beforeReplace);
            g_beforeReplace = nullptr;
            hook(givenPath);
        }
        if (!expected->stillAt(path)) {
            file.discard();
            return Replaced::ChangedMeanwhile;
        }
    }
    // Checked again right before the rename, so the observer is called only when there is an old
    // file to read.
    if (g_beforeReplacingExisting && ::access(target.constData(), F_OK) == 0)
        g_beforeReplacingExisting(path);
    file.renameOver(target);
#else
    // Here the compare comes before anything is written.
    if (expected && !expected->stillAt(path))
        return Replaced::ChangedMeanwhile;
    if (g_beforeReplacingExisting && QFileInfo::exists(path))
        g_beforeReplacingExisting(path);
    NewFile file(path, injectFailure);
    fill(file);
    file.commit();
#endif
    // The rename is an entry of the folder: flush it too, or a power loss right after the
    // save could bring the old file back.
    Platform::SyncFolder(QFileInfo(path).absolutePath());
    return Replaced::Yes;
}

// Only IoError is caught; anything else propagates.
bool tryWrite(const QString &path, const QByteArray &content, QString *error) {
    try {
        write(path, content);
        return true;
    } catch (const IoError &e) {
        if (error)
            *error = e.message();
        return false;
    }
}

void write(const QString &path, const QByteArray &content) {
    replace(path, [&](Output &out) { out.write(content); });
}

QByteArray read(const QString &path, FileIdentity *identity) {
    QByteArray data;
    // The reserve uses the size seen at open; appends still grow past it if the file grew
    // meanwhile.
    readInPieces(
        path, [&](qint64 size) { data.reserve(qsizetype(qMax<qint64>(0, size))); },
        [&](const char *piece, qsizetype size) { data.append(piece, size); }, identity);
    // Identity gets the bytes only after the whole read succeeded.
    if (identity)
        identity->setContent(data);
    return data;
}

QByteArray readKnown(const QString &path, const QByteArray &known, FileIdentity *identity) {
    QByteArray data;  // the file's bytes, once they are not `known`
    qsizetype at = 0; // the bytes read so far, while they are `known`'s first ones
    // An empty `known` starts as not the same, so every byte is appended.
    bool same = !known.isEmpty();
    qint64 expected = 0;
    readInPieces(
        path, [&](qint64 size) { expected = size; },
        [&](const char *piece, qsizetype size) {
            // Example: `known` holds 10 bytes and the file arrives as 4 then 6 matching bytes:
            // `at` becomes 4, then 10, and nothing is copied.
            if (same && at + size <= known.size() &&
                std::memcmp(known.constData() + at, piece, size_t(size)) == 0) {
                at += size;
                return;
            }
            // On the first mismatch, the matched prefix of `known` is copied once, then this and
            // every later piece are appended.
            if (same) {
                same = false;
                data.reserve(qsizetype(qMax<qint64>(expected, at + size)));
                data.append(known.constData(), at);
            }
            data.append(piece, size);
        },
        identity);
    // Still the same means the file is a prefix of `known`: all of it shares `known`, a shorter
    // file takes its first `at` bytes.
    if (same)
        data = at == known.size() ? known : known.first(at);
    if (identity)
        identity->setContent(data);
    return data;
}

void readInPieces(const QString &path, const std::function<void(qint64 size)> &expect,
                  const std::function<void(const char *data, qsizetype size)> &take,
                  FileIdentity *identity) {
    CheckRegularFile(path); // before opening: opening a FIFO would wait for a writer
    QFile file(path);
    // Unbuffered keeps QFile from copying the bytes through a buffer of its own.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw cannotRead(path, file.errorString());
    if (identity)
        *identity = FileIdentity::ofDescriptor(file.handle());
    // The file may change size while it is read; the loop goes by reads, not by this size.
    const qint64 size = file.size();
    expect(size);
    // One byte more than the size, so an unchanged file comes in one read and the next returns 0.
    // Examples: 10000 bytes give a 10001-byte buffer, an empty file 4096, a 100 MiB file 4 MiB.
    QByteArray piece(qsizetype(qBound<qint64>(4096, size + 1, qint64(4) << 20)), Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0)
            throw cannotRead(path, file.errorString());
        // Zero means end of file.
        if (got == 0)
            return;
        take(piece.constData(), qsizetype(got));
    }
}

} // namespace AtomicFile
