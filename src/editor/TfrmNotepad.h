#pragma once

#include "editor/DocumentMode.h"
#include "editor/SectionHost.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

class ChangeMarks;
class EditorShell;
class NotepadTemplateCommands;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTimer;
class FileWatch;
class HistoryCommand;
class QToolButton;
class QsciLexer;
class QsciScintilla;
class RecoveryWriter;
class Ribbon;
class RibbonPane;
class RibbonTab;
class SectionAddToCommand;
class SectionController;
class SectionImportCommands;
class NotepadTextCommands;
class NotepadMarkupCommands;
class DocumentSearchCommands;
class ExportCommand;

// The editor window: one file at a time in the editor synNotepad, its document mode chosen
// by the extension, file commands, a ribbon, a status bar and a watch on the file.
// The sectioned mode (STXT/CTD) is the SectionController the window holds (`sections`),
// which reaches the window through SectionHost; the window calls its branches of loading
// and saving (NotepadFileCommands.cpp) and lays out its panel and commands. The window
// reaches the program around it (settings, recent files, notices, tray menu) only through
// the EditorShell it is created with.
class TfrmNotepad : public QMainWindow, public SectionHost {
    Q_OBJECT
public:
    // `shell` outlives the window; nullptr gives a window on its own (no settings file, no
    // notices, no recent files).
    explicit TfrmNotepad(EditorShell *shell, QWidget *parent = nullptr);
    ~TfrmNotepad() override;

    // Window state.
    DocumentDefaults Defaults; // DefaultAuthor .. DefaultRating ("CTDDefault")
    bool IsCTD = false;
    // The current section (-1 none) is the section controller's: sections->CurrentSection().
    QString FileName; // empty: untitled
    // The window's flag (title, status, "save first?"). It follows the editor's save point
    // and stays set for unsaved changes outside the editor's text (see updateModified).
    bool IsModified = false;
    qint64 FileStamp = -1; // the file's modification time in ms; -1 when missing

    // The file's modification time at full resolution (ms since the epoch); -1 if missing.
    static qint64 FileStampOf(const QString &path);

    // Opens a file, replacing what the window showed. Returns false, with the window as it
    // was, when the file cannot be read (the user has been told).
    bool LoadFile(const QString &name);
    // A plain file this big takes long enough to load that a window opened for it is shown
    // first, saying so, and loads it just after (LoadFileWhenShown).
    static constexpr qint64 kSlowOpenBytes = 4 * 1024 * 1024;
    static bool opensSlowly(const QString &name);
    // For a window just shown: "Opening ..." in the title and status bar, the window taking
    // no input, then LoadFile shortly after, once the window is on screen. A file that then
    // cannot be read closes the window (the user has been told).
    void LoadFileWhenShown(const QString &name);
    static QString openingTitle(const QString &name); // the caption meanwhile
    // Saves to `name`; an empty name runs Save As. Returns false when nothing was saved
    // (cancelled or failed: the window's text, name and modified state are kept).
    bool SaveFile(const QString &name);
    void ShowStatus(const QString &text);
    QString statusText(int panel) const;
    DocumentMode documentMode() const { return m_mode; }
    QsciLexer *highlighter() const { return m_highlighter; }
    ChangeMarks *changeMarks() const { return m_changeMarks; }

    // Components.
    QsciScintilla *synNotepad;
    SectionController *sections;        // the sectioned mode: panel, list, section commands
    SectionAddToCommand *addToCommand;  // Add To Using Dialog
    SectionImportCommands *imports;     // the "Import" drop-down of the sectioned mode
    NotepadTextCommands *textTools;     // selection, text, search and Goto Line commands
    NotepadMarkupCommands *markup;      // markup tags, field tags and the format toolbar
    DocumentSearchCommands *docSearch;  // search and replace in all sections, the results list
    NotepadTemplateCommands *templates; // the template commands and menus
    HistoryCommand *history;            // History...: the kept versions of the file
    ExportCommand *exporter;            // Export: the window's text as a book file
    Ribbon *tbNotepad;
    RibbonTab *tabGeneral, *tabCTD;
    RibbonPane *pnlCTDStuff;
    QWidget *pnlCTD;    // holds the section controller's panel
    QSplitter *spltCTD; // section panel | editor area
    QLabel *stCTDSection;
    QSplitter *spltSearchResults;
    QWidget *pnlSearchResults;
    // Status and command states are refreshed on the changes that affect them (caret, text,
    // section list, loads and saves), coalesced by this single-shot timer: nothing polls.
    QTimer *tmrUpdate;
    QTimer *tmrClear;
    // After a while without typing or clicking the caret stops blinking (and stays shown),
    // so a window left in front costs nothing either.
    QTimer *tmrCaretRest;
    QTimer *tmrOpen;      // LoadFileWhenShown's short wait for the window to be on screen
    FileWatch *fileWatch; // reports possible changes of FileName on disk
    QMenu *popNew, *popMRU, *popSaveAs, *popEditor, *popSelection, *popSearch;
    QMenu *popText;                     // the ribbon's "Text" drop-down
    QToolButton *btnTrayMenu = nullptr; // only where the desktop has no tray
    RecoveryWriter *recovery = nullptr; // keeps a copy of unsaved text (when the shell has a store)

