#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

// Says when a file may have changed on disk: from the system's change events where it gives
// them, so a window watching its file costs nothing while nothing happens, and from a slow
// poll where it gives none (network mounts, or the system's watch limit reached). A report
// is only a hint: the caller compares the file's stamp, so a spurious one costs a stat.
//
// A file found missing is not reported at once: sync engines and some editors delete the old
// file before they rename the new one in, so the folder is first left to settle (no event for
// kGoneQuietMs, or kGoneMaxMs at most in a folder that keeps changing) and looked at again.
class FileWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 100;     // a burst of events (a save) is one report
    static constexpr int kPollMs = 2000;      // only where no events come
    static constexpr int kGoneQuietMs = 1000; // a missing file: the folder quiet this long...
    static constexpr int kGoneMaxMs = 4000;   // ...or this long since it was first missed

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
    void waitForQuietFolder();
    void goneSettled();
    void emitReport();

    QFileSystemWatcher *m_watcher;
    QTimer *m_settle;
    QTimer *m_poll;
    QTimer *m_gone;            // runs while a missing file waits for its folder to settle
    QElapsedTimer m_goneSince; // when the file was first found missing; invalid otherwise
    QString m_path;
    int m_suspended = 0;
    bool m_missedReport = false;
};
