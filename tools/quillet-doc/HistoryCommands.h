#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// The version commands of quillet-doc: history, show and restore. The lines they add to
// the help text.
extern const char kHistoryHelp[];

// Installs the data folder's version store for the process, so that writes keep versions.
void InstallVersionStore();
// Stores every version handed over; a version that could not be kept is told on standard
// error (the write itself stands).
void FinishVersionKeeping();

// Runs `command` when it is a version command and returns its exit status; -1 otherwise.
// `rest` are the arguments after the command, `raw` the same as the shell's bytes.
int RunHistoryCommand(const QString &command, const QStringList &rest, const QByteArrayList &raw);
