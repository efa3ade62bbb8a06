// The "Desktop" submenu: the open windows to switch to, saving and loading desktops, the
// recent desktops, Close All and Save All.
#include "shell/DesktopCommands.h"

#include "editor/TfrmNotepad.h"
#include "platform/gui/CommandIcons.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "shell/ShellContext.h"
#include "shell/ShellState.h"
#include "storage/DesktopFile.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <Qsci/qsciscintilla.h>

namespace {

QString desktopFilter() {
    return DesktopCommands::tr("Quillet Desktop (*.qlTop)");
}

QIcon commandIcon(CommandIcons::Command command) {
    return CommandIcons::icon(command);
}

using CommandIcons::Command;

} // namespace

void DesktopCommands::fillDesktop(QMenu *mnuDesktop, const QStringList &desktops) {
    mnuDesktop->clear();
    // A submenu outlives clear(): the previous opening's recent desktops go explicitly.
    delete mnuDesktop->findChild<QMenu *>(QStringLiteral("mnuDeskMRU"));
    const QList<TfrmNotepad *> windows = m_shell.editorWindows();
    for (int position = 0; position < windows.size(); ++position) {
        TfrmNotepad *window = windows[position];
        QAction *item =
            mnuDesktop->addAction(FileIcons::icon(FileIcons::PlainText), window->windowTitle());
        const QString hint = window->hostFileName();
        item->setToolTip(hint);
        item->setData(hint);
        item->setProperty("tag", position);
        QObject::connect(item, &QAction::triggered, mnuDesktop,
                         [this, hint] { mnuDesktopItemClick(hint); });
    }
    auto add = [this, mnuDesktop](const char *name, const QIcon &icon, const QString &caption,
                                  void (DesktopCommands::*handler)()) {
        QAction *item = mnuDesktop->addAction(icon, caption);
        item->setObjectName(QLatin1String(name));
        QObject::connect(item, &QAction::triggered, mnuDesktop,
                         [this, handler] { (this->*handler)(); });
    };
    if (!windows.isEmpty())
        mnuDesktop->addSeparator();
    add("mnuLoadDesktop", commandIcon(Command::DesktopLoad), tr("Load Desktop"),
        &DesktopCommands::mnuLoadDesktopClick);
    if (!windows.isEmpty()) {
        add("mnuSaveDesktop", commandIcon(Command::DesktopSave), tr("Save Desktop"),
            &DesktopCommands::mnuSaveDesktopClick);
        mnuDesktop->addSeparator();
        add("mnuCloseAll", commandIcon(Command::CloseAll), tr("Close All"),
            &DesktopCommands::mnuCloseAllClick);
        add("mnuSaveAll", commandIcon(Command::SaveAll), tr("Save All"),
            &DesktopCommands::mnuSaveAllClick);
        mnuDesktop->addSeparator();
    }

    QMenu *recent = mnuDesktop->addMenu(commandIcon(Command::FileRecent), tr("Recent Desktops"));
    recent->setObjectName(QStringLiteral("mnuDeskMRU"));
    for (const QString &path : desktops) {
        QAction *item =
            recent->addAction(FileIcons::icon(FileIcons::Desktop), ExtractFileName(path));
        item->setToolTip(path);
        item->setData(path);
        QObject::connect(item, &QAction::triggered, recent,
                         [this, path] { mnuDeskMRUItemClick(path); });
    }
    recent->menuAction()->setEnabled(!desktops.isEmpty());
    mnuDesktop->menuAction()->setEnabled(true);
}

