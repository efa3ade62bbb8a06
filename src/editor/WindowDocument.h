#pragma once

#include "editor/DocumentMode.h"

#include <QByteArray>
#include <QString>

// What an editor window knows about the document it shows: the file's name and stamp, the
// mode its name gives it, whether the window's text is unsaved and why, and the plain file
// as last read or written (the base an outside change is merged against). The window owns
// one; its commands change it only through the named transitions below, so the parts of
// the state that belong together change together.
class WindowDocument {
public:
    // A plain file up to this size is kept as loaded or last saved (the base), so that a
    // change made outside Quillet can be merged into the window's unsaved text. A bigger one
    // is not merged: such a change is asked about, offering to keep both versions.
    static constexpr qint64 kMergeBytes = 16 * 1024 * 1024;

    // The file's modification time at full resolution (ms since the epoch); -1 if missing.
    static qint64 stampOf(const QString &path);

    // The plain file as the window last read or wrote it.
    struct DiskBase {
        bool tracked = false; // a plain file was loaded or saved
        qint64 stamp = -1, size = -1;
        bool hasText = false; // the text is kept (files up to kMergeBytes)
        QByteArray text;
    };

    QString fileName() const { return m_fileName; } // empty: untitled
    bool isUntitled() const { return m_fileName.isEmpty(); }
    qint64 stamp() const { return m_stamp; } // as the window last saw it; -1 when missing
    DocumentMode mode() const { return m_mode; }
    bool isSectioned() const { return m_mode == DocumentMode::Sectioned; }
    // The window's flag (title, status, "save first?"): the editor's own unsaved edits or
    // one of the causes the editor does not hold.
    bool isModified() const { return m_modified; }
    bool isChangedOutsideEditor() const { return m_changedOutsideEditor; }
    bool isDeletedOnDisk() const { return m_deletedOnDisk; }
    bool isRecovered() const { return m_recovered; }
    const DiskBase &base() const { return m_base; }
    // The plain file's encoding (an iconv name) and whether it starts with a byte-order mark.
    // The editor always holds UTF-8; a file in another encoding is converted when read and
    // written. A new or untitled text, and a sectioned document, is UTF-8 without a mark.
    QByteArray encoding() const { return m_encoding; }
    bool hasBom() const { return m_bom; }
    // UTF-8 without a mark: the file's bytes are the editor's, read and written unconverted.
    bool isUtf8AsIs() const;
    // The file's size or time differ from those of the text read or written last.
    bool changedOnDiskSinceRead() const;

    // Untitled: no name, no stamp, UTF-8 (New, a text from a template, New Blank's start).
    void becomeUntitled();
    // The window's text is now that of the file `name` (loaded or saved): named, stamped.
    void named(const QString &name);
    void setMode(DocumentMode mode) { m_mode = mode; }
    // The encoding the file was read in, or is now written in.
    void setEncoding(const QByteArray &encoding, bool bom);
    // The file is from now on read and written in `encoding` (empty: UTF-8 as it is) though
    // its text was read in another: the base is read again from the file's bytes in it, or
    // dropped (the file's time and size still tracked) where it does not read so.
    void changeEncoding(const QByteArray &encoding, bool bom);
    void refreshStamp() { m_stamp = stampOf(m_fileName); }
    // The stamp a look at the disk found, taken before anything is asked about it.
    void setStamp(qint64 stamp) { m_stamp = stamp; }

    // Unsaved changes the editor's undo history does not hold: sectioned operations not yet
    // saved, text that is in no file. Only a load, a save or New clears them.
    void changedOutsideEditor() { m_changedOutsideEditor = true; }
    // The watched file vanished: the window's text is the only copy and counts as unsaved.
    void deletedOnDisk();
    // The file is back on disk (perhaps with other text); the text stays unsaved.
    void reappearedOnDisk() { m_deletedOnDisk = false; }
    // The text was recovered after a crash and is not yet saved.
    void recovered() { m_recovered = true; }
    // The window's content was replaced by an empty or unrelated text: what was unsaved about
    // the old content goes with it.
    void contentReplaced();
    // The window's content is what the file holds (loaded, saved, or reverted): every cause
    // of unsaved state is cleared.
    void matchesFile();
    // The flag from the editor's save point and the causes above; returns it.
    bool updateModified(bool editorModified);
    // New Blank's empty document: counts as unsaved until its first save says otherwise.
    void clearModified() { m_modified = false; }

    // The plain file's bytes as just read or written, with its stamp and size.
    void rememberBase(const QByteArray &text, qint64 stamp, qint64 size);
    // The same for a converted file: `text` is the editor's UTF-8 text, `size` the file's
    // size in bytes; `keepText` when the text is to be kept for merging.
    void rememberBase(const QByteArray &text, qint64 stamp, qint64 size, bool keepText);
    void forgetBase() { m_base = DiskBase(); }

private:
    QString m_fileName;
    qint64 m_stamp = -1;
    DocumentMode m_mode = DocumentMode::PlainText;
    bool m_modified = false;
    bool m_changedOutsideEditor = false;
    bool m_deletedOnDisk = false;
    bool m_recovered = false;
    DiskBase m_base;
    QByteArray m_encoding = QByteArrayLiteral("UTF-8");
    bool m_bom = false;
};
