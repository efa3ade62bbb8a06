#pragma once

#include "storage/BigIniFile.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>

// The colour picker's own keys in the settings file: the 17 custom swatches
// ("PickerColorsCustom", keys "01" to "17") and the colours saved under names (the sorted
// list "PickerColorsList", each colour in its section "PickerColor_" + name). Each call
// opens the file afresh; writes throw IoError and leave the file as it was.
namespace PickerColors {

constexpr int SwatchCount = 17;

// The swatches from the left: the common row, and the custom row's defaults.
const QList<TColor> &DefaultSwatches();

// The custom swatches; a missing or damaged key gives that swatch's default.
QList<TColor> ReadCustom(const QString &settingsFile);
void WriteCustom(const QString &settingsFile, const QList<TColor> &colors);

struct NamedColor {
    TColor color = 0xFFFFFF;
    int red = 0, green = 0, blue = 0, alpha = 0;
};

// A name becomes part of a section header: brackets and line breaks would change the
// file's structure, so names holding them (and the empty name) are not stored.
bool IsValidName(const QByteArray &name);
// The saved names, in the stored (sorted) order.
QByteArrayList ReadNames(const QString &settingsFile);
// Stores a colour under `name`, overwriting a colour listed under the same name in any
// letter case (the stored spelling of the name is kept); returns the sorted names.
QByteArrayList SaveNamed(const QString &settingsFile, const QByteArray &name,
                         const NamedColor &value);
// A saved colour: missing values 0, a missing or damaged colour white.
NamedColor LoadNamed(const QString &settingsFile, const QByteArray &name);

} // namespace PickerColors
