/*
 * Merges another copy of the window's document, such as a sync engine's conflict copy, into it,
 * either from a menu command or when the watch reports a copy. The watch reports copies for the
 * path that followDocument gives it. copyAppeared asks about one copy at a time; copies that
 * arrive meanwhile wait in m_waiting and are asked one per event-loop turn. merge saves unsaved
 * edits, then runs MergeConflictCopy on a BackgroundJob while the window is busy, and
 * mergeFinished restores the window, reloads the file if it was written, and reports.
 */
#include "editor/ConflictCopyCommand.h"

#include "editor/BackgroundJob.h"
#include "editor/NotepadFileContext.h"
#include "editor/WindowDocument.h"
#include "history/ConflictCopy.h"
#include "history/ConflictCopyWatch.h"
#include "history/ConflictMerge.h"
#include "history/VersionKeeping.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <memory>

namespace {

const char *const kCaption =
    QT_TRANSLATE_NOOP("ConflictCopyCommand", "Merge Changes from Another Copy");

QString nameOnly(const QString &path) {
    return QFileInfo(path).fileName();
}

} // namespace

ConflictCopyCommand::ConflictCopyCommand(NotepadFileContext &window)
    : QObject(window.commandWindow()), w(&window), m_watch(new ConflictCopyWatch(this)) {
    actFileMergeCopy =
        new QAction(tr("Merge Changes from Another Copy..."), window.commandWindow());
    actFileMergeCopy->setObjectName(QStringLiteral("actFileMergeCopy"));
    actFileMergeCopy->setStatusTip(
        tr("Merge a copy of this file that changed elsewhere (a sync engine's "
           "conflict copy) into it"));
    connect(actFileMergeCopy, &QAction::triggered, this,
            &ConflictCopyCommand::actFileMergeCopyExecute);
    connect(m_watch, &ConflictCopyWatch::copyAppeared, this, &ConflictCopyCommand::copyAppeared);
}

// An untitled document gives the watch an empty path; copyAppeared compares the document's
// absolute path with m_watch->path() to notice that the window has moved on.
void ConflictCopyCommand::followDocument() {
    m_watch->setPath(w->document().isUntitled() ? QString() : w->document().fileName());
}

void ConflictCopyCommand::actFileMergeCopyExecute() {
    if (w->document().isUntitled()) {
        w->showStatus(tr("An untitled text has no other copies: save it first."));
        return;
    }
    const QString file = w->document().fileName();
    // The dialog starts in the document's folder; an empty result (a cancelled dialog) merges
    // nothing.
    const QString copy =
        Modal().openFileName(w->commandWindow(), tr(kCaption), QFileInfo(file).absolutePath(),
                             tr("All files") + QStringLiteral(" (*)"));
    if (!copy.isEmpty())
        merge(copy);
}

void ConflictCopyCommand::copyAppeared(const QString &copyPath) {
    // While a question is open, further copies wait in m_waiting instead of raising a second
    // question at once.
    if (m_asking) {
        m_waiting << copyPath;
        return;
    }
    const QString file = w->document().fileName();
    if (w->document().isUntitled() ||
        QFileInfo(file).absoluteFilePath() != m_watch->path()) { // the window moved on
        followDocument();
        return;
    }
    const std::optional<ConflictCopyName> named = RecogniseConflictCopy(copyPath);
    const QString from = named ? named->label : QString();
    // On every exit, including early returns, the guard is destroyed first (it is declared later)
    // and schedules the next waiting copy on a zero timer; the rollback then resets m_asking. So
    // the next copy is asked only after this call has unwound.
    QScopedValueRollback<bool> asking(m_asking, true);
    const auto next = qScopeGuard([this] {
        if (!m_waiting.isEmpty())
            QTimer::singleShot(0, this, [this] {
                // Checked again because another scheduled turn may already have taken the last
                // waiting copy.
                if (!m_waiting.isEmpty())
                    copyAppeared(m_waiting.takeFirst());
            });
    });
    const QString question =
        tr("A sync engine left a copy of \"%1\"%2 beside it:\n%3\n\n"
           "Merge changes from that copy into this file? Nothing is lost: the "
           "copy and the file as it is now are both kept in its History.")
            .arg(nameOnly(file), from.isEmpty() ? QString() : tr(" from %1").arg(from),
                 nameOnly(copyPath));
    // Any answer but Yes leaves the copy alone and points to the menu command instead.
    if (Ask(question) != ModalSeam::Yes) {
        w->showStatus(tr("The other copy was left alone: File > Save As > Merge "
                         "Changes from Another Copy merges it later."));
        return;
    }
    // The copy may be gone by the time the user answers; then nothing is merged and nothing is
    // said.
    if (QFileInfo::exists(copyPath)) // the engine may have taken it away meanwhile
        merge(copyPath);
}

