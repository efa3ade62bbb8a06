/*
 * Moves the values the settings dialog edits between the settings file and a SettingsDialogValues,
 * using QuilletConfig's typed getters and setters keyed by SettingKey. read fills every field from
 * one config and never saves it. write opens the file again, sets only the dialog's keys and
 * saves, so any key it does not set keeps its stored value.
 */
#include "storage/SettingsDialogValues.h"

#include "storage/FileUtils.h"
#include "storage/QuilletConfig.h"

SettingsDialogValues SettingsDialogValues::read(const QString &settingsFile,
                                                const QString &currentDir) {
    QuilletConfig config(settingsFile);
    // The quick folder's default follows the folder the shell works in now, not the one
    // stored at its last exit; the config is not saved.
    config.setValue(SettingKey::CurrentFolder, currentDir);
    // CurrentFolder was set just above, so the QuickFolder read below takes it as its computed
    // default when no quick folder is stored.
    SettingsDialogValues v;
    v.AddSep = config.flag(SettingKey::AddSeparator);
    v.TrackURL = config.flag(SettingKey::TrackUrls);
    v.Seperator = QString::fromUtf8(config.text(SettingKey::Separator));
    v.QuickDir = config.folder(SettingKey::QuickFolder);
    v.BlackBox = config.flag(SettingKey::BackupCopies);
    v.MonitorFiles = config.flag(SettingKey::MonitorFiles);
    v.VersionBudgetMB = config.number(SettingKey::VersionBudgetMB);
    v.TimeStamp = config.flag(SettingKey::AddTimeStamp);
    v.ReopenWindows = config.flag(SettingKey::ReopenWindows);
    v.FileMRU = config.list(SettingKey::RecentFiles);
    v.DeskMRU = config.list(SettingKey::RecentDesktops);
    return v;
}

void SettingsDialogValues::write(const QString &settingsFile) const {
    QuilletConfig config(settingsFile);
    config.setValue(SettingKey::AddSeparator, AddSep);
    config.setValue(SettingKey::TrackUrls, TrackURL);
    config.setValue(SettingKey::Separator, Seperator.toUtf8());
    config.setValue(SettingKey::BackupCopies, BlackBox);
    config.setValue(SettingKey::MonitorFiles, MonitorFiles);
    // A negative budget is stored as 0, which keeps no versions.
    config.setValue(SettingKey::VersionBudgetMB, qMax(0, VersionBudgetMB));
    // The quick folder is stored with a trailing separator, the same form its computed default
    // takes.
    config.setValue(SettingKey::QuickFolder, AddTrailingBackslash(QuickDir));
    config.setValue(SettingKey::RecentFiles, FileMRU);
    config.setValue(SettingKey::RecentDesktops, DeskMRU);
    config.setValue(SettingKey::AddTimeStamp, TimeStamp);
    config.setValue(SettingKey::ReopenWindows, ReopenWindows);
    config.save();
}
