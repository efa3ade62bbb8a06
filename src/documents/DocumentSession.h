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
//
// The constructor throws DocumentMissing when the file does not exist, CorruptDocument for
// a damaged CTD, and IoError for a file that is neither ".stxt" nor ".ctd" or cannot be read.
class DocumentSession {
public:
    enum Access { ReadOnly, ReadWrite };

    DocumentSession(const QString &documentPath, Access access);
    ~DocumentSession(); // an uncommitted session discards its CTD working copy
    DocumentSession(const DocumentSession &) = delete;
    DocumentSession &operator=(const DocumentSession &) = delete;

    TBigIniFile &ini() { return *m_ini; }
    QString documentPath() const { return m_documentPath; }
    QString workingCopyPath() const { return m_workingCopy; }

    // Ends a ReadWrite session: releases the engine's changes to the working copy and, for a
    // CTD, compresses the working copy over the document (atomically) and removes it. A
    // session that changed nothing leaves the document untouched. Returns whether the
    // document file was rewritten. Throws IoError when writing fails: the old document stays
    // intact and a CTD's working copy is kept (its path is in the message). For a ReadOnly
    // session it only ends the session and returns false.
    bool commit();

private:
    void discardWorkingCopy();

    QString m_documentPath;
    QString m_workingCopy;
    Access m_access;
    bool m_isCtd = false;
    bool m_committed = false;
    bool m_changed = false;
    bool m_keepWorkingCopy = false;
    std::unique_ptr<QTemporaryFile> m_privateCopy; // ReadOnly sessions only
    std::unique_ptr<TBigIniFile> m_ini;
};
