#include "documents/DocumentIni.h"

#include "storage/BigIniFile.h"
#include "storage/IoError.h"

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

void RequireSingleLine(const QByteArray &value, const QString &what) {
    if (value.contains('\n') || value.contains('\r'))
        throw IoError(QStringLiteral("%1 holds a line break, but it is stored as a single line. "
                                     "Nothing was changed.")
                          .arg(what));
}

void RequireSingleLines(const QByteArrayList &lines, const QString &what) {
    for (const QByteArray &line : lines)
        RequireSingleLine(line, what);
}

void RequireStorableView(const SectionedView &view) {
    RequireSingleLines(view.sections, QStringLiteral("A section name"));
    RequireSingleLines(view.text, QStringLiteral("A line of the text"));
}

bool EnsureIdentifier(TBigIniFile &ini) {
    if (!ini.ReadString(kHeader, kIdentifier, QByteArray()).isEmpty())
        return false;
    ini.WriteString(kHeader, kIdentifier, NewGUIID());
    return true;
}

bool HasUserEmptySection(const QByteArrayList &sections) {
    return IndexOfSectionName(sections, kEditorCopyName) >= 0;
}

void WriteViewState(TBigIniFile &ini, const SectionedView &view) {
    if (view.hasCurrentSection()) {
        WriteSectionText(ini, view.currentName(), view.text);
        ini.WriteStringList(kSections, view.sections);
        ini.WriteInteger(kOptions, kLastSection, view.currentSection);
        ini.WriteInteger(kOptions, kLastPos, view.caretPos);
        ini.WriteInteger(kOptions, kPanelWidth, view.panelWidth);
    }
    // The copy of the editor's text is never read back; a user section called "Empty"
    // shares its INI section, and must not be overwritten by whatever the editor shows.
    if (!HasUserEmptySection(view.sections))
        ini.WriteStringList(kEditorCopy, view.text);
}
