// The editor window's file commands: opening and saving, New, Open, Save, Save As, the
// recent-files drop-down, Close, Help and the watch on the file.
#include "editor/TfrmNotepad.h"

#include "dialogs/VersionInfo.h"
#include "editor/EditorShell.h"
#include "editor/FileFilters.h"
#include "editor/SectionController.h"
#include "editor/SectionImportCommands.h"
#include "history/VersionKeeping.h"
#include "platform/core/Clock.h"
#include "platform/core/Environment.h"
#include "platform/core/FileWatch.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/BlackboxCopy.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"
#include "widgets/ChangeMarks.h"
#include "widgets/EditorDocument.h"
#include "widgets/EditorSetup.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <utility>

namespace {

const QString kSwitchingNotice =
    QStringLiteral("Switching from CTD/STXT mode, so editor is being cleared!");

QString nameOnly(const QString &path) {
    return QFileInfo(path).fileName();
}

QString folderOf(const QString &path) {
    QString dir = QFileInfo(path).absolutePath();
    if (!dir.endsWith(QDir::separator()))
        dir += QDir::separator();
    return dir;
}

} // namespace

qint64 TfrmNotepad::FileStampOf(const QString &path) {
    if (path.isEmpty())
        return -1;
    const QFileInfo info(path);
    if (!info.exists())
        return -1;
    return info.lastModified().toMSecsSinceEpoch();
}

bool TfrmNotepad::LoadFile(const QString &name) {
    fileWatch->suspend();
    const auto resumeWatch = qScopeGuard([this] { fileWatch->resume(); });
    const DocumentMode mode = ModeForFileName(name);
    // A section moved in the last two seconds belongs to the document being replaced (its
    // callers have left it, which wrote the order; this covers the rest).
    sections->flushDelayedWrite();

    if (mode == DocumentMode::Sectioned) {
        if (!openSectionedDocument(name))
            return false;
        forgetBase(); // sections are written by the window at every switch
        pnlSearchResults->hide();
        setDocumentMode(mode);
        m_changeMarks->clear();
    } else {
        // The file is read whole into a new document before it replaces the shown one: a
        // file that cannot be read leaves the window exactly as it was. A big plain file
        // gets a document without style bytes, which it has no use for, so it takes its
        // size in memory once.
        const bool styled = mode != DocumentMode::PlainText || !opensSlowly(name);
        // Taken before the bytes: a change while they are read is looked at again.
        const qint64 stampBefore = FileStampOf(name);
        std::unique_ptr<EditorDocument::Builder> document;
        try {
            // A pipe or a device named like a file would block the window or never end.
            document = EditorText::readFile(synNotepad, name, styled);
        } catch (const IoError &error) {
            Warning(QStringLiteral("Open"), error.message());
            return false;
        }
        pnlSearchResults->hide();
        sections->clear();
        const bool sameColouring = m_highlighter && m_mode == mode;
        m_changeMarks->setSuspended(true);
        EditorText::show(synNotepad, *document);
        m_changeMarks->setSuspended(false);
        m_changeMarks->clear();
        setDocumentMode(mode);
        if (sameColouring) // the new document takes the colouring afresh
            synNotepad->setLexer(m_highlighter);
        const qint64 size = synNotepad->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        rememberBase(size <= kMergeBytes ? EditorText::bytes(synNotepad) : QByteArray(),
                     stampBefore, size);
    }
    FileName = name;
    FileStamp = FileStampOf(name);
    watchFile();

    applyEditorSettings();
    ShowStatus(Clock::dateTimeText() + QStringLiteral(" - File Opened (") + nameOnly(name) +
               QLatin1Char(')'));
    markUnmodified();
    if (m_shell) {
        m_shell->shellAddRecentFile(name);
        m_shell->setShellCurrentFolder(folderOf(name));
    }
    showSectionedParts(IsCTD);
    if (IsCTD)
        applyPanelWidth();
    focusEditor();
    tmrUpdateTimer();
    emit fileLoaded(name);
    return true;
}

bool TfrmNotepad::opensSlowly(const QString &name) {
    const QFileInfo info(name);
    return ModeForFileName(name) != DocumentMode::Sectioned && info.isFile() &&
           info.size() >= kSlowOpenBytes;
}

QString TfrmNotepad::openingTitle(const QString &name) {
    return QStringLiteral("Quillet [") + nameOnly(name) + QStringLiteral("] - opening");
}

