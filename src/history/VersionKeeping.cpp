#include "history/VersionKeeping.h"

#include "history/VersionKeeper.h"
#include "history/VersionStore.h"
#include "platform/core/HardLink.h"
#include "platform/core/PrivateFolder.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "storage/QuilletConfig.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <memory>

namespace {

VersionStore *g_store = nullptr;
QString g_dataFolder;
QString g_storeFolder; // canonical
std::unique_ptr<VersionStore> g_owned;
std::unique_ptr<VersionKeeper> g_keeper;
// The store's own writes pass through the hooked write protocol; they are not kept.
thread_local bool g_keeping = false;

class KeepingGuard {
public:
    KeepingGuard() : m_was(g_keeping) { g_keeping = true; }
    ~KeepingGuard() { g_keeping = m_was; }

private:
    bool m_was;
};

bool isInside(const QString &path, const QString &folder) {
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

bool keepAt(const QString &path, const QByteArray &bytes, const std::optional<QDateTime> &at,
            QString *error) {
    KeepingGuard guard;
    try {
        g_store->keep(path, bytes, std::nullopt, at);
        return true;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

// Where replaced files wait for the keeper under a second name.
QString heldFolder() {
    return g_store->folder() + QStringLiteral("/held");
}

// The file about to be replaced, given a second name in the store (no bytes are read or
// copied; the rename then only takes the first name away); empty where that cannot be done,
// such as on another file system.
QString holdFile(const QString &path) {
    static std::atomic<quint64> counter{0};
    QString error;
    if (!PrivateFolder::Ensure(g_store->folder(), &error) ||
        !PrivateFolder::Ensure(heldFolder(), &error))
        return QString();
    const QString name = heldFolder() + QStringLiteral("/%1-%2-%3")
                                            .arg(QCoreApplication::applicationPid())
                                            .arg(QDateTime::currentMSecsSinceEpoch())
                                            .arg(++counter);
    return Platform::HardLink(path, name) ? name : QString();
}

// Files held by a process that ended before its keeper read them: their versions are lost
// either way, the space is not.
void removeStaleHeldFiles() {
    const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
    const QFileInfoList files = QDir(heldFolder()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files)
        if (file.metadataChangeTime() < before)
            QFile::remove(file.absoluteFilePath());
}

// Called by every replace of an existing file, just before the rename: the old file is
// still there. Giving it a second name (or, where that fails, reading it) is the writer's
// only cost; the keeper does the rest.
void beforeReplacing(const QString &path) {
    if (!g_store || g_keeping || !VersionKeeping::isKeptPath(path))
        return;
    if (g_keeper) {
        const QDateTime at = g_store->now();
        const QString held = holdFile(path);
        if (!held.isEmpty()) {
            g_keeper->handOverFile(path, held, QFileInfo(held).size(), at);
            return;
        }
    }
    QByteArray old;
    try {
        old = AtomicFile::read(path);
    } catch (const IoError &e) {
        qWarning("The version of \"%s\" was not kept: %s", qPrintable(path),
                 qPrintable(e.message()));
        return;
    }
    const QDateTime at = g_store->now();
    if (g_keeper)
        g_keeper->handOver(path, old, at);
    else {
        QString error;
        if (!keepAt(path, old, at, &error))
            qWarning("The version of \"%s\" was not kept: %s", qPrintable(path), qPrintable(error));
    }
}

} // namespace

namespace VersionKeeping {

void install(VersionStore *store, const QString &dataFolder, bool background) {
    finish();
    g_store = store;
    g_dataFolder = dataFolder.isEmpty() ? QString() : VersionStore::canonicalPath(dataFolder);
    // The store's folder may not be there yet: its parent names it as files will see it.
    const QFileInfo storeFolder(store ? store->folder() : QString());
    g_storeFolder = store ? VersionStore::canonicalPath(storeFolder.path()) + QLatin1Char('/') +
                                storeFolder.fileName()
                          : QString();
    AtomicFile::setBeforeReplacingExisting(store ? &beforeReplacing
                                                 : std::function<void(const QString &)>());
    if (store) {
        removeStaleHeldFiles();
        g_keeper = std::make_unique<VersionKeeper>(
            [](const QString &path, const QByteArray &bytes, const QDateTime &at) {
                const KeepingGuard guard;
                g_store->keep(path, bytes, std::nullopt, at);
            },
            background);
    }
}

QStringList drain() {
    return g_keeper ? g_keeper->drain() : QStringList();
}

QStringList finish() {
    const QStringList failures = drain();
    g_keeper.reset();
    return failures;
}

VersionStore *store() {
    return g_store;
}

void installForDataFolder(const QString &dataFolder, bool background) {
    const QString settingsFile = QDir(dataFolder).filePath(QStringLiteral("Quillet.cfg"));
    const QuilletConfig settings(QFileInfo(settingsFile).isFile() ? settingsFile : QString());
    const qint32 budgetMB = settings.number(SettingKey::VersionBudgetMB);
    if (budgetMB <= 0) { // versions switched off
        install(nullptr, QString());
        g_owned.reset();
        return;
    }
    auto store = std::make_unique<VersionStore>(VersionStore::folderIn(dataFolder));
    store->setBudgetBytes(qint64(qMax(0, budgetMB)) * 1024 * 1024);
    install(store.get(), dataFolder, background);
    g_owned = std::move(store);
}

bool isKeptPath(const QString &path) {
    if (path.isEmpty() || path.endsWith(QLatin1String(".~ctd"), Qt::CaseInsensitive))
        return false;
    const QString canonical = VersionStore::canonicalPath(path);
    if (isInside(canonical, g_storeFolder))
        return false;
    if (isInside(canonical, g_dataFolder))
        return isInside(canonical, g_dataFolder + QStringLiteral("/Templates"));
    return true;
}

bool keep(const QString &path, const QByteArray &bytesAboutToBeReplaced, QString *error) {
    if (!g_store || g_keeping || !isKeptPath(path))
        return true;
    return keepAt(path, bytesAboutToBeReplaced, std::nullopt, error);
}

bool keepFile(const QString &path, QString *error) {
    if (!g_store || g_keeping || !isKeptPath(path) || !QFileInfo(path).isFile())
        return true;
    try {
        return keep(path, AtomicFile::read(path), error);
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace VersionKeeping
