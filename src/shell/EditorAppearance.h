#pragma once

#include <QColor>
#include <QString>

class QsciScintilla;

namespace EditorAppearance {

// 00BBGGRR, as the settings file stores colours.
inline QColor toQColor(quint32 value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Applies the user's editor font and colours from the settings file to one editor, over
// whatever highlighter it has.
void apply(const QString &settingsFile, QsciScintilla *editor);

} // namespace EditorAppearance
