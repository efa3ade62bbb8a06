#pragma once

#include <QCoreApplication>

class ShellContext;
class UrlTracker;

// The tray's and the editor's "URL Tracker" command: the list file in the "URL Tracker List"
// dialog, written back on OK; and switching the clipboard watcher on and off.
class UrlTrackerCommand {
    Q_DECLARE_TR_FUNCTIONS(UrlTrackerCommand)

public:
    UrlTrackerCommand(ShellContext &shell, UrlTracker &tracker)
        : m_shell(shell), m_tracker(tracker) {}

    // Nothing but a notice while no URL was ever tracked.
    void actToolsURLTrackerExecute();
    // Switches tracking; switched on, the clipboard is looked at at once.
    void setTrackURL(bool on);

private:
    ShellContext &m_shell;
    UrlTracker &m_tracker;
};
