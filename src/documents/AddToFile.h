#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <functional>

// Appending an entry to a file without opening it in a window: "Add Text To File" and
// "Paste To..." from the tray, "Add To Using Dialog" in a window, and `quillet-doc add`.
//
// A plain target gets its lines back, each ended by CR LF, then the entry's lines; every
// other byte stays as it was (invalid UTF-8 included). A sectioned target (".stxt", ".ctd")
// gets the entry as a new last section, through one document session. Either way the file
// is replaced atomically, after a backup copy when a backup folder is given; a target that
// cannot be read or written throws IoError naming it and is left exactly as it was.

// The choices and texts of one entry.
struct AddToEntry {
    bool addSeparator = false;
    QByteArray separator; // the "Seperator" setting; an empty one still gives a line
    bool addStamp = false;
    QByteArray stamp; // the date/time text; no stamp lines when empty
    bool addTitle = false;
    QByteArray title;    // no title lines when empty
    QByteArrayList text; // the entry's own lines
};

// The entry's lines in order: the separator line; the stamp and a line of "-" one byte
// longer; a line of "=" one byte longer than the title, the title, the "=" line again; then
// the text.
QByteArrayList AddToEntryLines(const AddToEntry &entry);

// The lines "Paste To..." appends: the separator line (when on), "------------", the stamp,
// "------------" (when on), then the clipboard text with bytes below 33 trimmed from both
// ends, its own line breaks making several lines.
QByteArrayList PasteEntryLines(const QByteArray &clipboard, bool addSeparator,
                               const QByteArray &separator, bool addStamp, const QByteArray &stamp);

// The name a new section gets: `title` (trimmed of bytes below 33 when `trimTitle`), or the
// stamp text when that leaves nothing. A name the list already holds (letter case ignored)
// gets the tick count appended, again until it is new, so two sections never share a name.
QByteArray NewEntrySectionName(const QByteArrayList &sections, const QByteArray &title,
                               const QByteArray &stamp, bool trimTitle,
                               const std::function<qint64()> &tickCount);

// Throws IoError unless `path` is an existing regular file that may be replaced: its mode
// allows writing and its folder takes the new file.
void RequireWritableTarget(const QString &path);

// Appends the lines to a plain file (see above). `backupFolder` empty: no backup copy.
void AppendLinesToTextFile(const QString &path, const QByteArrayList &lines,
                           const QString &backupFolder);

// What adding a section did.
struct AddedSection {
    QByteArray name; // the section's name, suffix included
};

// Adds the entry as the last section of a sectioned document. Its name comes from
// NewEntrySectionName over the document's list; the title lines use the title as typed.
// The entry's addTitle is ignored: sectioned entries always carry a title when there is
// one. Throws IoError (DocumentMissing, CorruptDocument) with the document unchanged.
AddedSection AddEntryToDocument(const QString &path, const AddToEntry &entry, bool trimName,
                                const QString &backupFolder,
                                const std::function<qint64()> &tickCount);
