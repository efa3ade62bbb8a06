// The tray icon and its menu: built once; the shell's commands fill the generated submenus at
// every opening.
#include "shell/TrayMenu.h"

#include "platform/gui/CommandIcons.h"
#include "platform/gui/FileIcons.h"
#include "storage/FileUtils.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QMenu>
#include <QTimer>

namespace {

QIcon commandIcon(CommandIcons::Command command) {
    return CommandIcons::icon(command);
}

using CommandIcons::Command;

} // namespace

TrayMenu::TrayMenu(QObject *parent) : QObject(parent) {
    popTray = new QMenu;
    popTray->setObjectName(QStringLiteral("popTray"));

    actFileNew = popTray->addAction(commandIcon(Command::FileNew), tr("New"));
    actFileNew->setObjectName(QStringLiteral("actFileNew"));
    mnuTemplates =
        popTray->addMenu(commandIcon(Command::FileNewFromTemplate), tr("New from Template"));
    mnuTemplates->setObjectName(QStringLiteral("mnuTemplates"));
    mnuNewCTDTemplates =
        popTray->addMenu(commandIcon(Command::FileNewFromTemplate), tr("New CTD from Template"));
    mnuNewCTDTemplates->setObjectName(QStringLiteral("mnuNewCTDTemplates"));
    popTray->addSeparator();

    actFileQuickFile = popTray->addAction(commandIcon(Command::QuickFile), tr("Quick File"));
    actFileQuickFile->setObjectName(QStringLiteral("actFileQuickFile"));
    popTray->addSeparator();

    actFileOpen = popTray->addAction(commandIcon(Command::FileOpen), tr("Open"));
    actFileOpen->setObjectName(QStringLiteral("actFileOpen"));
    mnuRecentFiles = popTray->addMenu(commandIcon(Command::FileRecent), tr("Recent Files"));
    mnuRecentFiles->setObjectName(QStringLiteral("mnuRecentFiles"));
    actFileRecover =
        popTray->addAction(commandIcon(Command::Recovery), tr("Recover Unsaved Text..."));
    actFileRecover->setObjectName(QStringLiteral("actFileRecover"));
    actFileRecover->setVisible(false);
    popTray->addSeparator();

    mnuDesktop = popTray->addMenu(commandIcon(Command::Desktops), tr("Desktop"));
    mnuDesktop->setObjectName(QStringLiteral("mnuDesktop"));
    popTray->addSeparator();

    actToolsURLTracker = popTray->addAction(commandIcon(Command::UrlTracker), tr("URL Tracker"));
    actToolsURLTracker->setObjectName(QStringLiteral("actToolsURLTracker"));
    popTray->addSeparator();

    mnuAddTo = popTray->addMenu(commandIcon(Command::AddToFile), tr("Add Text To File"));
    mnuAddTo->setObjectName(QStringLiteral("mnuAddTo"));
    mnuPasteTo = popTray->addMenu(commandIcon(Command::PasteToFile), tr("Paste To..."));
    mnuPasteTo->setObjectName(QStringLiteral("mnuPasteTo"));
    popTray->addSeparator();

    actHelpAbout = popTray->addAction(commandIcon(Command::About), tr("About"));
    actHelpAbout->setObjectName(QStringLiteral("actHelpAbout"));
    popTray->addSeparator();

    actFileSettings = popTray->addAction(commandIcon(Command::Settings), tr("Settings"));
    actFileSettings->setObjectName(QStringLiteral("actFileSettings"));

    actFileExit = popTray->addAction(commandIcon(Command::AppExit), tr("Exit"));
    actFileExit->setObjectName(QStringLiteral("actFileExit"));

    sysTray = new QSystemTrayIcon(FileIcons::appIcon(), this);
    sysTray->setObjectName(QStringLiteral("sysTray"));
    sysTray->setToolTip(tr("Right click for menu"));
    sysTray->setContextMenu(popTray);
    connect(sysTray, &QSystemTrayIcon::activated, this, &TrayMenu::sysTrayActivated);

    menuDelay = new QTimer(this);
    menuDelay->setSingleShot(true);
    connect(menuDelay, &QTimer::timeout, this, &TrayMenu::popUpMenu);
}

void TrayMenu::sysTrayActivated(QSystemTrayIcon::ActivationReason reason) {
    // A new note is the icon's first action: a double click where the tray reports one;
    // where it never does (a StatusNotifierItem host), the left click, which such hosts
    // send as the item's activation. The right button opens the menu everywhere; on an X11
    // tray the left click does too, once it is clear that no second click follows (Qt
    // reports the first click of a double click as Trigger).
    if (reason == QSystemTrayIcon::DoubleClick) {
        menuDelay->stop();
        emit newNoteAsked();
    } else if (reason == QSystemTrayIcon::Trigger) {
        if (trayClicks == TrayClicks::SingleActivation)
            emit newNoteAsked();
        else
            menuDelay->start(QApplication::doubleClickInterval());
    } else if (reason == QSystemTrayIcon::Context) {
        menuDelay->stop(); // the tray shows the menu itself
    }
}

void TrayMenu::popUpMenu() {
    // The menu's submenus are refilled as it opens (aboutToShow).
    popTray->popup(QCursor::pos());
}

QRect TrayMenu::iconArea() const {
    return sysTray->isVisible() ? sysTray->geometry() : QRect();
}

TrayMenu::TrayClicks TrayMenu::detectTrayClicks() {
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

void TrayMenu::setRecoveryWaiting(bool waiting) {
    actFileRecover->setVisible(waiting);
}

void TrayMenu::fillRecentFiles(const QStringList &files) {
    mnuRecentFiles->clear();
    for (const QString &path : files) {
        QAction *item = mnuRecentFiles->addAction(FileIcons::forFile(path), ExtractFileName(path));
        item->setToolTip(path);
        item->setData(path);
        connect(item, &QAction::triggered, this, [this, path] { emit recentFileChosen(path); });
    }
    mnuRecentFiles->setEnabled(!files.isEmpty());
    mnuRecentFiles->menuAction()->setEnabled(!files.isEmpty());
}

TrayMenu::~TrayMenu() {
    delete sysTray;
    delete popTray;
}

void TrayMenu::show() {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!m_trayClicksKnown) {
        trayClicks = detectTrayClicks();
        m_trayClicksKnown = true;
    }
    sysTray->show();
}

void TrayMenu::hide() {
    sysTray->hide();
}
