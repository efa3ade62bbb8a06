#include "editor/NotepadDiskMerge.h"

#include "editor/EditorShell.h"
#include "editor/NotepadFileContext.h"
#include "editor/RecoveryWriter.h"
#include "editor/TfrmNotepad.h"
#include "editor/WindowDocument.h"
#include "encoding/TextEncoding.h"
#include "history/LineDiff.h"
#include "history/LineMerge.h"
#include "platform/core/Clock.h"
#include "platform/core/FileWatch.h"
#include "platform/gui/ModalSeam.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QFileInfo>
#include <QScopeGuard>

namespace {

QString nameOnly(const QString &path) {
    return QFileInfo(path).fileName();
}

} // namespace

NotepadDiskMerge::NotepadDiskMerge(NotepadFileContext &window, FileWatch &watch)
    : QObject(window.commandWindow()), w(window), m_watch(watch) {}

void NotepadDiskMerge::checkFileOnDisk() {
    WindowDocument &doc = w.documentState();
    if (doc.isSectioned() || !w.shell().shellMonitorFiles() || doc.isUntitled())
        return;
    const qint64 stamp = WindowDocument::stampOf(doc.fileName());
    if (stamp == doc.stamp())
        return;
    // The stamp is taken before anything is asked, so a report during an open question
    // does not ask again about the same change.
    doc.setStamp(stamp);
    if (stamp == -1) {
        // Gone: nothing to reload. The window's text is now the only copy: it counts as
        // unsaved (Close and Exit ask) and the title and status say so until it is saved.
        doc.deletedOnDisk();
        w.showStatus(
            tr("%1 - File Missing (%2)").arg(Clock::dateTimeText(), nameOnly(doc.fileName())));
        w.updateModified();
        return;
    }
    if (doc.isDeletedOnDisk()) {
        // Back on disk, perhaps with other text: the window's text stays unsaved unless
        // the file is reloaded.
        doc.reappearedOnDisk();
        w.updateModified();
    }
    if (hasUnsavedEdits()) {
        // Merged in, or asked about where both changed the same lines; reports meanwhile
        // (the question is open) are looked at once it is answered.
        m_watch.suspend();
        const auto resume = qScopeGuard([this] { m_watch.resume(); });
        takeInOutsideChange(false);
        return;
    }
    if (Ask(nameOnly(doc.fileName()) + QStringLiteral("\n\r") + tr("File has changed, reload?")) ==
        ModalSeam::Yes)
        emit reloadWanted(doc.fileName(), doc.encoding());
}

bool NotepadDiskMerge::hasUnsavedEdits() const {
    const WindowDocument &doc = w.document();
    if (!doc.isModified())
        return false;
    if (!doc.base().hasText)
        return true;
    return EditorText::bytes(w.editor()) != doc.base().text;
}

NotepadDiskMerge::OutsideChange NotepadDiskMerge::takeInOutsideChange(bool saving) {
    WindowDocument &doc = w.documentState();
    const QString fileName = doc.fileName();
    // The time is taken before the bytes: a change while they are read is looked at again.
    const qint64 stamp = WindowDocument::stampOf(fileName);
    if (!doc.base().hasText || QFileInfo(fileName).size() > WindowDocument::kMergeBytes)
        return askToKeepBoth(QByteArray(), -1, stamp, Reason::TooBig, saving);
    QByteArray disk;
    try {
        disk = AtomicFile::read(fileName);
    } catch (const IoError &error) {
        if (saving) {
            Warning(tr("Save"), error.message());
            return OutsideChange::Cancelled;
        }
        w.showStatus(error.message());
        return OutsideChange::None;
    }
    // The base is the editor's UTF-8 text: a file in another encoding is converted before it
    // is compared and merged. One that no longer reads in it is not merged.
    const qint64 diskSize = disk.size();
    if (!doc.isUtf8AsIs()) {
        TextEncoding::Decoded decoded = TextEncoding::decode(disk, doc.encoding());
        if (!decoded.ok)
            return askToKeepBoth(disk, diskSize, stamp, Reason::NotInEncoding, saving);
        disk = std::move(decoded.text);
    }
    if (disk == doc.base().text) { // touched, not changed
        doc.rememberBase(disk, stamp, diskSize, true);
        return OutsideChange::None;
    }
    const QByteArray ours = EditorText::bytes(w.editor());
    LineMerge::Options options;
    // The window writes every line end in its own style, so a writer that restyled them
    // changed nothing the window would keep.
    options.ignoreLineEndStyle = true;
    const LineMerge::Result merged = LineMerge::merge(doc.base().text, ours, disk, options);
    if (!merged.clean())
        return askToKeepBoth(disk, diskSize, stamp, Reason::Overlapping, saving);

    // Only the lines that differ are replaced, as one step the user can undo; the undo
    // history, the caret and the marks elsewhere stay. The text stays unsaved (and its
    // recovery copy kept) unless it is now exactly the file.
    EditorText::applyReplacements(w.editor(), LineDiff::replacements(ours, merged.text));
    doc.rememberBase(disk, stamp, diskSize, true);
    if (merged.text == disk)
        w.markUnmodified();
    else
        w.updateModified();
    w.showStatus(tr("%1 - Merged a change made outside Quillet (%2)")
                     .arg(Clock::dateTimeText(), nameOnly(fileName)));
    return OutsideChange::Merged;
}

