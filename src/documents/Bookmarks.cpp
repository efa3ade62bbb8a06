/*
 * Keeps a document's bookmark list and the matching Favorite_ data sections in step: every removal
 * erases the data section and drops the list entry together. The TBigIniFile functions act on an
 * engine the caller holds, while SetDocumentBookmark and ReadDocumentBookmarks open a
 * DocumentSession on a file themselves, the former through UpdateDocument.
 */
#include "documents/Bookmarks.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "storage/BigIniFile.h"

#include <QCoreApplication>

using namespace DocumentLayout;

QByteArrayList ReadBookmarks(TBigIniFile &ini) {
    return ReadList(ini, kFavorites);
}

void WriteBookmarks(TBigIniFile &ini, const QByteArrayList &bookmarks) {
    ini.WriteStringList(kFavorites, bookmarks);
}

void RemoveBookmark(TBigIniFile &ini, QByteArrayList &bookmarks, int index) {
    if (index < 0 || index >= bookmarks.size())
        return;
    // The section is erased first, while bookmarks[index] still names it.
    ini.EraseSection(kFavoritePrefix + bookmarks[index]);
    bookmarks.removeAt(index);
}

int CheckBookmarks(TBigIniFile &ini, QByteArrayList &bookmarks) {
    const QByteArrayList sections = ReadSectionNames(ini);
    int removed = 0;
    // Walking backward keeps the indexes not yet visited valid as entries are removed.
    for (int i = int(bookmarks.size()) - 1; i >= 0; --i) {
        if (IndexOfSectionName(sections, bookmarks[i]) >= 0)
            continue;
        RemoveBookmark(ini, bookmarks, i);
        ++removed;
    }
    return removed;
}

void ApplyBookmarkRemovals(TBigIniFile &ini, const QByteArrayList &removed, bool writeList) {
    for (const QByteArray &name : removed)
        ini.EraseSection(kFavoritePrefix + name);
    if (!writeList)
        return;
    // The list is read afresh, so entries another writer added stay; only the exact names in
    // removed leave it.
    QByteArrayList list = ReadBookmarks(ini);
    list.removeIf([&](const QByteArray &name) { return removed.contains(name); });
    WriteBookmarks(ini, list);
}

bool IsBookmarked(const QByteArrayList &bookmarks, const QByteArray &name) {
    return IndexOfSectionName(bookmarks, name) >= 0;
}

bool SetBookmark(TBigIniFile &ini, const QByteArray &name, bool on) {
    QByteArrayList list = ReadBookmarks(ini);
    int index = IndexOfSectionName(list, name);
    if (on == (index >= 0))
        return false;
    // When turning on, index is -1 here, so the loop below removes nothing; when turning off, it
    // removes every match.
    if (on)
        list.append(name);
    // Every entry naming the section goes, so the section reads as not bookmarked after.
    for (; index >= 0; index = IndexOfSectionName(list, name))
        RemoveBookmark(ini, list, index);
    WriteBookmarks(ini, list);
    return true;
}

QByteArrayList SetDocumentBookmark(const QString &path, const QByteArray &name, bool on) {
    QByteArrayList written;
    UpdateDocument(path, [&](DocumentSession &session) {
        const bool changed = SetBookmark(session.ini(), name, on);
        // The list is read back even when nothing changed.
        written = ReadBookmarks(session.ini());
        return changed;
    });
    return written;
}

QByteArrayList ReadDocumentBookmarks(const QString &path) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    return ReadBookmarks(session.ini());
}

QString BookmarksRemovedMessage(int count) {
    return QCoreApplication::translate("Bookmarks", "%1 items removed!").arg(count);
}
