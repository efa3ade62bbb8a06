#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QFileSystemWatcher;
class QTimer;

// Watches the folder of one file for the conflict copies a sync engine leaves beside it
// (ConflictCopy.h) and reports each copy once: those already there when the watch starts and
// those that appear later. A copy that goes away and comes back is reported again. Changes
// in the folder are looked at after it has been quiet for kSettleMs, so an engine's burst of
// renames is one look; where the file system sends no events the folder is polled.
class ConflictCopyWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 500;
    static constexpr int kPollMs = 5000;

    explicit ConflictCopyWatch(QObject *parent = nullptr);

    // An empty path watches nothing. Copies already reported for the same path stay reported.
    void setPath(const QString &path);
    QString path() const { return m_path; }

    // The conflict copies of `path` in its folder now, sorted by name.
    static QStringList copiesOf(const QString &path);

    // Looks at the folder now instead of after the settle (tests, and the window's own
    // command).
    void lookNow();

signals:
    void copyAppeared(const QString &copyPath);

private:
    QFileSystemWatcher *m_watcher;
    QTimer *m_settle;
    QTimer *m_poll;
    QString m_path;
    QSet<QString> m_reported;
};
