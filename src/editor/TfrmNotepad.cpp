#include "editor/TfrmNotepad.h"
#include "editor/ConflictCopyCommand.h"
#include "editor/HistoryCommand.h"

#include "documents/DocumentLayout.h"
#include "editor/DocumentLockWait.h"
#include "editor/DocumentSearchCommands.h"
#include "editor/EditorShell.h"
#include "editor/ExportCommand.h"
#include "editor/NotepadFileCommands.h"
#include "editor/NotepadMarkupCommands.h"
#include "editor/NotepadStatusBar.h"
#include "editor/NotepadTemplateCommands.h"
#include "editor/NotepadTextCommands.h"
#include "editor/NotepadViewCommands.h"
#include "editor/PrintCommand.h"
#include "editor/RecoveryWriter.h"
#include "editor/SectionAddToCommand.h"
#include "editor/SectionController.h"
#include "editor/SectionImportCommands.h"
#include "editor/SectionPanel.h"
#include "editor/SpellCommands.h"
#include "editor/WordListHighlighter.h"
#include "encoding/TextEncoding.h"
#include "platform/core/Environment.h"
#include "platform/gui/Ribbon.h"
#include "storage/BigIniFile.h"
#include "storage/IoError.h"
#include "storage/RecoveryCopy.h"
#include "widgets/ChangeMarks.h"
#include "widgets/EditorDocument.h"
#include "widgets/EditorSetup.h"
#include "widgets/EditorText.h"
#include "widgets/LinkMarks.h"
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
#include <QTimer>
#include <QWindow>

namespace {} // namespace

TfrmNotepad::TfrmNotepad(EditorShell &shell, QWidget *parent)
    : QMainWindow(parent), m_shell(shell) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmNotepad"));
    setWindowTitle(QStringLiteral("Quillet"));

    synNotepad = new QsciScintilla;
    synNotepad->setObjectName(QStringLiteral("synNotepad"));
    EditorSetup::configure(synNotepad);
    EditorSetup::installKeys(synNotepad);
    m_changeMarks = new ChangeMarks(synNotepad);
    // Ctrl+click on an address opens it with the desktop's handler, through the shell.
    new LinkMarks(synNotepad, [this](const QUrl &url) { m_shell.shellOpenUrl(url); });
    m_sections = new SectionController(this, this);
    m_files = new NotepadFileCommands(*this);
    connect(m_files, &NotepadFileCommands::fileLoaded, this, &TfrmNotepad::fileLoaded);
    connect(m_files, &NotepadFileCommands::fileSaved, this, &TfrmNotepad::fileSaved);
    addToCommand = new SectionAddToCommand(*this);
    addAction(addToCommand->actCTDAddTo);
    templates = new NotepadTemplateCommands(*this);
    exporter = new ExportCommand(*this);
    printing = new PrintCommand(*this, *exporter);
    spelling = new SpellCommands(*this);
    connect(this, &TfrmNotepad::fileLoaded, spelling, &SpellCommands::textOpened);
    connect(this, &TfrmNotepad::fileSaved, spelling, &SpellCommands::textSaved);
    connect(spelling, &SpellCommands::documentWritten, this, [this] { m_doc.refreshStamp(); });
    imports = new SectionImportCommands(this, m_sections, this);
    // A close asked for during an import happens once the import has stopped.
    connect(imports, &SectionImportCommands::importFinished, this, [this] {
        if (m_closeAfterImport) {
            m_closeAfterImport = false;
            close();
        }
    });

    createActions();
    viewChoices = new NotepadViewCommands(*this);
    textTools = new NotepadTextCommands(*this);
    markup = new NotepadMarkupCommands(*this);
    createMenus();
    createRibbon();
    createLayout();
    docSearch = new DocumentSearchCommands(*this, *textTools, pnlSearchResults, spltSearchResults);
    history = new HistoryCommand(*this);
    popSaveAs->addAction(history->actFileHistory);
    copies = new ConflictCopyCommand(*this);
    popSaveAs->addAction(copies->actFileMergeCopy);
    connect(this, &TfrmNotepad::fileLoaded, copies, &ConflictCopyCommand::followDocument);
    connect(this, &TfrmNotepad::fileSaved, copies, &ConflictCopyCommand::followDocument);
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
    connect(synNotepad, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // Suggestions for a misspelled word under the pointer come first.
        const QPoint inView = synNotepad->viewport()->mapFrom(synNotepad, at);
        const int position = int(synNotepad->SendScintilla(
            QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE, inView.x(), inView.y()));
        QMenu *menu = spelling->contextMenu(position, popEditor, this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(synNotepad->mapToGlobal(at));
    });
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
    const auto read = [this](SettingKey key) { return m_shell.shellSetting(key).toByteArray(); };
    m_defaults.Author = read(SettingKey::DefaultAuthor);
    m_defaults.Website = read(SettingKey::DefaultWebsite);
    m_defaults.Email = read(SettingKey::DefaultEmail);
    m_defaults.Category = read(SettingKey::DefaultCategory);
    m_defaults.Genre = read(SettingKey::DefaultGenre);
    m_defaults.Rating = read(SettingKey::DefaultRating);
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
    return m_status->text(NotepadStatusBar::Field(panel));
}

