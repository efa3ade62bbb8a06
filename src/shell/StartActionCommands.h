#pragma once

#include "platform/core/StartActions.h"

#include <QCoreApplication>
#include <QList>

class QObject;
class ShellContext;
class TrayAddCommands;
class UrlTrackerCommand;

// The command-line actions a desktop shortcut starts: each runs the tray command of the same
// name, once the event loop runs (their dialogs are not opened inside a hand-over or before
// the start is complete).
class StartActionCommands {
    Q_DECLARE_TR_FUNCTIONS(StartActionCommands)

public:
    // `owner` times the actions: those still waiting when it goes are dropped.
    StartActionCommands(QObject &owner, ShellContext &shell, TrayAddCommands &add,
                        UrlTrackerCommand &urlTracker)
        : m_owner(owner), m_shell(shell), m_add(add), m_urlTracker(urlTracker) {}

    void runStartActions(const QList<StartAction> &actions);

private:
    QObject &m_owner;
    ShellContext &m_shell;
    TrayAddCommands &m_add;
    UrlTrackerCommand &m_urlTracker;
};
