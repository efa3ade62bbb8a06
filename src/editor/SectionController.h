#pragma once

#include <QByteArrayList>
#include <QObject>
#include <QString>

class BackgroundJob;
class DocumentLockWait;
class QAction;
class QMenu;
class QTimer;
class SectionHost;
class SectionPanel;
struct OpenedDocument;
struct SectionedView;

// The sectioned mode of an editor window (STXT and CTD documents): the section panel and
// its list, switching sections, Add, Edit, Delete, Move Up/Down with the delayed write,
// document properties and the bookmarks manager, and the sectioned branches of opening and
// saving. All document work is done by the document core.
class SectionController : public QObject {
    Q_OBJECT
public:
    explicit SectionController(SectionHost *host, QObject *parent = nullptr);
    ~SectionController() override;

    // The panel (pnlCTD: toolbar tbCTD, list lbCTD, progress bar) the window lays out.
    SectionPanel *panel() const;

    int CurrentSection() const;
    // Index of the focused entry of the list, -1 for none.
    int selectedIndex() const;
    QString selectedName() const;
    int panelWidth() const;
    // The section names in display order, bytes as the document stores them.
    QByteArrayList sections() const;

    // The sectioned branch of LoadFile: fills the list and the editor from the document
    // `path` (the host names it once this returns). Throws IoError for a corrupt or
    // unreadable document, leaving the file and the window untouched.
    void openDocument(const QString &path);
    // The sectioned branch of SaveFile, with the old and the new file name (the host names
    // the new one once this returns true). Returns false when nothing was saved (the host
    // then must not report the file as saved). Throws IoError on write failures.
    bool saveDocument(const QString &oldName, const QString &newName);
    // Empties the list and forgets the current section (Save As to a plain file, New Blank).
    void clear();

    // Selects the entry and switches the editor to it, as a click on it would (search
    // results, importers and templates use this after changing the document).
    void selectSection(int index);
    // Before the core rewrites the document on its own (an import): the list's order is part
    // of that write, so a pending delayed write is dropped, and no reload may follow.
    void prepareForDocumentWork();
    // The document was rewritten with this section list, the current section kept in place
    // (sections were appended): the list shows it and the window counts as changed.
    void adoptSections(const QByteArrayList &names);
    // The section at `index` was given these lines in the document: the editor shows them
    // if it is the current one, else the window switches to it.
    void showImportedText(int index, const QByteArrayList &lines);
    // Runs a pending delayed write now (leaving the document writes it, so a section moved
    // less than two seconds ago keeps its place). It writes the section order and the view
    // options, never the editor's text. False (the user told) when the write failed; the
    // write is not retried.
    bool flushDelayedWrite();
    // A section another command added to the document (Add Text To File, Add To Using
    // Dialog) joins the end of the list; the current section and the editor's text, saved
    // or not, stay as they are.
    void appendSection(const QByteArray &name);
    // The current section's text as last read from or written to the file; false when not
    // known. A recovered text takes one back (the section's text as it diverged from it), so
    // that a change another writer made to the section since is kept beside it.
    bool loadedSectionText(QByteArrayList *lines) const;
    void takeRecoveredBase(const QByteArrayList &lines);
    // The window's writes of its document wait here while another program holds its lock.
    DocumentLockWait *lockWait() const { return m_lockWait; }
    // Whether the editor takes text: not while a sectioned document shows no section. The
    // one place editability is derived from the window's state; updateEditable applies it.
    bool editorAcceptsText() const;
    void updateEditable();

    // Commands.
    QAction *actCTDAddSection, *actCTDEditSection, *actCTDDeleteSection, *actCTDUp, *actCTDDown,
        *actCTDProperties, *actCTDBookmarkManager;
    // "Bookmark This Section": checked while the current section is bookmarked.
    QAction *actCTDBookmarkSection;
    // The bookmarked sections, read from the document each time it opens; choosing one
    // switches to it.
    QMenu *popCTDBookmarks;
    // The section list's context menu.
    QMenu *popCTDList;

public slots:
    void lbCTDClick();
    void actCTDAddSectionExecute();
    void actCTDEditSectionExecute();
    void actCTDDeleteSectionExecute();
    void actCTDUpExecute();
    void actCTDDownExecute();
    void actCTDPropertiesExecute();
    void actCTDBookmarkManagerExecute();
    void actCTDBookmarkSectionExecute();
    void popCTDBookmarksPopup();
    // Switches to the bookmarked section of that name, as a click on it in the list would.
    void goToBookmark(const QByteArray &name);
    void tmrDelayedWriteTimer();
    // The reload after the bookmarks manager, if the window still shows that document.
    void tmrReloadTimer();

public:
    QTimer *tmrDelayedWrite;
    QTimer *tmrReload;

private:
    // What the window holds of the document, as the core's operations take it.
    SectionedView view() const;
    // Shows a view the core returned: list, current section, editor text (when asked).
    void showView(const SectionedView &view, bool loadText);
    bool writeSectionOrder();
    bool writeSectionOrderNow();
    void showOpened(const OpenedDocument &opened, const QString &path);
    static BackgroundJob *preparePiecesInBackground(const QString &path); // null: none
    void fillList(const QByteArrayList &names);
    // After a write of the window's text: the list as written, a section that now keeps
    // another writer's text of the current section (empty when none), and the current
    // section's text as the file now holds it (the editor's text is not read out again).
    void takeInWrite(const QByteArrayList &sections, const QByteArray &otherCopy,
                     const QByteArrayList &written);
    void selectRow(int row);
    // Writes the text being left and loads the entering section; false (after telling the
    // user) when the document could not be written, everything then as it was.
    bool switchTo(int entering);
    void moveSelected(int delta);
    bool isSectioned() const;
    void createActions();
    void createBookmarkCommands();
    void updateBookmarkAction();
    void readBookmarks(const QString &path);
    void showListMenu(const QPoint &at);
    void connectList();

    struct Impl;
    Impl *d;
    SectionHost *host;
    QString m_reloadPath; // the document the pending reload is for
    DocumentLockWait *m_lockWait;
};
