#include "editor/NotepadFileCommands.h"

#include "dialogs/VersionInfo.h"
#include "editor/DocumentLockWait.h"
#include "editor/EditorShell.h"
#include "editor/FileFilters.h"
#include "editor/NotepadDiskMerge.h"
#include "editor/NotepadFileContext.h"
#include "editor/SectionController.h"
#include "editor/WindowDocument.h"
#include "encoding/TextEncoding.h"
#include "platform/core/Clock.h"
#include "platform/core/FileWatch.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/BlackboxCopy.h"
#include "storage/IoError.h"
#include "widgets/ChangeMarks.h"
#include "widgets/EditorDocument.h"
#include "widgets/EditorSetup.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

const char *const kSwitchingNotice = QT_TRANSLATE_NOOP(
    "NotepadFileCommands", "Switching from CTD/STXT mode, so editor is being cleared!");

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

NotepadFileCommands::NotepadFileCommands(NotepadFileContext &window)
    : QObject(window.commandWindow()), w(window) {
    m_watch = new FileWatch(this);
    m_watch->setObjectName(QStringLiteral("fileWatch"));
    m_disk = new NotepadDiskMerge(window, *m_watch);
    connect(m_watch, &FileWatch::mayHaveChanged, m_disk, &NotepadDiskMerge::checkFileOnDisk);
    connect(m_disk, &NotepadDiskMerge::reloadWanted, this,
            [this](const QString &name, const QByteArray &encoding) { load(name, encoding); });
    m_openTimer = new QTimer(this);
    m_openTimer->setObjectName(QStringLiteral("tmrOpen"));
    m_openTimer->setSingleShot(true);
    connect(m_openTimer, &QTimer::timeout, this, &NotepadFileCommands::tmrOpenTimer);
}

NotepadFileCommands::ReadText NotepadFileCommands::readConverted(QsciScintilla *editor,
                                                                 const QString &name,
                                                                 const QByteArray &encoding,
                                                                 bool styled) {
    ReadText read;
    // Only a regular file is looked at: a pipe or a device is refused by the reader.
    if (!QFileInfo(name).isFile())
        return read;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return read; // the reader says why
    const QByteArray sample = file.peek(TextEncoding::kDetectLimit + 1);
    TextEncoding::Detected found = TextEncoding::detect(sample);
    if (!encoding.isEmpty()) {
        // A chosen UTF-8 still drops a UTF-8 byte-order mark.
        const bool utf8Bom = found.bom && found.encoding == TextEncoding::kUtf8;
        found.encoding = encoding;
        found.bom = encoding == TextEncoding::kUtf8 && utf8Bom;
    }
    read.encoding = found.encoding;
    if (found.encoding == TextEncoding::kUtf8 && !found.bom)
        return read; // read as it is, without a copy
    read.fileSize = file.size();
    TextEncoding::Decoded decoded;
    if (TextEncoding::isSingleByte(found.encoding) && !file.isSequential()) {
        // Decoded a piece at a time straight into the editor's document, whose room is what
        // the sample's text promises for the whole file.
        const qint64 room =
            sample.isEmpty()
                ? 0
                : qint64(double(read.fileSize) * TextEncoding::decodedSize(sample, found.encoding) /
                         double(sample.size()));
        read.document = std::make_unique<EditorDocument::Builder>(editor, room, styled);
        decoded = TextEncoding::decodeFileInPieces(
            file, found.encoding,
            [&read](const char *data, qsizetype size) { read.document->add(data, size); });
    } else {
        decoded = TextEncoding::decodeFile(file, found.encoding);
        if (decoded.ok) {
            read.document =
                std::make_unique<EditorDocument::Builder>(editor, decoded.text.size(), styled);
            read.document->add(decoded.text.constData(), decoded.text.size());
        }
    }
    if (!decoded.ok) {
        read.document.reset();
        read.encoding = TextEncoding::kUtf8;
        read.error = decoded.error;
        return read;
    }
    read.converted = true;
    read.bom = decoded.bom;
    return read;
}

