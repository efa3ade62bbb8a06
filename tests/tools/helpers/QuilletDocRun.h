#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One run of the built quillet-doc: what it printed and how it ended.
struct Run {
    int exitCode;
    QByteArray out, err;
};

// Runs quillet-doc with `args`, its private temporary folder redirected to `tempFolder`.
Run runQuilletDoc(const QStringList &args, const QString &tempFolder);
// The same with `input` on its standard input and extra environment variables.
Run runQuilletDoc(const QStringList &args, const QString &tempFolder, const QByteArray &input,
                  const QList<QPair<QString, QString>> &environment);
