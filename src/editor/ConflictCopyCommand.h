#pragma once

#include "history/ConflictMerge.h"

#include <QObject>
#include <QString>
#include <QStringList>

class ConflictCopyWatch;
class NotepadFileContext;
class QAction;

// "Merge Changes from Another Copy...": merges a sync engine's conflict copy of the window's
// file into it (MergeConflictCopy: three-way against the kept version both came from, the
// copy then kept in the version store). When such a copy appears beside the open file, or is
// there when the file is opened, the window offers the merge once; No leaves the copy alone
// and the command stays in the Save As menu for later. Unsaved text is saved first, so the
// merge works on what the window shows and a Restore in History undoes it whole. The merge
// runs off the window's thread, the window without input meanwhile.
class ConflictCopyCommand : public QObject {
    Q_OBJECT
public:
    explicit ConflictCopyCommand(NotepadFileContext &window);

    QAction *actFileMergeCopy;

    // Follows the window's file (after a load or a save under a new name).
    void followDocument();
    ConflictCopyWatch *watch() const { return m_watch; }
    bool isMerging() const { return m_running; }

signals:
    // A merge this window started has ended (written, refused or failed) and been told.
    void mergeEnded();

public slots:
    void actFileMergeCopyExecute(); // asks for the copy
    void copyAppeared(const QString &copyPath);

private:
    struct MergeResult {
        ConflictMergeReport report;
        QString error; // the merge was refused or failed: nothing changed
    };
    // Saves unsaved text, then merges off the window's thread.
    void merge(const QString &copyPath);
    void mergeFinished(const QString &file, const QString &label, const MergeResult &outcome);

    NotepadFileContext *w;
    ConflictCopyWatch *m_watch;
    bool m_running = false;
    bool m_asking = false; // one offer at a time...
    QStringList m_waiting; // ...the copies seen meanwhile are offered after it
};
