#pragma once

#include <QByteArray>
#include <QString>

// What changed from a kept version to the current text of the file at `path`, as lines of
// text for the history window: for a sectioned document the sections added, removed and
// changed since the version, each changed one with its changed lines; for any other file
// the changed lines. "-" lines are the version's, "+" lines the current text's.
QByteArray DescribeChanges(const QString &path, const QByteArray &versionText,
                           const QByteArray &currentText);
