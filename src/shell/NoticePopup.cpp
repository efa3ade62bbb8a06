#include "shell/NoticePopup.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
QPointer<NoticePopup> g_popup;
constexpr int kShowMs = 3000; // long enough to read, unlike a 1 s balloon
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

void NoticePopup::showNotice(const QString &text, bool warning) {
    if (!g_popup)
        g_popup = new NoticePopup;
    g_popup->setStyleSheet(warning ? "background:#fff4ce;border:1px solid #c8a400;"
                                   : "background:#ffffff;border:1px solid #8a8a8a;");
    g_popup->setText(text);
    g_popup->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        g_popup->move(area.right() - g_popup->width() - 16, area.bottom() - g_popup->height() - 16);
    }
    g_popup->show();
    g_popup->hideTimer->start(); // a new notice replaces one still visible
}
