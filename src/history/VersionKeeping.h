#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class VersionStore;

// The one version store of the process, for every writer of a user's file. Installing a
// store hooks the write protocol (AtomicFile::replace): just before any write replaces a
// kept file, the bytes it replaces are read and handed to a background keeper
// (VersionKeeper), so no writer can forget them and none waits for the hashing and
// compression. With no store installed (tests, or versions switched off) nothing is kept.
namespace VersionKeeping {

// `dataFolder`: files inside it are the program's own (settings, lists, copies) and are not
// kept, except the templates the user edits. The caller keeps ownership of the store. A
// store installed before is drained first. `background`: the keeper yields to the rest of
// the program (a window's process); a short command drains at its end and wants it fast.
void install(VersionStore *store, const QString &dataFolder, bool background = false);
VersionStore *store();

// Waits until every version handed over so far is in the store; the failures since the last
// drain, one message each (empty: all kept).
QStringList drain();
// Drains and stops the keeper, for the end of the process; later writes keep their versions
// at once, on the writer's thread.
QStringList finish();

// The store for the data folder with the budget of its settings file
// (SettingKey::VersionBudgetMB; 0 keeps no versions), installed for the rest of the process.
void installForDataFolder(const QString &dataFolder, bool background = true);

// Whether writes of `path` keep versions: not the program's own files, and not a CTD's
// working copy (".~ctd", the CTD itself is kept).
bool isKeptPath(const QString &path);

// Keeps `bytesAboutToBeReplaced` as the version of `path` that a write replaces. Never
// throws and never stops the write: false, with the reason in `error`, when it could not.
bool keep(const QString &path, const QByteArray &bytesAboutToBeReplaced, QString *error = nullptr);
// The same for the file as it is on disk now; a missing file has nothing to keep (true).
bool keepFile(const QString &path, QString *error = nullptr);

} // namespace VersionKeeping