NotepadDiskMerge::OutsideChange NotepadDiskMerge::askToKeepBoth(QByteArray disk, qint64 diskSize,
                                                                qint64 stamp, Reason reason,
                                                                bool saving) {
    const QString fileName = w.document().fileName();
    const QString name = nameOnly(fileName);
    QString question = name + QStringLiteral("\n\r");
    question += reason == Reason::Overlapping
                    ? tr("The file was changed outside Quillet on the same "
                         "lines as your unsaved changes.")
                : reason == Reason::TooBig
                    ? tr("The file was changed outside Quillet, and it is "
                         "too big to merge with your unsaved changes.")
                    : tr("The file was changed outside Quillet, and it no longer reads as %1, "
                         "so it cannot be merged with your unsaved changes.")
                          .arg(TextEncoding::displayName(w.document().encoding(), false));
    question += QStringLiteral("\n\r") +
                (saving ? tr("Yes: save your text; the other version opens in a new window.")
                        : tr("Yes: keep your text here; the other version opens in a new window."));
    question += QStringLiteral("\n\r") +
                tr("No: show the other version here; your text moves to a new window.");
    question += QStringLiteral("\n\r") +
                (saving ? tr("Cancel: save nothing.") : tr("Cancel: change nothing."));
    switch (AskYesNoCancel(question)) {
    case ModalSeam::Yes:
        if (disk.isNull()) {
            try {
                disk = AtomicFile::read(fileName);
            } catch (const IoError &error) {
                Warning(QStringLiteral("Quillet"), error.message());
                return OutsideChange::Cancelled;
            }
            diskSize = disk.size();
            // Too big to merge, but shown in the file's encoding where it still reads so.
            if (!w.document().isUtf8AsIs()) {
                TextEncoding::Decoded decoded = TextEncoding::decode(disk, w.document().encoding());
                if (decoded.ok)
                    disk = std::move(decoded.text);
                else
                    reason = Reason::NotInEncoding;
            }
        }
        openUnsavedWindow(disk, tr("The version of %1 changed outside Quillet").arg(name));
        // The other version is now in front of the user: the window's next save may replace
        // it. A version that is not the file's encoding is kept only as the file's time and
        // size, so the next save does not merge against it.
        w.documentState().rememberBase(disk, stamp, diskSize,
                                       reason != Reason::NotInEncoding &&
                                           diskSize <= WindowDocument::kMergeBytes &&
                                           disk.size() <= WindowDocument::kMergeBytes);
        w.showStatus(tr("%1 - Kept both versions of %2: the other one is in a new window")
                         .arg(Clock::dateTimeText(), name));
        return OutsideChange::KeptBoth;
    case ModalSeam::No:
        openUnsavedWindow(EditorText::bytes(w.editor()), tr("Your unsaved text of %1").arg(name));
        emit reloadWanted(fileName, w.document().encoding());
        return OutsideChange::TookTheirs;
    default:
        return OutsideChange::Cancelled;
    }
}

void NotepadDiskMerge::openUnsavedWindow(const QByteArray &text, const QString &status) {
    TfrmNotepad *window = w.shell().shellNewEditorWindow();
    if (!window) {
        window = new TfrmNotepad(w.shell());
        window->show();
    }
    window->showUnsavedText(text, status);
}
