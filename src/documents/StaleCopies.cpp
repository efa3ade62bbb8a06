#include "documents/StaleCopies.h"

#include "platform/core/Environment.h"
#include "platform/core/Processes.h"
#include "storage/IoError.h"
#include "storage/RecentLists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// A replacement that began this long before start-up and never finished is dead: writing
// and renaming a document takes a moment, not a minute.
constexpr qint64 kInterruptedAfterSeconds = 60;

bool removable(const QFileInfo &info) {
    return !info.isSymLink() && info.isFile() && info.ownerId() == Platform::CurrentUserId();
}

bool removeIf(const QFileInfo &info, bool stale) {
    return stale && removable(info) && QFile::remove(info.absoluteFilePath());
}

bool writtenBefore(const QFileInfo &info, const QDateTime &limit) {
    return info.lastModified() < limit;
}

// The six characters the system's temporary names end with: letters and digits drawn at
// random, so upper- and lower-case letters both occur (a user's "Saga.ctd.backup" or
// "Saga.ctd.OLD123" does not look like that and is never touched).
bool randomSuffix(QStringView text) {
    if (text.size() != 6)
        return false;
    bool upper = false, lower = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            upper = true;
        else if (u >= 'a' && u <= 'z')
            lower = true;
        else if (u < '0' || u > '9')
            return false;
    }
    return upper && lower;
}

} // namespace

QString PrivateCopyTemplate(const QString &prefix, const QString &suffix) {
    const QString folder = Environment::TempFolder();
    if (folder.isEmpty())
        throw IoError(QCoreApplication::translate(
            "StaleCopies", "There is no private temporary folder for working copies"));
    return QStringLiteral("%1%2-%3-XXXXXX%4")
        .arg(folder, prefix)
        .arg(QCoreApplication::applicationPid())
        .arg(suffix);
}

int RemoveStaleTemporaryCopies(const QStringList &documents, const QDateTime &startedAt) {
    static const QRegularExpression privateCopy(
        QStringLiteral("^(?:read-(\\d+)-[A-Za-z0-9]{6}\\.~ctd|new-(\\d+)-[A-Za-z0-9]{6}\\.stxt)$"));
    static const QRegularExpression interruptedWorkingCopy(
        QStringLiteral("^.+\\.(?:~ctd|stxt)\\.([A-Za-z0-9]{6})$"));
    const QDateTime limit = startedAt.addSecs(-kInterruptedAfterSeconds);
    int removed = 0;

    const QString folder = Environment::TempFolder();
    if (!folder.isEmpty()) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &entry : entries) {
            const QString name = entry.fileName();
            const QRegularExpressionMatch m = privateCopy.match(name);
            if (m.hasMatch()) {
                const qint64 pid =
                    (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toLongLong();
                removed += removeIf(entry, pid != QCoreApplication::applicationPid() &&
                                               !Platform::ProcessExists(pid));
            } else if (const QRegularExpressionMatch w = interruptedWorkingCopy.match(name);
                       w.hasMatch() && randomSuffix(w.capturedView(1))) {
                removed += removeIf(entry, writtenBefore(entry, limit));
            } else if (name.endsWith(QLatin1String(".~ctd")) && name.size() > 5 &&
                       !name.startsWith(QLatin1String("read-"))) {
                // A CTD's whole text in the clear, left by a killed operation of an older
                // version: operations hold the text in memory now, so nothing needs it.
                removed += removeIf(entry, writtenBefore(entry, limit));
            }
        }
    }

    // Beside the documents: one listing per folder, whatever the names hold.
    QHash<QString, QSet<QString>> namesByFolder;
    for (const QString &document : documents) {
        const QFileInfo doc(document);
        if (!doc.fileName().isEmpty())
            namesByFolder[doc.absolutePath()].insert(doc.fileName());
    }
    for (auto it = namesByFolder.cbegin(); it != namesByFolder.cend(); ++it) {
        const QDir dir(it.key());
        const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : entries) {
            const qsizetype dot = name.size() - 7;
            if (dot < 1 || name[dot] != QLatin1Char('.') || !it.value().contains(name.left(dot)) ||
                !randomSuffix(QStringView(name).mid(dot + 1)))
                continue;
            const QFileInfo entry(dir.filePath(name));
            removed += removeIf(entry, writtenBefore(entry, limit));
        }
    }
    return removed;
}

int RemoveStaleTemporaryCopiesAtStartUp(const QString &settingsFile) {
    QStringList documents;
    try {
        documents = RecentLists::Read(settingsFile, RecentLists::FileMRU);
    } catch (const IoError &) {
        // an unreadable settings file: the temporary folder is still cleaned
    }
    return RemoveStaleTemporaryCopies(documents);
}