void TfrmNotepad::LoadFileWhenShown(const QString &name) {
    m_pendingOpen = name;
    setHostBusy(true); // nothing typed into the empty editor meanwhile
    setWindowTitle(openingTitle(name));
    m_panels[3]->setText(QStringLiteral("Opening ") + nameOnly(name) + QStringLiteral("..."));
    // The load starts just after the window is first painted on screen (see eventFilter),
    // or after a second where the system never says so.
    if (QWindow *handle = windowHandle())
        handle->installEventFilter(this);
    tmrOpen->start(1000);
}

void TfrmNotepad::tmrOpenTimer() {
    const QString name = std::exchange(m_pendingOpen, QString());
    if (name.isEmpty())
        return;
    setHostBusy(false);
    m_panels[3]->clear();
    if (!LoadFile(name))
        close();
}

void TfrmNotepad::applyPanelWidth() {
    const int width = sections->panelWidth();
    const int rest = spltCTD->width() - width - spltCTD->handleWidth();
    spltCTD->setSizes({width, qMax(rest, 1)});
}

bool TfrmNotepad::openSectionedDocument(const QString &name) {
    // The controller reads the document named by FileName; a document that cannot be read
    // leaves the window (and the file) exactly as they were.
    const QString previous = FileName;
    FileName = name;
    m_changeMarks->setSuspended(true);
    const auto resume = qScopeGuard([this] { m_changeMarks->setSuspended(false); });
    try {
        sections->openDocument();
    } catch (const IoError &error) {
        FileName = previous;
        Warning(QStringLiteral("Quillet"), error.message());
        return false;
    }
    return true;
}

bool TfrmNotepad::saveSectionedDocument(const QString &oldName, const QString &newName) {
    const QString previous = FileName;
    FileName = newName;
    try {
        if (sections->saveDocument(oldName, newName))
            return true;
    } catch (const IoError &error) {
        Warning(QStringLiteral("Quillet"), error.message());
    }
    FileName = previous;
    return false;
}

bool TfrmNotepad::savePlainText(const QString &name, QByteArray *written) {
    QString error;
    *written = EditorText::bytesForFile(synNotepad);
    if (!AtomicFile::tryWrite(name, *written, &error)) {
        Warning(QStringLiteral("Save"), error);
        return false;
    }
    return true;
}

bool TfrmNotepad::SaveFile(const QString &name) {
    if (imports->isRunning()) {
        ShowStatus(QStringLiteral("Please wait for the import to end."));
        return false;
    }
    fileWatch->suspend();
    const auto resumeWatch = qScopeGuard([this] { fileWatch->resume(); });
    if (name.isEmpty())
        return runSaveAs();

    const QString oldName = FileName;
    const DocumentMode mode = ModeForFileName(name);
    // A file changed outside Quillet since it was read is never simply overwritten: the
    // change is merged into the text first, or the user chooses what to keep.
    bool merged = false;
    if (mode != DocumentMode::Sectioned && !IsCTD && name == FileName && changedOnDiskSinceRead()) {
        const OutsideChange change = takeInOutsideChange(true);
        if (change == OutsideChange::Cancelled || change == OutsideChange::TookTheirs)
            return false;
        merged = change == OutsideChange::Merged;
    }
    if (m_shell && m_shell->shellBackupEnabled() && !m_keepBackup)
        MakeBlackboxCopy(name, m_shell->shellBackupFolder());
    VersionKeeping::keepFile(name); // the version this save replaces; never stops the save
    QByteArray written;
    const bool saved = mode == DocumentMode::Sectioned ? saveSectionedDocument(oldName, name)
                                                       : savePlainText(name, &written);
    if (!saved)
        return false; // text, name, mode and modified state stay as they were

    FileName = name;
    FileStamp = FileStampOf(FileName);
    if (mode == DocumentMode::Sectioned)
        forgetBase();
    else
        rememberBase(written, FileStamp, written.size());
    if (mode != DocumentMode::Sectioned)
        sections->clear();
    // The look is applied again only when the highlighter or the document changed: applying
    // it lays out every shown line anew, which for a very long line takes seconds.
    const QsciLexer *lexerBefore = synNotepad->lexer();
    const long documentBefore = synNotepad->SendScintilla(QsciScintillaBase::SCI_GETDOCPOINTER);
    setDocumentMode(mode);
    watchFile();
    if (synNotepad->lexer() != lexerBefore ||
        synNotepad->SendScintilla(QsciScintillaBase::SCI_GETDOCPOINTER) != documentBefore)
        applyEditorSettings();
    else
        EditorSetup::refreshLook(synNotepad);
    markUnmodified();
    m_changeMarks->markSaved();
    if (m_shell)
        m_shell->shellAddRecentFile(FileName);
    ShowStatus(Clock::dateTimeText() + QStringLiteral(" - File Saved (") + nameOnly(FileName) +
               (merged ? QStringLiteral("), with a change made outside Quillet merged in")
                       : QStringLiteral(")")));
    showSectionedParts(IsCTD);
    focusEditor();
    tmrUpdateTimer();
    emit fileSaved(FileName);
    return true;
}

