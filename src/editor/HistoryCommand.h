#pragma once

#include <QObject>

class QAction;
class NotepadContext;

// "History...": the kept versions of the window's file (TfrmDLGHistory). Unsaved text is
// saved first, which itself keeps the version it replaces, so the list ends with what the
// window shows; after a restore the window loads the file again.
class HistoryCommand : public QObject {
    Q_OBJECT
public:
    explicit HistoryCommand(NotepadContext &window);

    QAction *actFileHistory;

public slots:
    void actFileHistoryExecute();

private:
    NotepadContext *w;
};
