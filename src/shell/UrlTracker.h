#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

// Collects every URL that passes through the clipboard into the URL list file.
//
// A look at the clipboard ("tick") takes its text; a text equal to the one seen at the
// previous look is passed over, so copying the same text twice is looked at once, while
// A, B, A looks at A twice (the second time it is listed already and nothing happens). The
// first look takes whatever the clipboard held at start. Where the platform signals
// clipboard changes (X11, Windows) a look happens on each change and the program is idle
// otherwise; elsewhere the tracker looks every 500 ms. Text that a password manager marks as
// secret is never read.
class UrlTracker : public QObject {
    Q_OBJECT
public:
    UrlTracker(const QString &listFile, QObject *parent = nullptr);

    // Whether tracking is on ("TrackURL"); asked at every look.
    std::function<bool()> isEnabled;
    // A URL was added ("<url>\n\rAdded to URL List"), or the list could not be read or
    // written: shown with the warning icon.
    std::function<void(const QString &)> showWarningNotice;

    // Starts watching: a first look soon, then on every change (or every 500 ms).
    void start();
    // Looks at the clipboard now.
    void tmrURLTrackTimer();
    // The rules of one look, on a clipboard holding `text` (empty: no text), `secret` when
    // its owner marked it as a password.
    void tick(const QByteArray &text, bool secret = false);

    // The clipboard text seen at the previous look; empty at start.
    QByteArray LastClipboardText;
    QTimer *tmrURLTrack; // runs only where the platform does not signal changes

    // Whether the platform tells the program when another program changes the clipboard.
    static bool platformSignalsClipboardChanges();

private:
    QString m_listFile;
};
