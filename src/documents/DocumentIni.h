#pragma once

#include "documents/SectionedView.h"

#include <QByteArrayList>
#include <QString>

class TBigIniFile;

// Reading and writing the parts of a document through an open INI engine (usually the one
// of a DocumentSession). Shared by the document operations, importers and templates.

QByteArrayList ReadList(TBigIniFile &ini, const QByteArray &section);
QByteArrayList ReadSectionNames(TBigIniFile &ini);
QByteArrayList ReadSectionText(TBigIniFile &ini, const QByteArray &name);
void WriteSectionText(TBigIniFile &ini, const QByteArray &name, const QByteArrayList &lines);
// Writes the section list: `sections` in their order, then every name the document lists
// that `sections` lacks and the operation did not remove on purpose (`removed`). A window's
// list misses what another program or window added meanwhile; writing it as it is would
// leave that text in the file, unreachable. Returns the list written.
QByteArrayList WriteSectionList(TBigIniFile &ini, const QByteArrayList &sections,
                                const QByteArrayList &removed = {});
// The list WriteSectionList would write, without writing it.
QByteArrayList MergedSectionList(TBigIniFile &ini, const QByteArrayList &sections,
                                 const QByteArrayList &removed = {});

// Values are single lines in the file. Operations check every value they will write with
// these before the first write, so a refused value changes nothing; they throw IoError
// naming `what` (e.g. "Summary") when a value holds a line break.
void RequireSingleLine(const QByteArray &value, const QString &what);
void RequireSingleLines(const QByteArrayList &lines, const QString &what);
// The section names and the editor's text of a view.
void RequireStorableView(const SectionedView &view);

// Writes a new identifier when "Header"/"GUIID" is missing or empty; true when it did.
bool EnsureIdentifier(TBigIniFile &ini);

// True when the user has a section named "Empty" (any letter case): it then owns the INI
// section "Section_Empty", and the copy of the editor's text is not written.
bool HasUserEmptySection(const QByteArrayList &sections);

// Before the window's text of the current section is written: when another writer changed
// that section since the window read it (the file holds neither view.loadedText nor the
// window's text), the other text is kept as a new section "<name> (other copy)", listed at
// the end. Returns its name; empty when there was nothing to keep.
QByteArray KeepOtherCopy(TBigIniFile &ini, const SectionedView &view);

// What every save writes from the window: with a current section, its text as
// "Section_" + name, the list "Sections" and "Options" (LastSection, LastPos, PanelWidth);
// then the editor's text as "Section_Empty" unless a user section owns that name.
void WriteViewState(TBigIniFile &ini, const SectionedView &view);
