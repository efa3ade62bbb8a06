/*
 * Records which file a path or descriptor names, so a writer can later check that it is still the
 * same file. Stamps are taken with stat/fstat on Unix, or with QFileInfo elsewhere. setContent
 * adds the bytes of a small file, and stillAt compares the stamps first, then those bytes if it
 * holds them.
 */
#include "storage/FileIdentity.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr qint64 kNs = 1000000000;

template <typename Stat>
void fill(const Stat &st, bool *exists, quint64 *dev, quint64 *ino, qint64 *size, qint64 *mtime,
          qint64 *ctime) {
    *exists = true;
    *dev = quint64(st.st_dev);
    *ino = quint64(st.st_ino);
    *size = qint64(st.st_size);
    *mtime = qint64(st.st_mtim.tv_sec) * kNs + st.st_mtim.tv_nsec;
    *ctime = qint64(st.st_ctim.tv_sec) * kNs + st.st_ctim.tv_nsec;
}

// The whole content of a small file, or a null array when it cannot be read.
QByteArray smallContent(const QString &path, qint64 expectedSize) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return QByteArray();
    // One byte more than expected is asked for, so a file that grew comes back longer and compares
    // unequal.
    QByteArray bytes(expectedSize + 1, Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        // An interrupted read is retried. End of file or an error stops the loop and keeps what
        // was read.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}
#endif

} // namespace

FileIdentity FileIdentity::ofPath(const QString &path) {
    FileIdentity id;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        fill(st, &id.m_exists, &id.m_device, &id.m_inode, &id.m_size, &id.m_modifiedNs,
             &id.m_changedNs);
#else
    QFileInfo info(path);
    // Caching is off so every call looks at the file again.
    info.setCaching(false);
    if (info.exists()) {
        id.m_exists = true;
        id.m_size = info.size();
        // Millisecond times are scaled to nanoseconds, 1500 ms to 1,500,000,000 ns. Device and
        // inode stay 0 here.
        id.m_modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
        id.m_changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
    }
#endif
    return id;
}

FileIdentity FileIdentity::ofDescriptor(int fd) {
    FileIdentity id;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::fstat(fd, &st) == 0)
        fill(st, &id.m_exists, &id.m_device, &id.m_inode, &id.m_size, &id.m_modifiedNs,
             &id.m_changedNs);
#else
    Q_UNUSED(fd);
#endif
    return id;
}

void FileIdentity::setContent(const QByteArray &bytes) {
    // Bytes are kept only when their length matches the size taken with the stamps and the file is
    // within the limit. Otherwise stillAt relies on the stamps alone.
    m_hasBytes = m_exists && bytes.size() == m_size && bytes.size() <= kCompareBytesUpTo;
    m_bytes = m_hasBytes ? bytes : QByteArray();
}

bool FileIdentity::sameStamps(const FileIdentity &o) const {
    if (m_exists != o.m_exists)
        return false;
    // Two missing files count as the same; two existing ones must match in every stamp.
    return !m_exists || (m_device == o.m_device && m_inode == o.m_inode && m_size == o.m_size &&
                         m_modifiedNs == o.m_modifiedNs && m_changedNs == o.m_changedNs);
}

bool FileIdentity::stillAt(const QString &path) const {
    const FileIdentity now = ofPath(path);
    if (!sameStamps(now))
        return false;
    // The stamps decide when the file was missing or no bytes were kept.
    if (!m_exists || !m_hasBytes)
        return true;
#ifdef Q_OS_UNIX
    return smallContent(path, m_size) == m_bytes;
#else
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == m_bytes;
#endif
}
