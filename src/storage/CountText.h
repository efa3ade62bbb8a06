#pragma once

#include <QString>

// A count with its noun in the right number: "1 section", "2 sections", "0 sections".
inline QString CountText(qint64 count, const QString &one, const QString &many) {
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}