    // Puts text recovered after a crash into the editor as one undoable change: the window
    // is modified and its title says the text was recovered, until it is saved or replaced.
    void showRecoveredText(const QByteArray &text);
    bool isRecovered() const { return m_recovered; }
    // Puts text that is in no file into this (new, untitled) window: it counts as unsaved,
    // and its recovery copy is written at once. `status` says where it came from.
    void showUnsavedText(const QByteArray &text, const QString &status);

    // A plain file up to this size is kept in memory as loaded or last saved (the base), so
    // that a change made outside Quillet can be merged into the window's unsaved text. A
    // bigger one is not merged: such a change is asked about, offering to keep both versions.
    static constexpr qint64 kMergeBytes = 16 * 1024 * 1024;

    // Commands.
    QAction *actAppExit, *actAppSettings, *actFileNew, *actFileOpen, *actFileSave, *actFileSaveAs,
        *actFileExport, *actFileNewSTXT, *actFileNewCTD, *actEditCut, *actEditCopy, *actEditPaste,
        *actEditUndo, *actEditRedo, *actSelectAll, *actHelpAbout, *actHelpContents;

    // SectionHost.
    QWidget *hostWidget() override { return this; }
    QsciScintilla *hostEditor() override { return synNotepad; }
    QString hostFileName() const override { return FileName; }
    void setHostFileName(const QString &name) override { FileName = name; }
    bool hostIsModified() const override { return IsModified; }
    void setHostIsModified(bool modified) override;
    void refreshHostFileStamp() override { FileStamp = FileStampOf(FileName); }
    void hostSaveFile(const QString &name) override { SaveFile(name); }
    void hostLoadFile(const QString &name) override { LoadFile(name); }
    bool hostLeaveContent(const QString &question) override { return leaveContent(question); }

    // Every command that replaces or closes the window's content leaves it through here
    // first: unsaved text is asked about (`question`, with the file's name; Yes saves, No
    // discards, Cancel, Esc and the close box stop), and a section order still waiting to
    // be written is written. False when the command must not go on.
    bool leaveContent(const QString &question);
    void hostShowStatus(const QString &text) override { ShowStatus(text); }
    void setHostBusy(bool busy) override;
    void hostCloseSearchDialogs() override;
    void hostShowNotice(const QString &text) override;
    DocumentDefaults &hostDefaults() override { return Defaults; }

signals:
    // A file was opened into the window, or the window's text written to a file.
    void fileLoaded(const QString &name);
    void fileSaved(const QString &name);

public slots:
    void tmrUpdateTimer();
    void requestUpdate(); // tmrUpdateTimer soon, once for a burst of changes
    // Looks at the file on disk after the watch reported a possible change: merges an outside
    // change into unsaved text (asking only where both changed the same lines), asks once per
    // outside change whether to reload a window without unsaved text, and marks a vanished
    // file.
    void checkFileOnDisk();
    void tmrClearTimer();
    void tmrOpenTimer(); // the load LoadFileWhenShown put off

