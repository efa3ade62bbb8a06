// The tray's and the editor's "URL Tracker" command: the list file in the "URL Tracker
// List" dialog, written back on OK.
#include "shell/UrlTrackerCommand.h"

#include "dialogs/TfrmDLGURLTracker.h"
#include "platform/gui/ModalSeam.h"
#include "shell/ShellContext.h"
#include "shell/ShellState.h"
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

void UrlTrackerCommand::setTrackURL(bool on) {
    const bool wasOn = m_shell.state().TrackURL;
    m_shell.state().TrackURL = on;
    if (on && !wasOn)
        m_tracker.tmrURLTrackTimer();
}

void UrlTrackerCommand::actToolsURLTrackerExecute() {
    if (!QFileInfo::exists(m_shell.state().URLListFile)) {
        // No URL was ever tracked: there is no list to show, and the user hears why.
        m_shell.ShowBalloon(m_shell.state().TrackURL
                                ? tr("The URL list is empty: no URL has been copied "
                                     "since tracking began.")
                                : tr("The URL list is empty: turn on \"Keep URL List\" "
                                     "in Settings to keep the URLs you copy."));
        return;
    }
    QByteArrayList opened;
    try {
        opened = UrlList::Read(m_shell.state().URLListFile);
    } catch (const IoError &e) {
        m_shell.ShowWarningBalloon(e.message());
        return;
    }
    TfrmDLGURLTracker dialog;
    dialog.setLines(opened);
    dialog.openUrl = [this](const QUrl &url) { m_shell.openUrl(url); };
    dialog.showNotice = [this](const QString &text) { m_shell.ShowBalloon(text); };
    dialog.currentDir = m_shell.state().CurrentDir;
    if (Modal().execDialog(&dialog) != QDialog::Accepted)
        return; // Cancel discards every change made in the dialog

    // The tracker goes on while the dialog is open. URLs it added meanwhile were never in
    // the dialog, so the user cannot have removed them: they stay, after the dialog's list.
    QByteArrayList lines = dialog.lines();
    try {
        const QByteArrayList now = UrlList::Read(m_shell.state().URLListFile);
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
        UrlList::Write(m_shell.state().URLListFile, lines);
    } catch (const IoError &e) {
        m_shell.ShowWarningBalloon(e.message());
    }
}
