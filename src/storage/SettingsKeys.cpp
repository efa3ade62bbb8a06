/*
 * Holds the single table that gives each SettingKey its section, its name in the file, its type
 * and its default. The rows must follow SettingKey's order exactly, because spec() finds a key by
 * its numeric value. A new key therefore needs its row at the same place. Three defaults are
 * computed at read time, and each recent list is a whole section with no key name.
 */
#include "storage/SettingsKeys.h"

#include "platform/core/Environment.h"
#include "storage/BigIniFile.h"
#include "storage/FileUtils.h"
#include "storage/QuilletConfig.h"
#include "storage/RecentLists.h"

namespace {

// The default for CurrentFolder is the user's Documents folder, ending in a separator.
QVariant documentsFolder(const QuilletConfig &) {
    return AddTrailingBackslash(ShellFolder(QStringLiteral("Documents")));
}

// The quick file goes where the user works unless told otherwise.
QVariant currentFolder(const QuilletConfig &config) {
    // Because this reads CurrentFolder, the defaults chain. SettingsDialogValues::read sets
    // CurrentFolder in its config before reading, so this default follows the shell's folder of
    // the moment.
    return AddTrailingBackslash(config.folder(SettingKey::CurrentFolder));
}

// The default author is the logged-in user's name, given as UTF-8 bytes to fit the Text type.
QVariant userName(const QuilletConfig &) {
    return CurrentUserName().toUtf8();
}

QList<SettingSpec> makeTable() {
    using K = SettingKey;
    using T = SettingType;
    const QByteArray settings = "Settings", editor = "Editor", defaults = "CTDDefault";
    // An empty QByteArray is the default for the document texts that have nothing else to fall
    // back to.
    const QVariant none = QByteArray();
    return {
        {K::AddSeparator, settings, "AddSep", T::Flag, true},
        {K::AddTimeStamp, settings, "TimeStamp", T::Flag, true},
        {K::Separator, settings, "Seperator", T::Text, QByteArray("* * *")},
        {K::TrackUrls, settings, "TrackURL", T::Flag, true},
        {K::BackupCopies, settings, "BlackBox", T::Flag, true},
        {K::MonitorFiles, settings, "MonitorFiles", T::Flag, true},
        {K::CurrentFolder, settings, "CurrentDir", T::Folder, QString(), documentsFolder},
        {K::QuickFolder, settings, "QuickDir", T::Folder, QString(), currentFolder},
        {K::VersionBudgetMB, settings, "VersionBudgetMB", T::Number, 1024},
        {K::ReopenWindows, settings, "ReopenWindows", T::Flag, false},
        {K::EditorFontName, editor, "FontName", T::Text, QByteArray("Courier New")},
        {K::EditorFontSize, editor, "FontSize", T::Number, 10},
        {K::EditorForeColor, editor, "ForeColor", T::Colour, TColor(0x000000)}, // clBlack,
        {K::EditorBackColor, editor, "BGColor", T::Colour, TColor(0xFFFFFF)},   // clWhite,
        {K::EditorWordWrap, editor, "WordWrap", T::Flag, false},
        {K::EditorShowWhitespace, editor, "ShowWhitespace", T::Flag, false},
        {K::EditorRightEdge, editor, "RightEdge", T::Flag, true},
        {K::EditorZoom, editor, "Zoom", T::Number, 0},
        {K::EditorHideRibbon, editor, "HideRibbon", T::Flag, false},
        {K::DefaultAuthor, defaults, "Author", T::Text, none, userName},
        {K::DefaultWebsite, defaults, "Website", T::Text, none},
        {K::DefaultEmail, defaults, "Email", T::Text, none},
        {K::DefaultCategory, defaults, "Category", T::Text, none},
        {K::DefaultGenre, defaults, "Genre", T::Text, none},
        {K::DefaultRating, defaults, "Rating", T::Text, none},
        {K::RecentFiles, RecentLists::FileMRU, {}, T::List, QStringList()},
        {K::RecentDesktops, RecentLists::DeskMRU, {}, T::List, QStringList()},
    };
}

} // namespace

namespace SettingsKeys {

const QList<SettingSpec> &all() {
    // The table is built once, on first use. C++ makes this static initialisation thread-safe, and
    // the returned reference stays valid for the rest of the program.
    static const QList<SettingSpec> table = makeTable();
    return table;
}

const SettingSpec &spec(SettingKey key) {
    // Indexing with int(key) depends on the row order. The Q_ASSERT catches a row out of place,
    // but only in debug builds.
    const SettingSpec &found = all().at(int(key));
    Q_ASSERT(found.key == key);
    return found;
}

} // namespace SettingsKeys
