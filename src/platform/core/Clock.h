#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// "Now" for the whole program, and the waits it makes. Tests fix the time and shorten the
// waits; nothing else reads the system clock directly.
namespace Clock {

QDateTime now();
qint64 tickCount(); // milliseconds since boot (monotonic)
// The user's short date and long time, the time left out at exactly midnight.
QString dateTimeText();
QString shortDateText();
// Waits the given time while processing events (so timers and sockets keep working).
void delay(int milliseconds);

// Tests only.
void setNowForTests(const QDateTime &fixed); // an invalid value returns to the real clock
void setDelayScaleForTests(double scale);    // 0 makes every delay return at once

} // namespace Clock
