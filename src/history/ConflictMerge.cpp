/*
 * Merges a sync engine's conflict copy into its file. Both files are first checked to be distinct
 * regular files of one kind, and the copy's text is read and refused if it would lose lines. The
 * closest kept version becomes the merge base. The merge is written under the file's lock: a
 * sectioned document goes through UpdateDocument, while a plain text is retried against concurrent
 * writers. With a store, the replaced text and the copy are kept as versions, and the copy is
 * removed only if it is still what was read.
 */
#include "history/ConflictMerge.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "documents/SectionedDocument.h"
#include "history/LineDiff.h"
#include "history/VersionErrors.h"
#include "history/VersionStore.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/DocumentLock.h"
#include "storage/FileIdentity.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <utility>

namespace {

// How many lines differ between two texts.
qint64 changedLines(const QByteArray &a, const QByteArray &b) {
    // Both texts take their ids from one LineIds, so equal lines in either text get equal numbers
    // for the diff.
    LineDiff::LineIds ids;
    const std::vector<int> x = ids.of(a, LineDiff::lineStarts(a));
    const std::vector<int> y = ids.of(b, LineDiff::lineStarts(b));
    qint64 changed = 0;
    // Each hunk counts its removed and added lines: one line replaced by two counts 1 + 2 = 3.
    for (const LineDiff::Hunk &h : LineDiff::diff(x, y))
        changed += (h.aEnd - h.aStart) + (h.bEnd - h.bStart);
    return changed;
}

// The copy's text (a CTD's inflated) from its bytes.
QByteArray copyText(const QString &copyPath, DocumentKind kind, const QByteArray &bytes) {
    // Only a CTD needs inflating; for other kinds, the bytes are the text.
    if (kind != DocumentKind::Ctd)
        return bytes;
    try {
        return CtdCodec::inflateDocument(bytes);
    } catch (const IoError &e) {
        throw CorruptDocument(
            QCoreApplication::translate("ConflictMerge", "The copy \"%1\" cannot be merged: %2")
                .arg(copyPath, e.message()));
    }
}

void keepOrStop(VersionStore &store, const QString &path, const QByteArray &bytes,
                const QString &what, const std::optional<QDateTime> &written = std::nullopt) {
    try {
        store.keep(path, bytes, written);
    } catch (const IoError &e) {
        // The error is rethrown with the statement that nothing was merged, because each keep runs
        // before the file is replaced or when nothing was written at all.
        throw IoError(
            QCoreApplication::translate(
                "ConflictMerge", "Nothing was merged: %1 could not be kept as a version.\n%2")
                .arg(what, e.message()));
    }
}

} // namespace

std::optional<VersionEntry> CommonAncestor(VersionStore &store, const QString &path,
                                           const QByteArray &theirsText) {
    const QList<VersionEntry> versions = store.history(path);
    std::optional<VersionEntry> best;
    qint64 fewest = std::numeric_limits<qint64>::max();
    // The strict "<" keeps the earlier entry on a tie. The scan stops after kAncestorCandidates
    // entries, or at an exact match, which no later entry can beat.
    for (qsizetype i = 0; i < versions.size() && i < kAncestorCandidates; ++i) {
        QByteArray text;
        try {
            text = store.text(versions[i]);
        } catch (const IoError &) {
            continue; // a damaged version is no ancestor
        }
        const qint64 changed = changedLines(text, theirsText);
        if (changed < fewest) {
            fewest = changed;
            best = versions[i];
        }
        if (changed == 0)
            break;
    }
    return best;
}

