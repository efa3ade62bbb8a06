#pragma once

#include <QByteArrayList>
#include <QString>

class TBigIniFile;

// Bookmarks of a sectioned document: the list "Favorites" of bookmarked section names, and
// for each an INI section "Favorite_" + name that is only ever erased. The bookmark manager
// works on the engine of an open DocumentSession: erasures act on it at once, the list is
// written back only when the manager is confirmed.

QByteArrayList ReadBookmarks(TBigIniFile &ini);
void WriteBookmarks(TBigIniFile &ini, const QByteArrayList &bookmarks);

// Removes the bookmark at `index` from the list and erases its data section.
void RemoveBookmark(TBigIniFile &ini, QByteArrayList &bookmarks, int index);

// Removes the bookmarks whose section no longer exists (names compared with "Sections"
// without regard to letter case), erasing their data; returns how many were removed.
int CheckBookmarks(TBigIniFile &ini, QByteArrayList &bookmarks);

// What the bookmark manager did, applied to the document as it is now: the data sections
// of `removed` are erased and, when `writeList`, they leave the list (bookmarks another
// writer added meanwhile stay).
void ApplyBookmarkRemovals(TBigIniFile &ini, const QByteArrayList &removed, bool writeList);

// Whether `name` is bookmarked; names are compared without regard to letter case, as section
// names are.
bool IsBookmarked(const QByteArrayList &bookmarks, const QByteArray &name);

// Bookmarks `name` (at the end of the list) when `on`, else removes its bookmark and erases
// its data. False, and nothing changed, when the list already says so.
bool SetBookmark(TBigIniFile &ini, const QByteArray &name, bool on);

// The same on a document file, as one change that keeps what another writer did meanwhile.
// Returns the list as the document holds it afterwards. Throws IoError, the file unchanged.
QByteArrayList SetDocumentBookmark(const QString &path, const QByteArray &name, bool on);
// The list "Favorites" of a document file. Throws IoError.
QByteArrayList ReadDocumentBookmarks(const QString &path);

// The message after Check when it removed something: count + " items removed!".
QString BookmarksRemovedMessage(int count);
