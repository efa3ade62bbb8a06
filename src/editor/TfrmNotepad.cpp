#include "editor/TfrmNotepad.h"
#include "editor/HistoryCommand.h"

#include "editor/ChangeMarks.h"
#include "editor/DocumentSearchCommands.h"
#include "editor/EditorDocument.h"
#include "editor/EditorSetup.h"
#include "editor/EditorShell.h"
#include "editor/EditorText.h"
#include "editor/ExportCommand.h"
#include "editor/NotepadFileCommands.h"
#include "editor/NotepadMarkupCommands.h"
#include "editor/NotepadTemplateCommands.h"
#include "editor/NotepadTextCommands.h"
#include "editor/QuietEdits.h"
#include "editor/RecoveryWriter.h"
#include "editor/SectionAddToCommand.h"
#include "editor/SectionController.h"
#include "editor/SectionImportCommands.h"
#include "editor/SectionPanel.h"
#include "editor/WordListHighlighter.h"
#include "platform/core/Environment.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "platform/gui/Ribbon.h"
#include "storage/BigIniFile.h"
#include "storage/IoError.h"

#include <Qsci/qscilexerproperties.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <type_traits>

namespace {

using FileIcons::letterIcon;

const QByteArray kDefaultsSection = "CTDDefault";

} // namespace

TfrmNotepad::TfrmNotepad(EditorShell &shell, QWidget *parent)
    : QMainWindow(parent), m_shell(shell) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmNotepad"));
    setWindowTitle(QStringLiteral("Quillet"));
    // The shell tells editor windows from its other forms by this tag.
    setProperty("tag", 2);

    synNotepad = new QsciScintilla;
    synNotepad->setObjectName(QStringLiteral("synNotepad"));
    EditorSetup::configure(synNotepad);
    EditorSetup::installKeys(synNotepad);
    m_changeMarks = new ChangeMarks(synNotepad);
    m_sections = new SectionController(this, this);
    m_files = new NotepadFileCommands(*this);
    connect(m_files, &NotepadFileCommands::fileLoaded, this, &TfrmNotepad::fileLoaded);
    connect(m_files, &NotepadFileCommands::fileSaved, this, &TfrmNotepad::fileSaved);
    addToCommand = new SectionAddToCommand(*this);
    addAction(addToCommand->actCTDAddTo);
    templates = new NotepadTemplateCommands(*this);
    exporter = new ExportCommand(*this);
    imports = new SectionImportCommands(this, m_sections, this);
    // A close asked for during an import happens once the import has stopped.
    connect(imports, &SectionImportCommands::importFinished, this, [this] {
        if (m_closeAfterImport) {
            m_closeAfterImport = false;
            close();
        }
    });

    createActions();
    textTools = new NotepadTextCommands(*this);
    markup = new NotepadMarkupCommands(*this);
    createMenus();
    createRibbon();
    createLayout();
    docSearch = new DocumentSearchCommands(*this, *textTools, pnlSearchResults, spltSearchResults);
    history = new HistoryCommand(*this);
    popSaveAs->addAction(history->actFileHistory);
    popSearch->addSeparator();
    popSearch->addActions({docSearch->actSearchCTDSearchEntireFile,
                           docSearch->actSearchCTDSearchandReplaceEntireFile});
    createStatusBar();
    createTimers();

    connect(synNotepad, &QsciScintilla::textChanged, this, &TfrmNotepad::updateModified);
    if (shell.shellRecoveryStore()) {
        // After updateModified, so the copy's timer sees the modified state of this change.
        recovery = new RecoveryWriter(*this, shell.shellRecoveryStore());
        connect(synNotepad, &QsciScintilla::textChanged, recovery, &RecoveryWriter::textChanged);
    }
    // Every change of text reaches the save point's notices, whatever made it (a typed key,
    // the editor's own undo and redo keys, a window command).
    connect(synNotepad, &QsciScintilla::modificationChanged, this, &TfrmNotepad::updateModified);
    connect(synNotepad, &QsciScintilla::cursorPositionChanged, this, &TfrmNotepad::requestUpdate);
    // The section caption and the editor's read-only state follow the list.
    QAbstractItemModel *list = m_sections->panel()->lbCTD->model();
    connect(list, &QAbstractItemModel::modelReset, this, &TfrmNotepad::requestUpdate);
    connect(list, &QAbstractItemModel::rowsInserted, this, &TfrmNotepad::requestUpdate);
    connect(list, &QAbstractItemModel::rowsRemoved, this, &TfrmNotepad::requestUpdate);
    connect(list, &QAbstractItemModel::dataChanged, this, &TfrmNotepad::requestUpdate);
    connect(m_sections->panel()->lbCTD, &QListWidget::currentRowChanged, this,
            &TfrmNotepad::requestUpdate);
    connect(synNotepad, &QsciScintilla::linesChanged, this,
            [this] { EditorSetup::refreshLook(synNotepad); });
    connect(synNotepad, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { popEditor->popup(synNotepad->mapToGlobal(at)); });
    synNotepad->installEventFilter(this);
    synNotepad->viewport()->installEventFilter(this);

    showSectionedParts(false);
    // The window opens with the keyboard in the editor (see changeEvent).
    synNotepad->setFocus();
    EditorSetup::giveKeysToWindow(synNotepad, this);
    FormCreate();
}

