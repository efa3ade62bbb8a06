#pragma once

#include "storage/SettingsKeys.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct TemplateOptionState;

class QPoint;
class QUrl;
struct SearchState;
class QsciScintilla;
class RecoveryStore;
class TfrmNotepad;

// What an editor window needs of the program around it: the stored settings, the backup and
// file-watch settings, the folder the user works in, the recent files, notices, the user's
// editor look and the tray menu. The tray shell implements it and hands itself to every
// window it creates; tests hand a window a fake.
class EditorShell {
public:
    virtual ~EditorShell() = default;

    // A stored setting (the document defaults, the recent files list), as the settings file
    // holds it; the key's default where it holds none or cannot be read.
    virtual QVariant shellSetting(SettingKey key) const = 0;
    // Stores settings in one write; a failure is shown as a warning notice and the file keeps
    // its old values.
    virtual void setShellSettings(const QList<QPair<SettingKey, QVariant>> &values) = 0;
    // Backup copies: whether saves make one, and the folder they go to.
    virtual bool shellBackupEnabled() const = 0;
    virtual QString shellBackupFolder() const = 0;
    // Whether windows watch their plain file for changes by other programs.
    virtual bool shellMonitorFiles() const = 0;
    // The folder the Open and Save dialogs start in; opening a file moves it there.
    virtual QString shellCurrentFolder() const = 0;
    virtual void setShellCurrentFolder(const QString &folder) = 0;
    // The command line the process was started with (without the executable).
    virtual QStringList shellStartArgs() const = 0;

    virtual void shellAddRecentFile(const QString &path) = 0;
    virtual void shellShowBalloon(const QString &text) = 0;
    virtual void shellShowWarningBalloon(const QString &text) = 0;
    // Applies the user's editor font and colours to one editor.
    virtual void shellApplyEditorSettings(QsciScintilla *editor) = 0;

    // False where the desktop has no notification area: windows then offer the tray menu.
    virtual bool shellHasTray() const = 0;
    // Opens the tray menu, freshly filled, at a global position.
    virtual void shellPopupTrayMenu(const QPoint &at) = 0;
    virtual void shellShowAbout() = 0;
    // Opens the settings dialog (one at a time).
    virtual void shellShowSettings() = 0;
    // The "URL Tracker List" dialog over the tracked URLs.
    virtual void shellShowUrlTracker() = 0;

    // The template folder (ends with the separator) and the one template option state of
    // the application, rewritten by every template expansion.
    virtual QString shellTemplatesFolder() const = 0;
    virtual TemplateOptionState &shellTemplateOptions() = 0;
    // Opens a web address with the desktop's handler (never through a shell).
    virtual void shellOpenUrl(const QUrl &url) = 0;
    // The position of Find and Replace, shared by all windows.
    virtual SearchState &shellSearchState() = 0;

    // The run-time choices of adding text to files ("AddSep", "TimeStamp") and the
    // separator line; Add To Using Dialog updates the choices without storing them.
    virtual bool shellAddSep() const = 0;
    virtual bool shellTimeStamp() const = 0;
    virtual QString shellSeperator() const = 0;
    virtual void setShellAddChoices(bool addSep, bool timeStamp) = 0;

    // Where windows keep recovery copies of unsaved text; nullptr: they keep none.
    virtual RecoveryStore *shellRecoveryStore() { return nullptr; }
    // A new, empty, untitled editor window of the program, shown; nullptr: the window makes
    // one of its own.
    virtual TfrmNotepad *shellNewEditorWindow() { return nullptr; }
};
