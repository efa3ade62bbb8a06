#pragma once

#include <QByteArray>
#include <QString>

class VersionStore;

// The one version store of the process, for every writer of a user's file: just before a
// file is replaced, the writer hands the bytes it replaces to keep(). With no store
// installed (tests, or a data folder that cannot be used) nothing is kept.
namespace VersionKeeping {

// `dataFolder`: files inside it are the program's own (settings, lists, copies) and are not
// kept, except the templates the user edits. The caller keeps ownership of the store.
void install(VersionStore *store, const QString &dataFolder);
VersionStore *store();

// The store for the data folder with the budget of its settings file
// (SettingKey::VersionBudgetMB; 0 keeps no versions), installed for the rest of the process.
void installForDataFolder(const QString &dataFolder);

// Whether writes of `path` keep versions: not the program's own files, and not a CTD's
// working copy (".~ctd", the CTD itself is kept).
bool isKeptPath(const QString &path);

// Keeps `bytesAboutToBeReplaced` as the version of `path` that a write replaces. Never
// throws and never stops the write: false, with the reason in `error`, when it could not.
bool keep(const QString &path, const QByteArray &bytesAboutToBeReplaced, QString *error = nullptr);
// The same for the file as it is on disk now; a missing file has nothing to keep (true).
bool keepFile(const QString &path, QString *error = nullptr);

} // namespace VersionKeeping
