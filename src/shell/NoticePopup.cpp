#include "shell/NoticePopup.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
QPointer<NoticePopup> g_popup;
constexpr int kShowMs = 4000; // long enough to read, unlike a 1 s balloon
constexpr int kGap = 8;       // between the notice and the screen's edge (or the panel)
} // namespace

NoticePopup::NoticePopup() : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMargin(12);
    setWordWrap(true);
    setMaximumWidth(420);
    hideTimer = new QTimer(this);
    hideTimer->setSingleShot(true);
    hideTimer->setInterval(kShowMs);
    connect(hideTimer, &QTimer::timeout, this, &QWidget::close);
}

NoticePopup *NoticePopup::current() {
    return g_popup && g_popup->isVisible() ? g_popup.data() : nullptr;
}

void NoticePopup::showNotice(const QString &text, bool warning, const QRect &trayIcon) {
    if (!g_popup)
        g_popup = new NoticePopup;
    g_popup->setStyleSheet(warning ? "background:#fff4ce;color:#000;border:1px solid #c8a400;"
                                   : "background:#ffffff;color:#000;border:1px solid #8a8a8a;");
    g_popup->setTextFormat(Qt::PlainText); // file names are shown as they are
    g_popup->setText(text);
    g_popup->adjustSize();
    // An icon the tray has not placed yet reports the origin: its place is not known.
    const bool iconKnown = trayIcon.isValid() && trayIcon.topLeft() != QPoint(0, 0);
    QScreen *screen = iconKnown ? QGuiApplication::screenAt(trayIcon.center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        // The corner of the screen's free area nearest the icon: under a top panel the
        // notice drops from the top, beside a bottom one it rises from the bottom. Without
        // the icon's place, the right-hand corner on the side a panel takes, else the bottom.
        const QRect area = screen->availableGeometry();
        const QRect whole = screen->geometry();
        const QPoint centre = iconKnown                  ? trayIcon.center()
                              : area.top() > whole.top() ? area.topRight()
                                                         : area.bottomRight();
        const bool top = centre.y() < whole.center().y();
        const bool left = centre.x() < whole.center().x();
        const int x = left ? area.left() + kGap : area.right() - g_popup->width() - kGap;
        const int y = top ? area.top() + kGap : area.bottom() - g_popup->height() - kGap;
        g_popup->move(x, y);
    }
    g_popup->show();
    g_popup->hideTimer->start(); // a new notice replaces one still visible
}
