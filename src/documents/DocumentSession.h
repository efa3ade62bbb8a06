#pragma once

#include <QString>
#include <memory>

class TBigIniFile;
class QTemporaryFile;

// One operation on a sectioned document: the document is opened through its working copy
// with a fresh INI engine, read and written, and (for a writing session) put back by
// commit(). Nothing of the document is kept between sessions.
//
//   DocumentSession s(path, DocumentSession::ReadWrite);
//   s.ini().WriteStringList(...);
//   s.commit();
//
// ReadOnly sessions never change the document: the engine works on a private copy (the
// inflated CTD or a copy of the STXT) in the temporary folder, removed when the session
// ends. ReadWrite sessions work on the STXT itself, or on the CTD's ".~ctd" working copy.
// Nothing is written when a session ends: a session that is not committed (an operation
// that failed or was abandoned) leaves the document byte-identical, STXT and CTD alike.
//
// The constructor throws DocumentMissing when the file does not exist, CorruptDocument for
// a damaged CTD, and IoError for a file that is neither ".stxt" nor ".ctd" or cannot be read.
class DocumentSession {
public:
    enum Access { ReadOnly, ReadWrite };

    DocumentSession(const QString &documentPath, Access access);
    ~DocumentSession(); // writes nothing; an uncommitted session discards its CTD working copy
    DocumentSession(const DocumentSession &) = delete;
    DocumentSession &operator=(const DocumentSession &) = delete;

    TBigIniFile &ini() { return *m_ini; }
    QString documentPath() const { return m_documentPath; }
    QString workingCopyPath() const { return m_workingCopy; }

    // Ends a ReadWrite session: writes the engine's changes to the STXT (atomically) or, for a
    // CTD, to the working copy and then compressed over the document (atomically), removing
    // the working copy. A session that changed nothing leaves the document untouched.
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

private:
    void discardWorkingCopy();
    bool hasChanges();
    void keepRecoveryCopy();

    QString m_documentPath;
    QString m_workingCopy;
    Access m_access;
    bool m_isCtd = false;
    bool m_committed = false;
    bool m_changed = false;
    bool m_bestEffort = false;
    QString m_recoveryCopy;
    std::unique_ptr<QTemporaryFile> m_privateCopy; // ReadOnly sessions only
    std::unique_ptr<TBigIniFile> m_ini;
};
