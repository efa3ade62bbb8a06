#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

// A plain line comparison for showing what changed between two texts.
namespace LineChanges {

enum class Op { Same, Removed, Added };
struct Line {
    Op op;
    QByteArray text;
};

// An edit script from `before` to `after`. Lines both share at the start and the end are
// matched at once; the rest by longest common subsequence when it is small enough, and
// otherwise shown as removed and added whole, so the time stays bounded for any input.
QList<Line> diff(const QByteArrayList &before, const QByteArrayList &after);

// The changed lines ("-" removed, "+" added) with `context` unchanged lines around them and
// a "@@ line N" head before each stretch (N counts lines of `after`); empty when equal.
QByteArray describe(const QByteArrayList &before, const QByteArrayList &after, int context = 1);

} // namespace LineChanges
