#pragma once

#include <QObject>
#include <atomic>
#include <functional>

class QThread;

// Runs one piece of work off the window's thread, so that a long import leaves the window
// responsive. The work gets a cancel flag to check between its steps and a progress callback;
// progress and the end are delivered on the thread that owns the job. Destroying a running
// job asks the work to stop and waits for it: the work stops at its next step, so the wait is
// bounded by one step.
class BackgroundJob : public QObject {
    Q_OBJECT
public:
    using Progress = std::function<void(int done, int total)>;
    using Work = std::function<void(const std::atomic<bool> &cancel, const Progress &progress)>;

    explicit BackgroundJob(QObject *parent = nullptr);
    ~BackgroundJob() override;

    bool isRunning() const { return m_thread != nullptr; }
    // Starts the work; false (nothing started) while an earlier work still runs. The work
    // must not throw: it keeps its own outcome, read after finished().
    bool start(Work work);
    // Asks the running work to stop at its next step; finished() still follows.
    void requestCancel() { m_cancel = true; }
    bool cancelRequested() const { return m_cancel; }

signals:
    void progress(int done, int total);
    void finished();

private:
    void onThreadFinished();

    QThread *m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
};
