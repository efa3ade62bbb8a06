#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// Searching and replacing across every section of a sectioned document, as the document
// file holds it (the window's unsaved text is not part of it).
//
// A section matches when its text (its lines joined with CR LF) contains the term: exactly
// with Match Case, else by the case rule the editor's Find uses (CaseRule.h), so "É" finds
// "é". An empty term matches nothing.

bool SectionTextMatches(const QByteArrayList &lines, const QByteArray &term, bool matchCase);

// The names of the matching sections, in list order. Searching never writes: an STXT keeps
// its time stamp, a CTD is not rewritten and no working copy is left behind. Throws
// IoError (the document is unchanged).
QByteArrayList SearchDocument(const QString &path, const QByteArray &term, bool matchCase);

struct DocumentReplaceResult {
    int sections = 0;     // sections in which the term was replaced
    bool written = false; // the document file was rewritten
};

// Replaces every occurrence of the term in every matching section (ignoring letter case
// unless `matchCase`) and writes the document once, atomically. Nothing is written when no
// section matches. Throws IoError with the document unchanged.
DocumentReplaceResult ReplaceInDocument(const QString &path, const QByteArray &term,
                                        const QByteArray &replacement, bool matchCase);
