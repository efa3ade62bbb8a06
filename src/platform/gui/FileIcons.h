#pragma once

#include <QColor>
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
// A rounded square in `color` with a short white text. Superseded by CommandIcons; kept only
// until its last callers move over.
QIcon letterIcon(const QString &letter, const QColor &color);
// The pictures of the editing commands, the same in every window and dialog that has them
// (CommandIcons' Cut, Copy, Paste and Save As).
QIcon cutIcon();
QIcon copyIcon();
QIcon pasteIcon();
QIcon saveAsIcon();

} // namespace FileIcons