void TfrmNotepad::ShowStatus(const QString &text) {
    m_status->setMessage(text);
    tmrClear->start();
}

void TfrmNotepad::tmrClearTimer() {
    tmrClear->stop();
    m_status->setMessage(QString());
}

void TfrmNotepad::tmrUpdateTimer() {
    m_status->showCaret(synNotepad);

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
        stCTDSection->setText(tr("&Section: %1").arg(name));
    }
    stCTDSection->setVisible(named);
    // A screen reader says what the editor holds: the file, and in a book the section.
    const QString held = named ? tr("Text of section %1").arg(m_sections->selectedName())
                         : m_doc.isUntitled()
                             ? tr("Text of an untitled note")
                             : tr("Text of %1").arg(QFileInfo(m_doc.fileName()).fileName());
    if (synNotepad->accessibleName() != held)
        synNotepad->setAccessibleName(held);

    m_files->watchFile(); // the name or the mode may have changed
    // Save on an untitled text asks for a name (Save As), so it is never greyed.
    actFileSave->setEnabled(true);
    updateTitle();
}

void TfrmNotepad::updateTitle() {
    m_status->showDocument(EditorText::lineEnd(synNotepad),
                           TextEncoding::displayName(m_doc.encoding(), m_doc.hasBom()),
                           m_doc.mode());
    m_status->showModified(m_doc.isDeletedOnDisk() ? tr("DELETED ON DISK")
                           : m_doc.isModified()    ? tr("MODIFIED")
                                                   : QString());
    const QString recovered = m_doc.isRecovered() ? tr(" (recovered)") : QString();
    const QString modified = m_doc.isModified() ? tr(" - MODIFIED") : QString();
    if (const QString pending = m_files->pendingOpen(); !pending.isEmpty()) {
        setWindowTitle(NotepadFileCommands::openingTitle(pending)); // until the load is done
    } else if (m_doc.isUntitled()) {
        setWindowTitle(tr("Quillet - Untitled") + modified + recovered);
    } else {
        QString title = tr("Quillet [%1]").arg(QFileInfo(m_doc.fileName()).fileName()) + modified;
        if (m_doc.isDeletedOnDisk())
            title += tr(" (deleted on disk)");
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
    // Plain text stays without a highlighter: setting none again would clear every style and
    // so lay out the shown lines anew, seconds for a line of a few megabytes.
    if (m_lexerMode != mode || (!m_highlighter && mode != DocumentMode::PlainText)) {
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

void TfrmNotepad::showRecoveredText(const QByteArray &text, const QByteArray &encoding, bool bom) {
    if (!m_doc.isSectioned())
        m_doc.changeEncoding(encoding, bom);
    synNotepad->selectAll();
    EditorText::replaceSelection(synNotepad, text);
    synNotepad->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    m_doc.recovered();
    updateModified();
}

void TfrmNotepad::takeRecoveredBase(const RecoveryCopy &copy) {
    // The recovered text diverged from the file as it was then, not as it is now: an outside
    // change made since is merged into it at the next save (or look at the disk).
    if (!copy.hasBase || copy.path != m_doc.fileName())
        return;
    if (m_doc.isSectioned()) {
        // The section's text as it diverged from it: the next write keeps a text another
        // writer gave the section since beside the recovered one.
        if (copy.hasBaseText &&
            m_sections->sections().value(m_sections->CurrentSection()) == copy.section)
            m_sections->takeRecoveredBase(SplitLines(copy.baseText));
        return;
    }
    m_doc.rememberBase(copy.baseText, copy.baseStamp, copy.baseSize, copy.hasBaseText);
    m_doc.setStamp(copy.baseStamp);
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
    m_status->setMessage(text);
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
    if (event->type() == QEvent::PaletteChange)
        colourSectionCaption();
    QMainWindow::changeEvent(event);
}

void TfrmNotepad::closeEvent(QCloseEvent *event) {
    if (imports->isRunning()) {
        // The file being imported is finished and written first; the window then closes.
        imports->cancel();
        m_closeAfterImport = true;
        ShowStatus(tr("Stopping the import..."));
        event->ignore();
        return;
    }
    if (!m_closeAsked && !leaveContent(tr("Save first?"))) {
        // Cancelled, or the text is not on disk: keep the window rather than lose it.
        event->ignore();
        return;
    }
    m_closeAsked = false;
    // A closed window writes nothing more: a write still waiting for the lock is dropped.
    m_sections->lockWait()->cancel();
    // Closed by the user: the text was saved or given up, so no copy is kept.
    if (recovery)
        recovery->discardCopy();
    m_files->stopWatching();
    tmrUpdate->stop();
    tmrCaretRest->stop();
    // A failed write is shown; the window closes anyway.
    m_shell.setShellSettings({{SettingKey::DefaultAuthor, m_defaults.Author},
                              {SettingKey::DefaultWebsite, m_defaults.Website},
                              {SettingKey::DefaultEmail, m_defaults.Email},
                              {SettingKey::DefaultCategory, m_defaults.Category},
                              {SettingKey::DefaultGenre, m_defaults.Genre},
                              {SettingKey::DefaultRating, m_defaults.Rating}});
    event->accept();
}
