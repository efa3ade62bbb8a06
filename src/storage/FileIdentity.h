#pragma once

#include <QByteArray>
#include <QString>

// Which file a writer read, so that just before replacing it the writer can tell whether
// another writer changed it meanwhile: another window, a script, a second process, or a
// sync engine that renamed its own copy over ours. Device, inode, size and the change and
// modification times to the nanosecond; for a small file its bytes too, since a rewrite of
// the same size within one tick of the file system's clock keeps every time stamp.
class FileIdentity {
public:
    static constexpr qint64 kCompareBytesUpTo = 256 * 1024;

    FileIdentity() = default; // no file

    // The file a path names now (following links); no file when it does not exist.
    static FileIdentity ofPath(const QString &path);
    // The file an open descriptor reads (Unix), taken while reading it.
    static FileIdentity ofDescriptor(int fd);

    // Remembers the bytes read, when the file is small enough to compare them.
    void setContent(const QByteArray &bytes);

    bool exists() const { return m_exists; }
    qint64 size() const { return m_size; }

    // True when `path` still names this very file with the same content; a file that was
    // missing is still "the same" while it stays missing.
    bool stillAt(const QString &path) const;
    bool sameStamps(const FileIdentity &other) const;

private:
    bool m_exists = false;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = -1;
    qint64 m_modifiedNs = 0;
    qint64 m_changedNs = 0;
    bool m_hasBytes = false;
    QByteArray m_bytes;
};
