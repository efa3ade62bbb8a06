#include "editor/HistoryCommand.h"

#include "dialogs/TfrmDLGHistory.h"
#include "editor/TfrmNotepad.h"
#include "history/VersionKeeping.h"
#include "platform/gui/ModalSeam.h"

#include <QAction>

HistoryCommand::HistoryCommand(TfrmNotepad *window) : QObject(window), w(window) {
    actFileHistory = new QAction(QStringLiteral("History..."), window);
    actFileHistory->setObjectName(QStringLiteral("actFileHistory"));
    connect(actFileHistory, &QAction::triggered, this, &HistoryCommand::actFileHistoryExecute);
}

void HistoryCommand::actFileHistoryExecute() {
    if (w->FileName.isEmpty()) {
        w->ShowStatus(QStringLiteral("An untitled text has no history yet: save it first."));
        return;
    }
    VersionStore *store = VersionKeeping::store();
    if (!store) {
        Warning(QStringLiteral("History"), QStringLiteral("No versions are kept in this session."));
        return;
    }
    if (w->IsModified && !w->SaveFile(w->FileName))
        return; // not saved: the window stays as it was, and so does the file
    TfrmDLGHistory dialog(*store, w->FileName, w);
    if (Modal().execDialog(&dialog) == QDialog::Accepted)
        w->LoadFile(w->FileName);
}