bool NotepadFileCommands::load(const QString &name, const QByteArray &encoding) {
    m_watch->suspend();
    const auto resumeWatch = qScopeGuard([this] { m_watch->resume(); });
    const DocumentMode mode = ModeForFileName(name);
    // A section moved in the last two seconds belongs to the document being replaced (its
    // callers have left it, which wrote the order; this covers the rest).
    w.sections()->flushDelayedWrite();

    WindowDocument &doc = w.documentState();
    if (mode == DocumentMode::Sectioned) {
        if (!openSectionedDocument(name))
            return false;
        doc.forgetBase(); // sections are written by the window at every switch
        doc.setEncoding(TextEncoding::kUtf8, false);
        w.hideSearchResults();
        w.switchMode(mode, false);
        w.changeMarks()->clear();
    } else {
        // The file is read whole into a new document before it replaces the shown one: a
        // file that cannot be read leaves the window exactly as it was. A big plain file
        // gets a document without style bytes, which it has no use for, so it takes its
        // size in memory once.
        const bool styled = mode != DocumentMode::PlainText || !opensSlowly(name);
        // Taken before the bytes: a change while they are read is looked at again.
        const qint64 stampBefore = WindowDocument::stampOf(name);
        // A file in another encoding than UTF-8 is shown converted; one that does not
        // convert is shown as its bytes, as UTF-8 always can be. An encoding the user chose
        // that does not fit the file changes nothing.
        ReadText read;
        std::unique_ptr<EditorDocument::Builder> document;
        try {
            read = readConverted(w.editor(), name, encoding, styled);
            if (!encoding.isEmpty() && !read.error.isEmpty()) {
                Warning(tr("Open"), nameOnly(name) + QStringLiteral("\n\r") + read.error);
                return false;
            }
            // A pipe or a device named like a file would block the window or never end.
            document = read.converted ? std::move(read.document)
                                      : EditorText::readFile(w.editor(), name, styled);
        } catch (const IoError &error) {
            Warning(tr("Open"), error.message());
            return false;
        }
        w.hideSearchResults();
        w.sections()->clear();
        w.showFileText(*document, mode);
        const qint64 size = w.editor()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        if (read.converted) {
            const bool keep =
                read.fileSize <= WindowDocument::kMergeBytes && size <= WindowDocument::kMergeBytes;
            doc.rememberBase(keep ? EditorText::bytes(w.editor()) : QByteArray(), stampBefore,
                             read.fileSize, keep);
        } else {
            doc.rememberBase(size <= WindowDocument::kMergeBytes ? EditorText::bytes(w.editor())
                                                                 : QByteArray(),
                             stampBefore, size);
        }
        doc.setEncoding(read.encoding, read.bom);
    }
    doc.named(name);
    watchFile();

    w.applyEditorSettings();
    w.showStatus(tr("%1 - File Opened (%2)").arg(Clock::dateTimeText(), nameOnly(name)));
    w.markUnmodified();
    w.shell().shellAddRecentFile(name);
    w.shell().setShellCurrentFolder(folderOf(name));
    w.showModeParts();
    w.focusEditor();
    w.refreshNow();
    emit fileLoaded(name);
    return true;
}

bool NotepadFileCommands::opensSlowly(const QString &name) {
    const QFileInfo info(name);
    return ModeForFileName(name) != DocumentMode::Sectioned && info.isFile() &&
           info.size() >= kSlowOpenBytes;
}

QString NotepadFileCommands::openingTitle(const QString &name) {
    return tr("Quillet [%1] - opening").arg(nameOnly(name));
}

void NotepadFileCommands::loadWhenShown(const QString &name) {
    m_pendingOpen = name;
    w.setBusy(true); // nothing typed into the empty editor meanwhile
    QWidget *window = w.commandWindow();
    window->setWindowTitle(openingTitle(name));
    w.setStatusMessage(tr("Opening %1...").arg(nameOnly(name)));
    // The load starts just after the window is first painted on screen (windowExposed), or
    // after a second where the system never says so.
    if (QWindow *handle = window->windowHandle())
        handle->installEventFilter(window);
    m_openTimer->start(1000);
}

void NotepadFileCommands::windowExposed() {
    if (!m_pendingOpen.isEmpty())
        m_openTimer->start(30);
}

void NotepadFileCommands::tmrOpenTimer() {
    const QString name = std::exchange(m_pendingOpen, QString());
    if (name.isEmpty())
        return;
    w.setBusy(false);
    w.setStatusMessage(QString());
    if (!load(name))
        w.commandWindow()->close();
}