ConflictMergeReport MergeConflictCopy(VersionStore *store, const QString &path,
                                      const QString &copyPath, const QByteArray &label) {
    CheckRegularFile(path);
    CheckRegularFile(copyPath);
    // Canonical paths catch one file reached by two spellings or through a link; CheckRegularFile
    // has just required that both exist.
    if (QFileInfo(path).canonicalFilePath() == QFileInfo(copyPath).canonicalFilePath())
        throw IoError(QCoreApplication::translate("ConflictMerge",
                                                  "\"%1\" is the file itself, not a copy of it.")
                          .arg(copyPath));
    const DocumentKind kind = DocumentKindOf(path);
    if (DocumentKindOf(copyPath) != kind)
        throw IoError(
            QCoreApplication::translate("ConflictMerge",
                                        "\"%1\" and \"%2\" are not files of one kind: nothing was "
                                        "merged.")
                .arg(path, copyPath));
    FileIdentity copyRead;
    // copyRead records the identity of the file that was read, so the removal at the end can tell
    // whether the copy changed in between.
    const QByteArray copyBytes = AtomicFile::read(copyPath, &copyRead);
    const QByteArray theirs = copyText(copyPath, kind, copyBytes);
    if (kind != DocumentKind::Plain) {
        // A text the engine cannot read whole would lose lines in the merge: refused.
        const QString losses = DescribeLoadLosses(TBigIniFile(copyPath, theirs).LoadLosses());
        if (!losses.isEmpty())
            throw IoError(QCoreApplication::translate(
                              "ConflictMerge",
                              "Nothing was merged: the copy \"%1\" holds %2, which the "
                              "merge would drop. Open it in Quillet and save it first.")
                              .arg(copyPath, losses));
    }

    ConflictMergeReport report;
    QByteArray base;
    if (store) {
        // The ancestor is chosen against the copy's text. With no store, or no usable version, the
        // base stays empty.
        report.ancestor = CommonAncestor(*store, path, theirs);
        if (report.ancestor)
            base = store->text(*report.ancestor);
    }
    // The copy is dated when the other machine wrote it, the text the merge replaces now:
    // the newest version is the file as it was before the merge, so putting it back undoes
    // the whole merge.
    const QDateTime copyWritten = QFileInfo(copyPath).lastModified();
    // keepCopy dereferences store, so it is called only on paths where store is non-null: inside
    // keepBoth after its check, and in the final else branch.
    auto keepCopy = [&] {
        keepOrStop(*store, path, copyBytes,
                   QCoreApplication::translate("ConflictMerge", "the copy \"%1\"").arg(copyPath),
                   copyWritten);
    };
    auto keepBoth = [&](const QByteArray &oursBytes) {
        if (!store)
            return;
        keepCopy();
        keepOrStop(*store, path, oursBytes, QStringLiteral("\"%1\"").arg(path));
    };

    if (kind != DocumentKind::Plain) {
        // The lambda's result becomes report.written. It returns false, writing nothing, when the
        // merge left ours' text as it was.
        report.written = UpdateDocument(path, [&](DocumentSession &session) {
            const QString losses = DescribeLoadLosses(session.ini().LoadLosses());
            if (!losses.isEmpty())
                throw IoError(
                    QCoreApplication::translate("ConflictMerge",
                                                "Nothing was merged: writing \"%1\" would drop %2. "
                                                "Open it in Quillet to keep that text first.")
                        .arg(path, losses));
            const QByteArray oursText = session.ini().Text();
            report.outcome = MergeSectionedInto(session.ini(), base, theirs, label);
            if (session.ini().Text() == oursText)
                return false; // the copy adds nothing
            // The bytes still on disk are the text before the merge, since the session already
            // holds the merged one; they are kept as the undo point.
            keepBoth(AtomicFile::read(path));
            return true;
        });
    } else {
        constexpr int kRounds = 8;
        // Each round rereads the file under its lock and merges again. The replace succeeds only
        // if the file still matches `read`; after kRounds failed rounds, ChangedMeanwhile is
        // thrown.
        for (int round = 1;; ++round) {
            DocumentLock lock(path);
            FileIdentity read;
            const QByteArray ours = AtomicFile::read(path, &read);
            report.outcome = MergePlainTexts(base, ours, theirs, label);
            // A merge that adds nothing to ours writes nothing and keeps no versions in this
            // branch.
            if (report.outcome.text == ours)
                break;
            keepBoth(ours);
            // The merged text is moved out, so the report leaves this branch with no text.
            const QByteArray merged = std::exchange(report.outcome.text, QByteArray());
            if (AtomicFile::replace(
                    path, [&](AtomicFile::Output &out) { out.write(merged); }, &read) ==
                AtomicFile::Replaced::Yes) {
                report.written = true;
                break;
            }
            if (round >= kRounds)
                throw ChangedMeanwhile(path);
        }
        report.outcome.text.clear();
    }

    // The copy now lives in the version store: it leaves the folder, unless it changed
    // meanwhile (a newer copy from the engine is merged on its own).
    if (!store) {
        report.copyLeftBecause = QCoreApplication::translate(
            "ConflictMerge", "versions are switched off, so the copy is kept "
                             "where it is");
    } else {
        if (!report.written) // nothing written: the copy still goes into the history
            keepCopy();
        // If the copy was replaced after it was read, its newer content was neither merged nor
        // kept, so it stays in the folder.
        if (!copyRead.stillAt(copyPath))
            report.copyLeftBecause = QCoreApplication::translate(
                "ConflictMerge", "the copy changed while it was merged");
        else if (!QFile::remove(copyPath))
            report.copyLeftBecause =
                QCoreApplication::translate("ConflictMerge", "the copy could not be removed");
        else
            report.copyRemoved = true;
    }
    return report;
}
