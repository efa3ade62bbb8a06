/*
 * Puts kept versions back into files, either whole or one section of a sectioned document. Each
 * restore reads what it needs from the version first, so a damaged version stops before any
 * change. Then it keeps the file's current content as a version, and only then writes.
 * RestoreVersion writes the file through AtomicFile, while RestoreSection edits it through a
 * DocumentSession that writes on commit.
 */
#include "history/VersionRestore.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "history/VersionStore.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// A missing file has nothing to keep; otherwise a failing keep throws, so the caller's write never
// runs.
void keepCurrent(VersionStore &store, const QString &path) {
    if (!QFileInfo::exists(path))
        return;
    CheckRegularFile(path);
    store.keep(path, AtomicFile::read(path));
}

} // namespace

void RestoreVersion(VersionStore &store, const QString &path, const VersionEntry &version) {
    const QByteArray bytes = store.fileBytes(version); // a damaged version stops here
    // Kept only after the version's bytes were read, so a damaged version adds no entry.
    keepCurrent(store, path);
    AtomicFile::write(path, bytes);
}

QByteArrayList VersionSectionNames(const QString &path, const QByteArray &versionText) {
    if (!IsSectionedDocument(path))
        return {};
    TBigIniFile ini(path, versionText);
    return ReadSectionNames(ini);
}

void RestoreSection(VersionStore &store, const QString &path, const VersionEntry &version,
                    const QByteArray &section) {
    if (!IsSectionedDocument(path))
        throw IoError(
            QCoreApplication::translate("VersionRestore",
                                        "\"%1\" is not a sectioned document: only the whole file "
                                        "can be restored.")
                .arg(path));
    TBigIniFile old(path, store.text(version));
    const QByteArrayList oldNames = ReadSectionNames(old);
    int found = int(oldNames.indexOf(section));
    // An exact match is tried first, then the document's own name matching.
    if (found < 0)
        found = IndexOfSectionName(oldNames, section);
    if (found < 0)
        throw IoError(
            QCoreApplication::translate("VersionRestore",
                                        "Version %1 of \"%2\" has no section \"%3\"; nothing was "
                                        "changed.")
                .arg(version.shortId(), path, QString::fromUtf8(section)));
    // The version's spelling of the name, used for a section the document lacks.
    const QByteArray name = oldNames[found];
    const QByteArrayList lines = ReadSectionText(old, name);
    // Checked after the version was read, so a version lacking the section reports that first.
    if (!QFileInfo::exists(path))
        throw IoError(
            QCoreApplication::translate("VersionRestore",
                                        "\"%1\" does not exist: restore the whole file instead.")
                .arg(path));

    keepCurrent(store, path);
    DocumentSession session(path, DocumentSession::ReadWrite);
    TBigIniFile &ini = session.ini();
    QByteArrayList names = ReadSectionNames(ini);
    int at = int(names.indexOf(name));
    if (at < 0)
        at = IndexOfSectionName(names, name);
    // An existing section keeps the document's spelling of its name.
    const QByteArray target = at >= 0 ? names[at] : name;
    if (at < 0) {
        names.append(name);
        WriteSectionList(ini, names);
    }
    WriteSectionText(ini, target, lines);
    // Nothing reaches the file before this commit.
    session.commit();
}