bool NotepadFileCommands::openSectionedDocument(const QString &name) {
    // A document that cannot be read leaves the window (and the file) exactly as they were.
    w.changeMarks()->setSuspended(true);
    const auto resume = qScopeGuard([this] { w.changeMarks()->setSuspended(false); });
    try {
        w.sections()->openDocument(name);
    } catch (const IoError &error) {
        Warning(QStringLiteral("Quillet"), error.message());
        return false;
    }
    return true;
}

bool NotepadFileCommands::saveSectionedDocument(const QString &oldName, const QString &newName) {
    try {
        return w.sections()->saveDocument(oldName, newName);
    } catch (const IoError &error) {
        Warning(QStringLiteral("Quillet"), error.message());
    }
    return false;
}

bool NotepadFileCommands::preparePlainText(PlainSave *out) {
    WindowDocument &doc = w.documentState();
    out->text = EditorText::bytesForFile(w.editor());
    out->encoding = doc.encoding();
    out->bom = doc.hasBom();
    if (doc.isUtf8AsIs()) {
        out->bytes = out->text; // the editor's bytes as they are
        return true;
    }
    TextEncoding::Encoded encoded = TextEncoding::encode(out->text, out->encoding, out->bom);
    if (encoded.ok) {
        out->bytes = std::move(encoded.bytes);
        return true;
    }
    // A character the encoding cannot hold is never replaced: the user saves in UTF-8, or
    // nothing is written and the caret shows the character.
    const QString question = encoded.error + QStringLiteral("\n\r") +
                             tr("Yes: save the file as UTF-8 instead.") + QStringLiteral("\n\r") +
                             tr("No or Cancel: save nothing; the caret goes to the character.");
    if (AskYesNoCancel(question) == ModalSeam::Yes) {
        out->encoding = TextEncoding::kUtf8;
        out->bom = false;
        out->text = EditorText::bytesForFile(w.editor()); // taken again after the question
        out->bytes = out->text;
        return true;
    }
    showCharacter(out->text, encoded.offset, encoded.line);
    return false;
}

void NotepadFileCommands::showCharacter(const QByteArray &text, qsizetype offset, int line) {
    if (offset < 0 || line < 1)
        return;
    // The written text may end its lines otherwise than the editor: the line and the column
    // in bytes are the same in both.
    qsizetype lineStart = offset;
    while (lineStart > 0 && text[lineStart - 1] != '\n' && text[lineStart - 1] != '\r')
        --lineStart;
    QsciScintilla *editor = w.editor();
    const long start = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                             static_cast<unsigned long>(line - 1));
    if (start < 0)
        return;
    const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION,
                                           static_cast<unsigned long>(line - 1));
    const long pos = qMin(end, start + long(offset - lineStart));
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(pos));
}

bool NotepadFileCommands::writePlainText(const QString &name, const PlainSave &plain) {
    QString error;
    if (!AtomicFile::tryWrite(name, plain.bytes, &error)) {
        Warning(tr("Save"), error);
        return false;
    }
    return true;
}

bool NotepadFileCommands::save(const QString &name) {
    if (w.isImportRunning()) {
        w.showStatus(tr("Please wait for the import to end."));
        return false;
    }
    if (name.isEmpty())
        return runSaveAs();
    // The save holds the file's lock from its compare with the disk to its replace. While
    // another program holds it, the text stays in the window (and its recovery copy) and the
    // save runs when the lock comes, with the window's text and the disk as they are then;
    // a window that has left the document by then saves nothing.
    const QString shown = w.document().fileName();
    const auto saveNow = [this, name, shown] {
        return w.document().fileName() == shown && saveLocked(name);
    };
    return w.sections()->lockWait()->run(name, QStringLiteral("save"), saveNow) ==
           DocumentLockWait::Outcome::Done;
}

