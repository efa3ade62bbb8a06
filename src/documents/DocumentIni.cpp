/*
 * Reads and writes a document's parts through a TBigIniFile: the section list, each section's
 * lines, the header identifier and the window's saved state. The list is merged with what the file
 * already holds, so names another writer added are not dropped. The Require functions check values
 * before any write, so a refused value leaves the file unchanged. KeepOtherCopy runs before
 * WriteViewState, so another writer's changed text is stored under a new name before the window's
 * text replaces it.
 */
#include "documents/DocumentIni.h"

#include "storage/BigIniFile.h"
#include "storage/IoError.h"
#include "storage/StrUtils.h"

#include <QCoreApplication>
#include <QSet>

using namespace DocumentLayout;

QByteArrayList ReadList(TBigIniFile &ini, const QByteArray &section) {
    QByteArrayList list;
    ini.ReadStringList(section, list, QByteArray());
    return list;
}

QByteArrayList ReadSectionNames(TBigIniFile &ini) {
    return ReadList(ini, kSections);
}

QByteArrayList ReadSectionText(TBigIniFile &ini, const QByteArray &name) {
    return ReadList(ini, sectionKey(name));
}

void WriteSectionText(TBigIniFile &ini, const QByteArray &name, const QByteArrayList &lines) {
    ini.WriteStringList(sectionKey(name), lines);
}

// Sections come first, in their order, then each stored name that neither `sections` nor `removed`
// holds, compared case-folded. A stored name repeated in another case is added once. Example:
// sections {A, B}, removed {c}, stored {a, C, D} gives {A, B, D}.
QByteArrayList MergedSectionList(TBigIniFile &ini, const QByteArrayList &sections,
                                 const QByteArrayList &removed) {
    const QByteArrayList stored = ReadSectionNames(ini);
    if (stored == sections)
        return sections; // the usual case: nobody added one, nothing to fold and compare
    // Names compare with ASCII letters folded, as SameSectionName compares them.
    QSet<QByteArray> known;
    for (const QByteArray &name : sections)
        known.insert(LowerAscii(name));
    for (const QByteArray &name : removed)
        known.insert(LowerAscii(name));
    QByteArrayList list = sections;
    for (const QByteArray &name : stored) {
        const QByteArray key = LowerAscii(name);
        if (!known.contains(key)) {
            known.insert(key);
            list.append(name);
        }
    }
    return list;
}

QByteArrayList WriteSectionList(TBigIniFile &ini, const QByteArrayList &sections,
                                const QByteArrayList &removed) {
    const QByteArrayList list = MergedSectionList(ini, sections, removed);
    ini.WriteStringList(kSections, list);
    return list;
}

void RequireSingleLine(const QByteArray &value, const QString &what) {
    if (value.contains('\n') || value.contains('\r'))
        throw IoError(
            QCoreApplication::translate("DocumentIni",
                                        "%1 holds a line break, but it is stored as a single line. "
                                        "Nothing was changed.")
                .arg(what));
}

void RequireSingleLines(const QByteArrayList &lines, const QString &what) {
    for (const QByteArray &line : lines)
        RequireSingleLine(line, what);
}

void RequireStorableView(const SectionedView &view) {
    RequireSingleLines(view.sections, QCoreApplication::translate("DocumentIni", "A section name"));
    RequireSingleLines(view.text, QCoreApplication::translate("DocumentIni", "A line of the text"));
}

// Writes only when the identifier is missing or empty; an existing one is never replaced.
bool EnsureIdentifier(TBigIniFile &ini) {
    if (!ini.ReadString(kHeader, kIdentifier, QByteArray()).isEmpty())
        return false;
    ini.WriteString(kHeader, kIdentifier, NewGUIID());
    return true;
}

bool HasUserEmptySection(const QByteArrayList &sections) {
    return IndexOfSectionName(sections, kEditorCopyName) >= 0;
}

QByteArray KeepOtherCopy(TBigIniFile &ini, const SectionedView &view) {
    // The loaded text only describes the current section when the window loaded that same section;
    // otherwise there is nothing to compare against.
    if (!view.hasCurrentSection() || view.loadedSection.isEmpty() ||
        view.loadedSection != view.currentName())
        return QByteArray();
    const QByteArray name = view.currentName();
    const QByteArrayList onDisk = ReadSectionText(ini, name);
    // An empty section on disk, or one that holds the loaded text or the window's text, means no
    // other writer changed it.
    if (onDisk.isEmpty() || SameLines(onDisk, view.loadedText) || SameLines(onDisk, view.text))
        return QByteArray();
    const QByteArrayList listed = MergedSectionList(ini, view.sections);
    QByteArray copy = name + " (other copy)";
    // Picks a free name, compared case-folded, against the merged list: "X (other copy)", then "X
    // (other copy 2)", "X (other copy 3)" and so on.
    for (int n = 2; IndexOfSectionName(listed, copy) >= 0; ++n)
        copy = name + " (other copy " + QByteArray::number(n) + ')';
    WriteSectionText(ini, copy, onDisk);
    // Appends to the names stored on disk, so a later WriteSectionList keeps the copy as long as
    // `removed` does not list it.
    ini.WriteStringList(kSections, ReadSectionNames(ini) << copy);
    return copy;
}

void WriteViewState(TBigIniFile &ini, const SectionedView &view) {
    if (view.hasCurrentSection()) {
        // The text is written under the current name before the list, which the merge then
        // completes with any names on disk.
        WriteSectionText(ini, view.currentName(), view.text);
        WriteSectionList(ini, view.sections);
        ini.WriteInteger(kOptions, kLastSection, view.currentSection);
        ini.WriteInteger(kOptions, kLastPos, view.caretPos);
        ini.WriteInteger(kOptions, kPanelWidth, view.panelWidth);
    }
    // The copy of the editor's text is never read back; a user section called "Empty"
    // shares its INI section, and must not be overwritten by whatever the editor shows.
    if (!HasUserEmptySection(view.sections))
        ini.WriteStringList(kEditorCopy, view.text);
}