void DesktopCommands::mnuDesktopItemClick(const QString &hint) {
    // Every window on that file (every untitled one for an empty hint) comes forward, the
    // last one in the list's order ending up active; a minimised one is restored first.
    for (TfrmNotepad *window : m_shell.editorWindows()) {
        if (window->hostFileName() != hint)
            continue;
        if (window->isMinimized())
            window->setWindowState((window->windowState() & ~Qt::WindowMinimized) |
                                   Qt::WindowActive);
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void DesktopCommands::mnuSaveDesktopClick() {
    QString name = Modal().saveFileName(nullptr, tr("Save desktop as..."),
                                        m_shell.state().CurrentDir, desktopFilter());
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty() && !QFileInfo(name).fileName().endsWith('.'))
        name += QStringLiteral(".qlTop");
    QStringList files;
    for (TfrmNotepad *window : m_shell.editorWindows())
        if (!window->hostFileName().isEmpty())
            files << window->hostFileName(); // untitled windows have nothing to reopen
    if (!files.isEmpty()) {
        try {
            DesktopFile::Write(name, files);
        } catch (const IoError &e) {
            // The old file, if any, is as it was; nothing is announced as saved.
            m_shell.ShowWarningBalloon(e.message());
            return;
        }
        m_shell.ShowBalloon(tr("Desktop Saved") + QStringLiteral("\n\r") + ExtractFileName(name));
    }
    m_shell.AddRecentDesktop(name);
}

bool DesktopCommands::chooseDesktopFiles(const QString &desktop, const QStringList &existing,
                                         const QStringList &missing) {
    if (!missing.isEmpty()) {
        QStringList names;
        for (const QString &path : missing.mid(0, 5))
            names << ExtractFileName(path);
        if (missing.size() > 5)
            names << QStringLiteral("...");
        m_shell.ShowWarningBalloon(
            tr("%1 of the desktop's files were not found and are skipped:").arg(missing.size()) +
            QStringLiteral("\n\r") + names.join(QStringLiteral(", ")));
    }
    if (existing.size() <= DesktopFile::kAskAbove)
        return true;
    return Ask(tr("The desktop \"%1\" lists %2 files.")
                   .arg(ExtractFileName(desktop), QString::number(existing.size())) +
               QStringLiteral("\n\r") + tr("Open a window for each?")) == ModalSeam::Yes;
}

bool DesktopCommands::openDesktop(const QString &desktop) {
    m_shell.AddRecentDesktop(desktop);
    QStringList files;
    try {
        // Read before anything is closed: a desktop that cannot be read closes nothing.
        const DesktopFile::Listing listing = DesktopFile::Read(desktop);
        if (!chooseDesktopFiles(desktop, listing.existing, listing.missing))
            return false;
        files = listing.existing;
    } catch (const IoError &e) {
        m_shell.ShowWarningBalloon(e.message());
        return false;
    }
    // Where there is no tray the process ends with its last window; not while one desktop
    // replaces another.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const auto restoreQuit = qScopeGuard(
        [quitOnLastWindow] { QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow); });
    // Each window runs its own close handling, asking about unsaved text. A Cancel, or a
    // save that failed, keeps that window and stops the load: nothing unsaved is lost, and
    // the desktop's windows do not open beside what is still there.
    for (TfrmNotepad *window : m_shell.editorWindows())
        if (!window->close())
            return false;
    // Sectioned documents open with their sections, like every other way of opening a
    // file: shown as their stored form, a save would overwrite their section list. A file
    // that fails to load releases its window; the next line follows.
    for (const QString &file : files)
        m_shell.openInNewWindow(file);
    if (!m_shell.hasTray() && m_shell.editorWindows().isEmpty())
        m_shell.actFileNewExecute(); // the window that offers the tray menu
    return true;
}

void DesktopCommands::openDesktopAtStart(const QString &desktop) {
    m_shell.AddRecentDesktop(desktop);
    QStringList files;
    bool loaded = true;
    try {
        const DesktopFile::Listing listing = DesktopFile::Read(desktop);
        if (chooseDesktopFiles(desktop, listing.existing, listing.missing))
            files = listing.existing;
        else
            loaded = false;
    } catch (const IoError &e) {
        // Only a desktop that was read is announced as loaded.
        loaded = false;
        m_shell.ShowWarningBalloon(e.message());
    }
    for (const QString &file : files)
        m_shell.openInNewWindow(file); // a window whose file fails to load is released
    if (loaded)
        m_shell.ShowBalloon(tr("Desktop Loaded") + QStringLiteral("\n\r") +
                            ExtractFileName(desktop));
    if (!m_shell.hasTray() && m_shell.editorWindows().isEmpty())
        m_shell.actFileNewExecute();
}

