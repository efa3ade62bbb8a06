#include "history/VersionKeeping.h"

#include "history/VersionStore.h"
#include "storage/AtomicFile.h"
#include "storage/QuilletConfig.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

VersionStore *g_store = nullptr;
QString g_dataFolder;
std::unique_ptr<VersionStore> g_owned;
bool g_keeping = false; // the store's own writes, should they pass through a hooked writer

class KeepingGuard {
public:
    KeepingGuard() { g_keeping = true; }
    ~KeepingGuard() { g_keeping = false; }
};

bool isInside(const QString &path, const QString &folder) {
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

namespace VersionKeeping {

void install(VersionStore *store, const QString &dataFolder) {
    g_store = store;
    g_dataFolder = dataFolder.isEmpty() ? QString() : VersionStore::canonicalPath(dataFolder);
}

VersionStore *store() {
    return g_store;
}

void installForDataFolder(const QString &dataFolder) {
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
    install(store.get(), dataFolder);
    g_owned = std::move(store);
}

bool isKeptPath(const QString &path) {
    if (path.isEmpty() || path.endsWith(QLatin1String(".~ctd"), Qt::CaseInsensitive))
        return false;
    const QString canonical = VersionStore::canonicalPath(path);
    if (g_store && isInside(canonical, VersionStore::canonicalPath(g_store->folder())))
        return false;
    if (isInside(canonical, g_dataFolder))
        return isInside(canonical, g_dataFolder + QStringLiteral("/Templates"));
    return true;
}

bool keep(const QString &path, const QByteArray &bytesAboutToBeReplaced, QString *error) {
    if (!g_store || g_keeping || !isKeptPath(path))
        return true;
    KeepingGuard guard;
    try {
        g_store->keep(path, bytesAboutToBeReplaced);
        return true;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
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