TfrmNotepad::~TfrmNotepad() = default;

void TfrmNotepad::FormCreate() {
    m_defaults.Author = CurrentUserName().toUtf8();
    try {
        TBigIniFile ini(m_shell.shellSettingsFile());
        auto read = [&](const char *key, const QByteArray &def) {
            return ini.ReadString(kDefaultsSection, key, def);
        };
        m_defaults.Author = read("Author", m_defaults.Author);
        m_defaults.Website = read("Website", QByteArray());
        m_defaults.Email = read("Email", QByteArray());
        m_defaults.Category = read("Category", QByteArray());
        m_defaults.Genre = read("Genre", QByteArray());
        m_defaults.Rating = read("Rating", QByteArray());
    } catch (const IoError &) {
        // An unreadable settings file gives the defaults; the window still opens.
    }
}

void TfrmNotepad::createActions() {
    auto make = [this](const char *name, const QString &caption, const QKeySequence &keys,
                       const QIcon &icon, auto handler) {
        auto *action = new QAction(icon, caption, this);
        action->setObjectName(QLatin1String(name));
        if (!keys.isEmpty())
            action->setShortcut(keys);
        // The file commands' handlers are the file commands' own; the rest the window's.
        if constexpr (std::is_invocable_v<decltype(handler), TfrmNotepad *>)
            connect(action, &QAction::triggered, this, handler);
        else
            connect(action, &QAction::triggered, m_files, handler);
        addAction(action);
        return action;
    };
    QStyle *s = style();
    actAppExit = make("actAppExit", QStringLiteral("Close"), {},
                      s->standardIcon(QStyle::SP_DialogCloseButton),
                      &NotepadFileCommands::actAppExitExecute);
    actAppSettings = make("actAppSettings", QStringLiteral("Settings"), {},
                          s->standardIcon(QStyle::SP_FileDialogDetailedView),
                          &TfrmNotepad::actAppSettingsExecute);
    actFileNew =
        make("actFileNew", QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N),
             s->standardIcon(QStyle::SP_FileIcon), &NotepadFileCommands::actFileNewExecute);
    actFileOpen = make("actFileOpen", QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
                       s->standardIcon(QStyle::SP_DialogOpenButton),
                       &NotepadFileCommands::actFileOpenExecute);
    actFileSave = make("actFileSave", QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                       s->standardIcon(QStyle::SP_DialogSaveButton),
                       &NotepadFileCommands::actFileSaveExecute);
    actFileSaveAs = make("actFileSaveAs", QStringLiteral("Save As..."), QKeySequence(Qt::Key_F12),
                         FileIcons::saveAsIcon(), &NotepadFileCommands::actFileSaveAsExecute);
    actFileExport =
        make("actFileExport", QStringLiteral("Export"), QKeySequence(Qt::CTRL | Qt::Key_F12),
             s->standardIcon(QStyle::SP_ArrowRight), &TfrmNotepad::actFileExportExecute);
    actEditCut = make("actEditCut", QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X),
                      FileIcons::cutIcon(), &TfrmNotepad::actEditCutExecute);
    actEditCopy = make("actEditCopy", QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                       FileIcons::copyIcon(), &TfrmNotepad::actEditCopyExecute);
    actEditPaste = make("actEditPaste", QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V),
                        FileIcons::pasteIcon(), &TfrmNotepad::actEditPasteExecute);
    actEditUndo = make("actEditUndo", QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                       s->standardIcon(QStyle::SP_ArrowBack), &TfrmNotepad::actEditUndoExecute);
    actEditRedo =
        make("actEditRedo", QStringLiteral("Redo"), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z),
             s->standardIcon(QStyle::SP_ArrowForward), &TfrmNotepad::actEditRedoExecute);
    actSelectAll = make("actSelectAll", QStringLiteral("Select All"),
                        QKeySequence(Qt::CTRL | Qt::Key_A), {}, &TfrmNotepad::actSelectAllExecute);
    actHelpAbout =
        make("actHelpAbout", QStringLiteral("About"), QKeySequence(Qt::CTRL | Qt::Key_F1),
             s->standardIcon(QStyle::SP_MessageBoxInformation), &TfrmNotepad::actHelpAboutExecute);
    actFileNewSTXT = make("actFileNewSTXT", QStringLiteral("New Blank Sectioned Text Document"), {},
                          letterIcon(QStringLiteral("S"), QColor(0x20, 0x70, 0x90)),
                          &NotepadFileCommands::actFileNewSTXTExecute);
    actFileNewCTD = make("actFileNewCTD", QStringLiteral("New Blank Compressed Text Document File"),
                         {}, letterIcon(QStringLiteral("C"), QColor(0x60, 0x40, 0x90)),
                         &NotepadFileCommands::actFileNewCTDExecute);
    actHelpContents = make("actHelpContents", QStringLiteral("Contents"), QKeySequence(Qt::Key_F1),
                           s->standardIcon(QStyle::SP_DialogHelpButton),
                           &NotepadFileCommands::actHelpContentsExecute);
    // The editor handles its own clipboard and undo keys; the window's shortcuts serve the
    // ribbon and the rest of the window.
    for (QAction *a :
         {actEditCut, actEditCopy, actEditPaste, actEditUndo, actEditRedo, actSelectAll})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