void ConflictCopyCommand::merge(const QString &copyPath) {
    if (m_running) {
        w->showStatus(tr("A merge is running: wait for it to end."));
        return;
    }
    const QString file = w->document().fileName();
    // Unsaved edits are saved first so that the merge reads the file as the window shows it; a
    // declined or failed save stops here with nothing changed.
    if (w->document().isModified() && !w->saveFile(file))
        return; // not saved: the window and the file stay as they were
    const std::optional<ConflictCopyName> named = RecogniseConflictCopy(copyPath);
    const QString label = named ? named->label : nameOnly(copyPath);

    // A book of a few megabytes with many kept versions takes seconds to merge: the window
    // stays responsive, without input, until the file is written and shown again.
    m_running = true;
    w->setBusy(true);
    w->setStatusMessage(tr("Merging the changes from %1 ...").arg(label));
    auto outcome = std::make_shared<MergeResult>();
    // The job's parent is the application, not the command, so closing the window does not destroy
    // the running job; the job deletes itself after finished().
    auto *job = new BackgroundJob(QCoreApplication::instance());
    job->start([outcome, file, copyPath, label](const std::atomic<bool> &,
                                                const BackgroundJob::Progress &) {
        // Every error is caught into outcome->error because work given to BackgroundJob::start
        // must not throw.
        try {
            // The common version may be one the save above has just handed to the keeper.
            VersionKeeping::drain();
            outcome->report =
                MergeConflictCopy(VersionKeeping::store(), file, copyPath, label.toUtf8());
        } catch (const IoError &error) {
            outcome->error = error.message();
        } catch (const std::exception &error) {
            outcome->error = QString::fromUtf8(error.what());
        }
    });
    // The command lives as long as its window; a window closed meanwhile still gets the
    // file merged, and an error is still told.
    const QPointer<ConflictCopyCommand> self = this;
    // outcome is shared with the worker, so it outlives whichever of the two ends last; the job is
    // the connection's context, so the slot runs on the job's thread.
    connect(job, &BackgroundJob::finished, job, [job, self, outcome, file, label] {
        job->deleteLater();
        if (self)
            self->mergeFinished(file, label, *outcome);
        else if (!outcome->error.isEmpty())
            Warning(tr(kCaption), outcome->error);
    });
}

void ConflictCopyCommand::mergeFinished(const QString &file, const QString &label,
                                        const MergeResult &outcome) {
    m_running = false;
    w->setBusy(false);
    w->setStatusMessage(QString());
    if (!outcome.error.isEmpty()) {
        Warning(tr(kCaption), outcome.error);
        emit mergeEnded();
        return;
    }
    const ConflictMergeReport &report = outcome.report;
    // The file is reloaded only when the window still shows the merged file; otherwise only the
    // report follows.
    if (report.written && w->document().fileName() == file)
        w->loadFile(file);
    QStringList lines;
    lines << (report.written
                  ? tr("The changes from %1 are merged into \"%2\".").arg(label, nameOnly(file))
                  : tr("The copy from %1 holds nothing that \"%2\" lacks.")
                        .arg(label, nameOnly(file)));
    if (!report.ancestor && report.written)
        lines << tr("No common version was kept, so both texts are kept wherever "
                    "they differ.");
    lines << report.outcome.notices;
    if (!report.copyRemoved && !report.copyLeftBecause.isEmpty())
        lines << tr("The copy was left in place: %1.").arg(report.copyLeftBecause);
    // Only a clean merge that had a common version and removed the copy gets a status line; any
    // other outcome shows every line in a dialog.
    if (report.outcome.clean() && report.copyRemoved && report.ancestor)
        w->showStatus(lines.first());
    else
        Modal().information(tr(kCaption), lines.join(QLatin1Char('\n')));
    emit mergeEnded();
}
