#pragma once

#include <QIcon>
#include <QString>

// Small pictures for files by kind, drawn in code: a page with a coloured band and a letter
// (plain text, template, configuration, sectioned text, compressed document, desktop).
namespace FileIcons {

enum Kind { PlainText, Template, Configuration, SectionedText, Compressed, Desktop };

Kind kindOf(const QString &path); // by the extension, compared in lower case
QIcon icon(Kind kind);
inline QIcon forFile(const QString &path) {
    return icon(kindOf(path));
}
QIcon appIcon();

} // namespace FileIcons
