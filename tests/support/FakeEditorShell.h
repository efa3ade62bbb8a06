#pragma once

#include "editor/EditorShell.h"
#include "editor/SearchState.h"
#include "templates/TemplateOptions.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>

// The program around an editor window, reduced to values a test sets and records it reads:
// notices, recent files, tray-menu and About requests. Nothing is shown.
class FakeEditorShell : public EditorShell {
public:
    // The settings file lives in `dataFolder` (created if needed), backups in its
    // "Blackbox" folder.
    explicit FakeEditorShell(const QString &dataFolder = QString());

    // Read from and stored in the settings file, as the shell does.
    QVariant shellSetting(SettingKey key) const override;
    void setShellSettings(const QList<QPair<SettingKey, QVariant>> &values) override;
    bool shellBackupEnabled() const override { return BlackBox; }
    QString shellBackupFolder() const override { return BlackboxDir; }
    bool shellMonitorFiles() const override { return MonitorFiles; }
    QString shellCurrentFolder() const override { return CurrentDir; }
    void setShellCurrentFolder(const QString &folder) override { CurrentDir = folder; }
    QStringList shellStartArgs() const override { return StartArgs; }
    // Recorded, and kept in the settings file's list as the shell keeps it (the window's
    // recent-files drop-down reads that list).
    void shellAddRecentFile(const QString &path) override;
    void shellShowBalloon(const QString &text) override;
    void shellShowWarningBalloon(const QString &text) override;
    void shellApplyEditorSettings(QsciScintilla *) override { ++EditorSettingsApplied; }
    bool shellHasTray() const override { return HasTray; }
    void shellPopupTrayMenu(const QPoint &at) override { TrayMenuPopups << at; }
    void shellShowAbout() override { ++AboutShown; }
    void shellShowSettings() override { ++SettingsShown; }
    void shellShowUrlTracker() override { ++UrlTrackerShown; }
    QString shellTemplatesFolder() const override { return TemplatesDir; }
    TemplateOptionState &shellTemplateOptions() override { return TemplateOptions; }
    void shellOpenUrl(const QUrl &url) override { OpenedUrls << url; }
    SearchState &shellSearchState() override { return Search; }
    bool shellAddSep() const override { return AddSep; }
    bool shellTimeStamp() const override { return TimeStamp; }
    QString shellSeperator() const override { return Seperator; }
    void setShellAddChoices(bool addSep, bool timeStamp) override {
        AddSep = addSep;
        TimeStamp = timeStamp;
    }

    QString SettingsFile, BlackboxDir, CurrentDir;
    QString TemplatesDir; // "Templates" in the data folder, created with it
    TemplateOptionState TemplateOptions;
    bool BlackBox = true, MonitorFiles = true, HasTray = true; // the shell's defaults
    QStringList StartArgs;
    bool AddSep = true, TimeStamp = true;
    QString Seperator = QStringLiteral("* * *");
    // What the window asked for.
    QStringList RecentFiles, Balloons;
    QString LastBalloonText;
    bool LastBalloonWarning = false;
    QList<QPoint> TrayMenuPopups;
    int EditorSettingsApplied = 0, AboutShown = 0, SettingsShown = 0, UrlTrackerShown = 0;
    QList<QUrl> OpenedUrls;
    SearchState Search;
};
