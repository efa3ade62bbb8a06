// The editor window's file commands: opening and saving, New, Open, Save, Save As, the
// recent-files drop-down, Close, Help and the watch on the file.
#include "editor/TfrmNotepad.h"

#include "editor/ChangeMarks.h"
#include "editor/EditorText.h"
#include "platform/core/Clock.h"
#include "platform/core/Environment.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "shell/TfrmMain.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/BlackboxCopy.h"
#include "storage/IoError.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

namespace {

// Until sectioned documents are offered, the dialogs list the plain kinds only.
const QString kFileFilter =
    QStringLiteral("Quillet Files (*.txt *.ini *.config *.settings *.cfg *.template)");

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
    tmrFileWatch->stop();
    const auto restartWatch = qScopeGuard([this] { tmrFileWatch->start(); });
    const DocumentMode mode = ModeForFileName(name);

    if (mode == DocumentMode::Sectioned) {
        if (!openSectionedDocument(name))
            return false;
    } else {
        // Read first: a file that cannot be read leaves the window exactly as it was.
        QByteArray bytes;
        try {
            if (!QFileInfo(name).isFile())
                throw IoError(
                    QStringLiteral("Cannot open \"%1\": the file does not exist.").arg(name));
            bytes = AtomicFile::read(name);
        } catch (const IoError &error) {
            Warning(QStringLiteral("Open"), error.message());
            return false;
        }
        pnlSearchResults->hide();
        setDocumentMode(mode);
        // Sectioned: the section list is emptied here (the controller's clear()).
        CurrentSection = -1;
        m_changeMarks->setSuspended(true);
        EditorText::load(synNotepad, bytes);
        m_changeMarks->setSuspended(false);
        m_changeMarks->clear();
    }
    FileName = name;
    FileStamp = FileStampOf(name);

    applyEditorSettings();
    ShowStatus(Clock::dateTimeText() + QStringLiteral(" - File Opened (") + nameOnly(name) +
               QLatin1Char(')'));
    IsModified = false;
    synNotepad->setModified(false);
    if (frmMain) {
        frmMain->AddRecentFile(name);
        frmMain->CurrentDir = folderOf(name);
    }
    showSectionedParts(IsCTD);
    focusEditor();
    tmrUpdateTimer();
    return true;
}

bool TfrmNotepad::openSectionedDocument(const QString &name) {
    // The section controller fills the list and the editor from the document here
    // (openDocument, IoError reported through Warning); until it is part of the build a
    // sectioned document is refused, never opened as text.
    Warning(QStringLiteral("Open"),
            nameOnly(name) + QStringLiteral("\n\rSectioned documents (STXT, CTD) are not "
                                            "available in this build yet."));
    return false;
}

bool TfrmNotepad::saveSectionedDocument(const QString &oldName, const QString &newName) {
    Q_UNUSED(oldName);
    // The section controller saves the document here (saveDocument); until it is part of
    // the build nothing is written and the window keeps its name and state.
    Warning(QStringLiteral("Save"),
            nameOnly(newName) + QStringLiteral("\n\rSectioned documents (STXT, CTD) are not "
                                               "available in this build yet."));
    return false;
}

bool TfrmNotepad::savePlainText(const QString &name) {
    if (frmMain && frmMain->BlackBox)
        MakeBlackboxCopy(name, frmMain->BlackboxDir);
    QString error;
    if (!AtomicFile::tryWrite(name, EditorText::bytesForFile(synNotepad), &error)) {
        Warning(QStringLiteral("Save"), error);
        return false;
    }
    return true;
}

bool TfrmNotepad::SaveFile(const QString &name) {
    tmrFileWatch->stop();
    const auto restartWatch = qScopeGuard([this] { tmrFileWatch->start(); });
    if (name.isEmpty())
        return runSaveAs();

    const QString oldName = FileName;
    const DocumentMode mode = ModeForFileName(name);
    const bool saved = mode == DocumentMode::Sectioned ? saveSectionedDocument(oldName, name)
                                                       : savePlainText(name);
    if (!saved)
        return false; // text, name, mode and modified state stay as they were

    FileName = name;
    FileStamp = FileStampOf(FileName);
    if (mode != DocumentMode::Sectioned)
        CurrentSection = -1; // Sectioned: the controller's list is cleared here
    setDocumentMode(mode);
    applyEditorSettings();
    IsModified = false;
    synNotepad->setModified(false);
    m_changeMarks->markSaved();
    if (frmMain)
        frmMain->AddRecentFile(FileName);
    ShowStatus(Clock::dateTimeText() + QStringLiteral(" - File Saved (") + nameOnly(FileName) +
               QLatin1Char(')'));
    showSectionedParts(IsCTD);
    focusEditor();
    tmrUpdateTimer();
    return true;
}

