#pragma once

#include <QLabel>

class QTimer;

// Where the desktop has no tray, notices appear as a small transient window at the bottom
// right of the screen instead of a balloon.
class NoticePopup : public QLabel {
    Q_OBJECT
public:
    static void showNotice(const QString &text, bool warning);

private:
    NoticePopup();
    QTimer *hideTimer;
};
