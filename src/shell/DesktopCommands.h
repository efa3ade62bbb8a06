#pragma once

#include "storage/SessionFile.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QMenu;
class ShellContext;
class TfrmNotepad;

// The "Desktop" submenu: the open windows to switch to, saving and loading desktops, the
// recent desktops, Close All and Save All.
class DesktopCommands {
    Q_DECLARE_TR_FUNCTIONS(DesktopCommands)

public:
    explicit DesktopCommands(ShellContext &shell) : m_shell(shell) {}

    // Fills the submenu with the open windows and `desktops`, the recent ones.
    void fillDesktop(QMenu *mnuDesktop, const QStringList &desktops);
    // Switching brings forward every window on the hint's file.
    void mnuDesktopItemClick(const QString &hint);
    void mnuSaveDesktopClick();
    void mnuLoadDesktopClick();
    void mnuDeskMRUItemClick(const QString &path);
    void mnuCloseAllClick();
    void mnuSaveAllClick();
    // Loading a desktop first closes the open windows, and stops (false) when one of them
    // stays open (its "save first?" cancelled, or its save failed).
    bool openDesktop(const QString &desktop);
    // A desktop named on the command line: its files each open in a window, and "Desktop
    // Loaded" is shown only when it was read and its files were not declined.
    void openDesktopAtStart(const QString &desktop);
    // The files of a desktop to open: asks first when there are many (false: open none),
    // and names the missing ones in one notice.
    bool chooseDesktopFiles(const QString &desktop, const QStringList &existing,
                            const QStringList &missing);

    // The session: the windows open at Exit, written to `file`, and reopened from it at the
    // next start at their sections and carets, each where its file's window was left.
    // Neither closes a window; a failure is shown as a warning notice.
    void saveSession(const QString &file, const QList<SessionFile::Window> &windows);
    void openSession(const QString &file);
    // A window's caret and current section (its path is the window's file).
    static SessionFile::Window placeOf(TfrmNotepad *window);
    // Puts the caret where `place` says, in its section when the document still has one of
    // that name; a caret beyond the text goes to the nearest place that exists.
    static void restorePlace(TfrmNotepad *window, const SessionFile::Window &place);

private:
    ShellContext &m_shell;
};
