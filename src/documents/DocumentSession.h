#pragma once

#include "documents/CtdPieces.h"
#include "storage/FileIdentity.h"
#include "storage/IoError.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class DocumentLock;
class TBigIniFile;
class QTemporaryFile;
class SessionIni;

// A STXT above this size is refused before it is read; a CTD is held to the inflating cap.
inline constexpr qint64 kMaxStxtBytes = qint64(2) * 1024 * 1024 * 1024;

// One operation on a sectioned document: the document is opened with an INI engine, read
// and written, and (for a writing session) put back by commit().
//
// Between sessions the process keeps the parsed document and, for a CTD, its compressed
// pieces (OpenDocumentCache), as long as the file stays byte for byte what the last session
// read or wrote; otherwise the session reads, inflates and parses the file anew. A CTD is
// written in pieces (CtdPieces.h), so a commit compresses only the text that changed.
//
//   DocumentSession s(path, DocumentSession::ReadWrite);
//   s.ini().WriteStringList(...);
//   s.commit();
//
// ReadOnly sessions never change the document: their engine writes nothing, and changes
// made to it are dropped with the session. ReadWrite sessions write the STXT itself, or the
// CTD (compressed, replacing the old file atomically). A ReadWrite session holds the
// document's lock (DocumentLock) from its read to its end, and its commit replaces the file
// only when it is still the one that was read; otherwise commit() throws ChangedMeanwhile
// and writes nothing. UpdateDocument() below runs an operation again in that case, on what
// the file holds then: use it for every change. Nothing is written when a session
// ends: a session that is not committed (an operation that failed or was abandoned) leaves
// the document byte-identical, STXT and CTD alike.
//
// The constructor throws DocumentMissing when the file does not exist, CorruptDocument for
// a damaged CTD, and IoError for a file that is neither ".stxt" nor ".ctd", is too big to
// open (kMaxStxtBytes, the inflating cap), cannot be read, or whose lock another writer
// holds too long.
class DocumentSession {
public:
    enum Access { ReadOnly, ReadWrite };

    DocumentSession(const QString &documentPath, Access access);
    ~DocumentSession(); // writes nothing; an uncommitted session discards its CTD working copy
    DocumentSession(const DocumentSession &) = delete;
    DocumentSession &operator=(const DocumentSession &) = delete;

    TBigIniFile &ini();
    QString documentPath() const { return m_documentPath; }
    // A file holding the document's text: the STXT itself, the CTD's ".~ctd" working copy,
    // or for a ReadOnly session a private copy. The last two are written (with the engine's
    // text at that moment) when first asked for, and removed when the session ends.
    QString workingCopyPath() const;

    // Ends a ReadWrite session: writes the engine's changes to the STXT or, compressed, to
    // the CTD (atomically either way), removing a working copy. A session that changed
    // nothing leaves the document untouched.
    // Returns whether the document file was rewritten. Throws IoError when writing fails:
    // the old document stays intact; for a CTD whose new content was complete, that content
    // is kept under a unique recovery name in the temporary folder (recoveryCopyPath(), also
    // named in the message) that no later operation overwrites. The session stays open, so
    // commit() may be retried. For a ReadOnly session it only ends the session and returns
    // false.
    bool commit();

    // A commit for changes the caller can do without (the identifier added on opening): when
    // writing fails, nothing is kept (no working copy, no recovery copy), the document stays
    // as it was, the session ends and false is returned with the reason in `error`.
    bool tryCommit(QString *error = nullptr);

    // Where a failed commit kept the content it could not write; empty when none was kept.
    QString recoveryCopyPath() const { return m_recoveryCopy; }

    // The size of the document's text as the session read it (inflated, for a CTD), without
    // putting it in a file.
    qint64 loadedTextSize() const { return m_loadedTextSize; }

private:
    void discardWorkingCopy();
    bool hasChanges();
    void keepRecoveryCopy(const QByteArray &text);
    void writeDocument(const QByteArray &text);

    QString m_documentPath;
    Access m_access;
    bool m_isCtd = false;
    bool m_committed = false;
    bool m_changed = false;
    bool m_bestEffort = false;
    QString m_recoveryCopy;
    // The working copy, when a caller asked for it (workingCopyPath()).
    mutable QString m_workingCopy;
    mutable std::unique_ptr<QTemporaryFile> m_privateCopy; // ReadOnly sessions only
    std::unique_ptr<SessionIni> m_ini;
    QByteArray m_fileBytes;  // the document file as the session read it (or last wrote it)
    FileIdentity m_identity; // which file that was
    qint64 m_loadedTextSize = 0;
    CtdPieceCache m_pieces;
    std::unique_ptr<DocumentLock> m_lock; // ReadWrite sessions only
};

// Thrown by commit() when another writer (one that takes no lock: a sync engine, another
// program) changed the file after the session read it. Nothing was written.
class ChangedMeanwhile : public IoError {
public:
    explicit ChangedMeanwhile(const QString &path);
};

// One change of a document, safe against every other writer: opens a ReadWrite session,
// runs `operation` on it and commits, unless the operation returns false (it found nothing
// to do, or refused: nothing is written). When the file changed between the read and the
// replace, the operation runs again on a new session over the file as it is now, so the
// other writer's change is kept as well as this one. The operation must therefore take what
// it writes from the session and from values it was given, and its results must be used
// only once this returns. Returns whether the document file was rewritten. Throws what the
// session and commit throw; after a few rounds of outside changes, IoError.
bool UpdateDocument(const QString &documentPath,
                    const std::function<bool(DocumentSession &)> &operation);