bool NotepadFileCommands::saveLocked(const QString &name) {
    m_watch->suspend();
    const auto resumeWatch = qScopeGuard([this] { m_watch->resume(); });

    WindowDocument &doc = w.documentState();
    const QString oldName = doc.fileName();
    const DocumentMode mode = ModeForFileName(name);
    // A file changed outside Quillet since it was read is never simply overwritten: the
    // change is merged into the text first, or the user chooses what to keep.
    bool merged = false;
    if (mode != DocumentMode::Sectioned && !doc.isSectioned() && name == doc.fileName() &&
        doc.changedOnDiskSinceRead()) {
        const NotepadDiskMerge::OutsideChange change = m_disk->takeInOutsideChange(true);
        if (change == NotepadDiskMerge::OutsideChange::Cancelled ||
            change == NotepadDiskMerge::OutsideChange::TookTheirs)
            return false;
        merged = change == NotepadDiskMerge::OutsideChange::Merged;
    }
    // The text is converted before anything is copied or written: a refused character
    // leaves the disk untouched.
    PlainSave plain;
    if (mode != DocumentMode::Sectioned && !preparePlainText(&plain))
        return false;
    if (w.shell().shellBackupEnabled() && !m_keepBackup)
        MakeBlackboxCopy(name, w.shell().shellBackupFolder());
    const bool saved = mode == DocumentMode::Sectioned ? saveSectionedDocument(oldName, name)
                                                       : writePlainText(name, plain);
    if (!saved)
        return false; // text, name, mode and modified state stay as they were

    doc.named(name);
    if (mode == DocumentMode::Sectioned) {
        doc.forgetBase();
        doc.setEncoding(TextEncoding::kUtf8, false);
    } else {
        doc.setEncoding(plain.encoding, plain.bom);
        doc.rememberBase(plain.text, doc.stamp(), plain.bytes.size(),
                         plain.bytes.size() <= WindowDocument::kMergeBytes &&
                             plain.text.size() <= WindowDocument::kMergeBytes);
    }
    if (mode != DocumentMode::Sectioned)
        w.sections()->clear();
    w.switchMode(mode, true);
    watchFile();
    w.markUnmodified();
    w.changeMarks()->markSaved();
    w.shell().shellAddRecentFile(doc.fileName());
    w.showStatus((merged ? tr("%1 - File Saved (%2), with a change made outside Quillet merged in")
                         : tr("%1 - File Saved (%2)"))
                     .arg(Clock::dateTimeText(), nameOnly(doc.fileName())));
    w.showModeParts();
    w.focusEditor();
    w.refreshNow();
    emit fileSaved(doc.fileName());
    return true;
}

bool NotepadFileCommands::leaveContent(const QString &question) {
    if (w.isImportRunning()) {
        // The worker is writing the document: nothing may replace or save it meanwhile.
        w.showStatus(tr("Please wait for the import to end."));
        return false;
    }
    const WindowDocument &doc = w.document();
    if (doc.isModified()) {
        // Esc and the close box answer Cancel: a stray key never throws text away.
        const QString named = (doc.isUntitled() ? tr("Untitled") : nameOnly(doc.fileName())) +
                              QStringLiteral("\n\r") + question;
        switch (AskYesNoCancel(named)) {
        case ModalSeam::Yes:
            // A save writes the section order as well; not saved (failed, or Save As
            // cancelled) keeps the text and the window.
            return save(doc.fileName());
        case ModalSeam::No:
            // The text is discarded, and with it a save or switch still waiting to write it;
            // a section moved just now keeps its place.
            w.sections()->lockWait()->cancel(QStringLiteral("save"));
            w.sections()->lockWait()->cancel(QStringLiteral("switch"));
            break;
        default:
            return false;
        }
    }
    return w.sections()->flushDelayedWrite();
}

void NotepadFileCommands::watchFile() {
    // Sectioned documents are written by the window itself at every switch; only plain
    // files are watched for other programs' changes.
    const WindowDocument &doc = w.document();
    const QString target = doc.isSectioned() ? QString() : doc.fileName();
    if (m_watch->path() != target)
        m_watch->setPath(target);
}

void NotepadFileCommands::stopWatching() {
    m_watch->setPath(QString());
}

void NotepadFileCommands::actFileNewExecute() {
    if (!leaveContent(tr("File is modified, save first?")))
        return;
    w.clearEditor();
    w.documentState().becomeUntitled();
    watchFile();
    w.markUnmodified();
    w.commandWindow()->setWindowTitle(tr("Quillet - Untitled"));
    w.showStatus(tr("%1 - File Created").arg(Clock::dateTimeText()));
    w.editor()->setFocus();
    w.refreshNow();
}

