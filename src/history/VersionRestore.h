#pragma once

#include "history/VersionEntry.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

class VersionStore;

// Putting a kept version back never destroys anything: the file's current content is kept
// as a version first (a restore that cannot keep it stops before writing), then the
// version is written as the file's new content, atomically.

// The whole file as the version held it (a CTD deflated again from its text).
void RestoreVersion(VersionStore &store, const QString &path, const VersionEntry &version);

// One section of a sectioned document: its text in the document becomes the version's; a
// section the document no longer has is added at the end. Names match as the document's
// names do (ASCII letters in any case). Throws IoError naming the section when the version
// lacks it, or when the document does not exist.
void RestoreSection(VersionStore &store, const QString &path, const VersionEntry &version,
                    const QByteArray &section);

// The section names of a version's text, in order (empty for a plain file).
QByteArrayList VersionSectionNames(const QString &path, const QByteArray &versionText);