void TfrmNotepad::createMenus() {
    popNew = new QMenu(this);
    popNew->setObjectName(QStringLiteral("popNew"));
    popNew->addAction(actFileNew);
    popNew->addAction(templates->actFileNewFromTemplate);
    popNew->addSeparator();
    popNew->addAction(actFileNewSTXT);
    popNew->addSeparator();
    QMenu *ctdFiles = popNew->addMenu(QStringLiteral("CTD Files"));
    ctdFiles->setObjectName(QStringLiteral("mnuCTDFiles"));
    ctdFiles->addAction(actFileNewCTD);
    ctdFiles->addAction(templates->actFileNewCTDFromTemplate);

    popMRU = new QMenu(this);
    popMRU->setObjectName(QStringLiteral("popMRU"));
    connect(popMRU, &QMenu::aboutToShow, m_files, [this] { m_files->fillRecentMenu(popMRU); });

    popSaveAs = new QMenu(this);
    popSaveAs->setObjectName(QStringLiteral("popSaveAs"));
    popSaveAs->addAction(actFileSaveAs);
    popSaveAs->addAction(templates->actFileSaveAsTemplate);
    popSaveAs->addAction(templates->actCTDSaveAsTemplate);

    popSelection = textTools->createSelectionMenu(this, actSelectAll);

    popText = new QMenu(this);
    popText->setObjectName(QStringLiteral("popText"));
    popText->addMenu(textTools->createInsertMenu(popText));
    popText->addMenu(templates->createVariableMenu(popText));
    popText->addMenu(
        templates->createOptionMenu(QStringLiteral("Insert Template Optional"), popText));
    popText->addSeparator();
    popText->addMenu(textTools->createChangeCaseMenu(popText));
    popText->addSeparator();
    popText->addMenu(textTools->createTextMenu(popText, false));
    popText->addSeparator();
    popText->addActions({actEditUndo, actEditRedo});

    popSearch = new QMenu(this);
    popSearch->setObjectName(QStringLiteral("popSearch"));
    popSearch->addActions({textTools->actSearchFind, textTools->actSearchFindandReplace});
    popSearch->addSeparator();
    popSearch->addAction(textTools->actSearchFindAgain);
    popSearch->addSeparator();
    popSearch->addActions({textTools->actSelectionGoogle, textTools->actSelectionGoogleImage});

    popEditor = new QMenu(this);
    popEditor->setObjectName(QStringLiteral("popEditor"));
    popEditor->addActions({actEditCut, actEditCopy, actEditPaste});
    popEditor->addSeparator();
    popEditor->addMenu(textTools->createInsertMenu(popEditor));
    popEditor->addMenu(templates->createVariableMenu(popEditor));
    popEditor->addMenu(
        templates->createOptionMenu(QStringLiteral("Insert Template Option"), popEditor));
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

void TfrmNotepad::createRibbon() {
    tbNotepad = new Ribbon(this);
    tbNotepad->setObjectName(QStringLiteral("tbNotepad"));
    tbNotepad->setFixedHeight(112);
    tabGeneral = tbNotepad->addRibbonTab(QStringLiteral("General"));

    RibbonPane *app = tabGeneral->addPane(QStringLiteral("Application"));
    app->addLargeButton(actAppExit);
    app->addLargeButton(actAppSettings);
    if (!m_shell.shellHasTray()) {
        // Without a tray the tray menu's commands are reached from here.
        btnTrayMenu = app->addLargeButton(nullptr, nullptr, QStringLiteral("Tray Menu"),
                                          FileIcons::appIcon());
        btnTrayMenu->setObjectName(QStringLiteral("btnTrayMenu"));
        connect(btnTrayMenu, &QToolButton::clicked, this, &TfrmNotepad::btnTrayMenuClick);
    }

    RibbonPane *file = tabGeneral->addPane(QStringLiteral("File"));
    file->addLargeButton(actFileNew, popNew);
    file->addLargeButton(actFileOpen, popMRU);
    file->addLargeButton(actFileSave);
    file->addLargeButton(actFileSaveAs, popSaveAs);
    file->addLargeButton(actFileExport);

    RibbonPane *edit = tabGeneral->addPane(QStringLiteral("Edit"));
    edit->addSmallButton(actEditCut);
    edit->addSmallButton(actEditCopy);
    edit->addSmallButton(actEditPaste);
    edit->addSmallButton(nullptr, popSearch, QStringLiteral("Search"),
                         style()->standardIcon(QStyle::SP_FileDialogContentsView));
    edit->addSmallButton(nullptr, popSelection, QStringLiteral("Selection"),
                         letterIcon(QStringLiteral("S"), QColor(0x40, 0x80, 0x40)));
    edit->addSmallButton(nullptr, popText, QStringLiteral("Text"),
                         letterIcon(QStringLiteral("T"), QColor(0x90, 0x60, 0x20)));

    // Shown in sectioned mode only.
    pnlCTDStuff = tabGeneral->addPane(QStringLiteral("CTD"));
    pnlCTDStuff->setObjectName(QStringLiteral("pnlCTDStuff"));
    pnlCTDStuff->addLargeButton(nullptr, templates->popCTDTemplates, QStringLiteral("Templates"),
                                FileIcons::icon(FileIcons::Template));
    pnlCTDStuff->addLargeButton(m_sections->actCTDProperties);
    addImportButton(pnlCTDStuff);
    addTagButtons(pnlCTDStuff);

    RibbonPane *tools = tabGeneral->addPane(QStringLiteral("Tools"));
    auto *actToolsURLTracker =
        new QAction(letterIcon(QStringLiteral("U"), QColor(0x20, 0x70, 0x50)),
                    QStringLiteral("URL Tracker"), this);
    actToolsURLTracker->setObjectName(QStringLiteral("actToolsURLTracker"));
    connect(actToolsURLTracker, &QAction::triggered, this,
            [this] { m_shell.shellShowUrlTracker(); });
    tools->addLargeButton(actToolsURLTracker);
    tools->addLargeButton(textTools->actToolsGotoLine, nullptr, QString(),
                          letterIcon(QStringLiteral("#"), QColor(0x30, 0x50, 0x90)));

    RibbonPane *help = tabGeneral->addPane(QStringLiteral("Help"));
    help->addLargeButton(actHelpAbout);

    // The sectioned mode's tab; hidden in plain modes.
    tabCTD = tbNotepad->addRibbonTab(QStringLiteral("CTD"));
    RibbonPane *ctdFile = tabCTD->addPane(QStringLiteral("File"));
    ctdFile->addLargeButton(actFileSave);
    ctdFile->addLargeButton(actFileSaveAs);
    ctdFile->addLargeButton(actFileExport);
    ctdFile->addLargeButton(m_sections->actCTDProperties);
    ctdFile->addLargeButton(m_sections->actCTDBookmarkManager);
    ctdFile->addLargeButton(m_sections->actCTDBookmarkSection);
    ctdFile
        ->addLargeButton(nullptr, m_sections->popCTDBookmarks, QStringLiteral("Bookmarks"),
                         m_sections->actCTDBookmarkManager->icon())
        ->setObjectName(QStringLiteral("btnCTDBookmarks"));
    addImportButton(ctdFile);
    RibbonPane *ctdSection = tabCTD->addPane(QStringLiteral("Section"));
    ctdSection->addLargeButton(m_sections->actCTDAddSection);
    ctdSection->addLargeButton(addToCommand->actCTDAddTo);
    ctdSection->addLargeButton(m_sections->actCTDEditSection);
    ctdSection->addLargeButton(m_sections->actCTDDeleteSection);
    ctdSection->addSmallButton(m_sections->actCTDUp);
    ctdSection->addSmallButton(m_sections->actCTDDown);
    ctdSection->addLargeButton(nullptr, templates->popCTDTemplates, QStringLiteral("Templates"),
                               FileIcons::icon(FileIcons::Template));
    addTagButtons(tabCTD->addPane(QStringLiteral("Pane")));
    // On the section toolbar it follows Move Down, before the bookmarks' divider.
    QToolBar *sectionBar = m_sections->panel()->tbCTD;
    const QList<QAction *> barActions = sectionBar->actions();
    const qsizetype bookmarks = barActions.indexOf(m_sections->actCTDBookmarkManager);
    sectionBar->insertAction(bookmarks > 0 ? barActions[bookmarks - 1] : nullptr,
                             addToCommand->actCTDAddTo);
    setMenuWidget(tbNotepad);
}

void TfrmNotepad::addImportButton(RibbonPane *pane) {
    QToolButton *button =
        pane->addLargeButton(nullptr, imports->popCTDImport, QStringLiteral("Import"),
                             style()->standardIcon(QStyle::SP_DialogOpenButton));
    button->setObjectName(QStringLiteral("btnCTDImport"));
}

void TfrmNotepad::addTagButtons(RibbonPane *pane) {
    pane->addLargeButton(nullptr, markup->popTags, QStringLiteral("Tags"),
                         letterIcon(QStringLiteral("[B]"), QColor(0x70, 0x30, 0x30)))
        ->setObjectName(QStringLiteral("btnTags"));
    pane->addLargeButton(nullptr, markup->popZestTags, QStringLiteral("ZestTags"),
                         letterIcon(QStringLiteral("#"), QColor(0x30, 0x60, 0x70)))
        ->setObjectName(QStringLiteral("btnZestTags"));
}

void TfrmNotepad::hostCloseSearchDialogs() {
    textTools->closeSearchDialogs();
}

void TfrmNotepad::setHostBusy(bool busy) {
    // A disabled window takes no clicks, keys or shortcuts, so no command writes the
    // document while the worker does; it still paints, moves and takes the close box.
    setEnabled(!busy);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TfrmNotepad::createLayout() {
    pnlCTD = new QWidget;
    pnlCTD->setObjectName(QStringLiteral("pnlCTD"));
    auto *panelLayout = new QVBoxLayout(pnlCTD);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_sections->panel());

    stCTDSection = new QLabel;
    stCTDSection->setObjectName(QStringLiteral("stCTDSection"));
    stCTDSection->setAutoFillBackground(true);
    stCTDSection->setFrameShape(QFrame::Box);
    stCTDSection->setStyleSheet(
        QStringLiteral("QLabel { background: white; color: navy; font: 16px \"Courier New\"; }"));
    stCTDSection->setBuddy(synNotepad); // its accelerator focuses the editor
    stCTDSection->hide();               // until a section is named in it

    pnlSearchResults = new QWidget;
    pnlSearchResults->setObjectName(QStringLiteral("pnlSearchResults"));
    spltSearchResults = new QSplitter(Qt::Vertical);
    spltSearchResults->setObjectName(QStringLiteral("spltSearchResults"));
    spltSearchResults->setHandleWidth(5);
    spltSearchResults->addWidget(synNotepad);
    spltSearchResults->addWidget(pnlSearchResults);
    spltSearchResults->setStretchFactor(0, 1);
    pnlSearchResults->hide();

    auto *editorArea = new QWidget;
    auto *areaLayout = new QVBoxLayout(editorArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->setSpacing(0);
    areaLayout->addWidget(stCTDSection);
    areaLayout->addWidget(markup->tbCTDFormat);
    areaLayout->addWidget(spltSearchResults, 1);

    spltCTD = new QSplitter(Qt::Horizontal);
    spltCTD->setObjectName(QStringLiteral("spltCTD"));
    spltCTD->addWidget(pnlCTD);
    spltCTD->addWidget(editorArea);
    spltCTD->setStretchFactor(0, 0);
    spltCTD->setStretchFactor(1, 1);
    spltCTD->setSizes({SectionPanel::DefaultWidth, 800});
    setCentralWidget(spltCTD);
}

void TfrmNotepad::createStatusBar() {
    QStatusBar *sbar = statusBar();
    sbar->setObjectName(QStringLiteral("sbar"));
    const int widths[4] = {50, 50, 150, 255};
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(i < 2 ? QStringLiteral("00") : QString());
        if (i < 2)
            m_panels[i]->setAlignment(Qt::AlignCenter);
        // The message panel starts at its width and takes the rest of the bar, so a long
        // message ("... - File Opened (name)") is not cut off.
        if (i < 3) {
            m_panels[i]->setFixedWidth(widths[i]);
            sbar->addWidget(m_panels[i]);
        } else {
            m_panels[i]->setMinimumWidth(widths[i]);
            sbar->addWidget(m_panels[i], 1);
        }
    }
}

void TfrmNotepad::createTimers() {
    tmrUpdate = new QTimer(this);
    tmrUpdate->setObjectName(QStringLiteral("tmrUpdate"));
    tmrUpdate->setSingleShot(true);
    tmrUpdate->setInterval(0);
    connect(tmrUpdate, &QTimer::timeout, this, &TfrmNotepad::tmrUpdateTimer);

    tmrClear = new QTimer(this);
    tmrClear->setObjectName(QStringLiteral("tmrClear"));
    tmrClear->setInterval(5000);
    tmrClear->setSingleShot(true);
    connect(tmrClear, &QTimer::timeout, this, &TfrmNotepad::tmrClearTimer);

    tmrCaretRest = new QTimer(this);
    tmrCaretRest->setObjectName(QStringLiteral("tmrCaretRest"));
    tmrCaretRest->setInterval(10000);
    tmrCaretRest->setSingleShot(true);
    connect(tmrCaretRest, &QTimer::timeout, this,
            [this] { synNotepad->SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0ul); });
}

