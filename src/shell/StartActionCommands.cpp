/*
 * Runs each start action through the tray command of its kind, each on its own zero-delay timer on
 * the owner, so it starts only once the event loop runs; an action naming a file that is not there
 * gets a warning notice instead.
 */
#include "shell/StartActionCommands.h"

#include "shell/ShellContext.h"
#include "shell/TrayAddCommands.h"
#include "shell/UrlTrackerCommand.h"

#include <QFileInfo>
#include <QTimer>

void StartActionCommands::runStartActions(const QList<StartAction> &actions) {
    for (const StartAction &action : actions) {
        // The action is captured by copy, because the list may be gone by the time the timer
        // fires.
        QTimer::singleShot(0, &m_owner, [this, action] {
            // Actions with no file skip this check.
            if (!action.file.isEmpty() && !QFileInfo(action.file).isFile()) {
                m_shell.ShowWarningBalloon(tr("The file \"%1\" does not exist.").arg(action.file));
                return;
            }
            switch (action.kind) {
            case StartAction::NewNote:
                m_shell.actFileNewExecute();
                break;
            case StartAction::QuickFile:
                m_add.actFileQuickFileExecute();
                break;
            case StartAction::UrlList:
                m_urlTracker.actToolsURLTrackerExecute();
                break;
            case StartAction::AddTo:
                m_add.mnuAddToItemClick(action.file);
                break;
            case StartAction::PasteTo:
                m_add.mnuPasteToItemClick(action.file);
                break;
            }
        });
    }
}
