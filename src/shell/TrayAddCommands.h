#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QMenu;
class ShellContext;
class TfrmDLGAddTo;
class TfrmDLGQuick;

// The tray's commands that write text into files without a window: "Add Text To File",
// "Paste To..." and "Quick File", with the submenus that list their targets.
class TrayAddCommands {
    Q_DECLARE_TR_FUNCTIONS(TrayAddCommands)

public:
    explicit TrayAddCommands(ShellContext &shell) : m_shell(shell) {}

    // The recent files an entry can be added or pasted to.
    void fillAddTargets(QMenu *addTo, QMenu *pasteTo, const QStringList &files);
    void mnuAddToItemClick(const QString &path);
    void mnuPasteToItemClick(const QString &path);
    void actFileQuickFileExecute();
    // The quick file's proposed title: "Untitled - " + the date/time text without "/",
    // with "-" for ":".
    static QString ProposedQuickTitle();
    QString AddTarget; // the file an Add command writes to, while it runs

private:
    bool addEntryTo(const QString &path, TfrmDLGAddTo *dialog);
    bool writeQuickFile(TfrmDLGQuick *dialog);

    ShellContext &m_shell;
};