void NotepadFileCommands::actFileOpenExecute() {
    const QString name = Modal().openFileName(
        w.commandWindow(), tr("Open"), w.shell().shellCurrentFolder(), FileFilters::quilletFiles());
    if (name.isEmpty())
        return;
    // The opened file replaces the window's text.
    if (!leaveContent(tr("File is modified, save first?")))
        return;
    load(name);
}

void NotepadFileCommands::actFileSaveExecute() {
    if (w.document().isUntitled())
        actFileSaveAsExecute();
    else
        save(w.document().fileName());
}

void NotepadFileCommands::actFileSaveAsExecute() {
    runSaveAs();
}

bool NotepadFileCommands::runSaveAs() {
    QString name =
        Modal().saveFileName(w.commandWindow(), tr("Save As"), w.shell().shellCurrentFolder(),
                             FileFilters::quilletFiles());
    if (name.isEmpty())
        return false;
    if (QFileInfo(name).suffix().isEmpty() && !QFileInfo(name).fileName().endsWith('.'))
        name += QStringLiteral(".txt");
    const QString oldName = w.document().fileName();
    const bool leaving =
        !oldName.isEmpty() && IsSectionedFileName(oldName) && !IsSectionedFileName(name);
    if (leaving && !leaveSectionedMode())
        return false;
    if (save(name))
        return true;
    if (leaving)
        load(oldName); // the plain file was not written: back to the document
    return false;
}

bool NotepadFileCommands::leaveSectionedMode() {
    // The new plain file starts empty. The text of the section being left is written back
    // first, as leaving a section always does, so clearing the editor loses nothing; a
    // section order still waiting to be written goes with it (or on its own).
    const QString name = w.document().fileName();
    if (w.document().isModified() ? !saveSectionedDocument(name, name)
                                  : !w.sections()->flushDelayedWrite())
        return false;
    w.shell().shellShowBalloon(tr(kSwitchingNotice));
    // The document is no longer sectioned; the colouring changes with the save's new name.
    w.documentState().setMode(DocumentMode::PlainText);
    w.hideSectionPanel();
    w.sections()->clear();
    w.clearEditor();
    return true;
}

void NotepadFileCommands::actFileNewSTXTExecute() {
    newBlankDocument(tr("Sectioned TXT Document") + QStringLiteral(" (*.stxt)"),
                     QStringLiteral(".stxt"));
}

void NotepadFileCommands::actFileNewCTDExecute() {
    newBlankDocument(tr("Compressed TXT Document") + QStringLiteral(" (*.ctd)"),
                     QStringLiteral(".ctd"));
}

void NotepadFileCommands::newBlankDocument(const QString &filter, const QString &extension) {
    // The window's text is replaced: it is left first, as New does.
    if (!leaveContent(tr("File is modified, save first?")))
        return;
    QString name = Modal().saveFileName(w.commandWindow(), tr("Save As"),
                                        w.shell().shellCurrentFolder(), filter);
    if (name.isEmpty())
        return;
    // The command makes a document of its own kind whatever was typed.
    if (!name.endsWith(extension, Qt::CaseInsensitive))
        name += extension;
    // An existing file was confirmed for overwriting by the dialog: it is replaced by a new
    // document (save keeps a backup copy of it first when BlackBox is on).
    const QString oldName = w.document().fileName();
    w.sections()->clear();
    w.clearEditor();
    w.documentState().becomeUntitled();
    w.documentState().clearModified();
    if (!save(name)) {
        // Nothing was created (the user has been told): show the old file again.
        if (!oldName.isEmpty() && QFileInfo::exists(oldName))
            load(oldName);
        return;
    }
    {
        // The backup copy now holds the replaced file: the save that stores the first
        // section must not replace it with the blank document.
        const QScopedValueRollback<bool> keep(m_keepBackup, true);
        w.sections()->actCTDAddSectionExecute();
    }
    w.refreshNow();
}

void NotepadFileCommands::fillRecentMenu(QMenu *menu) {
    menu->clear();
    // An unreadable settings file lists nothing.
    const QStringList files = w.shell().shellSetting(SettingKey::RecentFiles).toStringList();
    for (const QString &path : files) {
        QAction *item = menu->addAction(FileIcons::forFile(path), nameOnly(path));
        item->setData(path);
        connect(item, &QAction::triggered, this, [this, path] { mnuOpenMRUClick(path); });
    }
}