    void actAppExitExecute();
    void actFileNewExecute();
    void actFileOpenExecute();
    void actFileSaveExecute();
    void actFileSaveAsExecute();
    void actFileExportExecute();
    void actFileNewSTXTExecute();
    void actFileNewCTDExecute();
    void actEditCutExecute();
    void actEditCopyExecute();
    void actEditPasteExecute();
    void actEditUndoExecute();
    void actEditRedoExecute();
    void actSelectAllExecute();
    void actHelpAboutExecute();
    void actAppSettingsExecute();
    void actHelpContentsExecute();
    void popMRUPopup();
    void mnuOpenMRUClick(const QString &path);
    void btnTrayMenuClick();
    void synNotepadChange();

protected:
    void closeEvent(QCloseEvent *event) override; // FormClose
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class NotepadTemplateCommands;
    friend class NotepadTextCommands;
    void FormCreate();
    void createActions();
    void createMenus();
    void createRibbon();
    void createLayout();
    void addImportButton(RibbonPane *pane);
    void addTagButtons(RibbonPane *pane);
    void createStatusBar();
    void createTimers();
    void watchFile(); // points the file watch at FileName (plain files only)
    void wakeCaret(); // input: the caret blinks again until the next rest

    void setDocumentMode(DocumentMode mode);
    void applyEditorSettings();
    void showSectionedParts(bool sectioned);
    void focusEditor();
    void updateModifiedAndFocus();
    // IsModified from the editor's save point and the changes it does not hold; refreshes.
    void updateModified();
    // The window's content is what the file holds (loaded or saved): the editor's save point
    // is set and every unsaved state cleared.
    void markUnmodified();
    // The sectioned branches of LoadFile and SaveFile.
    bool openSectionedDocument(const QString &name);
    bool saveSectionedDocument(const QString &oldName, const QString &newName);
    bool savePlainText(const QString &name, QByteArray *written);
    bool runSaveAs(); // Save As; false when cancelled or not saved
    // Save As from a sectioned document to a plain name: the window leaves sectioned mode
    // with an empty editor. False (nothing changed) when the current section's text could
    // not be written back first.
    bool leaveSectionedMode();
    // New Blank Sectioned Text Document / Compressed Text Document File.
    void newBlankDocument(const QString &filter, const QString &extension);
    void clearEditor();
    void applyPanelWidth();
    QString currentFolder() const; // where the file dialogs start

    // Changes made outside Quillet to the plain file (NotepadDiskMerge.cpp).
    enum class OutsideChange {
        None,       // nothing to take in (the file's bytes are what the window read)
        Merged,     // merged into the window's text
        KeptBoth,   // overlapping: the window's text stays, the other opened in a new window
        TookTheirs, // overlapping: the file reloaded, the window's text moved to a new window
        Cancelled   // nothing changed (asked and cancelled, or the file could not be read)
    };
    void rememberBase(const QByteArray &text, qint64 stamp, qint64 size);
    void forgetBase();
    // The file's size or time differ from those of the text read or written last.
    bool changedOnDiskSinceRead() const;
    // The editor's text differs from the base (true when the window is modified and keeps
    // no base).
    bool hasUnsavedEdits() const;
    // Brings the file's new content together with the window's unsaved text; `saving`: a
    // Save is about to write the file.
    OutsideChange takeInOutsideChange(bool saving);
    OutsideChange askToKeepBoth(QByteArray disk, qint64 stamp, bool overlapping, bool saving);
    TfrmNotepad *openUnsavedWindow(const QByteArray &text, const QString &status);

    EditorShell *m_shell = nullptr;
    DocumentMode m_mode = DocumentMode::PlainText;
    QsciLexer *m_highlighter = nullptr;
    ChangeMarks *m_changeMarks = nullptr;
    QLabel *m_panels[4] = {};
    bool m_closeAsked = false;
    bool m_closeAfterImport = false; // the window was closed while an import ran
    // Unsaved changes the editor's undo history does not hold: sectioned operations not yet
    // saved, a file deleted on disk. Only a load, a save or New clears them.
    bool m_changedOutsideEditor = false;
    bool m_deletedOnDisk = false; // the watched file vanished; shown in title and status
    bool m_keepBackup = false;    // saves make no backup copy (New Blank's first section)
    QString m_pendingOpen;        // the file LoadFileWhenShown is about to load
    bool m_recovered = false;     // the text was recovered after a crash and not yet saved
    // The plain file as the window last read or wrote it.
    struct DiskBase {
        bool tracked = false; // a plain file was loaded or saved
        qint64 stamp = -1, size = -1;
        bool hasText = false; // the text is kept (files up to kMergeBytes)
        QByteArray text;
    };
    DiskBase m_base;
};
