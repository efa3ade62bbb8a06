#pragma once

#include <QString>

class ChangeMarks;
class EditorShell;
class QsciScintilla;
class QWidget;
class SectionController;
class WindowDocument;
struct DocumentDefaults;

// What the editor window's command classes (file, disk, text, template, markup, search,
// export, history, recovery, Add To) need of their window; TfrmNotepad implements it. The
// document state is read through document() and changed only through the window's steps
// below, which keep the editor, the title and the status in step with it.
class NotepadContext {
public:
    virtual ~NotepadContext() = default;

    // The window: parent of the commands' dialogs, owner of their actions and shortcuts.
    virtual QWidget *commandWindow() = 0;
    virtual QsciScintilla *editor() const = 0;
    virtual SectionController *sections() const = 0;
    virtual EditorShell &shell() const = 0;
    virtual const WindowDocument &document() const = 0;
    virtual DocumentDefaults &defaults() = 0;

    // The window's file steps (NotepadFileCommands): open, save (an empty name asks for
    // one) and leaving the content before a command replaces it (asks about unsaved text;
    // false when the command must not go on).
    virtual bool loadFile(const QString &name) = 0;
    virtual bool saveFile(const QString &name) = 0;
    virtual bool leaveContent(const QString &question) = 0;

    virtual void showStatus(const QString &text) = 0;
    // The modified flag and the title follow the editor and the document at once; the rest
    // of the window's state follows with the next refresh.
    virtual void updateModified() = 0;
    // Refreshes the status bar, the command states and the title now.
    virtual void refreshNow() = 0;
    // The window's text is a new, plain, untitled one from here on (a template's text).
    virtual void becomeUntitledText() = 0;
};
