/*
 * Walks the versions newest first. The newest, and any younger than a day, stay. Each older one
 * stays only when it is the first seen in its hour, day or week period, picked by its age, so the
 * newest of each period survives.
 */
#include "history/Thinning.h"

#include <QSet>
#include <utility>

namespace Thinning {

QList<bool> keep(const QList<QDateTime> &times, const QDateTime &now) {
    constexpr qint64 hour = 3600, day = 24 * hour, week = 7 * day;
    QList<bool> stays(times.size(), false);
    QSet<std::pair<int, qint64>> periods;
    const qint64 nowSecs = now.toSecsSinceEpoch();
    for (qsizetype i = times.size() - 1; i >= 0; --i) {
        const qint64 t = times[i].toSecsSinceEpoch();
        const qint64 age = nowSecs - t;
        if (i == times.size() - 1 || age < day) {
            stays[i] = true;
            continue;
        }
        // Floor division, so times before 1970 still fall into one period each.
        auto period = [t](qint64 length) { return t >= 0 ? t / length : (t + 1) / length - 1; };
        // The tier number keeps an hour index and a day index of equal value apart.
        const std::pair<int, qint64> key = age < week       ? std::pair{1, period(hour)}
                                           : age < 90 * day ? std::pair{2, period(day)}
                                                            : std::pair{3, period(week)};
        if (!periods.contains(key)) {
            periods.insert(key);
            stays[i] = true;
        }
    }
    return stays;
}

} // namespace Thinning