void TfrmNotepad::requestUpdate() {
    tmrUpdate->start();
}

void TfrmNotepad::wakeCaret() {
    if (!tmrCaretRest->isActive()) {
        const int flash = QApplication::cursorFlashTime();
        synNotepad->SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD,
                                  static_cast<unsigned long>(flash > 0 ? flash / 2 : 0));
    }
    tmrCaretRest->start();
}

QString TfrmNotepad::statusText(int panel) const {
    return panel >= 0 && panel < 4 ? m_panels[panel]->text() : QString();
}

void TfrmNotepad::ShowStatus(const QString &text) {
    m_panels[3]->setText(text);
    tmrClear->start();
}

void TfrmNotepad::tmrClearTimer() {
    tmrClear->stop();
    m_panels[3]->clear();
}

void TfrmNotepad::tmrUpdateTimer() {
    const long pos = synNotepad->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long column = synNotepad->SendScintilla(QsciScintillaBase::SCI_GETCOLUMN,
                                                  static_cast<unsigned long>(pos));
    const long line = synNotepad->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                static_cast<unsigned long>(pos));
    m_panels[0]->setText(QString::number(column + 1));
    m_panels[1]->setText(QString::number(line + 1));

    const bool sectioned = m_doc.isSectioned();
    showSectionedParts(sectioned);
    m_sections->updateEditable();
    for (QAction *a :
         {m_sections->actCTDAddSection, m_sections->actCTDEditSection,
          m_sections->actCTDDeleteSection, m_sections->actCTDProperties, addToCommand->actCTDAddTo})
        a->setEnabled(sectioned);
    for (QAction *a : imports->popCTDImport->actions())
        a->setEnabled(sectioned);
    markup->updateEnabled(sectioned);
    templates->actCTDSaveAsTemplate->setEnabled(sectioned); // a sectioned document's command
    docSearch->actSearchCTDSearchEntireFile->setEnabled(sectioned);
    docSearch->actSearchCTDSearchandReplaceEntireFile->setEnabled(sectioned);
    // The caption names the section selected in the list; "&" in a name is no accelerator.
    const bool named = sectioned && m_sections->selectedIndex() >= 0;
    if (named) {
        QString name = m_sections->selectedName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        stCTDSection->setText(QStringLiteral("&Section: ") + name);
    }
    stCTDSection->setVisible(named);

    m_files->watchFile(); // the name or the mode may have changed
    // Save on an untitled text asks for a name (Save As), so it is never greyed.
    actFileSave->setEnabled(true);
    updateTitle();
}

