#pragma once

#include <QLabel>

class QTimer;

// A small transient notice of our own, for desktops whose tray shows no balloons or that
// have no tray: shown without taking the focus, near the tray icon's corner of its screen
// (the bottom right of the primary screen when the icon's place is unknown), gone after a
// few seconds. A new notice replaces one still shown.
class NoticePopup : public QLabel {
    Q_OBJECT
public:
    static void showNotice(const QString &text, bool warning, const QRect &trayIcon = QRect());
    // The notice on screen, nullptr when none is.
    static NoticePopup *current();

private:
    NoticePopup();
    QTimer *hideTimer;
};
