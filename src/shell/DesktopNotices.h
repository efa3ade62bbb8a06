#pragma once

#include "shell/NoticeChannel.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QRect>
#include <functional>

// Notices through the freedesktop notification service on the session bus when one answers;
// otherwise (no bus, no service, or the service fails the call) our own transient popup near
// the tray icon. Balloons of the tray icon itself are not used: plain X11 trays claim to
// support them and show nothing.
class DesktopNotices : public QObject, public NoticeChannel {
    Q_OBJECT
public:
    // `bus` is the session bus, or a connection that is not connected where notices must
    // not leave the process (offscreen runs). `trayIconArea` gives the tray icon's place on
    // screen, or a null rectangle when it has none.
    DesktopNotices(const QDBusConnection &bus, std::function<QRect()> trayIconArea,
                   QObject *parent = nullptr);

    // The session bus where the desktop has one; a connection that is not connected
    // offscreen (the tests: nothing leaves the process) and where no bus was started (asking
    // for one there could start a bus of its own).
    static QDBusConnection sessionBusIfAny();

    void showNotice(const QString &text, bool warning) override;
    Route lastRoute() const override { return m_route; }

private:
    struct Pending {
        QString text;
        bool warning;
    };
    void askCapabilities();
    void send(const Pending &notice);
    void popup(const Pending &notice);

    QDBusConnection m_bus;
    std::function<QRect()> m_trayIconArea;
    Route m_route = Route::None;
    bool m_capabilitiesKnown = false, m_asking = false, m_bodyMarkup = false;
    quint32 m_lastId = 0;     // a new notice replaces the one still shown
    QList<Pending> m_waiting; // sent once the service has said what it can show
};
