#include "shell/UrlTracker.h"

#include "storage/IoError.h"
#include "storage/UrlList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

namespace {

// The mark KDE's clipboard and the password managers agree on: such text is not kept.
const QString kPasswordHint = QStringLiteral("x-kde-passwordManagerHint");

bool isSecret(const QMimeData *mime) {
    return mime && mime->hasFormat(kPasswordHint) && mime->data(kPasswordHint) == "secret";
}

} // namespace

UrlTracker::UrlTracker(const QString &listFile, QObject *parent)
    : QObject(parent), tmrURLTrack(new QTimer(this)), m_listFile(listFile) {
    tmrURLTrack->setObjectName(QStringLiteral("tmrURLTrack"));
    tmrURLTrack->setInterval(500);
    connect(tmrURLTrack, &QTimer::timeout, this, &UrlTracker::tmrURLTrackTimer);
}

bool UrlTracker::platformSignalsClipboardChanges() {
    // X11 (XFixes selection events) and Windows (the clipboard listener) tell of every
    // change by any program; Wayland only while one of our windows has the focus, and the
    // Mac not at all. "offscreen" is the tests' platform: its clipboard is the process's own.
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") || name == QLatin1String("windows") ||
           name == QLatin1String("offscreen");
}

void UrlTracker::start() {
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &UrlTracker::tmrURLTrackTimer);
    if (!platformSignalsClipboardChanges())
        tmrURLTrack->start();
    // What the clipboard already holds is taken at the first look.
    QTimer::singleShot(0, this, &UrlTracker::tmrURLTrackTimer);
}

void UrlTracker::tmrURLTrackTimer() {
    if (isEnabled && !isEnabled())
        return; // the clipboard is not even read
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (isSecret(mime)) {
        tick(QByteArray(), true);
        return;
    }
    tick(mime && mime->hasText() ? mime->text().toUtf8() : QByteArray());
}

void UrlTracker::tick(const QByteArray &text, bool secret) {
    if (isEnabled && !isEnabled())
        return;
    if (secret) {
        // Neither looked at nor remembered; whatever comes next is looked at afresh.
        LastClipboardText.clear();
        return;
    }
    if (text == LastClipboardText)
        return;
    const QByteArray url = UrlList::FindURL(text);
    if (!url.isEmpty()) {
        try {
            if (UrlList::Add(m_listFile, url) && showWarningNotice)
                showWarningNotice(QString::fromUtf8(url) + QStringLiteral("\n\r") +
                                  tr("Added to URL List"));
        } catch (const IoError &e) {
            // Told once: the text counts as seen, so the next look does not repeat it.
            if (showWarningNotice)
                showWarningNotice(e.message());
        }
    }
    LastClipboardText = text;
}
