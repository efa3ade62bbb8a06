#include "editor/TfrmNotepad.h"
#include "editor/HistoryCommand.h"

#include "editor/DocumentSearchCommands.h"
#include "editor/EditorShell.h"
#include "editor/ExportCommand.h"
#include "editor/NotepadMarkupCommands.h"
#include "editor/NotepadTemplateCommands.h"
#include "editor/NotepadTextCommands.h"
#include "editor/RecoveryWriter.h"
#include "editor/SectionAddToCommand.h"
#include "editor/SectionController.h"
#include "editor/SectionImportCommands.h"
#include "editor/SectionPanel.h"
#include "editor/WordListHighlighter.h"
#include "platform/core/Environment.h"
#include "platform/core/FileWatch.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "platform/gui/Ribbon.h"
#include "storage/BigIniFile.h"
#include "storage/IoError.h"
#include "widgets/ChangeMarks.h"
#include "widgets/EditorDocument.h"
#include "widgets/EditorSetup.h"
#include "widgets/EditorText.h"
#include "widgets/QuietEdits.h"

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

namespace {

using FileIcons::letterIcon;

} // namespace

TfrmNotepad::TfrmNotepad(EditorShell *shell, QWidget *parent)
    : QMainWindow(parent), m_shell(shell) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmNotepad"));
    setWindowTitle(QStringLiteral("Quillet"));

    synNotepad = new QsciScintilla;
    synNotepad->setObjectName(QStringLiteral("synNotepad"));
    EditorSetup::configure(synNotepad);
    EditorSetup::installKeys(synNotepad);
    m_changeMarks = new ChangeMarks(synNotepad);
    sections = new SectionController(this, this);
    addToCommand = new SectionAddToCommand(this, shell);
    addAction(addToCommand->actCTDAddTo);
    templates = new NotepadTemplateCommands(this);
    exporter = new ExportCommand(this);
    imports = new SectionImportCommands(this, sections, this);
    // A close asked for during an import happens once the import has stopped.
    connect(imports, &SectionImportCommands::importFinished, this, [this] {
        if (m_closeAfterImport) {
            m_closeAfterImport = false;
            close();
        }
    });

    createActions();
    textTools = new NotepadTextCommands(this);
    markup = new NotepadMarkupCommands(this);
    createMenus();
    createRibbon();
    createLayout();
    docSearch = new DocumentSearchCommands(this);
    history = new HistoryCommand(this);
    popSaveAs->addAction(history->actFileHistory);
    popSearch->addSeparator();
    popSearch->addActions({docSearch->actSearchCTDSearchEntireFile,
                           docSearch->actSearchCTDSearchandReplaceEntireFile});
    createStatusBar();
    createTimers();

    connect(synNotepad, &QsciScintilla::textChanged, this, &TfrmNotepad::synNotepadChange);
    if (shell && shell->shellRecoveryStore()) {
        // After synNotepadChange, so the copy's timer sees the modified state of this change.
        recovery = new RecoveryWriter(this, shell->shellRecoveryStore(), shell);
        connect(synNotepad, &QsciScintilla::textChanged, recovery, &RecoveryWriter::textChanged);
    }
    // Every change of text reaches the save point's notices, whatever made it (a typed key,
    // the editor's own undo and redo keys, a window command).
    connect(synNotepad, &QsciScintilla::modificationChanged, this, &TfrmNotepad::updateModified);
    connect(synNotepad, &QsciScintilla::cursorPositionChanged, this, &TfrmNotepad::requestUpdate);
    // The section caption and the editor's read-only state follow the list.
    QAbstractItemModel *list = sections->panel()->lbCTD->model();
    connect(list, &QAbstractItemModel::modelReset, this, &TfrmNotepad::requestUpdate);
    connect(list, &QAbstractItemModel::rowsInserted, this, &TfrmNotepad::requestUpdate);
    connect(list, &QAbstractItemModel::rowsRemoved, this, &TfrmNotepad::requestUpdate);
    connect(list, &QAbstractItemModel::dataChanged, this, &TfrmNotepad::requestUpdate);
    connect(sections->panel()->lbCTD, &QListWidget::currentRowChanged, this,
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
    IsCTD = false;
    if (!m_shell)
        return;
    const auto read = [this](SettingKey key) { return m_shell->shellSetting(key).toByteArray(); };
    Defaults.Author = read(SettingKey::DefaultAuthor);
    Defaults.Website = read(SettingKey::DefaultWebsite);
    Defaults.Email = read(SettingKey::DefaultEmail);
    Defaults.Category = read(SettingKey::DefaultCategory);
    Defaults.Genre = read(SettingKey::DefaultGenre);
    Defaults.Rating = read(SettingKey::DefaultRating);
}

