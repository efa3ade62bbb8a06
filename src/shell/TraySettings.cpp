// The tray's Settings command: the settings dialog filled from the settings file, stored
// back on OK, the run-time copies updated and the editor look applied to every window.
#include "dialogs/TfrmDLGSettings.h"
#include "editor/TfrmNotepad.h"
#include "platform/core/Autostart.h"
#include "platform/gui/ModalSeam.h"
#include "shell/TfrmMain.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>

namespace {
QPointer<TfrmDLGSettings> openSettings; // one dialog at a time
} // namespace

void TfrmMain::actFileSettingsExecute() {
    if (openSettings) {
        openSettings->raise();
        openSettings->activateWindow();
        return;
    }
    SettingsDialogContext context;
    context.SettingsFile = SettingsFile;
    context.TemplatesDir = TemplatesDir;
    context.BlackboxDir = BlackboxDir;
    context.ShowBalloon = [this](const QString &text) { ShowBalloon(text); };
    context.EditTemplate = [this](const QString &path) {
        TfrmNotepad *window = createEditorWindow();
        if (!window->LoadFile(path)) {
            delete window; // nothing is reported
            return;
        }
        AddRecentFile(path);
        showEditorWindow(window);
        window->raise();
        window->activateWindow();
    };

    SettingsDialogValues values;
    try {
        values = SettingsDialogValues::read(SettingsFile, CurrentDir);
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message());
        values = SettingsDialogValues::read(QString(), CurrentDir);
    }
    TfrmDLGSettings dialog(context);
    // Modal to itself only: a template opened from the dialog is a window of its own that
    // can be used while the dialog stays open.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setValues(values);
    openSettings = &dialog;
    const int result = Modal().execDialog(&dialog);
    openSettings = nullptr;
    if (result != QDialog::Accepted)
        return;

    values = dialog.values();
    try {
        values.write(SettingsFile);
    } catch (const IoError &e) {
        Warning(QStringLiteral("Settings"), e.message());
    }
    AddSep = values.AddSep;
    Seperator = values.Seperator;
    setTrackURL(values.TrackURL); // turned on, it looks at the clipboard at once
    BlackBox = values.BlackBox;
    MonitorFiles = values.MonitorFiles;
    QuickDir = AddTrailingBackslash(values.QuickDir);
    TimeStamp = values.TimeStamp;

    // Ticked, the entry is (re)written for the program running now; unticked, it goes.
    if (Autostart::IsSupported()) {
        try {
            if (dialog.chkStartAtLogin->isChecked())
                Autostart::Enable(QCoreApplication::applicationFilePath());
            else
                Autostart::Disable();
        } catch (const IoError &e) {
            Warning(QStringLiteral("Settings"), e.message());
        }
    }

    for (TfrmNotepad *window : editorWindows())
        ApplyEditorSettings(window->editor());
}
