#pragma once

#include "documents/SectionedView.h"

#include <QByteArrayList>
#include <QString>

// Creating, opening and saving sectioned documents (".stxt", ".ctd") as the editor window
// does it. Every function runs one complete operation on the file (working copy, INI engine,
// compression back) and keeps nothing. Failures throw IoError (DocumentMissing and
// CorruptDocument are IoErrors, DocumentErrors.h); a function that throws has left the
// document as it was, and the caller should keep its own state unchanged.

// The text of a new document: "[Properties]" and "Created=" + today's short date
// (Clock::shortDateText()), each line ended by CR LF.
QByteArray NewDocumentText();

// Writes a new document of that text (deflated for ".ctd"), replacing any file of that
// name; the window's save dialog has confirmed the name. Throws IoError for other names.
void CreateDocument(const QString &path);

// What opening shows.
struct OpenedDocument {
    SectionedView view;        // sections, the section to show (-1 none), its text, panel
    bool restoreCaret = false; // true: put the caret at view.caretPos ("LastPos")
    QByteArray identifier;     // "Header"/"GUIID" in the file after opening; may be empty
    bool identifierAdded = false;
    bool rewritten = false; // the file was written (only when the identifier was added)
    // The identifier is missing and was not added now (the file could not be written, or
    // writing it would drop lines, see dropsOnSave): the next successful save adds it.
    bool identifierPending = false;
    // What the next write of this document drops (DescribeSaveLosses); empty when nothing.
    // The window names it to the user before saving.
    QString dropsOnSave;
};

// Opens a document: reads "Sections", "Options"/"PanelWidth" (225 when missing) and shows
// the section of "Options"/"LastSection" with the caret at "LastPos". A missing or -1
// LastSection shows the first section; so does one outside the list (deleting sections does
// not rewrite "Options"); with no sections nothing is shown. A missing identifier is added,
// which is the only change opening makes: an unchanged document (STXT or CTD) is not
// rewritten. Adding it is best effort: when the file (or its folder) cannot be written, the
// document opens all the same, nothing is left behind and identifierPending is set; when
// rewriting would drop lines the engine cannot keep (dropsOnSave), the file is not touched.
// Throws DocumentMissing, CorruptDocument (file untouched, no working copy left).
OpenedDocument OpenDocument(const QString &path);

// What the next write of the document will drop, as a phrase for a notice, e.g.
// `3 lines before the first section and a repeated section "Section_X" (2 lines)`; empty
// when a write keeps every line. Reading only: the document is not changed.
QString DescribeSaveLosses(const QString &path);
struct IniLoadLosses;
QString DescribeLoadLosses(const IniLoadLosses &losses);

struct SaveOutcome {
    bool rewritten = false; // the file changed on disk
    bool identifierAdded = false;
    bool recreated = false;      // the file had gone and was made anew from the view
    QByteArrayList lostSections; // when recreated: sections whose text went with the file
    // Saved in place: the list as written, with what another writer added meanwhile, and
    // the section that keeps another writer's text of the current section (KeepOtherCopy).
    QByteArrayList sections;
    QByteArray otherCopy;
};

// Saves in place what the window holds (SectionedView): with a current section its text,
// the list "Sections" and "Options"; the editor's copy "Section_Empty" (not while a user
// section is called "Empty"); a missing identifier. When the file no longer exists it is
// recreated (RecreateDocument): the save never silently does nothing.
SaveOutcome SaveDocument(const QString &path, const SectionedView &view);

// The document file went away while the window had it open (deleted by another program):
// writes a new document holding the window's section list and the current section's text.
// The other sections' texts lived only in the lost file; they are listed in lostSections so
// the window can say so. Replaces any file of that name.
SaveOutcome RecreateDocument(const QString &path, const SectionedView &view);

// Save As between sectioned documents: ".stxt"->".ctd" deflates, ".ctd"->".stxt" inflates
// (CR LF line ends), ".ctd"->".ctd" and ".stxt"->".stxt" copy the file with its time stamp.
// The new file is written atomically and replaces any file of that name; the old one is not
// touched. Same file: nothing to do. Throws IoError whose message begins with
// kSaveProblemText, a line break ("\n\r") and the new name, or CorruptDocument for a damaged
// CTD.
inline constexpr char kSaveProblemText[] =
    QT_TRANSLATE_NOOP("SectionedDocument", "There was a problem saving that file");
void ConvertDocument(const QString &fromPath, const QString &toPath);

// The window's Save As from one sectioned document to another: converts, then saves the
// view in place at the new name. When the old file has gone, the new one is recreated from
// the view (see RecreateDocument).
SaveOutcome SaveDocumentAs(const QString &fromPath, const QString &toPath,
                           const SectionedView &view);

// Save As from a plain text to a ".stxt" or ".ctd" name: a new document holding the text as
// its only section, named `sectionName` (DefaultSectionNameFor() of the plain file when
// empty), shown as the current section. Replaces any file of that name. The result is what
// the window shows afterwards, named after the new file.
OpenedDocument CreateDocumentFromText(const QString &path, const QByteArrayList &lines,
                                      const QByteArray &sectionName, int panelWidth);
// The plain file's name without folder and extension; "Text" when that leaves nothing.
QByteArray DefaultSectionNameFor(const QString &plainPath);
