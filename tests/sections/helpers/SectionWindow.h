#pragma once

#include "editor/SectionHost.h"
#include "editor/TfrmNotepad.h"
#include "support/FakeEditorShell.h"

#include <QString>
#include <QStringList>

class QsciScintilla;
class SectionController;

// A real editor window on a fake shell, for tests of the sectioned mode: the window's own
// loading and saving, with its saves and loads counted and the window's state at hand under
// short names.
class SectionWindow {
public:
    // The shell's settings file and backup folder live in `dataFolder`.
    explicit SectionWindow(const QString &dataFolder);
    ~SectionWindow();
    SectionWindow(const SectionWindow &) = delete;
    SectionWindow &operator=(const SectionWindow &) = delete;

    // Opens a document as the window's LoadFile does; false (the user told) when it fails.
    bool open(const QString &name);
    // Save, as the user's command runs it; SaveFile to a name.
    void save();
    bool saveAs(const QString &name);

    // The editor's text, and adding to it as typing would (not as a load).
    QByteArray text() const;
    void type(const QByteArray &text);

    // The window's state.
    QString fileName() const { return window.fileName(); }
    bool modified() const { return window.isModified(); }
    // Marks the window's text changed (a sectioned operation not yet saved), or as what the
    // file holds.
    void setModified(bool modified) { window.setHostIsModified(modified); }
    DocumentDefaults &defaults() { return window.defaults(); }

    FakeEditorShell shell;
    TfrmNotepad &window;
    QsciScintilla *editor;
    SectionController *controller;
    int saves = 0, loads = 0;
    QStringList loadedNames;
};
