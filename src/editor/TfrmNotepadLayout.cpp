// The editor window's construction: its actions, menus, ribbon, layout, status bar and
// timers, placing the command classes' actions and menus among the window's own.
#include "editor/TfrmNotepad.h"

#include "editor/DocumentSearchCommands.h"
#include "editor/EditorShell.h"
#include "editor/FindBar.h"
#include "editor/LineEndCommand.h"
#include "editor/NotepadFileCommands.h"
#include "editor/NotepadMarkupCommands.h"
#include "editor/NotepadStatusBar.h"
#include "editor/NotepadTemplateCommands.h"
#include "editor/NotepadTextCommands.h"
#include "editor/NotepadViewCommands.h"
#include "editor/PrintCommand.h"
#include "editor/SectionAddToCommand.h"
#include "editor/SectionController.h"
#include "editor/SectionImportCommands.h"
#include "editor/SectionPanel.h"
#include "editor/SpellCommands.h"
#include "platform/gui/CommandIcons.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/Ribbon.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <type_traits>

using CommandIcons::Command;

namespace {
QIcon commandIcon(Command command) {
    return CommandIcons::icon(command);
}
} // namespace

// m_files must already point at the file commands when this runs, because every action whose
// handler is a NotepadFileCommands member is connected to that object as receiver.
void TfrmNotepad::createActions() {
    // make picks the receiver at compile time from the handler's type. For example,
    // &TfrmNotepad::actEditCutExecute can be invoked with a TfrmNotepad pointer, so it connects to
    // this. &NotepadFileCommands::actFileNewExecute cannot, so it connects to m_files, and the
    // connection ends when m_files is destroyed.
    auto make = [this](const char *name, const QString &caption, const QKeySequence &keys,
                       const QIcon &icon, auto handler) {
        // Parented to the window, so the window deletes every action made here.
        auto *action = new QAction(icon, caption, this);
        // The object name lets findChild and the window's other code locate the action by the same
        // name as its member.
        action->setObjectName(QLatin1String(name));
        // Actions made with {} as keys (Close, Settings, About, the two blank-document commands)
        // get no shortcut at all.
        if (!keys.isEmpty())
            action->setShortcut(keys);
        // The file commands' handlers are the file commands' own; the rest the window's.
        if constexpr (std::is_invocable_v<decltype(handler), TfrmNotepad *>)
            connect(action, &QAction::triggered, this, handler);
        else
            connect(action, &QAction::triggered, m_files, handler);
        // Adding the action to the window makes its shortcut fire while the window is active, even
        // when no menu or ribbon button holding it is on screen.
        addAction(action);
        return action;
    };
    // Close goes to the file commands, which decide whether the window may close. Its caption
    // "Close" can later be replaced through setCloseCaption.
    actAppExit = make("actAppExit", tr("Close"), {}, commandIcon(Command::WindowClose),
                      &NotepadFileCommands::actAppExitExecute);
    actAppSettings = make("actAppSettings", tr("Settings"), {}, commandIcon(Command::Settings),
                          &TfrmNotepad::actAppSettingsExecute);
    actFileNew = make("actFileNew", tr("New"), QKeySequence(Qt::CTRL | Qt::Key_N),
                      commandIcon(Command::FileNew), &NotepadFileCommands::actFileNewExecute);
    actFileOpen = make("actFileOpen", tr("Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
                       commandIcon(Command::FileOpen), &NotepadFileCommands::actFileOpenExecute);
    actFileSave = make("actFileSave", tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                       commandIcon(Command::FileSave), &NotepadFileCommands::actFileSaveExecute);
    actFileSaveAs =
        make("actFileSaveAs", tr("Save As..."), QKeySequence(Qt::Key_F12),
             commandIcon(Command::FileSaveAs), &NotepadFileCommands::actFileSaveAsExecute);
    actFileExport = make("actFileExport", tr("Export"), QKeySequence(Qt::CTRL | Qt::Key_F12),
                         commandIcon(Command::FileExport), &TfrmNotepad::actFileExportExecute);
    actEditCut = make("actEditCut", tr("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X),
                      commandIcon(Command::Cut), &TfrmNotepad::actEditCutExecute);
    actEditCopy = make("actEditCopy", tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                       commandIcon(Command::Copy), &TfrmNotepad::actEditCopyExecute);
    actEditPaste = make("actEditPaste", tr("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
                        commandIcon(Command::Paste), &TfrmNotepad::actEditPasteExecute);
    actEditUndo = make("actEditUndo", tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                       commandIcon(Command::Undo), &TfrmNotepad::actEditUndoExecute);
    // Redo is Shift+Ctrl+Z; no Ctrl+Y shortcut is set for it here.
    actEditRedo = make("actEditRedo", tr("Redo"), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z),
                       commandIcon(Command::Redo), &TfrmNotepad::actEditRedoExecute);
    actSelectAll = make("actSelectAll", tr("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A),
                        commandIcon(Command::SelectAll), &TfrmNotepad::actSelectAllExecute);
    actHelpAbout = make("actHelpAbout", tr("About"), {}, // Ctrl+F1 hides the ribbon
                        commandIcon(Command::About), &TfrmNotepad::actHelpAboutExecute);
    // Both "New Blank" commands below create documents through the file commands, like New and
    // Open.
    actFileNewSTXT =
        make("actFileNewSTXT", tr("New Blank Sectioned Text Document"), {},
             commandIcon(Command::FileNewSectioned), &NotepadFileCommands::actFileNewSTXTExecute);
    actFileNewCTD =
        make("actFileNewCTD", tr("New Blank Compressed Text Document File"), {},
             commandIcon(Command::FileNewCompressed), &NotepadFileCommands::actFileNewCTDExecute);
    // F1 opens Help Contents through the file commands, so About is left with no key.
    actHelpContents =
        make("actHelpContents", tr("Contents"), QKeySequence(Qt::Key_F1),
             commandIcon(Command::HelpContents), &NotepadFileCommands::actHelpContentsExecute);
    // The editor handles its own clipboard and undo keys; the window's shortcuts serve the
    // ribbon and the rest of the window.
    for (QAction *a :
         {actEditCut, actEditCopy, actEditPaste, actEditUndo, actEditRedo, actSelectAll})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

// templates and textTools must exist before this runs, since their actions and menu builders are
// used directly. The QAction objects are shared with the ribbon, so one enable or disable shows
// everywhere.
void TfrmNotepad::createMenus() {
    popNew = new QMenu(this);
    popNew->setObjectName(QStringLiteral("popNew"));
    popNew->addAction(actFileNew);
    popNew->addAction(templates->actFileNewFromTemplate);
    popNew->addSeparator();
    popNew->addAction(actFileNewSTXT);
    popNew->addSeparator();
    // addMenu gives popNew ownership of the CTD submenu, which groups the compressed-file commands
    // apart from the plain and sectioned ones.
    QMenu *ctdFiles = popNew->addMenu(tr("CTD Files"));
    ctdFiles->setObjectName(QStringLiteral("mnuCTDFiles"));
    ctdFiles->addAction(actFileNewCTD);
    ctdFiles->addAction(templates->actFileNewCTDFromTemplate);

    popMRU = new QMenu(this);
    popMRU->setObjectName(QStringLiteral("popMRU"));
    popMRU->setTitle(tr("Recent Files")); // as a submenu of the File drop-down
    popMRU->setIcon(commandIcon(Command::FileRecent));
    // The recent list is rebuilt by the file commands each time the menu opens, so it always
    // reflects the current list. The menu starts empty until then.
    connect(popMRU, &QMenu::aboutToShow, m_files, [this] { m_files->fillRecentMenu(popMRU); });

    popSaveAs = new QMenu(this);
    popSaveAs->setObjectName(QStringLiteral("popSaveAs"));
    popSaveAs->addAction(actFileSaveAs);
    popSaveAs->addAction(templates->actFileSaveAsTemplate);
    popSaveAs->addAction(templates->actCTDSaveAsTemplate);

    // The selection menu is built by the text commands but given the window's Select All action,
    // so it shares that action's state and shortcut.
    popSelection = textTools->createSelectionMenu(this, actSelectAll);

    popText = new QMenu(this);
    popText->setObjectName(QStringLiteral("popText"));
    // Each submenu is built anew with popText as its parent. popEditor below gets its own copies
    // from the same builders, so the two menus hold separate QMenu objects.
    popText->addMenu(textTools->createInsertMenu(popText));
    popText->addMenu(templates->createVariableMenu(popText));
    popText->addMenu(templates->createOptionMenu(tr("Insert Template Optional"), popText));
    popText->addSeparator();
    popText->addMenu(textTools->createChangeCaseMenu(popText));
    popText->addSeparator();
    // createTextMenu gets false here and true for popEditor. This is the only difference in how
    // the two menus call that builder.
    popText->addMenu(textTools->createTextMenu(popText, false));
    popText->addSeparator();
    // These are the same Undo and Redo actions as on the ribbon and in popEditor.
    popText->addActions({actEditUndo, actEditRedo});

    popSearch = new QMenu(this);
    popSearch->setObjectName(QStringLiteral("popSearch"));
    popSearch->addActions({textTools->actSearchFindBar, textTools->actSearchFind,
                           textTools->actSearchFindandReplace});
    popSearch->addSeparator();
    popSearch->addAction(textTools->actSearchFindAgain);
    popSearch->addSeparator();
    popSearch->addActions({textTools->actSelectionGoogle, textTools->actSelectionGoogleImage});

    // popEditor repeats most of the Text drop-down's submenus and adds clipboard, search,
    // Undo/Redo and Select All around them. All of these are the window's or the text commands'
    // shared actions.
    popEditor = new QMenu(this);
    popEditor->setObjectName(QStringLiteral("popEditor"));
    popEditor->addActions({actEditCut, actEditCopy, actEditPaste});
    popEditor->addSeparator();
    popEditor->addMenu(textTools->createInsertMenu(popEditor));
    popEditor->addMenu(templates->createVariableMenu(popEditor));
    popEditor->addMenu(templates->createOptionMenu(tr("Insert Template Option"), popEditor));
    popEditor->addMenu(textTools->createChangeCaseMenu(popEditor));
    popEditor->addMenu(textTools->createTextMenu(popEditor, true));
    popEditor->addSeparator();
    popEditor->addActions({textTools->actSearchFind, textTools->actSearchFindAgain,
                           textTools->actSearchFindandReplace});
    popEditor->addSeparator();
    popEditor->addActions({actEditUndo, actEditRedo});
    popEditor->addSeparator();
    popEditor->addAction(actSelectAll);
}

// Every command object used here (m_sections, templates, printing, spelling, markup, imports,
// addToCommand, viewChoices) must already exist. The same QAction appears on both tabs, so both
// buttons follow one enabled state.
void TfrmNotepad::createRibbon() {
    tbNotepad = new Ribbon(this);
    tbNotepad->setObjectName(QStringLiteral("tbNotepad"));
    tabGeneral = tbNotepad->addRibbonTab(tr("General"));

    RibbonPane *app = tabGeneral->addPane(tr("Application"));
    app->addLargeButton(actAppExit);
    app->addLargeButton(actAppSettings);
    // When the shell has a tray, no button is made and btnTrayMenu stays nullptr, so code using it
    // must check for that.
    if (!m_shell.shellHasTray()) {
        // Without a tray the tray menu's commands are reached from here.
        btnTrayMenu = app->addLargeButton(nullptr, nullptr, tr("Tray Menu"), FileIcons::appIcon());
        btnTrayMenu->setObjectName(QStringLiteral("btnTrayMenu"));
        connect(btnTrayMenu, &QToolButton::clicked, this, &TfrmNotepad::btnTrayMenuClick);
    }

    RibbonPane *file = tabGeneral->addPane(tr("File"));
    file->addLargeButton(actFileNew, popNew);
    file->addLargeButton(actFileOpen, popMRU);
    file->addLargeButton(actFileSave);
    file->addLargeButton(actFileSaveAs, popSaveAs);
    file->addLargeButton(actFileExport);
    // popPrint is made once and given to the Print buttons on both the General and CTD tabs.
    auto *popPrint = new QMenu(this);
    popPrint->setObjectName(QStringLiteral("popPrint"));
    popPrint->addActions({printing->actFilePrint, printing->actFilePrintPreview});
    file->addLargeButton(printing->actFilePrint, popPrint);

    RibbonPane *edit = tabGeneral->addPane(tr("Edit"));
    edit->addSmallButton(actEditCut);
    edit->addSmallButton(actEditCopy);
    edit->addSmallButton(actEditPaste);
    edit->addSmallButton(nullptr, popSearch, tr("Search"), commandIcon(Command::Find));
    edit->addSmallButton(nullptr, popSelection, tr("Selection"), commandIcon(Command::Selection));
    edit->addSmallButton(nullptr, popText, tr("Text"), commandIcon(Command::Text));

    // Shown in sectioned mode only.
    pnlCTDStuff = tabGeneral->addPane(tr("CTD"));
    // The name lets the sectioned-mode switch find and show this pane only in that mode.
    pnlCTDStuff->setObjectName(QStringLiteral("pnlCTDStuff"));
    pnlCTDStuff->addLargeButton(nullptr, templates->popCTDTemplates, tr("Templates"),
                                commandIcon(Command::Templates));
    pnlCTDStuff->addLargeButton(m_sections->actCTDProperties);
    // Import and the tag buttons go through helpers because the CTD tab gets another copy of each.
    addImportButton(pnlCTDStuff);
    addTagButtons(pnlCTDStuff);

    RibbonPane *tools = tabGeneral->addPane(tr("Tools"));
    // This action exists only on the ribbon. It is parented to the window and just asks the shell
    // to show its URL tracker.
    auto *actToolsURLTracker =
        new QAction(commandIcon(Command::UrlTracker), tr("URL Tracker"), this);
    actToolsURLTracker->setObjectName(QStringLiteral("actToolsURLTracker"));
    connect(actToolsURLTracker, &QAction::triggered, this,
            [this] { m_shell.shellShowUrlTracker(); });
    tools->addLargeButton(actToolsURLTracker);
    tools->addLargeButton(textTools->actToolsGotoLine);
    // "Spelling" on the button keeps the General tab whole at a full screen's width; the
    // command's own name stays in its tooltip and menus.
    tools->addLargeButton(spelling->actToolsSpelling, spelling->popSpelling, tr("Spelling"));

    RibbonPane *help = tabGeneral->addPane(tr("Help"));
    help->addLargeButton(actHelpAbout);

    // The sectioned mode's tab; hidden in plain modes.
    tabCTD = tbNotepad->addRibbonTab(tr("CTD"));
    // The CTD tab repeats the file commands with the same action objects, so saving from either
    // tab runs the same handlers.
    RibbonPane *ctdFile = tabCTD->addPane(tr("File"));
    ctdFile->addLargeButton(actFileSave);
    ctdFile->addLargeButton(actFileSaveAs);
    ctdFile->addLargeButton(actFileExport);
    ctdFile->addLargeButton(printing->actFilePrint, popPrint);
    ctdFile->addLargeButton(m_sections->actCTDProperties);
    ctdFile->addLargeButton(m_sections->actCTDBookmarkManager);
    ctdFile->addLargeButton(m_sections->actCTDBookmarkSection);
    // addLargeButton returns the new button, so the Bookmarks drop-down can be named inline. It
    // borrows the Bookmark Manager action's icon.
    ctdFile
        ->addLargeButton(nullptr, m_sections->popCTDBookmarks, tr("Bookmarks"),
                         m_sections->actCTDBookmarkManager->icon())
        ->setObjectName(QStringLiteral("btnCTDBookmarks"));
    addImportButton(ctdFile);
    RibbonPane *ctdSection = tabCTD->addPane(tr("Section"));
    ctdSection->addLargeButton(m_sections->actCTDAddSection);
    ctdSection->addLargeButton(addToCommand->actCTDAddTo);
    ctdSection->addLargeButton(m_sections->actCTDEditSection);
    ctdSection->addLargeButton(m_sections->actCTDDeleteSection);
    ctdSection->addSmallButton(m_sections->actCTDUp);
    ctdSection->addSmallButton(m_sections->actCTDDown);
    ctdSection->addLargeButton(nullptr, templates->popCTDTemplates, tr("Templates"),
                               commandIcon(Command::Templates));
    addTagButtons(tabCTD->addPane(tr("Pane")));
    // On the section toolbar it follows Move Down, before the bookmarks' divider.
    QToolBar *sectionBar = m_sections->panel()->tbCTD;
    // The toolbar's action list is copied before inserting, so the index below refers to the order
    // before the insert.
    const QList<QAction *> barActions = sectionBar->actions();
    // indexOf gives -1 when the manager is absent. If the list is [Up, Down, separator,
    // BookmarkManager], bookmarks is 3 and the new action goes before the separator at index 2. At
    // -1 or 0 the fallback nullptr appends it at the end.
    const qsizetype bookmarks = barActions.indexOf(m_sections->actCTDBookmarkManager);
    sectionBar->insertAction(bookmarks > 0 ? barActions[bookmarks - 1] : nullptr,
                             addToCommand->actCTDAddTo);
    // The view commands add their own tab after CTD.
    viewChoices->addRibbonTab(tbNotepad);
    // setMenuWidget puts the ribbon where a menu bar would be, and the window takes ownership of
    // it.
    setMenuWidget(tbNotepad);
}

// This is called for both the General and CTD tabs, so two buttons carry the name btnCTDImport and
// share the one imports->popCTDImport menu.
void TfrmNotepad::addImportButton(RibbonPane *pane) {
    QToolButton *button = pane->addLargeButton(nullptr, imports->popCTDImport, tr("Import"),
                                               commandIcon(Command::Import));
    button->setObjectName(QStringLiteral("btnCTDImport"));
}

// Like Import, the Tags and ZestTags buttons exist once per pane passed in, with repeated object
// names and shared drop-downs from the markup commands.
void TfrmNotepad::addTagButtons(RibbonPane *pane) {
    pane->addLargeButton(nullptr, markup->popTags, tr("Tags"), commandIcon(Command::MarkupTags))
        ->setObjectName(QStringLiteral("btnTags"));
    pane->addLargeButton(nullptr, markup->popZestTags, tr("ZestTags"),
                         commandIcon(Command::FieldTags))
        ->setObjectName(QStringLiteral("btnZestTags"));
}

// synNotepad, the find bar, markup->tbCTDFormat and m_sections->panel() must exist first. Widgets
// are made without parents here and are adopted by their layouts and splitters, and
// setCentralWidget finally gives the whole tree to the window.
void TfrmNotepad::createLayout() {
    pnlCTD = new QWidget;
    pnlCTD->setObjectName(QStringLiteral("pnlCTD"));
    auto *panelLayout = new QVBoxLayout(pnlCTD);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_sections->panel());

    stCTDSection = new QLabel;
    stCTDSection->setObjectName(QStringLiteral("stCTDSection"));
    // Without auto-fill, the palette's Window colour set in colourSectionCaption would not be
    // painted behind the caption.
    stCTDSection->setAutoFillBackground(true);
    stCTDSection->setFrameShape(QFrame::Box);
    QFont captionFont(QStringLiteral("Courier New"));
    captionFont.setPixelSize(16);
    stCTDSection->setFont(captionFont);
    colourSectionCaption();
    stCTDSection->setBuddy(synNotepad); // its accelerator focuses the editor
    stCTDSection->hide();               // until a section is named in it

    pnlSearchResults = new QWidget;
    pnlSearchResults->setObjectName(QStringLiteral("pnlSearchResults"));
    spltSearchResults = new QSplitter(Qt::Vertical);
    spltSearchResults->setObjectName(QStringLiteral("spltSearchResults"));
    // A 5-pixel handle between the editor and the results pane.
    spltSearchResults->setHandleWidth(5);
    // The editor with the find bar under it.
    auto *editorBox = new QWidget;
    auto *editorBoxLayout = new QVBoxLayout(editorBox);
    editorBoxLayout->setContentsMargins(0, 0, 0, 0);
    editorBoxLayout->setSpacing(0);
    editorBoxLayout->addWidget(synNotepad, 1);
    // The editor gets stretch 1 and the find bar none, so the bar keeps its own height and the
    // editor takes the rest.
    editorBoxLayout->addWidget(textTools->findBar());
    spltSearchResults->addWidget(editorBox);
    spltSearchResults->addWidget(pnlSearchResults);
    // Extra height goes to the editor box, and the results pane keeps the height it was given.
    spltSearchResults->setStretchFactor(0, 1);
    // The results pane is hidden until a search in all sections fills it.
    pnlSearchResults->hide();

    auto *editorArea = new QWidget;
    auto *areaLayout = new QVBoxLayout(editorArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->setSpacing(0);
    areaLayout->addWidget(stCTDSection);
    areaLayout->addWidget(markup->tbCTDFormat);
    // Only the splitter stretches, so the section caption and the format toolbar above it keep
    // their natural heights.
    areaLayout->addWidget(spltSearchResults, 1);

    spltCTD = new QSplitter(Qt::Horizontal);
    spltCTD->setObjectName(QStringLiteral("spltCTD"));
    spltCTD->addWidget(pnlCTD);
    spltCTD->addWidget(editorArea);
    // Resizing the window widens or narrows only the editor area; the section panel keeps its
    // width.
    spltCTD->setStretchFactor(0, 0);
    spltCTD->setStretchFactor(1, 1);
    // QSplitter scales these sizes to the space it really has. A panel of DefaultWidth beside 800
    // for the editor sets the starting ratio, not fixed pixels.
    spltCTD->setSizes({SectionPanel::DefaultWidth, 800});
    setCentralWidget(spltCTD);
}

// Navy on white; on a dark desktop light blue on the editor's dark paper.
void TfrmNotepad::colourSectionCaption() {
    // The palette starts from the application's own, so every colour not set below follows the
    // desktop's theme.
    QPalette caption = QApplication::palette();
    // QColor lightness runs from 0 to 255. For example, a window colour of lightness 40 counts as
    // dark and one of 240 as light.
    const bool dark = caption.color(QPalette::Window).lightness() < 128;
    // On a dark desktop the caption takes the Base colour, the colour of text-entry backgrounds,
    // instead of white.
    caption.setColor(QPalette::Window, dark ? caption.color(QPalette::Base) : QColor(Qt::white));
    caption.setColor(QPalette::WindowText, dark ? QColor(0x8a, 0xb4, 0xf8) : QColor(0, 0, 0x80));
    stCTDSection->setPalette(caption);
}

void TfrmNotepad::createStatusBar() {
    statusBar()->setObjectName(QStringLiteral("sbar"));
    // The status fields live in a NotepadStatusBar placed inside the window's QStatusBar, which is
    // named "sbar" above.
    m_status = new NotepadStatusBar(statusBar());
    m_lineEnds = new LineEndCommand(synNotepad);
    // Choosing a line end in the status bar converts the editor's text. When the conversion
    // finishes, a coalesced refresh updates the line-end field and command states.
    connect(m_status, &NotepadStatusBar::lineEndChosen, m_lineEnds, &LineEndCommand::convert);
    connect(m_lineEnds, &LineEndCommand::converted, this, &TfrmNotepad::requestUpdate);
    // Caret and selection moves only request a refresh. A burst of them runs tmrUpdateTimer once.
    connect(synNotepad, &QsciScintilla::selectionChanged, this, &TfrmNotepad::requestUpdate);
    // Both encoding menus are refilled by the file commands each time they open, so they reflect
    // the document at that moment.
    connect(m_status->reopenMenu(), &QMenu::aboutToShow, m_files,
            [this] { m_files->fillEncodingMenu(m_status->reopenMenu()); });
    connect(m_status->saveMenu(), &QMenu::aboutToShow, m_files,
            [this] { m_files->fillSaveEncodingMenu(m_status->saveMenu()); });
}

// All three timers are single-shot and owned by the window, and each restarts from its full
// interval when started again.
void TfrmNotepad::createTimers() {
    tmrUpdate = new QTimer(this);
    tmrUpdate->setObjectName(QStringLiteral("tmrUpdate"));
    tmrUpdate->setSingleShot(true);
    // With an interval of 0, the update runs on the next pass of the event loop. Restarting it
    // during a burst of changes still gives only one run.
    tmrUpdate->setInterval(0);
    connect(tmrUpdate, &QTimer::timeout, this, &TfrmNotepad::tmrUpdateTimer);

    tmrClear = new QTimer(this);
    tmrClear->setObjectName(QStringLiteral("tmrClear"));
    // A status message stays for 5000 ms before tmrClearTimer clears it.
    tmrClear->setInterval(5000);
    tmrClear->setSingleShot(true);
    connect(tmrClear, &QTimer::timeout, this, &TfrmNotepad::tmrClearTimer);

    tmrCaretRest = new QTimer(this);
    tmrCaretRest->setObjectName(QStringLiteral("tmrCaretRest"));
    // After 10000 ms the caret period is set to 0, which in Scintilla stops the blinking and
    // leaves the caret shown. The 0ul matches the unsigned long parameter of SendScintilla.
    tmrCaretRest->setInterval(10000);
    tmrCaretRest->setSingleShot(true);
    connect(tmrCaretRest, &QTimer::timeout, this,
            [this] { synNotepad->SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0ul); });
}
