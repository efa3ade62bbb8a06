#pragma once

#include <QObject>
#include <QStringList>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QTimer;

// The tray icon and its menu: the fixed actions and the submenus that the shell's commands
// fill at every opening (aboutToShow). The shell connects the actions to its commands.
class TrayMenu : public QObject {
    Q_OBJECT
public:
    explicit TrayMenu(QObject *parent = nullptr);
    ~TrayMenu() override;

    QSystemTrayIcon *sysTray = nullptr;
    QMenu *popTray = nullptr;
    QMenu *mnuTemplates = nullptr, *mnuNewCTDTemplates = nullptr;
    QMenu *mnuRecentFiles = nullptr, *mnuDesktop = nullptr;
    QMenu *mnuAddTo = nullptr, *mnuPasteTo = nullptr;
    QAction *actFileNew = nullptr, *actFileQuickFile = nullptr, *actFileOpen = nullptr,
            *actFileRecover = nullptr, *actToolsURLTracker = nullptr, *actHelpAbout = nullptr,
            *actFileSettings = nullptr, *actFileExit = nullptr;

    // The recent files, each opening its file (a file gone since is passed over).
    void fillRecentFiles(const QStringList &files);
    // "Recover Unsaved Text..." shows while recovered texts wait.
    void setRecoveryWaiting(bool waiting);

    // How clicks on the tray icon arrive: as Trigger then DoubleClick (an X11 tray), or as
    // a single activation and never a double click (a StatusNotifierItem host, as on KDE and
    // Wayland). Learned when the icon is first shown; tests set it.
    enum class TrayClicks { DoubleClick, SingleActivation };
    TrayClicks trayClicks = TrayClicks::DoubleClick;
    static TrayClicks detectTrayClicks();
    // Shows the icon, learning the first time how the tray reports clicks.
    void show();
    void hide();
    // The tray icon was clicked.
    void sysTrayActivated(QSystemTrayIcon::ActivationReason reason);
    // On an X11 tray a left click opens the menu once the double-click time has passed
    // without a second click: a double click opens a new note and no menu.
    QTimer *menuDelay = nullptr;
    // The icon's place on screen where the tray says (null otherwise).
    QRect iconArea() const;

signals:
    // The icon's first action: a new note.
    void newNoteAsked();
    void recentFileChosen(const QString &path);

private:
    void popUpMenu();

    bool m_trayClicksKnown = false;
};
