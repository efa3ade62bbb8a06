#include "documents/Bookmarks.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "storage/BigIniFile.h"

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
    ini.EraseSection(kFavoritePrefix + bookmarks[index]);
    bookmarks.removeAt(index);
}

int CheckBookmarks(TBigIniFile &ini, QByteArrayList &bookmarks) {
    const QByteArrayList sections = ReadSectionNames(ini);
    int removed = 0;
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
    QByteArrayList list = ReadBookmarks(ini);
    list.removeIf([&](const QByteArray &name) { return removed.contains(name); });
    WriteBookmarks(ini, list);
}

QString BookmarksRemovedMessage(int count) {
    return QStringLiteral("%1 items removed!").arg(count);
}
