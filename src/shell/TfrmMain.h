#pragma once

#include "platform/core/StartActions.h"

#include "editor/EditorShell.h"
#include "editor/SearchState.h"
#include "templates/TemplateOptions.h"

#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <memory>

class QAction;
class QMenu;
class QsciScintilla;
class QWidget;
class RecoveryStore;
class SingleInstance;
class TfrmDLGAddTo;
class TfrmDLGQuick;
class TfrmNotepad;
class UrlTracker;

// The tray shell: never shown, it owns the tray icon and its menu, the run-time settings and
// folders, and every editor window it creates. Editor windows reach it through the
// EditorShell interface they are created with.
class TfrmMain : public QObject, public EditorShell {
    Q_OBJECT
public:
    // Decides the data layout, creates and seeds the folders and reads the run-time settings.
    // The single-instance check and the command line are main()'s (see handleCommandLine).
    TfrmMain();
    ~TfrmMain() override;

    // Folders and files, fixed at start-up; folders end with the separator.
    QString DataDir, SettingsFile, URLListFile, TemplatesDir, BlackboxDir;
    bool Portable = false;

    // Run-time settings.
    bool AddSep = true, TimeStamp = true, TrackURL = true, BlackBox = true, MonitorFiles = true;
    QString Seperator = QStringLiteral("* * *");
    QString CurrentDir, QuickDir;

    // The command line the process was started with (without the executable), in order.
    QStringList StartArgs;

    // The options of the template expanded last (by any window or dialog).
    TemplateOptionState TemplateOptions;
    // Expands a text template in place, asking its prompts in the "Template Fields"
    // dialog and keeping its options in TemplateOptions; false when the fields were
    // cancelled (the prompt markers then stay).
    bool ExpandTemplate(QByteArrayList &lines);

    // Applies the user's editor font and colours ("Editor" keys) to one editor.
    void ApplyEditorSettings(QsciScintilla *editor);

    void AddRecentFile(const QString &path);
    void AddRecentDesktop(const QString &path);
    void ShowBalloon(const QString &text);
    void ShowWarningBalloon(const QString &text);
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
    // Runs the actions of a command line once the event loop runs (their dialogs are not
    // opened inside the hand-over or before the start is complete).
    void runStartActions(const QList<StartAction> &actions);

    // Tray commands.
    TfrmNotepad *actFileNewExecute();
    void actFileOpenExecute();
    void actHelpAboutExecute();
    void actFileExitExecute();
    // The settings dialog (TraySettings.cpp): on OK the settings are stored, the run-time
    // copies follow and every open editor window takes up the editor's font and colours.
    void actFileSettingsExecute();
    // The template items: a new untitled window holding the expanded template, and a new
    // CTD document made from a CTD template (in a new window). nullptr when nothing opened.
    TfrmNotepad *mnuTemplateItemClick(const QString &path);
    TfrmNotepad *mnuNewCTDTemplateItemClick(const QString &path);
    // Creates an editor window owned by the shell, with the editor settings applied.
    TfrmNotepad *createEditorWindow();
    // Opens a file in a new window and shows it; nullptr when loading failed.
    TfrmNotepad *openInNewWindow(const QString &path);
    static void showEditorWindow(TfrmNotepad *window);

    // Adding and pasting text to files, and the quick file (TrayAddCommands.cpp).
    void mnuAddToItemClick(const QString &path);
    void mnuPasteToItemClick(const QString &path);
    void actFileQuickFileExecute();
    // The quick file's proposed title: "Untitled - " + the date/time text without "/",
    // with "-" for ":".
    static QString ProposedQuickTitle();
    QString AddTarget; // the file an Add command writes to, while it runs

    // The tray menu, rebuilt at every opening; also offered by editor windows where the
    // desktop has no tray.
    QMenu *trayMenu() const { return popTray; }
    // The open editor windows (top-level widgets tagged 2), oldest first.
    static QList<TfrmNotepad *> editorWindows();
    // "Recover Unsaved Text..." shows in the tray menu while recovered texts wait.
    void setRecoveryWaiting(bool waiting);
    QAction *actFileRecover = nullptr;

