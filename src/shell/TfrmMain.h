#pragma once

#include "editor/EditorShell.h"
#include "editor/SearchState.h"
#include "shell/DesktopCommands.h"
#include "shell/EditorWindowList.h"
#include "shell/ShellContext.h"
#include "shell/ShellState.h"
#include "shell/StartActionCommands.h"
#include "shell/TrayAddCommands.h"
#include "shell/TraySettings.h"
#include "shell/TrayTemplates.h"
#include "shell/UrlTrackerCommand.h"
#include "templates/TemplateOptions.h"

#include <QObject>
#include <QStringList>
#include <memory>

class NoticeChannel;
class QAction;
class QMenu;
class RecoveryStore;
class TfrmNotepad;
class TrayMenu;
class UrlTracker;

// The tray shell: never shown, it owns the tray icon and its menu, the run-time settings and
// folders (ShellState), the editor windows it creates, in opening order, and the tray's
// commands, each a class of its own wired to the tray's actions here. Editor windows reach it
// through the EditorShell interface they are created with; the commands through ShellContext.
class TfrmMain : public QObject, public EditorShell, public ShellContext, public ShellState {
    Q_OBJECT
public:
    // Decides the data layout, creates and seeds the folders and reads the run-time settings.
    // The single-instance check and the command line are main()'s (see handleCommandLine).
    TfrmMain();
    ~TfrmMain() override;

    // The command line the process was started with (without the executable), in order.
    QStringList StartArgs;
    // The options of the template expanded last (by any window or dialog).
    TemplateOptionState TemplateOptions;
    // The last notice shown, for tests (and the popup on desktops without a tray).
    QString LastBalloonText;
    bool LastBalloonWarning = false;

    // Command-line handling of start-up; returns false when the process should end now,
    // with `failure` (when given) saying why when the start failed rather than finished.
    // Several files each open in a window; when some of them could not be opened and the
    // rest did, it returns true with `failure` naming those (also shown as a notice).
    bool handleCommandLine(const QStringList &args, QString *failure = nullptr);
    // Files and actions (--new, --quick, --urls, --add FILE, --paste FILE) handed over by a
    // later start.
    void sysUniqueOtherInstance(const QStringList &params);

    // The tray's own commands.
    TfrmNotepad *actFileNewExecute() override;
    void actFileOpenExecute();
    void actHelpAboutExecute();
    // Each window runs its own close handling; one that stays open keeps the process alive.
    void actFileExitExecute();

    // Where notices go (the desktop's notification service or our own popup); tests put a
    // channel of their own in its place.
    NoticeChannel &notices() { return *m_notices; }
    void setNoticeChannel(std::unique_ptr<NoticeChannel> channel);
    // The windows open at the last Exit, kept there when "Reopen my windows at start" is on.
    QString sessionFile() const { return DataDir + QStringLiteral("Session.lst"); }

    // The tray's command groups.
    TrayMenu &tray() { return *m_tray; }
    TrayAddCommands &addCommands() { return m_add; }
    DesktopCommands &desktops() { return m_desktops; }
    TrayTemplates &templates() { return m_templates; }
    TraySettings &settingsCommand() { return *m_settings; }
    UrlTrackerCommand &urlTrackerCommand() { return *m_urlTrackerCommand; }
    // The clipboard watcher of the URL tracker.
    UrlTracker *urlTracker = nullptr;

    // The tray menu, its generated submenus refilled at every opening; also offered by
    // editor windows where the desktop has no tray.
    QMenu *trayMenu() const;
    void popTrayPopup();
    // "Recover Unsaved Text..." shows in the tray menu while recovered texts wait.
    void setRecoveryWaiting(bool waiting);
    // Shows the tray icon where there is a tray (asking for one where there is none only
    // earns a warning).
    void showTray();
    void hideTray();

