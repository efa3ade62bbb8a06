#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One run of the built quillet-doc: what it printed and how it ended.
struct Run {
    int exitCode;
    QByteArray out, err;
};

// Runs quillet-doc with `args`, its private temporary folder redirected to `tempFolder`.
Run runQuilletDoc(const QStringList &args, const QString &tempFolder);
