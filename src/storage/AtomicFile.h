#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class FileIdentity;

// Every file the program writes goes through here: the bytes go to a new file in the
// target's folder, written through our own descriptor whose sync and close are checked,
// given the old file's mode, owner and group, and only then renamed over the target; the
// folder is synced after. A crash, a full disk or a failing sync leaves the old file or the
// new one, never a truncated one, and a failure is reported with the system's own words.
//
// A file whose owner may not write it (marked read-only) is never replaced, not even by an
// account whose rights would let it through.
namespace AtomicFile {

// Writes the whole content; throws IoError (the old file untouched) when anything fails.
void write(const QString &path, const QByteArray &content);

// Same, returning false and an error text instead of throwing.
bool tryWrite(const QString &path, const QByteArray &content, QString *error = nullptr);

// Where a replacing write puts its bytes; write() throws IoError when they cannot be written.
class Output {
public:
    virtual ~Output() = default;
    virtual void write(const char *data, qint64 size) = 0;
    void write(const QByteArray &bytes) { write(bytes.constData(), bytes.size()); }
    // Adds the whole file at `path`, as it is now: given the same blocks where the file
    // system can share them (so the sync flushes only what follows), else copied by the
    // system without passing through this process, else read and written in pieces.
    virtual void copyFile(const QString &path);
};

enum class Replaced {
    Yes,
    ChangedMeanwhile, // the file was no longer `expected`: nothing was written
};

// Writes a new file through `fill` and replaces `path` with it. With `expected`, the file is
// compared just before the rename: when another writer changed it since it was read, the
// new file is dropped and ChangedMeanwhile returned, so the caller re-reads and applies its
// change to what is there now. Throws IoError naming the path when anything fails; the old
// file is then kept and no temporary file is left.
Replaced replace(const QString &path, const std::function<void(Output &)> &fill,
                 const FileIdentity *expected = nullptr);

// Reads a whole file; throws IoError when it exists but cannot be read. With `identity`,
// also tells which file was read (taken from the open descriptor, bytes included).
QByteArray read(const QString &path, FileIdentity *identity = nullptr);

// The same for a caller that knows what the file held when it last looked: when it holds
// exactly `known` still, `known` is returned (shared, not copied), so an unchanged big file
// is compared as it is read, never held twice.
QByteArray readKnown(const QString &path, const QByteArray &known,
                     FileIdentity *identity = nullptr);

// Reads a whole file piece by piece, so that a big one is never held twice: `expect` hears
// the file's size first (it may still change while it is read), then `take` gets every piece
// in order. Throws IoError as read() does, possibly after some pieces were taken: what they
// built is for the caller to drop.
void readInPieces(const QString &path, const std::function<void(qint64 size)> &expect,
                  const std::function<void(const char *data, qsizetype size)> &take,
                  FileIdentity *identity = nullptr);

// Called by every replace of an existing file just before its new file takes the name, with
// the path (the old file is still there to be read): the version keeper takes the bytes a
// write replaces here, so no writer of a user's file can forget them. It must not throw.
// Set once at start (an empty function: nothing is called).
void setBeforeReplacingExisting(std::function<void(const QString &path)> observer);

// Tests only: the next writes fail after this many bytes (-1 switches the fault off); the
// first `skipWrites` of them still succeed, so a test can fail each write of an operation.
void setFailAfterBytesForTests(qint64 bytes, int skipWrites = 0);

// Tests only: called once, with the path, by the next replace that compares, after its new
// file is complete and just before the compare; a test plays the other writer there. An
// empty function switches it off.
void setBeforeReplaceHookForTests(std::function<void(const QString &path)> hook);

} // namespace AtomicFile