    // ShellContext.
    ShellState &state() override { return *this; }
    void storeSettings(const QList<QPair<SettingKey, QVariant>> &values) override;
    void ShowBalloon(const QString &text) override;
    void ShowWarningBalloon(const QString &text) override;
    void AddRecentFile(const QString &path) override;
    void AddRecentDesktop(const QString &path) override;
    QList<TfrmNotepad *> editorWindows() const override { return m_windows.open(); }
    TfrmNotepad *createEditorWindow() override;
    void showEditorWindow(TfrmNotepad *window) override { m_windows.show(window); }
    TfrmNotepad *openInNewWindow(const QString &path) override;
    bool hasTray() const override;
    bool ExpandTemplate(QByteArrayList &lines) override;
    TemplateOptionState &templateOptions() override { return TemplateOptions; }
    void ApplyEditorSettings(QsciScintilla *editor) override;
    void openUrl(const QUrl &url) override;

    // EditorShell.
    QVariant shellSetting(SettingKey key) const override;
    void setShellSettings(const QList<QPair<SettingKey, QVariant>> &values) override {
        storeSettings(values);
    }
    bool shellBackupEnabled() const override { return BlackBox; }
    QString shellBackupFolder() const override { return BlackboxDir; }
    bool shellMonitorFiles() const override { return MonitorFiles; }
    QString shellCurrentFolder() const override { return CurrentDir; }
    void setShellCurrentFolder(const QString &folder) override { CurrentDir = folder; }
    QStringList shellStartArgs() const override { return StartArgs; }
    void shellAddRecentFile(const QString &path) override { AddRecentFile(path); }
    void shellShowBalloon(const QString &text) override { ShowBalloon(text); }
    void shellShowWarningBalloon(const QString &text) override { ShowWarningBalloon(text); }
    void shellApplyEditorSettings(QsciScintilla *editor) override { ApplyEditorSettings(editor); }
    bool shellHasTray() const override { return hasTray(); }
    void shellPopupTrayMenu(const QPoint &at) override;
    void shellShowAbout() override { actHelpAboutExecute(); }
    void shellShowSettings() override { m_settings->actFileSettingsExecute(); }
    void shellShowUrlTracker() override { m_urlTrackerCommand->actToolsURLTrackerExecute(); }
    QString shellTemplatesFolder() const override { return TemplatesDir; }
    TemplateOptionState &shellTemplateOptions() override { return TemplateOptions; }
    void shellOpenUrl(const QUrl &url) override { openUrl(url); }
    SearchState &shellSearchState() override { return m_search; }
    bool shellAddSep() const override { return AddSep; }
    bool shellTimeStamp() const override { return TimeStamp; }
    QString shellSeperator() const override { return Seperator; }
    void setShellAddChoices(bool addSep, bool timeStamp) override {
        AddSep = addSep;
        TimeStamp = timeStamp;
    }
    RecoveryStore *shellRecoveryStore() override { return m_recovery.get(); }
    TfrmNotepad *shellNewEditorWindow() override;

signals:
    // A process started on one file (no tray icon) has no window left, however its windows
    // went (closed, failed to load, opened later from a hand-over or the settings): the
    // process ends.
    void lastEditorWindowGone();

private:
    void openRecoveryStore();
    void wireTrayMenu();
    void showNotice(const QString &text, bool warning);
    void endIfNoWindowLeft();

    std::unique_ptr<NoticeChannel> m_notices;
    SearchState m_search;
    bool m_singleFile = false; // started on one file: no tray, ends with its last window
    std::unique_ptr<RecoveryStore> m_recovery; // nullptr when no recovery folder could be had
    EditorWindowList m_windows;
    TrayAddCommands m_add{*this};
    DesktopCommands m_desktops{*this};
    TrayTemplates m_templates{*this};
    std::unique_ptr<UrlTrackerCommand> m_urlTrackerCommand;
    std::unique_ptr<TraySettings> m_settings;
    std::unique_ptr<StartActionCommands> m_startActions;
    TrayMenu *m_tray = nullptr; // a child; goes first when the shell goes
};