void NotepadFileCommands::fillEncodingMenu(QMenu *menu) {
    menu->clear();
    const WindowDocument &doc = w.document();
    // Only a plain file on disk can be read again; sectioned documents are UTF-8 by format.
    const bool canReopen = !doc.isUntitled() && !doc.isSectioned();
    for (const TextEncoding::Choice &choice : TextEncoding::commonEncodings()) {
        QAction *item = menu->addAction(choice.label);
        item->setData(choice.encoding);
        item->setCheckable(true);
        item->setChecked(choice.encoding == doc.encoding());
        item->setEnabled(canReopen);
        const QByteArray encoding = choice.encoding;
        connect(item, &QAction::triggered, this,
                [this, encoding] { reopenWithEncoding(encoding); });
    }
}

void NotepadFileCommands::fillSaveEncodingMenu(QMenu *menu) {
    menu->clear();
    const WindowDocument &doc = w.document();
    QList<TextEncoding::Choice> choices = TextEncoding::commonEncodings();
    choices.insert(1, {tr("Unicode (UTF-8 with BOM)"), TextEncoding::kUtf8});
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const TextEncoding::Choice &choice = choices[i];
        // UTF-16 and UTF-32 are written with their mark, or no program could tell them.
        const bool bom = i == 1 || (TextEncoding::isUnicode(choice.encoding) &&
                                    choice.encoding != TextEncoding::kUtf8);
        QAction *item = menu->addAction(choice.label);
        item->setData(choice.encoding);
        item->setCheckable(true);
        item->setChecked(choice.encoding == doc.encoding() &&
                         (bom == doc.hasBom() || choice.encoding != TextEncoding::kUtf8));
        item->setEnabled(!doc.isSectioned());
        const QByteArray encoding = choice.encoding;
        connect(item, &QAction::triggered, this,
                [this, encoding, bom] { saveWithEncoding(encoding, bom); });
    }
}

bool NotepadFileCommands::saveWithEncoding(const QByteArray &encoding, bool bom) {
    WindowDocument &doc = w.documentState();
    if (doc.isSectioned())
        return false;
    const QByteArray before = doc.encoding();
    const bool beforeBom = doc.hasBom();
    doc.setEncoding(encoding, bom);
    if (save(doc.fileName())) {
        w.refreshNow();
        return true;
    }
    // Refused or cancelled: the text stays in the encoding it was (a refused character may
    // have been saved as UTF-8 instead, which save then keeps).
    if (doc.encoding() == encoding && doc.hasBom() == bom)
        doc.setEncoding(before, beforeBom);
    w.refreshNow();
    return false;
}

bool NotepadFileCommands::reopenWithEncoding(const QByteArray &encoding) {
    const WindowDocument &doc = w.document();
    if (doc.isUntitled() || doc.isSectioned())
        return false;
    const QString name = doc.fileName();
    if (!leaveContent(tr("Reopening it with another encoding discards your unsaved "
                         "changes. Save first?")))
        return false;
    return load(name, encoding);
}

void NotepadFileCommands::mnuOpenMRUClick(const QString &path) {
    // A file gone since the menu opened does nothing, and nothing is asked.
    if (!QFileInfo::exists(path) || !leaveContent(tr("Save current file first?")))
        return;
    load(path);
}

void NotepadFileCommands::actAppExitExecute() {
    if (!leaveContent(tr("Save file first?")))
        return; // not saved, or cancelled: the window stays open
    const QStringList args = w.shell().shellStartArgs();
    const bool singleFileProcess =
        !args.isEmpty() &&
        QFileInfo(args.first()).suffix().compare(QLatin1String("qltop"), Qt::CaseInsensitive) != 0;
    if (w.closeWithoutAsking() && singleFileProcess)
        QApplication::quit();
}

void NotepadFileCommands::actHelpContentsExecute() {
    const QString help = VersionInfo::helpFile();
    if (!QFileInfo::exists(help)) {
        Warning(tr("Help"), tr("The help file is missing:") + QStringLiteral("\n\r") + help);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(help));
}
