#pragma once

#include <QString>

// Where the shell's notices go. The channel decides how a notice is seen on this desktop;
// tests ask it which way the last one went.
class NoticeChannel {
public:
    enum class Route {
        None,           // nothing shown yet
        DesktopService, // the desktop's notification service took it
        Popup,          // our own transient notice near the tray corner
    };
    virtual ~NoticeChannel() = default;
    // `text` breaks lines with LF.
    virtual void showNotice(const QString &text, bool warning) = 0;
    virtual Route lastRoute() const = 0;
};
