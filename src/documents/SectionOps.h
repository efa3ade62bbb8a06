#pragma once

#include "documents/SectionedView.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The section commands of the editor window as operations on the document file and on the
// window's SectionedView. Each runs one complete operation (working copy, INI engine,
// compression back). On any failure they throw IoError and leave both the file and the
// view exactly as they were; the view changes only when the operation succeeded.

enum class SectionNameCheck {
    Ok,
    NoSelection, // rename: no current section
    Blank,       // add: an empty answer (the command just ends); rename: refused
    Unchanged,   // rename: the same name, letter case included
    Duplicate,   // the list holds the name already, compared without regard to letter case
    LineBreak,   // names are single lines
};

SectionNameCheck CheckNewSectionName(const QByteArrayList &sections, const QByteArray &name);
SectionNameCheck CheckSectionRename(const SectionedView &view, const QByteArray &newName);

// The texts the window shows for a refused name: Add uses a tray notice, rename a Warning
// with the caption "Quilet". Empty when nothing is to be shown (Ok, or Add with no name).
QString AddSectionMessage(SectionNameCheck check);
QString RenameSectionMessage(SectionNameCheck check);

// Leaving the current section for `entering`: the editor's text is written to the section
// being left (the same section when it is clicked again), then the entering section's text
// is read into view.text and view.currentSection becomes `entering`. With no current
// section nothing is written. An `entering` outside the list is refused with IoError before
// anything is opened.
// What another writer did meanwhile is taken in: view.sections gets the sections it added
// (at the end), and when it changed the section being left too, its text is kept as a new
// section (KeepOtherCopy) named in `otherCopy`.
void SwitchSection(const QString &path, SectionedView &view, int entering,
                   QByteArray *otherCopy = nullptr);

// Adds a section at the end and makes it current with an empty text, in one save: the text
// of the section being left, the new (empty) section, "Sections", "Options", the editor's
// copy and a missing identifier are written together. Returns the check; nothing is done
// unless it is Ok.
SectionNameCheck AddSection(const QString &path, SectionedView &view, const QByteArray &name);

// Renames the current section: the editor's text is stored under the new name, the list is
// written and the old section's text erased. Nothing is done unless the check is Ok.
SectionNameCheck RenameSection(const QString &path, SectionedView &view, const QByteArray &newName);

// The question Delete asks first: "Are you sure?\n\r" + count + " sections will be deleted!".
QString DeleteSectionsQuestion(int count);

// Deletes the sections at `indices` (any order, duplicates and out-of-range indices ignored):
// their texts are erased and "Sections" written. The editor's text is discarded, not written;
// afterwards no section is current and the editor is empty. "Options" is left as it is.
// Returns the number of sections deleted.
int DeleteSections(const QString &path, SectionedView &view, const QList<int> &indices);

// Move Up (-1) / Move Down (+1) of the current section, in the view only; the window saves
// later (its delayed write). False, and nothing changed, at either end of the list.
bool MoveSection(SectionedView &view, int delta);

// The delayed write after moves: writes the list "Sections" in the view's order and the view
// options ("Options": the current section, caret and panel width), nothing else. The
// editor's text is not written, so a move never saves text the user may still discard.
// Throws IoError (DocumentMissing when the file has gone), leaving the file as it was.
void SaveSectionOrder(const QString &path, const SectionedView &view);
