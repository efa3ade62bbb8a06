#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>

class QuilletConfig;

// Every setting of the settings file ("Quillet.cfg"), named by the program. What each one is
// called in the file, its type and its default live in one table (SettingsKeys.cpp); no other
// code spells a key or a default.
enum class SettingKey {
    // [Settings]
    AddSeparator,
    AddTimeStamp,
    Separator,
    TrackUrls,
    BackupCopies,
    MonitorFiles,
    CurrentFolder,
    QuickFolder,
    VersionBudgetMB,
    ReopenWindows, // the windows open at Exit open again at the next start
    // [Editor]
    EditorFontName,
    EditorFontSize,
    EditorForeColor,
    EditorBackColor,
    // [Editor]: the editor windows' View choices
    EditorWordWrap,
    EditorShowWhitespace,
    EditorRightEdge,
    EditorZoom,
    EditorHideRibbon,
    // [CTDDefault]: the document defaults an editor window carries between documents
    DefaultAuthor,
    DefaultWebsite,
    DefaultEmail,
    DefaultCategory,
    DefaultGenre,
    DefaultRating,
    // The recent lists, each a section of its own ("Count=", "1=" ...)
    RecentFiles,
    RecentDesktops,
};

// How a value is stored and handed out (as a QVariant of the type named).
enum class SettingType {
    Flag,   // bool, stored "1" / "0"
    Number, // int
    Text,   // QByteArray, the stored bytes unchanged
    Folder, // QString, stored as UTF-8
    Colour, // TColor (00BBGGRR), stored as a colour name or "$" and hex digits
    List,   // QStringList, stored as a numbered list section
};

struct SettingSpec {
    SettingKey key;
    QByteArray section;
    QByteArray name; // empty for a list: the list is the whole section
    SettingType type;
    // The default; a computed default (below) takes its place where one is given.
    QVariant fixedDefault;
    // Defaults that depend on the machine or on another setting.
    QVariant (*computedDefault)(const QuilletConfig &config) = nullptr;
};

namespace SettingsKeys {

// The whole table, in the order of SettingKey.
const QList<SettingSpec> &all();
const SettingSpec &spec(SettingKey key);

} // namespace SettingsKeys
