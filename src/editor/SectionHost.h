#pragma once

#include <QByteArray>
#include <QString>

class QsciScintilla;
class QWidget;

// The six document defaults an editor window carries between documents ("CTDDefault"),
// bytes as the settings file holds them (a value that is not valid UTF-8 is written back
// unchanged).
struct DocumentDefaults {
    QByteArray Author, Website, Email, Category, Genre, Rating;
};

// What the sectioned mode needs of its editor window; TfrmNotepad implements it.
class SectionHost {
public:
    virtual ~SectionHost() = default;

    virtual QWidget *hostWidget() = 0;
    virtual QsciScintilla *hostEditor() = 0;
    virtual QString hostFileName() const = 0;
    // The window's own IsModified flag (title, status, "save first?").
    virtual bool hostIsModified() const = 0;
    virtual void setHostIsModified(bool modified) = 0;
    // The file's last-write stamp as the window last saw it.
    virtual void refreshHostFileStamp() = 0;
    // SaveFile: the window's own save steps (recent files, status, stamp) around a save.
    virtual void hostSaveFile(const QString &name) = 0;
    virtual void hostLoadFile(const QString &name) = 0;
    // Before a command replaces the window's content: asks `question` about unsaved text
    // (Yes saves, No discards, Cancel stops) and writes a pending section order. False when
    // the command must not go on.
    virtual bool hostLeaveContent(const QString &question) = 0;
    virtual void hostShowStatus(const QString &text) = 0;
    // A passing notice (the tray balloon).
    virtual void hostShowNotice(const QString &text) = 0;
    virtual DocumentDefaults &hostDefaults() = 0;
    // While a document operation runs on a worker thread the window takes no commands, so
    // nothing else writes the document meanwhile; it still paints, moves and closes.
    virtual void setHostBusy(bool busy) = 0;
    // Closes the Find and Replace dialogs, if the window has them open.
    virtual void hostCloseSearchDialogs() {}
};
