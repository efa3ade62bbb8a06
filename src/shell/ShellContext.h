#pragma once

#include "storage/SettingsKeys.h"

#include <QByteArrayList>
#include <QList>
#include <QPair>

class QsciScintilla;
class QUrl;
class TfrmNotepad;
struct ShellState;
struct TemplateOptionState;

// What the tray's commands need of the shell that owns them: its folders and run-time
// settings, notices, the recent lists, the editor windows, template expansion and the editor
// look. TfrmMain implements it and hands itself to each command.
class ShellContext {
public:
    virtual ~ShellContext() = default;

    virtual ShellState &state() = 0;
    // Stores settings in one write; a failure is shown as a warning notice.
    virtual void storeSettings(const QList<QPair<SettingKey, QVariant>> &values) = 0;

    virtual void ShowBalloon(const QString &text) = 0;
    virtual void ShowWarningBalloon(const QString &text) = 0;
    virtual void AddRecentFile(const QString &path) = 0;
    virtual void AddRecentDesktop(const QString &path) = 0;

    // The open editor windows, oldest first.
    virtual QList<TfrmNotepad *> editorWindows() const = 0;
    // A new editor window owned by the shell, with the editor look applied, not yet shown.
    virtual TfrmNotepad *createEditorWindow() = 0;
    // Shows a window made by createEditorWindow where its file's window was last left, or
    // cascaded from the last one, inside the screen's available area.
    virtual void showEditorWindow(TfrmNotepad *window) = 0;
    // Opens a file in a new window and shows it; nullptr when loading failed.
    virtual TfrmNotepad *openInNewWindow(const QString &path) = 0;
    // A new, empty window, shown and brought forward.
    virtual TfrmNotepad *actFileNewExecute() = 0;
    virtual bool hasTray() const = 0;

    // Expands a text template, asking its prompts; false when they were cancelled.
    virtual bool ExpandTemplate(QByteArrayList &lines) = 0;
    virtual TemplateOptionState &templateOptions() = 0;
    virtual void ApplyEditorSettings(QsciScintilla *editor) = 0;
    virtual void openUrl(const QUrl &url) = 0;
};
