#include "editor/HistoryCommand.h"

#include "dialogs/TfrmDLGHistory.h"
#include "editor/NotepadContext.h"
#include "editor/WindowDocument.h"
#include "history/VersionKeeping.h"
#include "platform/gui/ModalSeam.h"

#include <QAction>

HistoryCommand::HistoryCommand(NotepadContext &window)
    : QObject(window.commandWindow()), w(&window) {
    actFileHistory = new QAction(tr("History..."), window.commandWindow());
    actFileHistory->setObjectName(QStringLiteral("actFileHistory"));
    connect(actFileHistory, &QAction::triggered, this, &HistoryCommand::actFileHistoryExecute);
}

void HistoryCommand::actFileHistoryExecute() {
    if (w->document().isUntitled()) {
        w->showStatus(tr("An untitled text has no history yet: save it first."));
        return;
    }
    VersionStore *store = VersionKeeping::store();
    if (!store) {
        Warning(tr("History"), tr("No versions are kept in this session."));
        return;
    }
    if (w->document().isModified() && !w->saveFile(w->document().fileName()))
        return; // not saved: the window stays as it was, and so does the file
    // The list shows the versions saves have handed to the keeper too: usually none or one
    // waits, stored within a moment.
    VersionKeeping::drain();
    TfrmDLGHistory dialog(*store, w->document().fileName(), w->commandWindow());
    if (Modal().execDialog(&dialog) == QDialog::Accepted)
        w->loadFile(w->document().fileName());
}
