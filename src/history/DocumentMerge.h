#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QStringList>

class TBigIniFile;

// Three-way merges of two copies of one file that changed apart, `ours` (the file) and
// `theirs` (the other copy), against the text both came from, `base` (empty when it is not
// known: then every difference counts as made on both sides, and both texts are kept).
// Nothing of either side is dropped without the other side having changed it on purpose.
struct MergeOutcome {
    QByteArray text;
    // Sections kept twice because both sides changed the same lines: the copy's text is in
    // "<name> (from <label>)", listed right after the section.
    QByteArrayList keptBoth;
    // Everything the user should look at, one line each (kept-both sections, a section
    // deleted on one side but changed on the other, properties changed on both sides,
    // lines marked in a plain text).
    QStringList notices;
    int markedPlaces = 0; // a plain text: places between conflict lines
    bool clean() const { return notices.isEmpty(); }
};

// A sectioned document (STXT text; a CTD's inflated). Sections match by name, letter case
// of ASCII letters ignored; a section one side renamed without changing its text is followed
// under its new name. Per section: changed on one side only, that side's text; changed on
// both, the line merge where the changes do not overlap, otherwise ours and the copy's as
// "<name> (from <label>)". A section added on one side is added; one deleted on one side and
// left alone on the other is deleted; deleted on one side and changed on the other, it stays
// with the changed text (and a notice). The order is ours, with the copy's new sections
// before the section they come before there (at the end when they come last). Other parts
// (properties, notes, bookmarks) are taken from the side that changed them, ours when both
// did (with a notice); "Options" (where the window was) stays ours.
MergeOutcome MergeSectionedTexts(const QByteArray &base, const QByteArray &ours,
                                 const QByteArray &theirs, const QByteArray &label);
// The same on ours' open engine (a document session's), which receives the result; the
// outcome's text is left empty.
MergeOutcome MergeSectionedInto(TBigIniFile &ours, const QByteArray &base, const QByteArray &theirs,
                                const QByteArray &label);

// A plain text, line by line (LineMerge; line ends that differ only in style count as
// equal). Where both sides changed the same lines, both are kept between conflict lines:
//   <<<<<<< this copy
//   ...our lines...
//   =======
//   ...the copy's lines...
//   >>>>>>> from <label>
MergeOutcome MergePlainTexts(const QByteArray &base, const QByteArray &ours,
                             const QByteArray &theirs, const QByteArray &label);
