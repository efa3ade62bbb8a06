#pragma once

#include <QDateTime>
#include <QList>

// Which versions of one file to keep as they age, as backup tools thin their snapshots:
// every version of the last day, one per hour for a week, one per day for three months,
// then one per week. The newest version of each period stays; the newest of all always.
namespace Thinning {

// `times` oldest first; the result says for each whether it stays.
QList<bool> keep(const QList<QDateTime> &times, const QDateTime &now);

} // namespace Thinning
