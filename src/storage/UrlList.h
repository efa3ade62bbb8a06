#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// The URL list file ("URLList.lst"): one URL per line in the order they were added, CR LF
// after every line, no header, no limit. Lines end at CR LF, LF or CR when read. The file is
// always rewritten whole and atomically.
namespace UrlList {

// The scheme prefixes, in the order a text is tested for them.
const QByteArrayList &SchemePrefixes();

// The URL that starts at the first occurrence of `prefix` in `text` (ASCII case ignored):
// up to the first blank, [, ], <, >, double quote, apostrophe, LF or CR (a tab does not end
// it), taken from the text itself and trimmed of bytes below 33. Empty when the prefix does
// not occur.
QByteArray ExtractURL(const QByteArray &prefix, const QByteArray &text);

// The URL of the first scheme prefix (in the list's order) that occurs anywhere in the
// text; empty when none does.
QByteArray FindURL(const QByteArray &text);

// The file's lines; an absent file gives none. Throws IoError when it cannot be read.
QByteArrayList Read(const QString &path);
// Writes the lines, each followed by CR LF (atomically). Throws IoError on failure.
void Write(const QString &path, const QByteArrayList &lines);
// The same bytes Write puts in a file.
QByteArray Serialize(const QByteArrayList &lines);

// Appends `url` unless the file lists it already (ASCII case ignored) and rewrites the file.
// True when it was added. One pass over the file to look, one to write: a list of years
// costs a read and a write of its size, nothing more. Throws IoError, leaving the file as
// it was, when reading or writing fails.
bool Add(const QString &path, const QByteArray &url);

// Whether two texts are equal ignoring ASCII case (other bytes compare exactly).
bool SameIgnoringCase(const char *a, qsizetype aSize, const char *b, qsizetype bSize);

} // namespace UrlList
