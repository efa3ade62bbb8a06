#pragma once

#include <QByteArray>
#include <QObject>

class FileWatch;
class NotepadFileContext;

// Changes made to the window's plain file outside Quillet (another program, the tray's Add
// Text To File, a sync service): merged into the window's unsaved text, asked about only
// where both changed the same lines, and then never by throwing a text away. A window
// without unsaved text is asked once per change whether to reload; a vanished file is
// marked. The file commands hold one, fed by their watch on the file.
class NotepadDiskMerge : public QObject {
    Q_OBJECT
public:
    NotepadDiskMerge(NotepadFileContext &window, FileWatch &watch);

    enum class OutsideChange {
        None,       // nothing to take in (the file's bytes are what the window read)
        Merged,     // merged into the window's text
        KeptBoth,   // overlapping: the window's text stays, the other opened in a new window
        TookTheirs, // overlapping: the file reloaded, the window's text moved to a new window
        Cancelled   // nothing changed (asked and cancelled, or the file could not be read)
    };
    // Brings the file's new content together with the window's unsaved text; `saving`: a
    // Save is about to write the file.
    OutsideChange takeInOutsideChange(bool saving);

public slots:
    // Looks at the file on disk after the watch reported a possible change.
    void checkFileOnDisk();

signals:
    // The window's file is to be read again in the encoding the window has (the user may
    // have chosen it): it is not detected anew.
    void reloadWanted(const QString &name, const QByteArray &encoding);

private:
    // The editor's text differs from the base (true when the window is modified and keeps
    // no base).
    bool hasUnsavedEdits() const;
    // Why a change is not merged.
    enum class Reason { Overlapping, TooBig, NotInEncoding };
    // `disk`: the file's text (converted to UTF-8 when it reads in the file's encoding), or
    // null to read it when needed; `diskSize`: the file's size in bytes.
    OutsideChange askToKeepBoth(QByteArray disk, qint64 diskSize, qint64 stamp, Reason reason,
                                bool saving);
    void openUnsavedWindow(const QByteArray &text, const QString &status);

    NotepadFileContext &w;
    FileWatch &m_watch;
};
