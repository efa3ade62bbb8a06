#pragma once

#include "editor/NotepadFileContext.h"
#include "editor/SectionHost.h"
#include "editor/WindowDocument.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QMainWindow>
#include <QString>

class ChangeMarks;
class ConflictCopyCommand;
class DocumentSearchCommands;
class EditorShell;
class ExportCommand;
class HistoryCommand;
class NotepadFileCommands;
class NotepadMarkupCommands;
class NotepadTemplateCommands;
class NotepadViewCommands;
class NotepadTextCommands;
class LineEndCommand;
class NotepadStatusBar;
class PrintCommand;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTimer;
class QToolButton;
class QsciLexer;
class QsciScintilla;
class RecoveryWriter;
struct RecoveryCopy;
class Ribbon;
class RibbonPane;
class RibbonTab;
class SectionAddToCommand;
class SectionController;
class SectionImportCommands;
class SpellCommands;

// The editor window: one file at a time in its editor, its document mode chosen by the
// extension, a ribbon, a status bar and a watch on the file. It owns the document state
// (WindowDocument) and lays out the parts; the commands are classes of their own that reach
// the window through NotepadContext (file, disk, text, template, markup, search, export,
// history, recovery) or SectionHost (the sectioned mode, SectionController). The window
// reaches the program around it (settings, recent files, notices, tray menu) only through
// the EditorShell it is created with.
class TfrmNotepad : public QMainWindow, public SectionHost, private NotepadFileContext {
    Q_OBJECT
public:
    // `shell` outlives the window.
    explicit TfrmNotepad(EditorShell &shell, QWidget *parent = nullptr);
    ~TfrmNotepad() override;

    // Opens a file, replacing what the window showed. Returns false, with the window as it
    // was, when the file cannot be read (the user has been told).
    bool LoadFile(const QString &name);
    // A big plain file takes long enough to load that a window opened for it is shown first,
    // saying so, and loads it just after, once on screen (LoadFileWhenShown).
    static bool opensSlowly(const QString &name);
    void LoadFileWhenShown(const QString &name);
    // Saves to `name`; an empty name runs Save As. Returns false when nothing was saved
    // (cancelled or failed: the window's text, name and modified state are kept).
    bool SaveFile(const QString &name);
    void save(); // the Save command: Save As for an untitled text
    // Every command that replaces or closes the window's content leaves it through here
    // first (asks about unsaved text); false when the command must not go on.
    bool leaveContent(const QString &question) override;

    void ShowStatus(const QString &text);
    // The status bar's fields (NotepadStatusBar::Field): 0 caret, 1 selection, 2 modified,
    // 3 message, 4 encoding, 5 line ends, 6 mode.
    QString statusText(int panel) const;

    // The document state and the parts tests and the shell look at.
    const WindowDocument &document() const override { return m_doc; }
    QString fileName() const { return m_doc.fileName(); }
    bool isModified() const { return m_doc.isModified(); }
    bool isSectioned() const { return m_doc.isSectioned(); }
    DocumentDefaults &defaults() override { return m_defaults; }
    QsciScintilla *editor() const override { return synNotepad; }
    SectionController *sections() const override { return m_sections; }
    QsciLexer *highlighter() const { return m_highlighter; }
    ChangeMarks *changeMarks() const override { return m_changeMarks; }

    // Puts text recovered after a crash into the editor as one undoable change: the window
    // is modified and its title says the text was recovered, until it is saved or replaced.
    // The text is written in `encoding` (with a byte-order mark when `bom`); an empty one, from a
    // copy made before files had encodings, writes it as the bytes it is.
    void showRecoveredText(const QByteArray &text, const QByteArray &encoding, bool bom);
    // Takes over an existing recovery copy as this window's own; false where the window keeps
    // no copies or the copy could not be taken over.
    bool adoptRecoveryCopy(const QString &file);
    // After showRecoveredText: the file as the recovered text last matched it becomes the
    // base an outside change is merged against (copies that recorded one, plain files).
    void takeRecoveredBase(const RecoveryCopy &copy);
    // Puts text that is in no file into this (new, untitled) window: it counts as unsaved,
    // and its recovery copy is written at once. `status` says where it came from.
    void showUnsavedText(const QByteArray &text, const QString &status);
    // The text of a template, expanded, as a new untitled text, marked modified.
    void showTemplateText(const QByteArrayList &lines);

    // The sectioned document, for the shell's commands on it: its sections in list order,
    // the current one (-1 none), switching to one as a click would, a section added to the
    // document by another command joining the list, and the section order still waiting
    // to be written written now (false, the user told, when that failed).
    QByteArrayList sectionNames() const;
    int currentSection() const;
    void selectSection(int index);
    void appendSection(const QByteArray &name);
    bool writePendingSectionOrder();
    // Add Section: asks the user for a name.
    void addSection();

    // The caption of the window's Close command ("Exit" where closing ends the program).
    void setCloseCaption(const QString &caption);

