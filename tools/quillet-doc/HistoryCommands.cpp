/*
 * Implements the history, show, restore and merge commands on the version store of the data
 * folder. RunHistoryCommand checks arity and dispatches, and returns -1 for any other command so
 * the caller can try elsewhere. store() installs the store on first use, and FinishVersionKeeping
 * drains the versions kept during the command and warns about failures. Usage errors return 2.
 * mergeCopy turns any exception into status 2, while the other commands let theirs propagate.
 */
#include "HistoryCommands.h"

#include "history/ConflictCopy.h"
#include "history/ConflictMerge.h"
#include "history/VersionKeeping.h"
#include "history/VersionRestore.h"
#include "history/VersionStore.h"
#include "storage/DataFolder.h"
#include "storage/IoError.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

const char kHistoryHelp[] =
    "  history FILE            print the kept versions of FILE, newest first: the version\n"
    "                          id, the time it was replaced and its size in bytes\n"
    "  show FILE VERSION       print a kept version (a .ctd's text inflated)\n"
    "  restore FILE VERSION [--section NAME]\n"
    "                          put a kept version back (or one section of it); the\n"
    "                          current content is kept as a version first\n"
    "  merge FILE COPY         merge a sync engine's conflict copy of FILE into it, against\n"
    "                          the kept version both came from: sections (or lines)\n"
    "                          changed on one side are taken; where both sides changed\n"
    "                          the same lines, both texts are kept (a section as\n"
    "                          \"NAME (from DEVICE)\", a text between conflict lines);\n"
    "                          FILE's text is kept as a version first and COPY moves\n"
    "                          into the versions; status 0 clean, 1 when both texts were\n"
    "                          kept somewhere (listed), 2 on an error\n";

namespace {

void print(const QByteArray &bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void warn(const QString &message) {
    std::fprintf(stderr, "quillet-doc: %s\n", message.toLocal8Bit().constData());
}

// Returns 2, the bad-usage status also used by Failure.h.
int usageError(const char *text) {
    warn(QString::fromLatin1(text));
    std::fprintf(stderr, "Try 'quillet-doc --help'.\n");
    return 2;
}

// Installs the store only on first use; later calls reuse it.
VersionStore &store() {
    if (!VersionKeeping::store())
        InstallVersionStore();
    return *VersionKeeping::store();
}

// Problems reading the history are warned about, but the exit status stays 0. Each line holds the
// short id, the local replacement time in ISO form and the size, separated by two spaces.
int listHistory(const QString &path) {
    QStringList problems;
    const QList<VersionEntry> versions = store().history(path, &problems);
    for (const QString &problem : problems)
        warn(problem);
    QByteArray text;
    for (const VersionEntry &v : versions)
        text += v.shortId().toLatin1() + "  " +
                v.time.toLocalTime().toString(Qt::ISODate).toLatin1() + "  " +
                QByteArray::number(v.size) + '\n';
    print(text);
    return 0;
}

int showVersion(const QString &path, const QString &id) {
    VersionStore &s = store();
    print(s.text(s.find(path, id)));
    return 0;
}

int restoreVersion(const QString &path, const QString &id, const QByteArray &section,
                   bool wholeFile) {
    VersionStore &s = store();
    const VersionEntry version = s.find(path, id);
    if (wholeFile)
        RestoreVersion(s, path, version);
    else
        RestoreSection(s, path, version, section);
    // After a restore, the newest entry is the text that was replaced. An empty history prints an
    // empty id.
    const QList<VersionEntry> now = s.history(path);
    const QString kept = now.isEmpty() ? QString() : now.first().shortId();
    print(QStringLiteral("restored %1%2 of %3; the text it replaced is kept as version %4\n")
              .arg(wholeFile ? QString()
                             : QStringLiteral("section \"%1\" of ").arg(QString::fromUtf8(section)),
                   version.shortId(), path, kept)
              .toLocal8Bit());
    return 0;
}

int mergeCopy(const QString &path, const QString &copy) {
    try {
        // A recognised copy name whose original is not FILE only earns a warning; the merge still
        // goes ahead as asked.
        const std::optional<ConflictCopyName> named = RecogniseConflictCopy(copy);
        if (named &&
            QFileInfo(named->original).absoluteFilePath() != QFileInfo(path).absoluteFilePath())
            warn(QStringLiteral("\"%1\" looks like a copy of \"%2\"; merging it into \"%3\" as "
                                "asked")
                     .arg(copy, named->original, path));
        // The label, taken from the copy's recognised name or else its file name, marks the copy's
        // side in kept conflicts, for example "from Anna".
        const QByteArray label = (named ? named->label : QFileInfo(copy).fileName()).toUtf8();
        const ConflictMergeReport report =
            MergeConflictCopy(VersionKeeping::store(), path, copy, label);
        QByteArray text =
            QStringLiteral("merged \"%1\" into \"%2\" (%3)%4\n")
                .arg(copy, path,
                     report.ancestor
                         ? QStringLiteral("common version %1").arg(report.ancestor->shortId())
                         : QStringLiteral("no common version kept: both texts "
                                          "kept where they differ"),
                     report.written ? QString() : QStringLiteral("; nothing new in the copy"))
                .toLocal8Bit();
        for (const QString &notice : report.outcome.notices)
            text += notice.toLocal8Bit() + '\n';
        print(text);
        if (!report.copyRemoved)
            warn(QStringLiteral("\"%1\" was left in place: %2").arg(copy, report.copyLeftBecause));
        // Status 1 when both texts were kept somewhere, and 0 for a clean merge.
        return report.outcome.clean() ? 0 : 1;
    } catch (const std::exception &e) {
        warn(QString::fromUtf8(e.what()));
        return 2;
    }
}

} // namespace

void InstallVersionStore() {
    // The versions a command replaces are stored while it works and drained at its end.
    VersionKeeping::installForDataFolder(DataFolder::Location(), false);
}

void FinishVersionKeeping() {
    for (const QString &failure : VersionKeeping::finish())
        warn(failure);
}

// raw is indexed the same way as rest, so a section name is taken from the raw bytes as given
// rather than through QString. "--section=" is 10 characters, hence mid(10).
int RunHistoryCommand(const QString &command, const QStringList &rest, const QByteArrayList &raw) {
    if (command == QLatin1String("history"))
        return rest.size() == 1 ? listHistory(rest[0]) : usageError("usage: history FILE");
    if (command == QLatin1String("show"))
        return rest.size() == 2 ? showVersion(rest[0], rest[1])
                                : usageError("usage: show FILE VERSION");
    if (command == QLatin1String("restore")) {
        if (rest.size() == 2)
            return restoreVersion(rest[0], rest[1], {}, true);
        if (rest.size() == 4 && rest[2] == QLatin1String("--section"))
            return restoreVersion(rest[0], rest[1], raw[3], false);
        if (rest.size() == 3 && rest[2].startsWith(QLatin1String("--section=")))
            return restoreVersion(rest[0], rest[1], raw[2].mid(10), false);
        return usageError("usage: restore FILE VERSION [--section NAME]");
    }
    if (command == QLatin1String("merge"))
        return rest.size() == 2 ? mergeCopy(rest[0], rest[1])
                                : usageError("usage: merge FILE COPY");
    return -1;
}
