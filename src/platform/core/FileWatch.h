#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

// Says when a file may have changed on disk: from the system's change events where it gives
// them, so a window watching its file costs nothing while nothing happens, and from a slow
// poll where it gives none (network mounts, or the system's watch limit reached). A report
// is only a hint: the caller compares the file's stamp, so a spurious one costs a stat.
class FileWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 100; // a burst of events (a save) is one report
    static constexpr int kPollMs = 2000;  // only where no events come

    explicit FileWatch(QObject *parent = nullptr);

    // An empty path watches nothing.
    void setPath(const QString &path);
    QString path() const { return m_path; }
    bool isPolling() const;

    // While suspended (a load, a save, an open question) nothing is reported; resuming
    // reports once, so a change made meanwhile is still looked at. Calls nest.
    void suspend();
    void resume();

    // False for file systems whose changes made elsewhere send no events here.
    static bool givesChangeEvents(const QString &folder);

signals:
    void mayHaveChanged();

private:
    void somethingHappened();
    void settled();
    void rearm();
    void report();

    QFileSystemWatcher *m_watcher;
    QTimer *m_settle;
    QTimer *m_poll;
    QString m_path;
    int m_suspended = 0;
    bool m_missedReport = false;
};