void TfrmNotepad::createActions() {
    auto make = [this](const char *name, const QString &caption, const QKeySequence &keys,
                       const QIcon &icon, void (TfrmNotepad::*handler)()) {
        auto *action = new QAction(icon, caption, this);
        action->setObjectName(QLatin1String(name));
        if (!keys.isEmpty())
            action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    QStyle *s = style();
    actAppExit =
        make("actAppExit", QStringLiteral("Close"), {},
             s->standardIcon(QStyle::SP_DialogCloseButton), &TfrmNotepad::actAppExitExecute);
    actAppSettings = make("actAppSettings", QStringLiteral("Settings"), {},
                          s->standardIcon(QStyle::SP_FileDialogDetailedView),
                          &TfrmNotepad::actAppSettingsExecute);
    actFileNew = make("actFileNew", QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N),
                      s->standardIcon(QStyle::SP_FileIcon), &TfrmNotepad::actFileNewExecute);
    actFileOpen =
        make("actFileOpen", QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
             s->standardIcon(QStyle::SP_DialogOpenButton), &TfrmNotepad::actFileOpenExecute);
    actFileSave =
        make("actFileSave", QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
             s->standardIcon(QStyle::SP_DialogSaveButton), &TfrmNotepad::actFileSaveExecute);
    actFileSaveAs = make("actFileSaveAs", QStringLiteral("Save As..."), QKeySequence(Qt::Key_F12),
                         FileIcons::saveAsIcon(), &TfrmNotepad::actFileSaveAsExecute);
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
                          &TfrmNotepad::actFileNewSTXTExecute);
    actFileNewCTD = make("actFileNewCTD", QStringLiteral("New Blank Compressed Text Document File"),
                         {}, letterIcon(QStringLiteral("C"), QColor(0x60, 0x40, 0x90)),
                         &TfrmNotepad::actFileNewCTDExecute);
    actHelpContents =
        make("actHelpContents", QStringLiteral("Contents"), QKeySequence(Qt::Key_F1),
             s->standardIcon(QStyle::SP_DialogHelpButton), &TfrmNotepad::actHelpContentsExecute);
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
    connect(popMRU, &QMenu::aboutToShow, this, &TfrmNotepad::popMRUPopup);

    popSaveAs = new QMenu(this);
    popSaveAs->setObjectName(QStringLiteral("popSaveAs"));
    popSaveAs->addAction(actFileSaveAs);
    popSaveAs->addAction(templates->actFileSaveAsTemplate);
    popSaveAs->addAction(templates->actCTDSaveAsTemplate);

    popSelection = textTools->createSelectionMenu(this);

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
    if (m_shell && !m_shell->shellHasTray()) {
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
    pnlCTDStuff->addLargeButton(sections->actCTDProperties);
    addImportButton(pnlCTDStuff);
    addTagButtons(pnlCTDStuff);

    RibbonPane *tools = tabGeneral->addPane(QStringLiteral("Tools"));
    auto *actToolsURLTracker =
        new QAction(letterIcon(QStringLiteral("U"), QColor(0x20, 0x70, 0x50)),
                    QStringLiteral("URL Tracker"), this);
    actToolsURLTracker->setObjectName(QStringLiteral("actToolsURLTracker"));
    connect(actToolsURLTracker, &QAction::triggered, this, [this] {
        if (m_shell)
            m_shell->shellShowUrlTracker();
    });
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
    ctdFile->addLargeButton(sections->actCTDProperties);
    ctdFile->addLargeButton(sections->actCTDBookmarkManager);
    ctdFile->addLargeButton(sections->actCTDBookmarkSection);
    ctdFile
        ->addLargeButton(nullptr, sections->popCTDBookmarks, QStringLiteral("Bookmarks"),
                         sections->actCTDBookmarkManager->icon())
        ->setObjectName(QStringLiteral("btnCTDBookmarks"));
    addImportButton(ctdFile);
    RibbonPane *ctdSection = tabCTD->addPane(QStringLiteral("Section"));
    ctdSection->addLargeButton(sections->actCTDAddSection);
    ctdSection->addLargeButton(addToCommand->actCTDAddTo);
    ctdSection->addLargeButton(sections->actCTDEditSection);
    ctdSection->addLargeButton(sections->actCTDDeleteSection);
    ctdSection->addSmallButton(sections->actCTDUp);
    ctdSection->addSmallButton(sections->actCTDDown);
    ctdSection->addLargeButton(nullptr, templates->popCTDTemplates, QStringLiteral("Templates"),
                               FileIcons::icon(FileIcons::Template));
    addTagButtons(tabCTD->addPane(QStringLiteral("Pane")));
    // On the section toolbar it follows Move Down, before the bookmarks' divider.
    QToolBar *sectionBar = sections->panel()->tbCTD;
    const QList<QAction *> barActions = sectionBar->actions();
    const qsizetype bookmarks = barActions.indexOf(sections->actCTDBookmarkManager);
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
    panelLayout->addWidget(sections->panel());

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
    tmrUpdate->setSingleShot(true);
    tmrUpdate->setInterval(0);
    connect(tmrUpdate, &QTimer::timeout, this, &TfrmNotepad::tmrUpdateTimer);

    fileWatch = new FileWatch(this);
    connect(fileWatch, &FileWatch::mayHaveChanged, this, &TfrmNotepad::checkFileOnDisk);

    tmrClear = new QTimer(this);
    tmrClear->setInterval(5000);
    tmrClear->setSingleShot(true);
    connect(tmrClear, &QTimer::timeout, this, &TfrmNotepad::tmrClearTimer);

    tmrOpen = new QTimer(this);
    tmrOpen->setSingleShot(true);
    connect(tmrOpen, &QTimer::timeout, this, &TfrmNotepad::tmrOpenTimer);

    tmrCaretRest = new QTimer(this);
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

void TfrmNotepad::watchFile() {
    // Sectioned documents are written by the window itself at every switch; only plain
    // files are watched for other programs' changes.
    const QString target = IsCTD ? QString() : FileName;
    if (fileWatch->path() != target)
        fileWatch->setPath(target);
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
    m_panels[2]->setText(m_deletedOnDisk ? QStringLiteral("DELETED ON DISK")
                         : IsModified    ? QStringLiteral("MODIFIED")
                                         : QString());

    showSectionedParts(IsCTD);
    sections->updateEditable();
    for (QAction *a :
         {sections->actCTDAddSection, sections->actCTDEditSection, sections->actCTDDeleteSection,
          sections->actCTDProperties, addToCommand->actCTDAddTo})
        a->setEnabled(IsCTD);
    for (QAction *a : imports->popCTDImport->actions())
        a->setEnabled(IsCTD);
    markup->updateEnabled(IsCTD);
    templates->actCTDSaveAsTemplate->setEnabled(IsCTD); // a sectioned document's command
    docSearch->actSearchCTDSearchEntireFile->setEnabled(IsCTD);
    docSearch->actSearchCTDSearchandReplaceEntireFile->setEnabled(IsCTD);
    // The caption names the section selected in the list; "&" in a name is no accelerator.
    const bool named = IsCTD && sections->selectedIndex() >= 0;
    if (named) {
        QString name = sections->selectedName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        stCTDSection->setText(QStringLiteral("&Section: ") + name);
    }
    stCTDSection->setVisible(named);

    watchFile(); // the name or the mode may have changed
    // Save on an untitled text asks for a name (Save As), so it is never greyed.
    actFileSave->setEnabled(true);
    const QString recovered = m_recovered ? QStringLiteral(" (recovered)") : QString();
    if (!m_pendingOpen.isEmpty()) {
        setWindowTitle(openingTitle(m_pendingOpen)); // until the put-off load is done
    } else if (FileName.isEmpty()) {
        setWindowTitle(QStringLiteral("Quillet - Untitled") +
                       (IsModified ? QStringLiteral(" - MODIFIED") : QString()) + recovered);
    } else {
        QString title =
            QStringLiteral("Quillet [") + QFileInfo(FileName).fileName() + QLatin1Char(']');
        if (IsModified)
            title += QStringLiteral(" - MODIFIED");
        if (m_deletedOnDisk)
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

void TfrmNotepad::setDocumentMode(DocumentMode mode) {
    if (mode != DocumentMode::PlainText && !EditorDocument::hasStyles(synNotepad)) {
        // A big plain file saved under a coloured kind of name: the text moves to a document
        // that can be coloured. Its undo history starts afresh, and unsaved text stays
        // counted as unsaved.
        const bool modified = synNotepad->isModified();
        m_changeMarks->setSuspended(true);
        EditorDocument::restyle(synNotepad);
        m_changeMarks->setSuspended(false);
        m_changedOutsideEditor = m_changedOutsideEditor || modified;
        if (m_highlighter)
            m_mode = DocumentMode::PlainText; // the lexer below is set on the new document
    }
    if (!m_highlighter || m_mode != mode) {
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
    m_mode = mode;
    IsCTD = mode == DocumentMode::Sectioned;
}

void TfrmNotepad::applyEditorSettings() {
    // The shell's settings keep each highlighter style's own colour and emphasis.
    if (m_shell)
        m_shell->shellApplyEditorSettings(synNotepad);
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
    IsModified = m_changedOutsideEditor || m_deletedOnDisk || synNotepad->isModified();
    if (!IsModified && recovery)
        recovery->discardCopy(); // back at the saved text (undone): nothing left to keep
    tmrUpdateTimer();
}

void TfrmNotepad::markUnmodified() {
    // Saved, reloaded or discarded: the recovery copy has nothing left to keep.
    m_recovered = false;
    if (recovery)
        recovery->discardCopy();
    m_changedOutsideEditor = false;
    m_deletedOnDisk = false;
    synNotepad->setModified(false);
    updateModified();
}

void TfrmNotepad::showRecoveredText(const QByteArray &text) {
    synNotepad->selectAll();
    EditorText::replaceSelection(synNotepad, text);
    synNotepad->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    m_recovered = true;
    updateModified();
}

void TfrmNotepad::setHostIsModified(bool modified) {
    // The sectioned operations mark the document changed, or written with the editor's text.
    if (modified) {
        m_changedOutsideEditor = true;
        updateModified();
    } else {
        markUnmodified();
    }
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
    if (m_shell)
        m_shell->shellShowAbout();
}

void TfrmNotepad::actAppSettingsExecute() {
    if (m_shell)
        m_shell->shellShowSettings();
}

void TfrmNotepad::btnTrayMenuClick() {
    if (m_shell)
        m_shell->shellPopupTrayMenu(btnTrayMenu->mapToGlobal(QPoint(0, btnTrayMenu->height())));
}

void TfrmNotepad::hostShowNotice(const QString &text) {
    if (m_shell)
        m_shell->shellShowBalloon(text);
}

void TfrmNotepad::synNotepadChange() {
    updateModified();
}

bool TfrmNotepad::eventFilter(QObject *watched, QEvent *event) {
    // The window is painted while this expose is handled; the put-off load follows shortly.
    if (watched == windowHandle() && event->type() == QEvent::Expose && !m_pendingOpen.isEmpty() &&
        windowHandle()->isExposed())
        tmrOpen->start(30);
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
    fileWatch->setPath(QString());
    tmrUpdate->stop();
    tmrCaretRest->stop();
    if (m_shell) // a failed write is shown; the window closes anyway
        m_shell->setShellSettings({{SettingKey::DefaultAuthor, Defaults.Author},
                                   {SettingKey::DefaultWebsite, Defaults.Website},
                                   {SettingKey::DefaultEmail, Defaults.Email},
                                   {SettingKey::DefaultCategory, Defaults.Category},
                                   {SettingKey::DefaultGenre, Defaults.Genre},
                                   {SettingKey::DefaultRating, Defaults.Rating}});
    event->accept();
}
