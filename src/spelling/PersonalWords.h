#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// The user's own words ("Add to dictionary"), one list for every language: the file
// "SpellWords.lst" in the data folder, one word per line, CR LF after each, in the order
// they were added. Written whole and atomically.
namespace PersonalWords {

QString defaultPath(); // in DataFolder::Location()

// The words; an absent file gives none. Throws IoError when it cannot be read.
QByteArrayList read(const QString &path);
// Adds the word unless listed (exact bytes); true when added. A word with a line end or a
// blank, or an empty one, is refused (false, nothing written). Throws IoError, the file left
// as it was, when reading or writing fails.
bool add(const QString &path, const QByteArray &word);

} // namespace PersonalWords
