#pragma once

#include <QString>

// The working copy of a document: for ".stxt" the file itself, for ".ctd" an inflated copy
// in the private temporary folder (Environment::TempFolder()) named after the document with
// the extension ".~ctd" ("Saga.ctd" works through "<temp>/Saga.~ctd"), holding the inflated
// text with every line ended by CR LF. A CTD working copy lives for one operation.
//
// The core cannot show tray notices: a situation the window reports as a notice comes back
// in `notice` (empty when there is none); real failures throw IoError.

inline constexpr char kNoticeMissingOnSave[] =
    QT_TRANSLATE_NOOP("WorkingCopy", "Unable to find file! - Save");
inline constexpr char kNoticeMissingOnCompress[] =
    QT_TRANSLATE_NOOP("WorkingCopy", "Unable to find file! - Compress");

struct WorkingCopyResult {
    QString fileName;  // the working copy (Decompress) or the document (Compress); may be empty
    QString notice;    // a notice for the user, empty when all went well
    bool done = false; // true when the working copy (or document) exists afterwards
};

// "<temp>/<document base name>.~ctd"; throws IoError when there is no temporary folder.
QString WorkingCopyName(const QString &documentPath);

// Missing file: notice "Unable to find file! - Save", the name given back, done false.
// ".stxt": the name given (the file is its own working copy).
// ".ctd": inflates the whole file and writes the working copy (atomically, CR LF line ends),
//   replacing a leftover of that name. A corrupt CTD throws CorruptDocument before anything
//   is written: the document and the temporary folder stay as they were.
// Other extensions: nothing is done, an empty name is returned.
WorkingCopyResult DecompressDocument(const QString &documentPath);

// Missing working copy: notice "Unable to find file! - Compress", the argument back, done
// false. ".stxt": nothing to do, the argument back. ".ctd" / ".~ctd": deflates the working
// copy at level 9 (in pieces, CtdPieces.h) into a new file beside the target, which then replaces
// the target by rename; only after that is the working copy removed. When writing fails an IoError
// is thrown, the old target stays intact and the working copy is kept. Other extensions: nothing is
// done, an empty name is returned.
WorkingCopyResult CompressDocument(const QString &workingCopy, const QString &targetDocument);
