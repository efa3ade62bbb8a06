// The tray's Settings command: the settings dialog filled from the settings file, stored
// back on OK, the run-time copies updated and the editor look applied to every window.
#include "shell/TraySettings.h"

#include "dialogs/TfrmDLGSettings.h"
#include "editor/TfrmNotepad.h"
#include "platform/gui/ModalSeam.h"
#include "shell/ShellContext.h"
#include "shell/ShellState.h"
#include "shell/UrlTrackerCommand.h"
#include "storage/Autostart.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>

void TraySettings::actFileSettingsExecute() {
    if (m_open) {
        m_open->raise();
        m_open->activateWindow();
        return;
    }
    ShellState &state = m_shell.state();
    SettingsDialogContext context;
    context.SettingsFile = state.SettingsFile;
    context.TemplatesDir = state.TemplatesDir;
    context.BlackboxDir = state.BlackboxDir;
    context.ShowBalloon = [this](const QString &text) { m_shell.ShowBalloon(text); };
    context.EditTemplate = [this](const QString &path) {
        TfrmNotepad *window = m_shell.createEditorWindow();
        if (!window->LoadFile(path)) {
            delete window; // nothing is reported
            return;
        }
        m_shell.AddRecentFile(path);
        m_shell.showEditorWindow(window);
        window->raise();
        window->activateWindow();
    };

    SettingsDialogValues values;
    try {
        values = SettingsDialogValues::read(state.SettingsFile, state.CurrentDir);
    } catch (const IoError &e) {
        m_shell.ShowWarningBalloon(e.message());
        values = SettingsDialogValues::read(QString(), state.CurrentDir);
    }
    TfrmDLGSettings dialog(context);
    // Modal to itself only: a template opened from the dialog is a window of its own that
    // can be used while the dialog stays open.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setValues(values);
    m_open = &dialog;
    const int result = Modal().execDialog(&dialog);
    m_open = nullptr;
    if (result != QDialog::Accepted)
        return;

    values = dialog.values();
    try {
        values.write(state.SettingsFile);
    } catch (const IoError &e) {
        Warning(tr("Settings"), e.message());
    }
    state.AddSep = values.AddSep;
    state.Seperator = values.Seperator;
    m_urlTracker.setTrackURL(values.TrackURL); // turned on, it looks at the clipboard at once
    state.BlackBox = values.BlackBox;
    state.MonitorFiles = values.MonitorFiles;
    state.QuickDir = AddTrailingBackslash(values.QuickDir);
    state.TimeStamp = values.TimeStamp;

    // Ticked, the entry is (re)written for the program running now; unticked, it goes.
    if (Autostart::IsSupported()) {
        try {
            if (dialog.chkStartAtLogin->isChecked())
                Autostart::Enable(QCoreApplication::applicationFilePath());
            else
                Autostart::Disable();
        } catch (const IoError &e) {
            Warning(tr("Settings"), e.message());
        }
    }

    for (TfrmNotepad *window : m_shell.editorWindows())
        m_shell.ApplyEditorSettings(window->editor());
}
