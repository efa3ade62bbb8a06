// The command-line actions a desktop shortcut starts: each runs the tray command of the same
// name, once the event loop runs.
#include "shell/TfrmMain.h"

#include <QFileInfo>
#include <QTimer>

void TfrmMain::runStartActions(const QList<StartAction> &actions) {
    for (const StartAction &action : actions) {
        QTimer::singleShot(0, this, [this, action] {
            if (!action.file.isEmpty() && !QFileInfo(action.file).isFile()) {
                ShowWarningBalloon(
                    QStringLiteral("The file \"%1\" does not exist.").arg(action.file));
                return;
            }
            switch (action.kind) {
            case StartAction::NewNote:
                actFileNewExecute();
                break;
            case StartAction::QuickFile:
                actFileQuickFileExecute();
                break;
            case StartAction::UrlList:
                actToolsURLTrackerExecute();
                break;
            case StartAction::AddTo:
                mnuAddToItemClick(action.file);
                break;
            case StartAction::PasteTo:
                mnuPasteToItemClick(action.file);
                break;
            }
        });
    }
}