    // SectionHost.
    QWidget *hostWidget() override { return this; }
    QsciScintilla *hostEditor() override { return synNotepad; }
    QString hostFileName() const override { return m_doc.fileName(); }
    bool hostIsModified() const override { return m_doc.isModified(); }
    void setHostIsModified(bool modified) override;
    void refreshHostFileStamp() override { m_doc.refreshStamp(); }
    void hostSaveFile(const QString &name) override { SaveFile(name); }
    void hostLoadFile(const QString &name) override { LoadFile(name); }
    bool hostLeaveContent(const QString &question) override { return leaveContent(question); }
    void hostShowStatus(const QString &text) override { ShowStatus(text); }
    void setHostBusy(bool busy) override;
    void hostCloseSearchDialogs() override;
    void hostShowNotice(const QString &text) override;
    DocumentDefaults &hostDefaults() override { return m_defaults; }

signals:
    // A file was opened into the window, or the window's text written to a file.
    void fileLoaded(const QString &name);
    void fileSaved(const QString &name);

public slots:
    // Status and command states are refreshed on the changes that affect them (caret, text,
    // section list, loads and saves), coalesced by a single-shot timer: nothing polls.
    void tmrUpdateTimer();
    void requestUpdate(); // tmrUpdateTimer soon, once for a burst of changes
    void tmrClearTimer(); // the status message's time is up

protected:
    void closeEvent(QCloseEvent *event) override; // FormClose
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void createActions();
    void createMenus();
    void createRibbon();
    void createLayout();
    void colourSectionCaption();
    void addImportButton(RibbonPane *pane);
    void addTagButtons(RibbonPane *pane);
    void createStatusBar();
    void createTimers();
    void wakeCaret(); // input: the caret blinks again until the next rest
    void updateTitle();
    void showSectionedParts(bool sectioned);
    void setDocumentMode(DocumentMode mode);
    void updateModifiedAndFocus();
    void applyPanelWidth();

    // The window's command handlers.
    void actEditCutExecute();
    void actEditCopyExecute();
    void actEditPasteExecute();
    void actEditUndoExecute();
    void actEditRedoExecute();
    void actSelectAllExecute();
    void actFileExportExecute();
    void actHelpAboutExecute();
    void actAppSettingsExecute();
    void btnTrayMenuClick();

    // NotepadContext and NotepadFileContext.
    QWidget *commandWindow() override { return this; }
    EditorShell &shell() const override { return m_shell; }
    bool loadFile(const QString &name) override { return LoadFile(name); }
    bool saveFile(const QString &name) override { return SaveFile(name); }
    void showStatus(const QString &text) override { ShowStatus(text); }
    // The window's flag from the editor's save point and the changes it does not hold; the
    // title and the modified panel follow at once, the rest with the next refresh.
    void updateModified() override;
    void refreshNow() override { tmrUpdateTimer(); }
    void becomeUntitledText() override;
    WindowDocument &documentState() override { return m_doc; }
    void showFileText(EditorDocument::Builder &text, DocumentMode mode) override;
    void switchMode(DocumentMode mode, bool refreshLook) override;
    void clearEditor() override;
    void markUnmodified() override;
    void setStatusMessage(const QString &text) override;
    void hideSearchResults() override;
    void showModeParts() override;
    void hideSectionPanel() override;
    void focusEditor() override;
    void applyEditorSettings() override;
    bool isImportRunning() const override;
    void setBusy(bool busy) override { setHostBusy(busy); }
    bool closeWithoutAsking() override;

    EditorShell &m_shell;
    WindowDocument m_doc;
    DocumentDefaults m_defaults; // DefaultAuthor .. DefaultRating ("CTDDefault")

    // Components.
    QsciScintilla *synNotepad;
    SectionController *m_sections;      // the sectioned mode: panel, list, section commands
    NotepadFileCommands *m_files;       // opening, saving, the file commands, the file watch
    SectionAddToCommand *addToCommand;  // Add To Using Dialog
    SectionImportCommands *imports;     // the "Import" drop-down of the sectioned mode
    NotepadTextCommands *textTools;     // selection, text, search and Goto Line commands
    NotepadMarkupCommands *markup;      // markup tags, field tags and the format toolbar
    DocumentSearchCommands *docSearch;  // search and replace in all sections, the results list
    NotepadTemplateCommands *templates; // the template commands and menus
    NotepadViewCommands *viewChoices;   // wrap, blanks, edge line, zoom, hidden ribbon
    HistoryCommand *history;            // History...: the kept versions of the file
    ConflictCopyCommand *copies;        // merges a sync engine's conflict copies of the file
    ExportCommand *exporter;            // Export: the window's text as a book file
    PrintCommand *printing;             // Print and Print Preview
    SpellCommands *spelling;            // misspelled words underlined, the spelling menu
    RecoveryWriter *recovery = nullptr; // keeps a copy of unsaved text (when the shell has a store)
    Ribbon *tbNotepad;
    RibbonTab *tabGeneral, *tabCTD;
    RibbonPane *pnlCTDStuff;
    QWidget *pnlCTD;    // holds the section controller's panel
    QSplitter *spltCTD; // section panel | editor area
    QLabel *stCTDSection;
    QSplitter *spltSearchResults;
    QWidget *pnlSearchResults;
    QTimer *tmrUpdate;
    QTimer *tmrClear;
    // After a while without typing or clicking the caret stops blinking (and stays shown),
    // so a window left in front costs nothing either.
    QTimer *tmrCaretRest;
    QMenu *popNew, *popMRU, *popSaveAs, *popEditor, *popSelection, *popSearch;
    QMenu *popText;                     // the ribbon's "Text" drop-down
    QToolButton *btnTrayMenu = nullptr; // only where the desktop has no tray
    QAction *actAppExit, *actAppSettings, *actFileNew, *actFileOpen, *actFileSave, *actFileSaveAs,
        *actFileExport, *actFileNewSTXT, *actFileNewCTD, *actEditCut, *actEditCopy, *actEditPaste,
        *actEditUndo, *actEditRedo, *actSelectAll, *actHelpAbout, *actHelpContents;

    DocumentMode m_lexerMode = DocumentMode::PlainText; // the colouring m_highlighter gives
    QsciLexer *m_highlighter = nullptr;
    ChangeMarks *m_changeMarks = nullptr;
    NotepadStatusBar *m_status = nullptr;
    LineEndCommand *m_lineEnds = nullptr; // the line-end field's conversions
    bool m_closeAsked = false;
    bool m_closeAfterImport = false; // the window was closed while an import ran
};