void TfrmNotepad::clearEditor() {
    // What was unsaved about the old content goes with it.
    m_changedOutsideEditor = false;
    m_deletedOnDisk = false;
    forgetBase();
    m_changeMarks->setSuspended(true);
    EditorText::load(synNotepad, QByteArray());
    m_changeMarks->setSuspended(false);
    m_changeMarks->clear();
}

QString TfrmNotepad::currentFolder() const {
    return m_shell ? m_shell->shellCurrentFolder() : QString();
}

bool TfrmNotepad::leaveContent(const QString &question) {
    if (imports->isRunning()) {
        // The worker is writing the document: nothing may replace or save it meanwhile.
        ShowStatus(QStringLiteral("Please wait for the import to end."));
        return false;
    }
    if (IsModified) {
        // Esc and the close box answer Cancel: a stray key never throws text away.
        const QString named =
            (FileName.isEmpty() ? QStringLiteral("Untitled") : nameOnly(FileName)) +
            QStringLiteral("\n\r") + question;
        switch (AskYesNoCancel(named)) {
        case ModalSeam::Yes:
            // A save writes the section order as well; not saved (failed, or Save As
            // cancelled) keeps the text and the window.
            return SaveFile(FileName);
        case ModalSeam::No:
            break; // the text is discarded; a section moved just now keeps its place
        default:
            return false;
        }
    }
    return sections->flushDelayedWrite();
}

void TfrmNotepad::actFileNewExecute() {
    if (!leaveContent(QStringLiteral("File is modified, save first?")))
        return;
    clearEditor();
    FileName.clear();
    FileStamp = -1;
    watchFile();
    markUnmodified();
    setWindowTitle(QStringLiteral("Quillet - Untitled"));
    ShowStatus(Clock::dateTimeText() + QStringLiteral(" - File Created"));
    synNotepad->setFocus();
    tmrUpdateTimer();
}

void TfrmNotepad::actFileOpenExecute() {
    const QString name = Modal().openFileName(this, QStringLiteral("Open"), currentFolder(),
                                              FileFilters::quilletFiles());
    if (name.isEmpty())
        return;
    // The opened file replaces the window's text.
    if (!leaveContent(QStringLiteral("File is modified, save first?")))
        return;
    LoadFile(name);
}

void TfrmNotepad::actFileSaveExecute() {
    if (FileName.isEmpty())
        actFileSaveAsExecute();
    else
        SaveFile(FileName);
}

void TfrmNotepad::actFileSaveAsExecute() {
    runSaveAs();
}

bool TfrmNotepad::runSaveAs() {
    QString name = Modal().saveFileName(this, QStringLiteral("Save As"), currentFolder(),
                                        FileFilters::quilletFiles());
    if (name.isEmpty())
        return false;
    if (QFileInfo(name).suffix().isEmpty() && !QFileInfo(name).fileName().endsWith('.'))
        name += QStringLiteral(".txt");
    const QString oldName = FileName;
    const bool leaving =
        !oldName.isEmpty() && IsSectionedFileName(oldName) && !IsSectionedFileName(name);
    if (leaving && !leaveSectionedMode())
        return false;
    if (SaveFile(name))
        return true;
    if (leaving)
        LoadFile(oldName); // the plain file was not written: back to the document
    return false;
}

bool TfrmNotepad::leaveSectionedMode() {
    // The new plain file starts empty. The text of the section being left is written back
    // first, as leaving a section always does, so clearing the editor loses nothing; a
    // section order still waiting to be written goes with it (or on its own).
    if (IsModified ? !saveSectionedDocument(FileName, FileName) : !sections->flushDelayedWrite())
        return false;
    hostShowNotice(kSwitchingNotice);
    IsCTD = false;
    pnlCTD->hide();
    stCTDSection->hide();
    sections->clear();
    clearEditor();
    return true;
}

void TfrmNotepad::actFileNewSTXTExecute() {
    newBlankDocument(QStringLiteral("Sectioned TXT Document (*.stxt)"), QStringLiteral(".stxt"));
}

void TfrmNotepad::actFileNewCTDExecute() {
    newBlankDocument(QStringLiteral("Compressed TXT Document (*.ctd)"), QStringLiteral(".ctd"));
}

