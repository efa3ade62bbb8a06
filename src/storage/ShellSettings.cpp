/*
 * Reads the shell's and the editor's settings from the settings file through a const
 * QuilletConfig, one typed getter per field keyed by SettingKey. Each read opens the file afresh,
 * and nothing is written back.
 */
#include "storage/ShellSettings.h"

#include "storage/QuilletConfig.h"

ShellSettings ShellSettings::read(const QString &settingsFile) {
    const QuilletConfig config(settingsFile);
    ShellSettings s;
    s.TrackURL = config.flag(SettingKey::TrackUrls);
    s.AddSep = config.flag(SettingKey::AddSeparator);
    s.MonitorFiles = config.flag(SettingKey::MonitorFiles);
    s.Seperator = QString::fromUtf8(config.text(SettingKey::Separator));
    s.BlackBox = config.flag(SettingKey::BackupCopies);
    s.CurrentDir = config.folder(SettingKey::CurrentFolder);
    s.QuickDir = config.folder(SettingKey::QuickFolder);
    s.TimeStamp = config.flag(SettingKey::AddTimeStamp);
    return s;
}

EditorSettings EditorSettings::read(const QString &settingsFile) {
    const QuilletConfig config(settingsFile);
    EditorSettings s;
    s.FontName = QString::fromUtf8(config.text(SettingKey::EditorFontName));
    s.FontSize = config.number(SettingKey::EditorFontSize);
    // Colours come back as 00BBGGRR numbers. Their defaults in the table are black text on a white
    // background.
    s.ForeColor = config.colour(SettingKey::EditorForeColor);
    s.BGColor = config.colour(SettingKey::EditorBackColor);
    return s;
}
