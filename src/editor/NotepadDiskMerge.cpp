// The editor window and changes made to its plain file outside Quillet (another program, the
// tray's Add Text To File, a sync service): merged into the window's unsaved text, asked
// about only where both changed the same lines, and then never by throwing a text away.
#include "editor/TfrmNotepad.h"

#include "editor/EditorShell.h"
#include "editor/RecoveryWriter.h"
#include "history/LineDiff.h"
#include "history/LineMerge.h"
#include "platform/core/Clock.h"
#include "platform/gui/ModalSeam.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QFileInfo>

namespace {

QString nameOnly(const QString &path) {
    return QFileInfo(path).fileName();
}

} // namespace

void TfrmNotepad::rememberBase(const QByteArray &text, qint64 stamp, qint64 size) {
    m_base.tracked = true;
    m_base.stamp = stamp;
    m_base.size = size;
    m_base.hasText = size <= kMergeBytes && text.size() == size;
    // A copy of its own: the saved text may lie in the editor's buffer, which the next edit
    // changes.
    m_base.text = m_base.hasText ? QByteArray(text.constData(), text.size()) : QByteArray();
}

void TfrmNotepad::forgetBase() {
    m_base = DiskBase();
}

bool TfrmNotepad::changedOnDiskSinceRead() const {
    if (!m_base.tracked || FileName.isEmpty())
        return false;
    const QFileInfo info(FileName);
    if (!info.exists())
        return false; // gone: the save writes it anew
    return FileStampOf(FileName) != m_base.stamp || info.size() != m_base.size;
}

bool TfrmNotepad::hasUnsavedEdits() const {
    if (!IsModified)
        return false;
    if (!m_base.hasText)
        return true;
    return EditorText::bytes(synNotepad) != m_base.text;
}

TfrmNotepad::OutsideChange TfrmNotepad::takeInOutsideChange(bool saving) {
    // The time is taken before the bytes: a change while they are read is looked at again.
    const qint64 stamp = FileStampOf(FileName);
    if (!m_base.hasText || QFileInfo(FileName).size() > kMergeBytes)
        return askToKeepBoth(QByteArray(), stamp, false, saving);
    QByteArray disk;
    try {
        disk = AtomicFile::read(FileName);
    } catch (const IoError &error) {
        if (saving) {
            Warning(QStringLiteral("Save"), error.message());
            return OutsideChange::Cancelled;
        }
        ShowStatus(error.message());
        return OutsideChange::None;
    }
    if (disk == m_base.text) { // touched, not changed
        rememberBase(disk, stamp, disk.size());
        return OutsideChange::None;
    }
    const QByteArray ours = EditorText::bytes(synNotepad);
    LineMerge::Options options;
    // The window writes every line end in its own style, so a writer that restyled them
    // changed nothing the window would keep.
    options.ignoreLineEndStyle = true;
    const LineMerge::Result merged = LineMerge::merge(m_base.text, ours, disk, options);
    if (!merged.clean())
        return askToKeepBoth(disk, stamp, true, saving);

    // Only the lines that differ are replaced, as one step the user can undo; the undo
    // history, the caret and the marks elsewhere stay. The text stays unsaved (and its
    // recovery copy kept) unless it is now exactly the file.
    EditorText::applyReplacements(synNotepad, LineDiff::replacements(ours, merged.text));
    rememberBase(disk, stamp, disk.size());
    if (merged.text == disk)
        markUnmodified();
    else
        updateModified();
    ShowStatus(Clock::dateTimeText() + QStringLiteral(" - Merged a change made outside Quillet (") +
               nameOnly(FileName) + QLatin1Char(')'));
    return OutsideChange::Merged;
}

TfrmNotepad::OutsideChange TfrmNotepad::askToKeepBoth(QByteArray disk, qint64 stamp,
                                                      bool overlapping, bool saving) {
    const QString name = nameOnly(FileName);
    QString question = name + QStringLiteral("\n\r");
    question += overlapping ? QStringLiteral("The file was changed outside Quillet on the same "
                                             "lines as your unsaved changes.")
                            : QStringLiteral("The file was changed outside Quillet, and it is "
                                             "too big to merge with your unsaved changes.");
    question += saving ? QStringLiteral("\n\rYes: save your text; the other version opens in a "
                                        "new window.")
                       : QStringLiteral("\n\rYes: keep your text here; the other version opens "
                                        "in a new window.");
    question += QStringLiteral("\n\rNo: show the other version here; your text moves to a new "
                               "window.");
    question += saving ? QStringLiteral("\n\rCancel: save nothing.")
                       : QStringLiteral("\n\rCancel: change nothing.");
    switch (AskYesNoCancel(question)) {
    case ModalSeam::Yes:
        if (disk.isNull()) {
            try {
                disk = AtomicFile::read(FileName);
            } catch (const IoError &error) {
                Warning(QStringLiteral("Quillet"), error.message());
                return OutsideChange::Cancelled;
            }
        }
        openUnsavedWindow(disk, QStringLiteral("The version of ") + name +
                                    QStringLiteral(" changed outside Quillet"));
        // The other version is now in front of the user: the window's next save may replace it.
        rememberBase(disk, stamp, disk.size());
        ShowStatus(Clock::dateTimeText() + QStringLiteral(" - Kept both versions of ") + name +
                   QStringLiteral(": the other one is in a new window"));
        return OutsideChange::KeptBoth;
    case ModalSeam::No:
        openUnsavedWindow(EditorText::bytes(synNotepad),
                          QStringLiteral("Your unsaved text of ") + name);
        LoadFile(FileName);
        return OutsideChange::TookTheirs;
    default:
        return OutsideChange::Cancelled;
    }
}

TfrmNotepad *TfrmNotepad::openUnsavedWindow(const QByteArray &text, const QString &status) {
    TfrmNotepad *window = m_shell ? m_shell->shellNewEditorWindow() : nullptr;
    if (!window) {
        window = new TfrmNotepad(m_shell);
        window->show();
    }
    window->showUnsavedText(text, status);
    return window;
}

void TfrmNotepad::showUnsavedText(const QByteArray &text, const QString &status) {
    EditorText::load(synNotepad, text); // lines typed next end like the text's
    m_changedOutsideEditor = true;      // in no file: Close and Exit ask
    updateModified();
    if (recovery) {
        recovery->textChanged();
        recovery->writeNow();
    }
    ShowStatus(status);
}