    // The "Desktop" submenu (DesktopCommands.cpp). Switching brings forward every window on
    // the hint's file; loading a desktop first closes the open windows, and stops (false)
    // when one of them stays open (its "save first?" cancelled, or its save failed).
    void mnuDesktopItemClick(const QString &hint);
    void mnuSaveDesktopClick();
    void mnuLoadDesktopClick();
    void mnuDeskMRUItemClick(const QString &path);
    void mnuCloseAllClick();
    void mnuSaveAllClick();
    bool openDesktop(const QString &desktop);
    // The files of a desktop to open: asks first when there are many (false: open none),
    // and names the missing ones in one notice.
    bool chooseDesktopFiles(const QString &desktop, const QStringList &existing,
                            const QStringList &missing);

    // The URL tracker (UrlTrackerCommand.cpp): the clipboard watcher, and the "URL Tracker
    // List" dialog over the list file (nothing happens while no URL was ever tracked).
    UrlTracker *urlTracker = nullptr;
    void actToolsURLTrackerExecute();
    // Switches tracking; switched on, the clipboard is looked at at once.
    void setTrackURL(bool on);
    bool hasTray() const;
    // Shows the tray icon where there is a tray (asking for one where there is none only
    // earns a warning); the first time, it also learns how the tray reports clicks.
    void showTray();
    void hideTray();

    // EditorShell.
    QString shellSettingsFile() const override { return SettingsFile; }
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
    void shellShowSettings() override { actFileSettingsExecute(); }
    void shellShowUrlTracker() override { actToolsURLTrackerExecute(); }
    QString shellTemplatesFolder() const override { return TemplatesDir; }
    TemplateOptionState &shellTemplateOptions() override { return TemplateOptions; }
    void shellOpenUrl(const QUrl &url) override;
    SearchState &shellSearchState() override { return m_search; }
    bool shellAddSep() const override { return AddSep; }
    bool shellTimeStamp() const override { return TimeStamp; }
    QString shellSeperator() const override { return Seperator; }
    void setShellAddChoices(bool addSep, bool timeStamp) override {
        AddSep = addSep;
        TimeStamp = timeStamp;
    }
    RecoveryStore *shellRecoveryStore() override { return m_recovery.get(); }
    TfrmNotepad *shellNewEditorWindow() override {
        TfrmNotepad *window = createEditorWindow();
        showEditorWindow(window);
        return window;
    }

    // How clicks on the tray icon arrive: as Trigger then DoubleClick (an X11 tray), or as
    // a single activation and never a double click (a StatusNotifierItem host, as on KDE and
    // Wayland). Learned when the icon is first shown; tests set it.
    enum class TrayClicks { DoubleClick, SingleActivation };
    TrayClicks trayClicks = TrayClicks::DoubleClick;
    static TrayClicks detectTrayClicks();
    // The tray icon was clicked (TrayMenu.cpp).
    void sysTrayActivated(QSystemTrayIcon::ActivationReason reason);

public slots:
    void popTrayPopup();

signals:
    // A process started on one file (no tray icon) has no window left, however its windows
    // went (closed, failed to load, opened later from a hand-over or the settings): the
    // process ends.
    void lastEditorWindowGone();

private:
    void setUpFolders();
    void seedFromDefault();
    void openRecoveryStore();
    void readRunTimeSettings();
    void buildTrayMenu();
    void showNotice(const QString &text, bool warning);
    void fillRecentFiles(const QStringList &files);
    void fillDesktop(const QStringList &desktops);
    void fillAddTargets(const QStringList &files);
    bool addEntryTo(const QString &path, TfrmDLGAddTo *dialog);
    bool writeQuickFile(TfrmDLGQuick *dialog);
    void writeAddChoices();
    QString backupFolderForWrites() const; // empty when backup copies are off
    void fillTemplates();
    void endIfNoWindowLeft();

    QSystemTrayIcon *sysTray = nullptr;
    QMenu *popTray = nullptr;
    QMenu *mnuRecentFiles = nullptr;
    QMenu *mnuDesktop = nullptr;
    QMenu *mnuAddTo = nullptr, *mnuPasteTo = nullptr;
    QAction *actFileQuickFile = nullptr;
    QMenu *mnuTemplates = nullptr, *mnuNewCTDTemplates = nullptr;
    QAction *actFileNew = nullptr, *actFileOpen = nullptr, *actHelpAbout = nullptr,
            *actFileExit = nullptr, *actFileSettings = nullptr, *actToolsURLTracker = nullptr;
    SearchState m_search;
    bool m_singleFile = false; // started on one file: no tray, ends with its last window
    std::unique_ptr<RecoveryStore> m_recovery; // nullptr when no recovery folder could be had
    bool m_trayClicksKnown = false;
};

// The one shell of the process (for the shell and main(); editor windows have their
// EditorShell).
extern TfrmMain *frmMain;
