#pragma once

#include "history/DocumentMerge.h"
#include "history/VersionEntry.h"

#include <QString>
#include <optional>

class VersionStore;

// Merging a sync engine's conflict copy (ConflictCopy.h) into the file it belongs to.
//
// The common ancestor is the kept version of the file (by path and document identifier)
// from which the copy differs by the fewest lines, the newest on a tie: the copy is what the
// other machine made of the last version both machines had, and every later version of
// ours, like every earlier one, differs from the copy by our own changes as well. Only the
// newest kAncestorCandidates versions are looked at. With no version kept, there is no
// ancestor, and both texts are kept wherever they differ.
//
// The merge (DocumentMerge.h) is written through the write protocol (the file's lock, the
// compare before the replace, run again on what the file holds should another writer change
// it), as one write: the text it replaces is kept as a version first, and the copy is kept
// as a version of the file too. The copy is then removed from its folder, unless no store
// could keep it or it changed while it was merged.
struct ConflictMergeReport {
    MergeOutcome outcome;                 // text not filled in
    std::optional<VersionEntry> ancestor; // none: no version was kept to merge against
    bool written = false;                 // the file was rewritten
    bool copyRemoved = false;
    QString copyLeftBecause; // why the copy is still there
};

inline constexpr int kAncestorCandidates = 64;

std::optional<VersionEntry> CommonAncestor(VersionStore &store, const QString &path,
                                           const QByteArray &theirsText);

// `store` may be null (versions switched off): the merge is made against no ancestor and
// the copy left in place. Throws IoError (the file and the copy unchanged) when either
// cannot be read or the file cannot be written, when the two are not files of one kind, or
// when the text the merge replaces cannot be kept.
ConflictMergeReport MergeConflictCopy(VersionStore *store, const QString &path,
                                      const QString &copyPath, const QByteArray &label);
