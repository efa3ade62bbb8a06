#pragma once

#include "importers/ImportLimits.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>

// An ePUB is a zip archive of XHTML files. Its chapters are read in the book's reading order
// and named by its table of contents (EpubPackage.h). A book without a readable package
// document (or whose spine names no chapter) is read as a folder of pages instead: the
// members ending in ".html", ".htm" or ".xhtml" (any letter case), in the order a listing
// of the unpacked folder gives (each folder's entries by name, letter case ignored).
struct EpubChapter {
    QString member; // the member's path inside the archive, "/"-separated
    QByteArray html;
    // The chapter's name: the table of contents' entry, else its first heading, else its
    // <title> (not a mere file name); empty when the book names it nowhere.
    QByteArray title;
};

// A chapter's text as bracket tags: only its body is read (the head's title and style
// leave nothing behind), and the text starts and ends with its first and last visible
// characters, with no blank lines around it.
QByteArray EpubChapterText(const QByteArray &html);

// Unpacks the archive (stored and deflated members) into a fresh folder inside the private
// temporary folder, reads the chapters and removes the folder again, whatever happens.
// Throws ImportError, before anything is unpacked, for an archive that is broken,
// truncated or encrypted, or has a member whose name would land outside the folder
// (absolute, "..", a drive) or that is a link; and while unpacking when the members are
// damaged or go past the limits. `cancel`, when set, stops between members (the result is
// then empty).
QList<EpubChapter> ReadEpubChapters(const QByteArray &archive, const ImportLimits &limits = {},
                                    const std::atomic<bool> *cancel = nullptr);

// The member's path below the unpacking folder, "/"-separated, or an empty string when the
// name is refused (`why` tells the reason).
QString SafeMemberPath(const QString &memberName, QString *why = nullptr);

// The files of `folder` and its subfolders (links are not followed) in listing order, as
// paths relative to it.
QStringList ListFolderInOrder(const QString &folder);
