#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class BackgroundJob;
class EditorShell;
class QTimer;
class RecoveryStore;
class NotepadContext;

// Keeps a recovery copy of a window's unsaved text. Typing (re)starts a one-shot timer; when
// it runs out the text is taken as it is then and written off the window's thread, so even a
// very large text costs the window only the moment of copying its bytes. Nothing runs while
// nothing changes. The copy goes as soon as the window's text is saved, replaced or discarded,
// or the window is closed by the user; a window destroyed with its process keeps it, which is
// the point.
class RecoveryWriter : public QObject {
    Q_OBJECT
public:
    // How long typing must pause before a copy is written.
    static int DelayMs;
    // Taking a copy of a text this big holds the window for a noticeable moment, so it
    // waits for a pause in typing however long the typing goes on.
    static constexpr qsizetype kLargeTextBytes = 8 * 1024 * 1024;

    RecoveryWriter(NotepadContext &window, RecoveryStore *store);
    ~RecoveryWriter() override;

    // The editor's text changed: a copy follows once typing pauses (if the window is modified).
    void textChanged();
    // The window's text is what its file holds, or was discarded: the copy goes now.
    void discardCopy();
    // Takes over an existing copy (a restored text) as this window's own.
    bool adopt(const QString &copyFile);
    // Writes a copy now if one is due (tests, and the measurements).
    void writeNow();

    QString copyFile() const { return m_file; }
    bool hasCopy() const;
    bool isWriting() const;
    bool isPending() const;

signals:
    // A copy was written (ok) or could not be (the user was told once).
    void copyWritten(bool ok);

private:
    void startWrite();
    QByteArray snapshot(); // the editor's bytes, taken on the window's thread
    void writeFinished();

    NotepadContext *m_window;
    RecoveryStore *m_store;
    QTimer *tmrRecovery;
    QElapsedTimer m_waitingSince; // since the change that started the wait
    BackgroundJob *m_job;
    QString m_file;
    bool m_again = false;    // the text changed again while a copy was being written
    bool m_mayExist = false; // a copy was written or adopted and not removed since
    bool m_warned = false;   // a failed write was reported; said again only after a success
    // Set when the copy is discarded while a write runs: the worker removes what it wrote.
    std::shared_ptr<std::atomic<bool>> m_dropped;
    std::shared_ptr<QString> m_error;
    QByteArray m_snapshot; // a large text's last copy, its memory reused by the next
};
