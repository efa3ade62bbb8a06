/*
 * Reads and extends the personal word list. add refuses a blank or empty word, reads the whole
 * file, appends the word and rewrites every line with CR LF through AtomicFile.
 */
#include "spelling/PersonalWords.h"

#include "storage/AtomicFile.h"
#include "storage/DataFolder.h"
#include "storage/LineTools.h"

#include <QDir>
#include <QFileInfo>

namespace PersonalWords {

QString defaultPath() {
    return DataFolder::Location() + QStringLiteral("SpellWords.lst");
}

QByteArrayList read(const QString &path) {
    if (!QFileInfo::exists(path))
        return {};
    QByteArrayList words;
    for (const QByteArray &line : LineTools::splitLines(AtomicFile::read(path)))
        if (!line.isEmpty())
            words.append(line);
    return words;
}

bool add(const QString &path, const QByteArray &word) {
    // Any byte at or below space, so CR, LF, tab and space, refuses the word.
    for (const char c : word)
        if (static_cast<unsigned char>(c) <= ' ')
            return false;
    if (word.isEmpty())
        return false;
    QByteArrayList words = read(path);
    // Exact bytes, so "Word" and "word" can both be listed.
    if (words.contains(word))
        return false;
    words.append(word);
    QByteArray bytes;
    for (const QByteArray &w : words)
        bytes += w + "\r\n";
    QDir().mkpath(QFileInfo(path).absolutePath());
    AtomicFile::write(path, bytes);
    return true;
}

} // namespace PersonalWords
