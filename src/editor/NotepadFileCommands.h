#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class FileWatch;
class QsciScintilla;
namespace EditorDocument {
class Builder;
}
class NotepadDiskMerge;
class NotepadFileContext;
class QMenu;
class QTimer;

// The editor window's file commands: opening and saving (the plain and the sectioned
// branches), New, Open, Save, Save As, New Blank documents, the recent-files drop-down, Close,
// Help, the put-off load of a big file and the watch on the file. They change the window's
// document state through its transitions and reach the window through NotepadFileContext.
class NotepadFileCommands : public QObject {
    Q_OBJECT
public:
    explicit NotepadFileCommands(NotepadFileContext &window);

    // A plain file this big takes long enough to load that a window opened for it is shown
    // first, saying so, and loads it just after (loadWhenShown).
    static constexpr qint64 kSlowOpenBytes = 4 * 1024 * 1024;
    static bool opensSlowly(const QString &name);
    static QString openingTitle(const QString &name); // the caption meanwhile

    // Opens a file, replacing what the window showed. Returns false, with the window as it
    // was, when the file cannot be read (the user has been told). A plain file's encoding is
    // detected, or `encoding` (an iconv name) when given: a file that does not read in it
    // is not opened.
    bool load(const QString &name, const QByteArray &encoding = QByteArray());
    // Reads the window's plain file again in `encoding`, after asking about unsaved text.
    bool reopenWithEncoding(const QByteArray &encoding);
    // Fills "Reopen with Encoding" as it opens: the common encodings, the file's checked.
    void fillEncodingMenu(QMenu *menu);
    // Fills "Save with Encoding": the same list and UTF-8 with a byte-order mark.
    void fillSaveEncodingMenu(QMenu *menu);
    // Saves the plain text in `encoding` (with a byte-order mark when `bom`), which it keeps
    // from then on; Save As for an untitled text. False, the encoding as it was, when nothing
    // was saved.
    bool saveWithEncoding(const QByteArray &encoding, bool bom);
    // Saves to `name`; an empty name runs Save As. Returns false when nothing was saved
    // (cancelled or failed: the window's text, name and modified state are kept).
    bool save(const QString &name);
    // For a window just shown: "Opening ..." in the title and status bar, the window taking
    // no input, then load shortly after, once the window is on screen. A file that then
    // cannot be read closes the window (the user has been told).
    void loadWhenShown(const QString &name);
    QString pendingOpen() const { return m_pendingOpen; } // empty when none
    void windowExposed(); // the window is painted: the put-off load follows shortly

    // Every command that replaces or closes the window's content leaves it through here
    // first: unsaved text is asked about (`question`, with the file's name; Yes saves, No
    // discards, Cancel, Esc and the close box stop), and a section order still waiting to
    // be written is written. False when the command must not go on.
    bool leaveContent(const QString &question);

    // Points the watch at the document's file (plain files only), or at nothing.
    void watchFile();
    void stopWatching();

    // Fills the recent-files drop-down from the settings file, as it opens.
    void fillRecentMenu(QMenu *menu);

signals:
    // A file was opened into the window, or the window's text written to a file.
    void fileLoaded(const QString &name);
    void fileSaved(const QString &name);

public slots:
    void actFileNewExecute();
    void actFileOpenExecute();
    void actFileSaveExecute();
    void actFileSaveAsExecute();
    void actFileNewSTXTExecute();
    void actFileNewCTDExecute();
    void actAppExitExecute();
    void actHelpContentsExecute();
    void mnuOpenMRUClick(const QString &path);
    void tmrOpenTimer(); // the load loadWhenShown put off

private:
    // The sectioned branches of load and save.
    bool openSectionedDocument(const QString &name);
    bool saveSectionedDocument(const QString &oldName, const QString &newName);
    // The save itself, with the file's lock held (or the file missing).
    bool saveLocked(const QString &name);
    // A plain file read in another encoding than UTF-8: its text converted to UTF-8.
    struct ReadText {
        bool converted = false; // false: read the file's bytes as they are
        QByteArray encoding;    // as read (UTF-8 when not converted)
        bool bom = false;
        std::unique_ptr<EditorDocument::Builder> document; // the converted text
        qint64 fileSize = -1;
        QString error; // the chosen encoding does not read the file
    };
    // Throws IoError when the editor's component cannot hold the text.
    static ReadText readConverted(QsciScintilla *editor, const QString &name,
                                  const QByteArray &encoding, bool styled);
    // A plain file about to be written: the editor's text and the file's bytes.
    struct PlainSave {
        QByteArray text, bytes;
        QByteArray encoding;
        bool bom = false;
    };
    // Converts the text to the file's encoding; a character it cannot hold is asked about
    // (save as UTF-8, or nothing). False when nothing is to be written.
    bool preparePlainText(PlainSave *out);
    bool writePlainText(const QString &name, const PlainSave &plain);
    // Puts the caret on the character at `offset` (line `line`) of the written text.
    void showCharacter(const QByteArray &text, qsizetype offset, int line);
    bool runSaveAs(); // Save As; false when cancelled or not saved
    // Save As from a sectioned document to a plain name: the window leaves sectioned mode
    // with an empty editor. False (nothing changed) when the current section's text could
    // not be written back first.
    bool leaveSectionedMode();
    // New Blank Sectioned Text Document / Compressed Text Document File.
    void newBlankDocument(const QString &filter, const QString &extension);

    NotepadFileContext &w;
    FileWatch *m_watch;        // reports possible changes of the file on disk
    NotepadDiskMerge *m_disk;  // takes those changes in
    QTimer *m_openTimer;       // loadWhenShown's short wait for the window to be on screen
    QString m_pendingOpen;     // the file loadWhenShown is about to load
    bool m_keepBackup = false; // saves make no backup copy (New Blank's first section)
};
