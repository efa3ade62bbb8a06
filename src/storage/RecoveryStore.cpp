#include "storage/RecoveryStore.h"

#include "platform/core/PrivateFolder.h"
#include "platform/core/Processes.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <algorithm>

namespace {

const QString kSuffix = QStringLiteral(".qrc");
// Copies are written in a moment; a bigger file in the folder is not one of ours.
constexpr qint64 kMaxCopySize = qint64(2) * 1024 * 1024 * 1024 - 1;

bool ours(const QFileInfo &info) {
    return !info.isSymLink() && info.ownerId() == Platform::CurrentUserId();
}

std::unique_ptr<QLockFile> lockFor(const QString &folder) {
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral(".lock"));
    // A lock is stale only when its process is gone, never because it is old: an instance
    // may run for weeks.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

RecoveryStore::RecoveryStore(const QString &root) : m_root(QDir::cleanPath(root)) {}

RecoveryStore::~RecoveryStore() {
    releaseOrphans();
    // Copies of windows still open when the process ends without closing them (a logout)
    // stay, to be offered at the next start; an empty folder goes with its lock.
    if (isOpen() &&
        QDir(m_instanceFolder)
            .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        QDir(m_root).rmdir(QFileInfo(m_instanceFolder).fileName());
}

bool RecoveryStore::open(QString *error) {
    if (isOpen())
        return true;
    if (!PrivateFolder::Ensure(m_root, error))
        return false;
    m_id = QStringLiteral("%1-%2")
               .arg(QCoreApplication::applicationPid())
               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QString folder = m_root + QLatin1Char('/') + m_id;
    // The lock first: a folder without a held lock would look abandoned to another start.
    auto lock = lockFor(folder);
    if (!lock->tryLock(0)) {
        if (error)
            *error = QCoreApplication::translate("RecoveryStore",
                                                 "The recovery folder \"%1\" cannot be locked.")
                         .arg(m_root);
        return false;
    }
    if (!PrivateFolder::Ensure(folder, error))
        return false; // the lock is removed with its object
    m_lock = std::move(lock);
    m_instanceFolder = folder;
    return true;
}

QString RecoveryStore::newCopyFile() {
    if (!isOpen())
        return QString();
    QString file;
    do
        file = m_instanceFolder + QStringLiteral("/%1").arg(++m_serial) + kSuffix;
    while (QFileInfo::exists(file));
    return file;
}

bool RecoveryStore::writeCopy(const QString &file, const RecoveryCopy &copy, QString *error) {
    return AtomicFile::tryWrite(file, RecoveryFormat::encode(copy), error);
}

RecoveryStore::Found RecoveryStore::readCopy(const QString &file) {
    Found found;
    found.file = file;
    const QFileInfo info(file);
    if (!info.isFile() || !ours(info)) {
        found.error = QCoreApplication::translate("RecoveryStore", "it is not a file of yours");
        return found;
    }
    if (info.size() > kMaxCopySize) {
        found.error =
            QCoreApplication::translate("RecoveryStore", "it is too large to be a recovery copy");
        return found;
    }
    try {
        found.readable = RecoveryFormat::decode(AtomicFile::read(file), &found.copy, &found.error);
    } catch (const IoError &e) {
        found.error = e.message();
    } catch (const std::bad_alloc &) {
        found.error =
            QCoreApplication::translate("RecoveryStore", "there is not enough memory to read it");
    }
    return found;
}

bool RecoveryStore::removeCopy(const QString &file) {
    return !QFileInfo::exists(file) || QFile::remove(file);
}

QList<RecoveryStore::Found> RecoveryStore::claimOrphans() {
    QList<Found> found;
    if (m_root.isEmpty() || !PrivateFolder::IsPrivate(m_root))
        return found;
    const QFileInfoList folders =
        QDir(m_root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo &folder : folders) {
        const QString path = folder.absoluteFilePath();
        if (QDir::cleanPath(path) == m_instanceFolder || !ours(folder) ||
            std::any_of(m_claimed.begin(), m_claimed.end(),
                        [&](const Claimed &c) { return c.folder == path; }))
            continue;
        auto lock = lockFor(path);
        if (!lock->tryLock(0))
            continue; // its instance still runs
        const QFileInfoList files = QDir(path).entryInfoList(
            {QLatin1Char('*') + kSuffix}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &file : files)
            found << readCopy(file.absoluteFilePath());
        m_claimed.push_back({path, std::move(lock)});
    }
    // Oldest first; damaged copies last, by name.
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        if (a.readable != b.readable)
            return a.readable;
        return a.readable ? a.copy.written < b.copy.written : a.file < b.file;
    });
    return found;
}

bool RecoveryStore::adopt(const Found &found, const QString &target) {
    if (target.isEmpty())
        return false;
    // Written through the one write path (synced, replacing atomically), and only then is the
    // orphan removed: a failure at any point leaves the text in one of the two places.
    try {
        if (!AtomicFile::tryWrite(target, AtomicFile::read(found.file)))
            return false;
    } catch (const IoError &) {
        return false;
    }
    removeCopy(found.file);
    return true;
}

bool RecoveryStore::discard(const Found &found) {
    return removeCopy(found.file);
}

void RecoveryStore::releaseOrphans() {
    for (Claimed &claimed : m_claimed) {
        QDir dir(claimed.folder);
        const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                        QDir::Hidden | QDir::System);
        const bool copiesLeft = std::any_of(entries.begin(), entries.end(), [](const QFileInfo &e) {
            return e.fileName().endsWith(kSuffix);
        });
        if (!copiesLeft) {
            // What is left are pieces of writes the ended instance never finished.
            for (const QFileInfo &entry : entries)
                if (entry.isFile() && ours(entry))
                    QFile::remove(entry.absoluteFilePath());
            QDir(m_root).rmdir(dir.dirName());
        }
        claimed.lock->unlock();
    }
    m_claimed.clear();
}
