#include "platform/core/Clock.h"

#include <QElapsedTimer>
#include <QLocale>

namespace {

// The program has one thread; the fixed moment is set by tests before they act.
QDateTime &fixedNow() {
    static QDateTime value;
    return value;
}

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

void setNowForTests(const QDateTime &fixed) {
    fixedNow() = fixed;
}

} // namespace Clock