void DesktopCommands::mnuLoadDesktopClick() {
    const QString name = Modal().openFileName(nullptr, tr("Load existing desktop"),
                                              m_shell.state().CurrentDir, desktopFilter());
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return;
    openDesktop(name);
}

void DesktopCommands::mnuDeskMRUItemClick(const QString &path) {
    if (!QFileInfo(path).isFile())
        return; // gone since the menu opened; it drops out of the list at the next opening
    if (openDesktop(path))
        m_shell.ShowBalloon(tr("Desktop Loaded") + QStringLiteral("\n\r") + ExtractFileName(path));
}

void DesktopCommands::mnuCloseAllClick() {
    if (Ask(tr("Are you sure you wish to close all windows?")) != ModalSeam::Yes)
        return;
    // A Cancel at one window's "save first?" stops there: the user changed their mind.
    for (TfrmNotepad *window : m_shell.editorWindows())
        if (!window->close())
            return;
}

void DesktopCommands::mnuSaveAllClick() {
    if (Ask(tr("Are you sure you wish to save all windows?")) != ModalSeam::Yes)
        return;
    // An untitled window asks for a name; a save that fails is reported by its window and
    // the others are still saved.
    for (TfrmNotepad *window : m_shell.editorWindows())
        window->save();
}

SessionFile::Window DesktopCommands::placeOf(TfrmNotepad *window) {
    SessionFile::Window place;
    place.path = window->fileName();
    window->editor()->getCursorPosition(&place.line, &place.index);
    const int section = window->currentSection();
    const QByteArrayList names = window->sectionNames();
    if (window->isSectioned() && section >= 0 && section < names.size())
        place.section = names[section];
    return place;
}

void DesktopCommands::restorePlace(TfrmNotepad *window, const SessionFile::Window &place) {
    if (!place.section.isEmpty()) {
        const int section = window->sectionNames().indexOf(place.section);
        if (section < 0)
            return; // renamed or gone: the caret would mean nothing in another section
        if (section != window->currentSection()) {
            // Switching writes back the section just loaded, unchanged: the document is as
            // it was read, and a window that was not modified stays so.
            const bool modified = window->isModified();
            window->selectSection(section);
            if (!modified)
                window->setHostIsModified(false);
        }
    }
    QsciScintilla *editor = window->editor();
    const int line = qBound(0, place.line, qMax(0, editor->lines() - 1));
    editor->setCursorPosition(line, qBound(0, place.index, editor->lineLength(line)));
    editor->ensureCursorVisible();
}

void DesktopCommands::saveSession(const QString &file, const QList<SessionFile::Window> &windows) {
    try {
        SessionFile::Write(file, windows);
    } catch (const IoError &e) {
        m_shell.ShowWarningBalloon(e.message());
    }
}

void DesktopCommands::openSession(const QString &file) {
    QList<SessionFile::Window> windows;
    try {
        windows = SessionFile::Read(file);
    } catch (const IoError &e) {
        m_shell.ShowWarningBalloon(e.message());
        return;
    }
    QStringList existing, missing;
    for (const SessionFile::Window &window : windows)
        (QFileInfo(window.path).isFile() ? existing : missing) << window.path;
    if (!chooseDesktopFiles(file, existing, missing))
        return;
    for (const SessionFile::Window &place : windows) {
        if (!QFileInfo(place.path).isFile())
            continue;
        const bool slow = TfrmNotepad::opensSlowly(place.path);
        TfrmNotepad *window = m_shell.openInNewWindow(place.path);
        if (!window)
            continue; // could not be read; its window has said why
        if (slow)     // shown first, loaded just after: the caret goes in once the text is there
            QObject::connect(
                window, &TfrmNotepad::fileLoaded, window,
                [window, place] { restorePlace(window, place); }, Qt::SingleShotConnection);
        else
            restorePlace(window, place);
    }
}
