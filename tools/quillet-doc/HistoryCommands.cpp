#include "HistoryCommands.h"

#include "history/VersionKeeping.h"
#include "history/VersionRestore.h"
#include "history/VersionStore.h"
#include "storage/DataFolder.h"
#include "storage/IoError.h"

#include <QFile>
#include <cstdio>

const char kHistoryHelp[] =
    "  history FILE            print the kept versions of FILE, newest first: the version\n"
    "                          id, the time it was replaced and its size in bytes\n"
    "  show FILE VERSION       print a kept version (a .ctd's text inflated)\n"
    "  restore FILE VERSION [--section NAME]\n"
    "                          put a kept version back (or one section of it); the\n"
    "                          current content is kept as a version first\n";

namespace {

void print(const QByteArray &bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void warn(const QString &message) {
    std::fprintf(stderr, "quillet-doc: %s\n", message.toLocal8Bit().constData());
}

int usageError(const char *text) {
    warn(QString::fromLatin1(text));
    std::fprintf(stderr, "Try 'quillet-doc --help'.\n");
    return 2;
}

VersionStore &store() {
    if (!VersionKeeping::store())
        InstallVersionStore();
    return *VersionKeeping::store();
}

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
    const QList<VersionEntry> now = s.history(path);
    const QString kept = now.isEmpty() ? QString() : now.first().shortId();
    print(QStringLiteral("restored %1%2 of %3; the text it replaced is kept as version %4\n")
              .arg(wholeFile ? QString()
                             : QStringLiteral("section \"%1\" of ").arg(QString::fromUtf8(section)),
                   version.shortId(), path, kept)
              .toLocal8Bit());
    return 0;
}

} // namespace

void InstallVersionStore() {
    VersionKeeping::installForDataFolder(DataFolder::Location());
}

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
    return -1;
}
