#pragma once

#include <QCoreApplication>
#include <QPointer>

class ShellContext;
class TfrmDLGSettings;
class UrlTrackerCommand;

// The tray's Settings command: the settings dialog filled from the settings file, stored back
// on OK, the shell's run-time copies updated and the editor look applied to every window.
class TraySettings {
    Q_DECLARE_TR_FUNCTIONS(TraySettings)

public:
    TraySettings(ShellContext &shell, UrlTrackerCommand &urlTracker)
        : m_shell(shell), m_urlTracker(urlTracker) {}

    // One dialog at a time: a second call brings the open one forward.
    void actFileSettingsExecute();

private:
    ShellContext &m_shell;
    UrlTrackerCommand &m_urlTracker;
    QPointer<TfrmDLGSettings> m_open;
};
