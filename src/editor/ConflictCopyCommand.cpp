#include "editor/ConflictCopyCommand.h"

#include "editor/NotepadContext.h"
#include "editor/WindowDocument.h"
#include "history/ConflictCopy.h"
#include "history/ConflictCopyWatch.h"
#include "history/ConflictMerge.h"
#include "history/VersionKeeping.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"

#include <QAction>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

const QString kCaption = QStringLiteral("Merge Changes from Another Copy");

QString nameOnly(const QString &path) {
    return QFileInfo(path).fileName();
}

} // namespace

ConflictCopyCommand::ConflictCopyCommand(NotepadContext &window)
    : QObject(window.commandWindow()), w(&window), m_watch(new ConflictCopyWatch(this)) {
    actFileMergeCopy =
        new QAction(QStringLiteral("Merge Changes from Another Copy..."), window.commandWindow());
    actFileMergeCopy->setObjectName(QStringLiteral("actFileMergeCopy"));
    actFileMergeCopy->setStatusTip(
        QStringLiteral("Merge a copy of this file that changed elsewhere (a sync engine's "
                       "conflict copy) into it"));
    connect(actFileMergeCopy, &QAction::triggered, this,
            &ConflictCopyCommand::actFileMergeCopyExecute);
    connect(m_watch, &ConflictCopyWatch::copyAppeared, this, &ConflictCopyCommand::copyAppeared);
}

void ConflictCopyCommand::followDocument() {
    m_watch->setPath(w->document().isUntitled() ? QString() : w->document().fileName());
}

void ConflictCopyCommand::actFileMergeCopyExecute() {
    if (w->document().isUntitled()) {
        w->showStatus(QStringLiteral("An untitled text has no other copies: save it first."));
        return;
    }
    const QString file = w->document().fileName();
    const QString copy =
        Modal().openFileName(w->commandWindow(), kCaption, QFileInfo(file).absolutePath(),
                             QStringLiteral("All files (*)"));
    if (!copy.isEmpty())
        merge(copy);
}

void ConflictCopyCommand::copyAppeared(const QString &copyPath) {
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
    QScopedValueRollback<bool> asking(m_asking, true);
    const auto next = qScopeGuard([this] {
        if (!m_waiting.isEmpty())
            QTimer::singleShot(0, this, [this] {
                if (!m_waiting.isEmpty())
                    copyAppeared(m_waiting.takeFirst());
            });
    });
    const QString question =
        QStringLiteral("A sync engine left another copy of \"%1\" beside it%2:\n%3\n\n"
                       "Merge changes from another copy into this file? Nothing of either "
                       "is lost: the copy and the file as it is now are kept in its History.")
            .arg(nameOnly(file),
                 from.isEmpty() ? QString() : QStringLiteral(" (from %1)").arg(from),
                 nameOnly(copyPath));
    if (Ask(question) != ModalSeam::Yes) {
        w->showStatus(QStringLiteral("The other copy was left alone: File > Save As > Merge "
                                     "Changes from Another Copy merges it later."));
        return;
    }
    if (QFileInfo::exists(copyPath)) // the engine may have taken it away meanwhile
        merge(copyPath);
}

bool ConflictCopyCommand::merge(const QString &copyPath) {
    const QString file = w->document().fileName();
    if (w->document().isModified() && !w->saveFile(file))
        return false; // not saved: the window and the file stay as they were
    const std::optional<ConflictCopyName> named = RecogniseConflictCopy(copyPath);
    const QString label = named ? named->label : nameOnly(copyPath);
    ConflictMergeReport report;
    try {
        report = MergeConflictCopy(VersionKeeping::store(), file, copyPath, label.toUtf8());
    } catch (const IoError &error) {
        Warning(kCaption, error.message());
        return false;
    } catch (const std::exception &error) {
        Warning(kCaption, QString::fromUtf8(error.what()));
        return false;
    }
    if (report.written)
        w->loadFile(file);
    QStringList lines;
    lines << (report.written ? QStringLiteral("The changes from %1 are merged into \"%2\".")
                                   .arg(label, nameOnly(file))
                             : QStringLiteral("The copy from %1 holds nothing that \"%2\" lacks.")
                                   .arg(label, nameOnly(file)));
    if (!report.ancestor && report.written)
        lines << QStringLiteral("No common version was kept, so both texts are kept wherever "
                                "they differ.");
    lines << report.outcome.notices;
    if (!report.copyRemoved && !report.copyLeftBecause.isEmpty())
        lines << QStringLiteral("The copy was left in place: %1.").arg(report.copyLeftBecause);
    if (report.outcome.clean() && report.copyRemoved && report.ancestor)
        w->showStatus(lines.first());
    else
        Modal().information(kCaption, lines.join(QLatin1Char('\n')));
    return true;
}
