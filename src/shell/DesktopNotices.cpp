/*
 * Sends each notice to the freedesktop notification service while the bus is connected, and
 * otherwise to the program's own popup. The first notice asks the service what it can show,
 * without waiting, and holds notices in m_waiting until the answer comes. An error answer shows
 * the held notices as popups; a good one records whether the body may hold markup, then sends
 * them. A failed Notify call forgets the capabilities so the next notice asks again. m_route
 * records the way the last notice took.
 */
#include "shell/DesktopNotices.h"

#include "shell/NoticePopup.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QGuiApplication>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// The interface name is the same string as the service name.
QDBusMessage call(const QString &method) {
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

} // namespace

QDBusConnection DesktopNotices::sessionBusIfAny() {
    // The bus counts as started when its address is in the environment or a "bus" socket exists in
    // the runtime folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool busStarted = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
                            (!runtime.isEmpty() && QFileInfo::exists(runtime + "/bus"));
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !busStarted)
        return QDBusConnection(QStringLiteral("quillet-no-bus"));
    return QDBusConnection::sessionBus();
}

DesktopNotices::DesktopNotices(const QDBusConnection &bus, std::function<QRect()> trayIconArea,
                               QObject *parent)
    : QObject(parent), m_bus(bus), m_trayIconArea(std::move(trayIconArea)) {}

void DesktopNotices::showNotice(const QString &text, bool warning) {
    const Pending notice{text, warning};
    if (!m_bus.isConnected()) {
        popup(notice);
        return;
    }
    // This is set before any answer comes; popup() sets Popup again if the service then fails.
    m_route = Route::DesktopService;
    if (m_capabilitiesKnown) {
        send(notice);
        return;
    }
    m_waiting << notice;
    askCapabilities();
}

void DesktopNotices::askCapabilities() {
    // Only one GetCapabilities call runs at a time; notices that arrive meanwhile just wait in
    // m_waiting.
    if (m_asking)
        return;
    m_asking = true;
    // Asked without waiting: the answer (or the bus saying there is no such service) comes
    // back through the event loop.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call("GetCapabilities")), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        m_asking = false;
        const QDBusPendingReply<QStringList> reply = *w;
        // The list is emptied before sending, so notices queued later start a fresh batch.
        const QList<Pending> waiting = std::exchange(m_waiting, {});
        if (reply.isError()) {
            // No service now; the next notice asks again, one may have started.
            for (const Pending &notice : waiting)
                popup(notice);
            return;
        }
        m_capabilitiesKnown = true;
        m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
        for (const Pending &notice : waiting)
            send(notice);
    });
}

void DesktopNotices::send(const Pending &notice) {
    // One line is the notice's body under the program's name; more lines give a heading
    // ("Desktop Loaded") and the rest as body.
    QString summary = QStringLiteral("Quillet"), body = notice.text;
    const qsizetype lineEnd = notice.text.indexOf(QLatin1Char('\n'));
    // A text with no LF (-1) or starting with LF (0) keeps the program name as the heading. For
    // example, "Desktop Loaded\nthree files" gives the heading "Desktop Loaded" and the body
    // "three files".
    if (lineEnd > 0) {
        summary = notice.text.left(lineEnd);
        body = notice.text.mid(lineEnd + 1);
    }
    if (m_bodyMarkup) // a file name such as "<draft>.txt" is shown, not taken as markup
        body = body.toHtmlEscaped();
    QDBusMessage notify = call(QStringLiteral("Notify"));
    // The arguments follow Notify's order: application name, id to replace, icon, summary, body,
    // actions, hints and timeout in ms.
    notify << QStringLiteral("Quillet") << m_lastId
           << QString::fromLatin1(notice.warning ? "dialog-warning" : "dialog-information")
           << summary << body << QStringList()
           << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("quillet")}}
           << qint32(notice.warning ? 8000 : 4000);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notice](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusPendingReply<quint32> reply = *w;
                if (reply.isError()) {
                    m_capabilitiesKnown = false; // gone: ask afresh next time
                    popup(notice);
                } else {
                    // This id is kept so the next notice replaces this one.
                    m_lastId = reply.value();
                }
            });
}

void DesktopNotices::popup(const Pending &notice) {
    m_route = Route::Popup;
    // Without a tray-area function a null rectangle is passed, which the popup treats as an
    // unknown icon place.
    NoticePopup::showNotice(notice.text, notice.warning,
                            m_trayIconArea ? m_trayIconArea() : QRect());
}
