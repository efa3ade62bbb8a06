// The tray icon and its menu: built once, with the generated submenus rebuilt at every
// opening from the settings file and the open windows.
#include "editor/TfrmNotepad.h"
#include "platform/gui/FileIcons.h"
#include "shell/RecoveryAtStart.h"
#include "shell/TfrmMain.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"
#include "storage/RecentLists.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>

namespace {

QIcon standardIcon(QStyle::StandardPixmap pixmap) {
    return QApplication::style()->standardIcon(pixmap);
}

} // namespace

void TfrmMain::buildTrayMenu() {
    popTray = new QMenu;
    popTray->setObjectName(QStringLiteral("popTray"));

    actFileNew = popTray->addAction(FileIcons::icon(FileIcons::PlainText), QStringLiteral("New"));
    actFileNew->setObjectName(QStringLiteral("actFileNew"));
    connect(actFileNew, &QAction::triggered, this, [this] { actFileNewExecute(); });
    mnuTemplates =
        popTray->addMenu(FileIcons::icon(FileIcons::Template), QStringLiteral("New from Template"));
    mnuTemplates->setObjectName(QStringLiteral("mnuTemplates"));
    mnuNewCTDTemplates = popTray->addMenu(FileIcons::icon(FileIcons::Template),
                                          QStringLiteral("New CTD from Template"));
    mnuNewCTDTemplates->setObjectName(QStringLiteral("mnuNewCTDTemplates"));
    popTray->addSeparator();

    actFileQuickFile = popTray->addAction(standardIcon(QStyle::SP_FileDialogDetailedView),
                                          QStringLiteral("Quick File"));
    actFileQuickFile->setObjectName(QStringLiteral("actFileQuickFile"));
    connect(actFileQuickFile, &QAction::triggered, this, &TfrmMain::actFileQuickFileExecute);
    popTray->addSeparator();

    actFileOpen =
        popTray->addAction(standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Open"));
    actFileOpen->setObjectName(QStringLiteral("actFileOpen"));
    connect(actFileOpen, &QAction::triggered, this, &TfrmMain::actFileOpenExecute);
    mnuRecentFiles =
        popTray->addMenu(standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("Recent Files"));
    mnuRecentFiles->setObjectName(QStringLiteral("mnuRecentFiles"));
    actFileRecover = popTray->addAction(standardIcon(QStyle::SP_BrowserReload),
                                        QStringLiteral("Recover Unsaved Text..."));
    actFileRecover->setObjectName(QStringLiteral("actFileRecover"));
    actFileRecover->setVisible(false);
    connect(actFileRecover, &QAction::triggered, this, [this] { RecoveryAtStart::offer(*this); });
    popTray->addSeparator();

    mnuDesktop = popTray->addMenu(standardIcon(QStyle::SP_ComputerIcon), QStringLiteral("Desktop"));
    mnuDesktop->setObjectName(QStringLiteral("mnuDesktop"));
    popTray->addSeparator();

    actToolsURLTracker =
        popTray->addAction(standardIcon(QStyle::SP_DriveNetIcon), QStringLiteral("URL Tracker"));
    actToolsURLTracker->setObjectName(QStringLiteral("actToolsURLTracker"));
    connect(actToolsURLTracker, &QAction::triggered, this, &TfrmMain::actToolsURLTrackerExecute);
    popTray->addSeparator();

    mnuAddTo = popTray->addMenu(standardIcon(QStyle::SP_FileDialogNewFolder),
                                QStringLiteral("Add Text To File"));
    mnuAddTo->setObjectName(QStringLiteral("mnuAddTo"));
    mnuPasteTo = popTray->addMenu(FileIcons::pasteIcon(), QStringLiteral("Paste To..."));
    mnuPasteTo->setObjectName(QStringLiteral("mnuPasteTo"));
    popTray->addSeparator();

    actHelpAbout =
        popTray->addAction(standardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("About"));
    actHelpAbout->setObjectName(QStringLiteral("actHelpAbout"));
    connect(actHelpAbout, &QAction::triggered, this, &TfrmMain::actHelpAboutExecute);
    popTray->addSeparator();

    actFileSettings = popTray->addAction(standardIcon(QStyle::SP_FileDialogDetailedView),
                                         QStringLiteral("Settings"));
    actFileSettings->setObjectName(QStringLiteral("actFileSettings"));
    connect(actFileSettings, &QAction::triggered, this, &TfrmMain::actFileSettingsExecute);

    actFileExit =
        popTray->addAction(standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Exit"));
    actFileExit->setObjectName(QStringLiteral("actFileExit"));
    connect(actFileExit, &QAction::triggered, this, &TfrmMain::actFileExitExecute);

    connect(popTray, &QMenu::aboutToShow, this, &TfrmMain::popTrayPopup);

    sysTray = new QSystemTrayIcon(FileIcons::appIcon(), this);
    sysTray->setObjectName(QStringLiteral("sysTray"));
    sysTray->setToolTip(QStringLiteral("Right click for menu"));
    sysTray->setContextMenu(popTray);
    connect(sysTray, &QSystemTrayIcon::activated, this, &TfrmMain::sysTrayActivated);
}

void TfrmMain::sysTrayActivated(QSystemTrayIcon::ActivationReason reason) {
    // A new note is the icon's first action: a double click where the tray reports one;
    // where it never does (a StatusNotifierItem host), the left click, which such hosts
    // send as the item's activation. The menu stays on the right button everywhere.
    const bool newNote =
        reason == QSystemTrayIcon::DoubleClick ||
        (reason == QSystemTrayIcon::Trigger && trayClicks == TrayClicks::SingleActivation);
    if (newNote)
        actFileNewExecute();
}

TfrmMain::TrayClicks TfrmMain::detectTrayClicks() {
    // Qt shows the icon as a StatusNotifierItem whenever a host for one is registered (and
    // on Wayland there is no other tray); otherwise it embeds it in an X11 tray, which
    // reports double clicks.
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return TrayClicks::SingleActivation;
    if (platform != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return TrayClicks::DoubleClick;
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierWatcher")
        << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusReply<QVariant> reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 1000);
    return reply.isValid() && reply.value().toBool() ? TrayClicks::SingleActivation
                                                     : TrayClicks::DoubleClick;
}

void TfrmMain::setRecoveryWaiting(bool waiting) {
    actFileRecover->setVisible(waiting);
}

void TfrmMain::popTrayPopup() {
    fillTemplates();
    QStringList files, desktops;
    try {
        files = RecentLists::Prune(SettingsFile, RecentLists::FileMRU);
        desktops = RecentLists::Prune(SettingsFile, RecentLists::DeskMRU);
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message());
    }
    fillRecentFiles(files);
    fillDesktop(desktops);
    fillAddTargets(files);
}

void TfrmMain::shellPopupTrayMenu(const QPoint &at) {
    popTrayPopup();
    popTray->popup(at);
}

void TfrmMain::fillRecentFiles(const QStringList &files) {
    mnuRecentFiles->clear();
    for (const QString &path : files) {
        QAction *item = mnuRecentFiles->addAction(FileIcons::forFile(path), ExtractFileName(path));
        item->setToolTip(path);
        item->setData(path);
        connect(item, &QAction::triggered, this, [this, path] {
            if (QFileInfo(path).isFile()) // gone since the menu opened: nothing to do
                openInNewWindow(path);
        });
    }
    mnuRecentFiles->setEnabled(!files.isEmpty());
    mnuRecentFiles->menuAction()->setEnabled(!files.isEmpty());
}
