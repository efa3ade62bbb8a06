/*
 * Keeps the colour picker's custom swatches and its named colours in the settings file. Every
 * function opens its own TBigIniFile on the path, and each write ends with UpdateFile, so one call
 * is one read-change-write. An empty path makes the readers return defaults or an empty result and
 * the writers do nothing. Named colours live in two places: the name in the list section, and the
 * values in a section built from the name. SaveNamed keeps the two in step.
 */
#include "storage/PickerColors.h"

#include "storage/IniText.h"

#include <algorithm>

namespace PickerColors {

namespace {

const QByteArray CustomSection = QByteArrayLiteral("PickerColorsCustom");
const QByteArray ListSection = QByteArrayLiteral("PickerColorsList");

// Swatch index 0 gives key "01" and index 16 gives "17". rightJustified only pads, so a
// three-digit number would stay three digits.
QByteArray swatchKey(int index) {
    return QByteArray::number(index + 1).rightJustified(2, '0');
}

QByteArray colorSection(const QByteArray &name) {
    return "PickerColor_" + name;
}

// Compares lowercased copies. Names that differ only in case count as equal here, and stable_sort
// keeps such names in their stored order.
bool lessIgnoringCase(const QByteArray &a, const QByteArray &b) {
    return a.toLower() < b.toLower();
}

} // namespace

// Built once, on the first call, as a function-local static. Callers get a reference to the same
// list each time.
const QList<TColor> &DefaultSwatches() {
    static const QList<TColor> swatches = {
        0xFFFFFF, // clWhite
        0x000000, // clBlack
        0x0000FF, // clRed
        0x008000, // clGreen
        0xFF0000, // clBlue
        0x0080FF, // orange
        0xC0C0C0, // clSilver
        0xFF00FF, // clFuchsia
        0xC0DCC0, // clMoneyGreen
        0xF0CAA6, // clSkyBlue
        0x000080, // clMaroon
        0x008080, // clOlive
        0x800080, // clPurple
        0x808000, // clTeal
        0x00FF00, // clLime
        0x800000, // clNavy
        0xFFFF00, // clAqua
    };
    return swatches;
}

QList<TColor> ReadCustom(const QString &settingsFile) {
    // Starting from the defaults means any index whose key ColorFromText does not accept keeps its
    // default colour.
    QList<TColor> colors = DefaultSwatches();
    if (settingsFile.isEmpty())
        return colors;
    TBigIniFile ini(settingsFile);
    for (int i = 0; i < SwatchCount; ++i) {
        TColor value;
        if (ColorFromText(ini.ReadString(CustomSection, swatchKey(i), QByteArray()), &value))
            colors[i] = value;
    }
    return colors;
}

void WriteCustom(const QString &settingsFile, const QList<TColor> &colors) {
    if (settingsFile.isEmpty())
        return;
    TBigIniFile ini(settingsFile);
    // At most SwatchCount keys are written. Extra colours are ignored, and a shorter list leaves
    // the remaining keys in the file as they were.
    for (int i = 0; i < SwatchCount && i < colors.size(); ++i)
        ini.WriteString(CustomSection, swatchKey(i), ColorToText(colors[i]));
    ini.UpdateFile();
}

// The name is checked byte by byte. A single forbidden byte anywhere rejects it.
bool IsValidName(const QByteArray &name) {
    if (name.isEmpty())
        return false;
    for (const char c : name)
        if (c == '[' || c == ']' || c == '\r' || c == '\n')
            return false;
    return true;
}

QByteArrayList ReadNames(const QString &settingsFile) {
    QByteArrayList names;
    if (settingsFile.isEmpty())
        return names;
    TBigIniFile ini(settingsFile);
    ini.ReadStringList(ListSection, names, QByteArray());
    return names;
}

QByteArrayList SaveNamed(const QString &settingsFile, const QByteArray &name,
                         const NamedColor &value) {
    // An empty list comes back without the file being opened.
    if (settingsFile.isEmpty() || !IsValidName(name))
        return {};
    TBigIniFile ini(settingsFile);
    QByteArrayList names;
    ini.ReadStringList(ListSection, names, QByteArray());
    QByteArray stored = name;
    // An existing entry is found ignoring case. For example, with "Sky" listed, saving "sky" finds
    // "Sky", leaves the list as it was and overwrites section "PickerColor_Sky".
    const auto listed = std::find_if(names.begin(), names.end(), [&](const QByteArray &n) {
        return IniText::sameText(n, name);
    });
    if (listed == names.end())
        names << name;
    else
        stored = *listed;
    // The list is re-sorted on every save, so an unsorted list in the file comes out sorted.
    std::stable_sort(names.begin(), names.end(), lessIgnoringCase);
    ini.WriteStringList(ListSection, names);
    const QByteArray section = colorSection(stored);
    ini.WriteString(section, "Color", ColorToText(value.color));
    ini.WriteInteger(section, "Red", value.red);
    ini.WriteInteger(section, "Green", value.green);
    ini.WriteInteger(section, "Blue", value.blue);
    ini.WriteInteger(section, "Alpha", value.alpha);
    ini.UpdateFile();
    return names;
}

// Reads the section named after `name` directly, without checking the list or IsValidName.
NamedColor LoadNamed(const QString &settingsFile, const QByteArray &name) {
    NamedColor value;
    if (settingsFile.isEmpty() || name.isEmpty())
        return value;
    TBigIniFile ini(settingsFile);
    const QByteArray section = colorSection(name);
    value.red = ini.ReadInteger(section, "Red", 0);
    value.green = ini.ReadInteger(section, "Green", 0);
    value.blue = ini.ReadInteger(section, "Blue", 0);
    value.alpha = ini.ReadInteger(section, "Alpha", 0);
    // A missing Color key reads as "clWhite". Text that does not parse gives 0xFFFFFF.
    if (!ColorFromText(ini.ReadString(section, "Color", "clWhite"), &value.color))
        value.color = 0xFFFFFF;
    return value;
}

} // namespace PickerColors