void TfrmNotepad::newBlankDocument(const QString &filter, const QString &extension) {
    // The window's text is replaced: it is left first, as New does.
    if (!leaveContent(QStringLiteral("File is modified, save first?")))
        return;
    QString name = Modal().saveFileName(this, QStringLiteral("Save As"), currentFolder(), filter);
    if (name.isEmpty())
        return;
    // The command makes a document of its own kind whatever was typed.
    if (!name.endsWith(extension, Qt::CaseInsensitive))
        name += extension;
    // An existing file was confirmed for overwriting by the dialog: it is replaced by a new
    // document (SaveFile keeps a backup copy of it first when BlackBox is on).
    const QString oldName = FileName;
    sections->clear();
    clearEditor();
    FileName.clear();
    IsModified = false;
    if (!SaveFile(name)) {
        // Nothing was created (the user has been told): show the old file again.
        if (!oldName.isEmpty() && QFileInfo::exists(oldName))
            LoadFile(oldName);
        return;
    }
    {
        // The backup copy now holds the replaced file: the save that stores the first
        // section must not replace it with the blank document.
        const QScopedValueRollback<bool> keep(m_keepBackup, true);
        sections->actCTDAddSectionExecute();
    }
    tmrUpdateTimer();
}

void TfrmNotepad::popMRUPopup() {
    popMRU->clear();
    if (!m_shell)
        return;
    // An unreadable settings file lists nothing.
    const QStringList files = m_shell->shellSetting(SettingKey::RecentFiles).toStringList();
    for (const QString &path : files) {
        QAction *item = popMRU->addAction(FileIcons::forFile(path), nameOnly(path));
        item->setData(path);
        connect(item, &QAction::triggered, this, [this, path] { mnuOpenMRUClick(path); });
    }
}

void TfrmNotepad::mnuOpenMRUClick(const QString &path) {
    // A file gone since the menu opened does nothing, and nothing is asked.
    if (!QFileInfo::exists(path) || !leaveContent(QStringLiteral("Save current file first?")))
        return;
    LoadFile(path);
}

void TfrmNotepad::actAppExitExecute() {
    if (!leaveContent(QStringLiteral("Save file first?")))
        return;          // not saved, or cancelled: the window stays open
    m_closeAsked = true; // the close itself asks no second time
    const QStringList args = m_shell ? m_shell->shellStartArgs() : QStringList();
    const bool singleFileProcess =
        !args.isEmpty() &&
        QFileInfo(args.first()).suffix().compare(QLatin1String("qltop"), Qt::CaseInsensitive) != 0;
    if (!close()) {
        m_closeAsked = false;
        return;
    }
    if (singleFileProcess)
        QApplication::quit();
}

void TfrmNotepad::actHelpContentsExecute() {
    const QString help = VersionInfo::helpFile();
    if (!QFileInfo::exists(help)) {
        Warning(QStringLiteral("Help"), QStringLiteral("The help file is missing:\n\r") + help);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(help));
}

void TfrmNotepad::checkFileOnDisk() {
    if (IsCTD || !m_shell || !m_shell->shellMonitorFiles() || FileName.isEmpty())
        return;
    const qint64 stamp = FileStampOf(FileName);
    if (stamp == FileStamp)
        return;
    // The stamp is taken before anything is asked, so a report during an open question
    // does not ask again about the same change.
    FileStamp = stamp;
    if (stamp == -1) {
        // Gone: nothing to reload. The window's text is now the only copy: it counts as
        // unsaved (Close and Exit ask) and the title and status say so until it is saved.
        m_deletedOnDisk = true;
        m_changedOutsideEditor = true;
        ShowStatus(Clock::dateTimeText() + QStringLiteral(" - File Missing (") +
                   nameOnly(FileName) + QLatin1Char(')'));
        updateModified();
        return;
    }
    if (m_deletedOnDisk) {
        // Back on disk, perhaps with other text: the window's text stays unsaved unless
        // the file is reloaded.
        m_deletedOnDisk = false;
        updateModified();
    }
    if (hasUnsavedEdits()) {
        // Merged in, or asked about where both changed the same lines; reports meanwhile
        // (the question is open) are looked at once it is answered.
        fileWatch->suspend();
        const auto resume = qScopeGuard([this] { fileWatch->resume(); });
        takeInOutsideChange(false);
        return;
    }
    if (Ask(nameOnly(FileName) + QStringLiteral("\n\rFile has changed, reload?")) == ModalSeam::Yes)
        LoadFile(FileName);
}
