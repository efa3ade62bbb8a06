#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cmath>

namespace {

// The program has one thread; the fixed moment is set by tests before they act.
QDateTime &fixedNow() {
    static QDateTime value;
    return value;
}

std::atomic<double> delayScale{1.0};

} // namespace

namespace Clock {

QDateTime now() {
    const QDateTime &fixed = fixedNow();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

qint64 tickCount() {
    // With the monotonic clock, the reference point is the system's boot.
    QElapsedTimer timer;
    timer.start();
    if (timer.clockType() == QElapsedTimer::MonotonicClock)
        return timer.msecsSinceReference();
    // Another clock type: count from the first call instead, still monotonic.
    static QElapsedTimer sinceFirstCall = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return sinceFirstCall.elapsed();
}

QString shortDateText() {
    return QLocale::system().toString(now().date(), QLocale::ShortFormat);
}

QString dateTimeText() {
    const QDateTime moment = now();
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(moment.date(), QLocale::ShortFormat);
    if (moment.time().msecsSinceStartOfDay() == 0)
        return date;
    return date + QLatin1Char(' ') + locale.toString(moment.time(), QLocale::LongFormat);
}

void delay(int milliseconds) {
    const double scale = delayScale.load();
    const int scaled = milliseconds > 0 ? int(std::lround(milliseconds * scale)) : 0;
    if (!QCoreApplication::instance()) {
        if (scaled > 0)
            QThread::msleep(scaled); // no event loop to keep running
        return;
    }
    if (scaled <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(scaled, &loop, &QEventLoop::quit);
    loop.exec();
}

void setNowForTests(const QDateTime &fixed) {
    fixedNow() = fixed;
}

void setDelayScaleForTests(double scale) {
    delayScale.store(scale < 0 ? 0 : scale);
}

} // namespace Clock