void TfrmNotepad::updateTitle() {
    m_panels[2]->setText(m_doc.isDeletedOnDisk() ? QStringLiteral("DELETED ON DISK")
                         : m_doc.isModified()    ? QStringLiteral("MODIFIED")
                                                 : QString());
    const QString recovered = m_doc.isRecovered() ? QStringLiteral(" (recovered)") : QString();
    const QString modified = m_doc.isModified() ? QStringLiteral(" - MODIFIED") : QString();
    if (const QString pending = m_files->pendingOpen(); !pending.isEmpty()) {
        setWindowTitle(NotepadFileCommands::openingTitle(pending)); // until the load is done
    } else if (m_doc.isUntitled()) {
        setWindowTitle(QStringLiteral("Quillet - Untitled") + modified + recovered);
    } else {
        QString title = QStringLiteral("Quillet [") + QFileInfo(m_doc.fileName()).fileName() +
                        QLatin1Char(']') + modified;
        if (m_doc.isDeletedOnDisk())
            title += QStringLiteral(" (deleted on disk)");
        setWindowTitle(title + recovered);
    }
}

void TfrmNotepad::showSectionedParts(bool sectioned) {
    pnlCTD->setVisible(sectioned);
    pnlCTD->setEnabled(sectioned);
    pnlCTDStuff->setVisible(sectioned);
    markup->tbCTDFormat->setVisible(sectioned);
    tbNotepad->setRibbonTabVisible(tabCTD, sectioned);
}

