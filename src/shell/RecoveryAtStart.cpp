#include "shell/RecoveryAtStart.h"

#include "dialogs/TfrmDLGRecovery.h"
#include "editor/DocumentMode.h"
#include "editor/RecoveryWriter.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "platform/gui/ModalSeam.h"
#include "shell/TfrmMain.h"
#include "storage/RecoveryStore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

enum class Restored { Yes, Discarded, Kept };

QString nameOf(const RecoveryCopy &copy) {
    return copy.path.isEmpty() ? QCoreApplication::translate("RecoveryAtStart", "Untitled")
                               : QFileInfo(copy.path).fileName();
}

// The window the text goes into: its file opened as it is on disk (at the copy's section),
// or a new untitled window. nullptr when the user put the decision off.
TfrmNotepad *windowFor(TfrmMain &shell, RecoveryStore &store, const RecoveryStore::Found &found,
                       Restored *outcome) {
    const RecoveryCopy &copy = found.copy;
    if (copy.path.isEmpty())
        return shell.createEditorWindow();
    if (!QFileInfo(copy.path).isFile()) {
        Warning(QCoreApplication::translate("RecoveryAtStart", "Recover Unsaved Text"),
                copy.path + QStringLiteral("\n\r") +
                    QCoreApplication::translate("RecoveryAtStart",
                                                "The file no longer exists. Its recovered text "
                                                "opens as a new, untitled text."));
        return shell.createEditorWindow();
    }
    // A copy that kept the file's text as it diverged from it merges a change made since
    // into the restored text at the next save, as a window does with any outside change.
    if (WindowDocument::stampOf(copy.path) != copy.fileStamp && !copy.hasBaseText) {
        // As with any outside change, the user chooses which text to keep.
        switch (AskYesNoCancel(
            nameOf(copy) + QStringLiteral("\n\r") +
            QCoreApplication::translate("RecoveryAtStart",
                                        "The file has changed on disk since this text was kept.") +
            QStringLiteral("\n\r") +
            QCoreApplication::translate(
                "RecoveryAtStart",
                "Yes restores the recovered text (saving it replaces the file), No keeps the "
                "file as it is and deletes the recovered text, Cancel decides at the next "
                "start."))) {
        case ModalSeam::Yes:
            break;
        case ModalSeam::No:
            store.discard(found);
            *outcome = Restored::Discarded;
            return nullptr;
        default:
            *outcome = Restored::Kept;
            return nullptr;
        }
    }
    TfrmNotepad *window = shell.createEditorWindow();
    if (!window->LoadFile(copy.path)) { // the user has been told why
        delete window;
        *outcome = Restored::Kept;
        return nullptr;
    }
    if (!window->isSectioned())
        return window;
    const qsizetype index = window->sectionNames().indexOf(copy.section);
    if (index >= 0) {
        if (index != window->currentSection())
            window->selectSection(int(index));
        if (window->currentSection() == index)
            return window;
    }
    // The section is gone (renamed or deleted since): the text is not put into another one.
    delete window;
    Warning(QCoreApplication::translate("RecoveryAtStart", "Recover Unsaved Text"),
            nameOf(copy) + QStringLiteral("\n\r") +
                QCoreApplication::translate("RecoveryAtStart",
                                            "The section \"%1\" is no longer in the document. "
                                            "Its recovered text opens as a new, untitled text.")
                    .arg(QString::fromUtf8(copy.section)));
    return shell.createEditorWindow();
}

Restored restore(TfrmMain &shell, RecoveryStore &store, const RecoveryStore::Found &found) {
    Restored outcome = Restored::Yes;
    TfrmNotepad *window = windowFor(shell, store, found, &outcome);
    if (!window)
        return outcome;
    window->showRecoveredText(found.copy.text, found.copy.encoding, found.copy.bom);
    window->takeRecoveredBase(found.copy);
    // The window keeps the copy as its own until the text is saved, so a second crash before
    // its next pause in typing still finds it.
    if (!window->adoptRecoveryCopy(found.file))
        store.discard(found);
    shell.showEditorWindow(window);
    return outcome;
}

} // namespace

namespace RecoveryAtStart {

Outcome offer(TfrmMain &shell) {
    Outcome outcome;
    RecoveryStore *store = shell.shellRecoveryStore();
    if (!store)
        return outcome;
    const QList<RecoveryStore::Found> copies = store->claimOrphans();
    outcome.offered = int(copies.size());
    if (copies.isEmpty()) {
        store->releaseOrphans();
        shell.setRecoveryWaiting(false);
        return outcome;
    }
    TfrmDLGRecovery dialog(copies);
    int result = TfrmDLGRecovery::Later;
    QList<int> chosen;
    for (;;) {
        result = Modal().execDialog(&dialog);
        chosen = dialog.checkedIndices();
        if (result != TfrmDLGRecovery::Discard || chosen.isEmpty())
            break;
        // Deleting cannot be undone: No is the default, and it goes back to the list.
        const int n = int(chosen.size());
        if (Modal().askDefaultNo(
                QCoreApplication::translate("RecoveryAtStart",
                                            "Delete the recovered text for good?") +
                QStringLiteral("\n\r") +
                (n == 1 ? QCoreApplication::translate("RecoveryAtStart", "%n item will be deleted.",
                                                      nullptr, n)
                        : QCoreApplication::translate("RecoveryAtStart",
                                                      "%n items will be deleted.", nullptr, n))) ==
            ModalSeam::Yes)
            break;
    }
    if (result == TfrmDLGRecovery::Restore) {
        int damaged = 0;
        for (int i : chosen) {
            if (!copies[i].readable) {
                ++damaged;
                continue;
            }
            switch (restore(shell, *store, copies[i])) {
            case Restored::Yes:
                ++outcome.restored;
                break;
            case Restored::Discarded:
                ++outcome.discarded;
                break;
            case Restored::Kept:
                break;
            }
        }
        if (damaged > 0)
            Warning(QCoreApplication::translate("RecoveryAtStart", "Recover Unsaved Text"),
                    damaged == 1
                        ? QCoreApplication::translate(
                              "RecoveryAtStart",
                              "%n damaged copy cannot be restored. Damaged copies are kept and "
                              "offered again at the next start.",
                              nullptr, damaged)
                        : QCoreApplication::translate(
                              "RecoveryAtStart",
                              "%n damaged copies cannot be restored. Damaged copies are kept "
                              "and offered again at the next start.",
                              nullptr, damaged));
    } else if (result == TfrmDLGRecovery::Discard) {
        for (int i : chosen)
            outcome.discarded += store->discard(copies[i]) ? 1 : 0;
    }
    // What is left waits for the tray's "Recover Unsaved Text..." or the next start.
    shell.setRecoveryWaiting(outcome.offered - outcome.restored - outcome.discarded > 0);
    store->releaseOrphans();
    return outcome;
}

} // namespace RecoveryAtStart
