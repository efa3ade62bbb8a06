// The tray's and the editor's "URL Tracker" command: the list file in the "URL Tracker
// List" dialog, written back on OK.
#include "dialogs/TfrmDLGURLTracker.h"
#include "platform/gui/ModalSeam.h"
#include "shell/TfrmMain.h"
#include "shell/UrlTracker.h"
#include "storage/IoError.h"
#include "storage/StrUtils.h"
#include "storage/UrlList.h"

#include <QFileInfo>
#include <QSet>

namespace {

QSet<QByteArray> caseless(const QByteArrayList &lines) {
    QSet<QByteArray> set;
    set.reserve(lines.size());
    for (const QByteArray &line : lines)
        set.insert(LowerAscii(line));
    return set;
}

} // namespace

void TfrmMain::setTrackURL(bool on) {
    const bool wasOn = TrackURL;
    TrackURL = on;
    if (on && !wasOn && urlTracker)
        urlTracker->tmrURLTrackTimer();
}

void TfrmMain::actToolsURLTrackerExecute() {
    if (!QFileInfo::exists(URLListFile)) {
        // No URL was ever tracked: there is no list to show, and the user hears why.
        ShowBalloon(TrackURL ? QStringLiteral("The URL list is empty: no URL has been copied "
                                              "since tracking began.")
                             : QStringLiteral("The URL list is empty: turn on \"Keep URL List\" "
                                              "in Settings to keep the URLs you copy."));
        return;
    }
    QByteArrayList opened;
    try {
        opened = UrlList::Read(URLListFile);
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message());
        return;
    }
    TfrmDLGURLTracker dialog;
    dialog.setLines(opened);
    dialog.openUrl = [this](const QUrl &url) { shellOpenUrl(url); };
    dialog.showNotice = [this](const QString &text) { ShowBalloon(text); };
    dialog.currentDir = CurrentDir;
    if (Modal().execDialog(&dialog) != QDialog::Accepted)
        return; // Cancel discards every change made in the dialog

    // The tracker goes on while the dialog is open. URLs it added meanwhile were never in
    // the dialog, so the user cannot have removed them: they stay, after the dialog's list.
    QByteArrayList lines = dialog.lines();
    try {
        const QByteArrayList now = UrlList::Read(URLListFile);
        if (now != opened) {
            const QSet<QByteArray> before = caseless(opened);
            QSet<QByteArray> kept = caseless(lines);
            for (const QByteArray &line : now) {
                const QByteArray key = LowerAscii(line);
                if (!before.contains(key) && !kept.contains(key)) {
                    lines << line;
                    kept.insert(key);
                }
            }
        }
        UrlList::Write(URLListFile, lines);
    } catch (const IoError &e) {
        ShowWarningBalloon(e.message());
    }
}