void TfrmNotepad::actFileNewExecute() {
    if (IsModified && Ask(QStringLiteral("File is modified, save first?")) == ModalSeam::Yes &&
        !SaveFile(FileName))
        return; // not saved: keep the text
    m_changeMarks->setSuspended(true);
    EditorText::load(synNotepad, QByteArray());
    m_changeMarks->setSuspended(false);
    m_changeMarks->clear();
    FileName.clear();
    FileStamp = -1;
    synNotepad->setModified(false);
    IsModified = false;
    setWindowTitle(QStringLiteral("Quillet - Untitled"));
    ShowStatus(Clock::dateTimeText() + QStringLiteral(" - File Created"));
    synNotepad->setFocus();
    tmrUpdateTimer();
}

void TfrmNotepad::actFileOpenExecute() {
    const QString name = Modal().openFileName(
        this, QStringLiteral("Open"), frmMain ? frmMain->CurrentDir : QString(), kFileFilter);
    if (!name.isEmpty())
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
    QString name = Modal().saveFileName(this, QStringLiteral("Save As"),
                                        frmMain ? frmMain->CurrentDir : QString(), kFileFilter);
    if (name.isEmpty())
        return false;
    if (QFileInfo(name).suffix().isEmpty() && !QFileInfo(name).fileName().endsWith('.'))
        name += QStringLiteral(".txt");
    // Sectioned: leaving a sectioned document for a plain name clears the window first
    // ("Switching from CTD/STXT mode, so editor is being cleared!", Save As step 3).
    return SaveFile(name);
}

void TfrmNotepad::popMRUPopup() {
    popMRU->clear();
    if (!frmMain)
        return;
    QByteArrayList files;
    try {
        TBigIniFile ini(frmMain->SettingsFile);
        ini.ReadStringList("FileMRU", files, QByteArray());
    } catch (const IoError &) {
        return; // an unreadable settings file lists nothing
    }
    for (const QByteArray &entry : files) {
        const QString path = QString::fromUtf8(entry);
        QAction *item = popMRU->addAction(FileIcons::forFile(path), nameOnly(path));
        item->setData(path);
        connect(item, &QAction::triggered, this, [this, path] { mnuOpenMRUClick(path); });
    }
}

void TfrmNotepad::mnuOpenMRUClick(const QString &path) {
    if (IsModified && Ask(QStringLiteral("Save current file first?")) == ModalSeam::Yes &&
        !SaveFile(FileName))
        return;
    if (QFileInfo::exists(path))
        LoadFile(path);
}

void TfrmNotepad::actAppExitExecute() {
    if (IsModified) {
        if (Ask(QStringLiteral("Save file first?")) == ModalSeam::Yes && !SaveFile(FileName))
            return;          // not saved: the window stays open
        m_closeAsked = true; // the close itself asks no second time
    }
    const QStringList &args = frmMain ? frmMain->StartArgs : QStringList();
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
    const QString help =
        QDir(Environment::ExecutableFolder()).filePath(QStringLiteral("quillet-help.html"));
    if (!QFileInfo::exists(help)) {
        Warning(QStringLiteral("Help"), QStringLiteral("The help file is missing:\n\r") + help);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(help));
}

void TfrmNotepad::tmrFileWatchTimer() {
    if (IsCTD || !frmMain || !frmMain->MonitorFiles || FileName.isEmpty())
        return;
    const qint64 stamp = FileStampOf(FileName);
    if (stamp == FileStamp)
        return;
    // The stamp is taken before anything is asked, so a tick during an open question does
    // not ask again about the same change.
    FileStamp = stamp;
    if (stamp == -1) {
        // Gone: nothing to reload. Said once; the text stays and can be saved again.
        ShowStatus(Clock::dateTimeText() + QStringLiteral(" - File Missing (") +
                   nameOnly(FileName) + QLatin1Char(')'));
        return;
    }
    if (Ask(nameOnly(FileName) + QStringLiteral("\n\rFile has changed, reload?")) == ModalSeam::Yes)
        LoadFile(FileName);
}