void TfrmNotepad::showModeParts() {
    showSectionedParts(m_doc.isSectioned());
    if (m_doc.isSectioned())
        applyPanelWidth();
}

void TfrmNotepad::hideSectionPanel() {
    pnlCTD->hide();
    stCTDSection->hide();
}

void TfrmNotepad::applyPanelWidth() {
    const int width = m_sections->panelWidth();
    const int rest = spltCTD->width() - width - spltCTD->handleWidth();
    spltCTD->setSizes({width, qMax(rest, 1)});
}

void TfrmNotepad::hideSearchResults() {
    pnlSearchResults->hide();
}

bool TfrmNotepad::isImportRunning() const {
    return imports->isRunning();
}

void TfrmNotepad::setDocumentMode(DocumentMode mode) {
    if (mode != DocumentMode::PlainText && !EditorDocument::hasStyles(synNotepad)) {
        // A big plain file saved under a coloured kind of name: the text moves to a document
        // that can be coloured. Its undo history starts afresh, and unsaved text stays
        // counted as unsaved.
        const bool modified = synNotepad->isModified();
        m_changeMarks->setSuspended(true);
        EditorDocument::restyle(synNotepad);
        m_changeMarks->setSuspended(false);
        if (modified)
            m_doc.changedOutsideEditor();
        if (m_highlighter)
            m_lexerMode = DocumentMode::PlainText; // the lexer below is set on the new document
    }
    if (!m_highlighter || m_lexerMode != mode) {
        QsciLexer *next = nullptr;
        switch (mode) {
        case DocumentMode::Configuration: {
            auto *ini = new QsciLexerProperties(this);
            ini->setObjectName(QStringLiteral("synHLINIFile"));
            next = ini;
            break;
        }
        case DocumentMode::Template:
            next = CreateTemplateHighlighter(this);
            break;
        case DocumentMode::Sectioned:
            next = CreateSectionedHighlighter(this);
            break;
        case DocumentMode::PlainText:
            break;
        }
        synNotepad->setLexer(next);
        delete m_highlighter;
        m_highlighter = next;
    }
    m_lexerMode = mode;
    m_doc.setMode(mode);
}

