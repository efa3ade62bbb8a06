/*
 * Maps a conflict copy's file name back to the file it belongs to. Two name patterns are tried in
 * turn, and the captured stem plus the trailing extension rebuild the original name in the copy's
 * folder.
 */
#include "history/ConflictCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

std::optional<ConflictCopyName> RecogniseConflictCopy(const QString &copyPath) {
    const QFileInfo info(copyPath);
    const QString name = info.fileName();
    // The engines put their mark before the last extension, or at the end when there is none.
    static const QRegularExpression syncthing(
        QStringLiteral(R"(^(.+)\.sync-conflict-(\d{8})-(\d{6})-([A-Z0-9]{7})((?:\.[^.]*)?)$)"));
    static const QRegularExpression copy(
        QStringLiteral(R"(^(.+?) \((?:(.+)(?:'|\x{2019})s )?conflicted copy )"
                       R"((\d{4}-\d{2}-\d{2})(?: \d{6})?(?: \(\d+\))?\)((?:\.[^.]*)?)$)"));
    QString original, label;
    if (const QRegularExpressionMatch m = syncthing.match(name); m.hasMatch()) {
        // Example: "book.sync-conflict-20261215-101010-ABCDEFG.ctd" gives the original "book" +
        // ".ctd" and the label "ABCDEFG".
        original = m.captured(1) + m.captured(5);
        label = m.captured(4);
    } else if (const QRegularExpressionMatch c = copy.match(name); c.hasMatch()) {
        original = c.captured(1) + c.captured(4);
        // With no owner named, the date is the label: "book (conflicted copy 2026-12-15).ctd"
        // gives "2026-12-15".
        label = c.captured(2).isEmpty() ? c.captured(3) : c.captured(2);
    } else {
        return std::nullopt;
    }
    // A path with no slash gets no folder, so a bare file name gives a bare original name.
    const QString folder = copyPath.contains(QLatin1Char('/')) ? info.path() : QString();
    return ConflictCopyName{folder.isEmpty() ? original : QDir(folder).filePath(original), label};
}
