#pragma once

#include <QDateTime>
#include <QString>

// "Now" for the whole program. Tests fix the time; nothing else reads the system clock
// directly. There is deliberately no blocking wait: windows wait with timers of their own.
namespace Clock {

QDateTime now();
qint64 tickCount(); // milliseconds since boot (monotonic)
// The user's short date and long time, the time left out at exactly midnight.
QString dateTimeText();
QString shortDateText();

// Tests only.
void setNowForTests(const QDateTime &fixed); // an invalid value returns to the real clock

} // namespace Clock