void TfrmNotepad::showFileText(EditorDocument::Builder &text, DocumentMode mode) {
    const bool sameColouring = m_highlighter && m_lexerMode == mode;
    m_changeMarks->setSuspended(true);
    EditorText::show(synNotepad, text);
    m_changeMarks->setSuspended(false);
    m_changeMarks->clear();
    setDocumentMode(mode);
    if (sameColouring) // the new document takes the colouring afresh
        synNotepad->setLexer(m_highlighter);
}

void TfrmNotepad::switchMode(DocumentMode mode, bool refreshLook) {
    if (!refreshLook) {
        setDocumentMode(mode);
        return;
    }
    // The look is applied again only when the highlighter or the document changed: applying
    // it lays out every shown line anew, which for a very long line takes seconds.
    const QsciLexer *lexerBefore = synNotepad->lexer();
    const long documentBefore = synNotepad->SendScintilla(QsciScintillaBase::SCI_GETDOCPOINTER);
    setDocumentMode(mode);
    if (synNotepad->lexer() != lexerBefore ||
        synNotepad->SendScintilla(QsciScintillaBase::SCI_GETDOCPOINTER) != documentBefore)
        applyEditorSettings();
    else
        EditorSetup::refreshLook(synNotepad);
}

void TfrmNotepad::clearEditor() {
    // What was unsaved about the old content goes with it.
    m_doc.contentReplaced();
    m_changeMarks->setSuspended(true);
    EditorText::load(synNotepad, QByteArray());
    m_changeMarks->setSuspended(false);
    m_changeMarks->clear();
}

void TfrmNotepad::becomeUntitledText() {
    if (m_doc.isSectioned()) {
        // An untitled text is plain: the sections belong to the document left behind.
        m_sections->clear();
        setDocumentMode(DocumentMode::PlainText);
    }
    clearEditor(); // a fresh untitled text ends its lines with CR LF
    m_doc.becomeUntitled();
}

void TfrmNotepad::applyEditorSettings() {
    // The shell's settings keep each highlighter style's own colour and emphasis.
    m_shell.shellApplyEditorSettings(synNotepad);
    EditorSetup::refreshLook(synNotepad);
}

void TfrmNotepad::focusEditor() {
    if (isVisible())
        synNotepad->setFocus();
}

void TfrmNotepad::updateModifiedAndFocus() {
    synNotepad->setFocus();
    updateModified();
}

void TfrmNotepad::updateModified() {
    if (!m_doc.updateModified(synNotepad->isModified()) && recovery)
        recovery->discardCopy(); // back at the saved text (undone): nothing left to keep
    // The flag shows at once; the caret position and the command states follow once a burst
    // of changes is over.
    updateTitle();
    requestUpdate();
}

void TfrmNotepad::markUnmodified() {
    // Saved, reloaded or discarded: the recovery copy has nothing left to keep.
    m_doc.matchesFile();
    if (recovery)
        recovery->discardCopy();
    synNotepad->setModified(false);
    updateModified();
}

void TfrmNotepad::showRecoveredText(const QByteArray &text) {
    synNotepad->selectAll();
    EditorText::replaceSelection(synNotepad, text);
    synNotepad->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    m_doc.recovered();
    updateModified();
}

bool TfrmNotepad::adoptRecoveryCopy(const QString &file) {
    return recovery && recovery->adopt(file);
}

void TfrmNotepad::showTemplateText(const QByteArrayList &lines) {
    templates->showUntitledText(lines);
}

void TfrmNotepad::showUnsavedText(const QByteArray &text, const QString &status) {
    EditorText::load(synNotepad, text); // lines typed next end like the text's
    m_doc.changedOutsideEditor();       // in no file: Close and Exit ask
    updateModified();
    if (recovery) {
        recovery->textChanged();
        recovery->writeNow();
    }
    ShowStatus(status);
}

void TfrmNotepad::setHostIsModified(bool modified) {
    // The sectioned operations mark the document changed, or written with the editor's text.
    if (modified) {
        m_doc.changedOutsideEditor();
        updateModified();
    } else {
        markUnmodified();
    }
}

QByteArrayList TfrmNotepad::sectionNames() const {
    return m_sections->sections();
}

int TfrmNotepad::currentSection() const {
    return m_sections->CurrentSection();
}

void TfrmNotepad::selectSection(int index) {
    m_sections->selectSection(index);
}

void TfrmNotepad::appendSection(const QByteArray &name) {
    m_sections->appendSection(name);
}

bool TfrmNotepad::writePendingSectionOrder() {
    return m_sections->flushDelayedWrite();
}

void TfrmNotepad::addSection() {
    m_sections->actCTDAddSectionExecute();
}

void TfrmNotepad::setCloseCaption(const QString &caption) {
    actAppExit->setText(caption);
}

bool TfrmNotepad::LoadFile(const QString &name) {
    return m_files->load(name);
}

bool TfrmNotepad::opensSlowly(const QString &name) {
    return NotepadFileCommands::opensSlowly(name);
}

void TfrmNotepad::LoadFileWhenShown(const QString &name) {
    m_files->loadWhenShown(name);
}

bool TfrmNotepad::SaveFile(const QString &name) {
    return m_files->save(name);
}

void TfrmNotepad::save() {
    m_files->actFileSaveExecute();
}

bool TfrmNotepad::leaveContent(const QString &question) {
    return m_files->leaveContent(question);
}

void TfrmNotepad::setStatusMessage(const QString &text) {
    m_panels[3]->setText(text);
}

void TfrmNotepad::actEditCutExecute() {
    {
        const QuietEdits::Scope quiet(synNotepad);
        synNotepad->cut();
    }
    updateModifiedAndFocus();
}

void TfrmNotepad::actEditCopyExecute() {
    synNotepad->copy();
    synNotepad->setFocus();
}

void TfrmNotepad::actEditPasteExecute() {
    {
        const QuietEdits::Scope quiet(synNotepad);
        synNotepad->paste();
    }
    updateModifiedAndFocus();
}

void TfrmNotepad::actEditUndoExecute() {
    {
        const QuietEdits::Scope quiet(synNotepad);
        synNotepad->undo();
    }
    updateModifiedAndFocus();
}

void TfrmNotepad::actEditRedoExecute() {
    {
        const QuietEdits::Scope quiet(synNotepad);
        synNotepad->redo();
    }
    updateModifiedAndFocus();
}

void TfrmNotepad::actSelectAllExecute() {
    synNotepad->selectAll();
    synNotepad->setFocus();
}

void TfrmNotepad::actFileExportExecute() {
    exporter->actFileExportExecute();
}

void TfrmNotepad::actHelpAboutExecute() {
    m_shell.shellShowAbout();
}

void TfrmNotepad::actAppSettingsExecute() {
    m_shell.shellShowSettings();
}

void TfrmNotepad::btnTrayMenuClick() {
    m_shell.shellPopupTrayMenu(btnTrayMenu->mapToGlobal(QPoint(0, btnTrayMenu->height())));
}

void TfrmNotepad::hostShowNotice(const QString &text) {
    m_shell.shellShowBalloon(text);
}

bool TfrmNotepad::closeWithoutAsking() {
    m_closeAsked = true; // the close itself asks no second time
    if (close())
        return true;
    m_closeAsked = false;
    return false;
}

bool TfrmNotepad::eventFilter(QObject *watched, QEvent *event) {
    // The window is painted while this expose is handled; the put-off load follows shortly.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        m_files->windowExposed();
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        wakeCaret();
        break;
    default:
        break;
    }
    // The modified state needs no key or click of its own: the editor's change and save
    // point notices carry every edit. A click still refreshes the status bar.
    if (watched == synNotepad->viewport() && event->type() == QEvent::MouseButtonPress)
        QTimer::singleShot(0, this, &TfrmNotepad::updateModified);
    return QMainWindow::eventFilter(watched, event);
}

void TfrmNotepad::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange) {
        tmrUpdateTimer();
        if (isActiveWindow()) {
            // A window that comes to the front (opened, chosen from the tray's window list,
            // back from a dialog) takes typing in its editor at once.
            synNotepad->setFocus(Qt::ActiveWindowFocusReason);
            wakeCaret();
        } else {
            tmrCaretRest->stop();
        }
    }
    QMainWindow::changeEvent(event);
}

void TfrmNotepad::closeEvent(QCloseEvent *event) {
    if (imports->isRunning()) {
        // The file being imported is finished and written first; the window then closes.
        imports->cancel();
        m_closeAfterImport = true;
        ShowStatus(QStringLiteral("Stopping the import..."));
        event->ignore();
        return;
    }
    if (!m_closeAsked && !leaveContent(QStringLiteral("Save first?"))) {
        // Cancelled, or the text is not on disk: keep the window rather than lose it.
        event->ignore();
        return;
    }
    m_closeAsked = false;
    // Closed by the user: the text was saved or given up, so no copy is kept.
    if (recovery)
        recovery->discardCopy();
    m_files->stopWatching();
    tmrUpdate->stop();
    tmrCaretRest->stop();
    try {
        TBigIniFile ini(m_shell.shellSettingsFile());
        const QPair<const char *, QByteArray> keys[] = {
            {"Author", m_defaults.Author}, {"Website", m_defaults.Website},
            {"Email", m_defaults.Email},   {"Category", m_defaults.Category},
            {"Genre", m_defaults.Genre},   {"Rating", m_defaults.Rating}};
        for (const auto &[key, value] : keys)
            ini.WriteString(kDefaultsSection, key, value);
        ini.UpdateFile();
    } catch (const IoError &error) {
        // The window closes anyway; the defaults keep their stored values.
        m_shell.shellShowWarningBalloon(error.message());
    }
    event->accept();
}
