/*
 * Reads and writes a version index as text: a header line, then one tab-separated line of seven
 * fields per entry. `load` puts lines that `parseLine` rejects into `damagedLines`, and does the
 * same with every line of a file without the known header. `save` writes those lines back after
 * the entries, so nothing read is dropped.
 */
#include "history/VersionIndex.h"

#include "storage/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray kHeader = QByteArrayLiteral("QuilletVersions 1");

// Only lowercase hex digits pass, so an id written in capitals makes its line damaged.
bool isHexHash(const QByteArray &text) {
    if (text.size() != 64)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

QByteArray VersionIndex::lineOf(const VersionEntry &e) {
    // Identifier and path are percent-encoded so a tab or newline inside them cannot split the
    // line; the path keeps its slashes as they are.
    return e.id + '\t' + QByteArray::number(e.time.toMSecsSinceEpoch()) + '\t' +
           QByteArray::number(e.size) + '\t' + (e.deflated ? "zlib" : "text") + '\t' + e.manifest +
           '\t' + e.identifier.toPercentEncoding() + '\t' +
           QFile::encodeName(e.path).toPercentEncoding("/");
}

bool VersionIndex::parseLine(const QByteArray &line, VersionEntry *entry) {
    const QByteArrayList fields = line.split('\t');
    if (fields.size() != 7 || !isHexHash(fields[0]) || !isHexHash(fields[4]))
        return false;
    bool okTime = false, okSize = false;
    const qint64 msecs = fields[1].toLongLong(&okTime);
    const qint64 size = fields[2].toLongLong(&okSize);
    if (!okTime || !okSize || size < 0 || (fields[3] != "zlib" && fields[3] != "text"))
        return false;
    const QString path = QFile::decodeName(QByteArray::fromPercentEncoding(fields[6]));
    if (path.isEmpty())
        return false;
    entry->id = fields[0];
    // The time was written as milliseconds since the epoch and is read back in UTC.
    entry->time = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    entry->size = size;
    entry->deflated = fields[3] == "zlib";
    entry->manifest = fields[4];
    entry->identifier = QByteArray::fromPercentEncoding(fields[5]);
    entry->path = path;
    return true;
}

VersionIndex VersionIndex::load(const QString &file) {
    VersionIndex index;
    if (!QFileInfo::exists(file))
        return index;
    const QByteArray text = AtomicFile::read(file);
    QByteArrayList lines = text.split('\n');
    // The final newline that save writes leaves an empty last element, dropped here.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return index;
    const bool known = lines.first() == kHeader;
    for (qsizetype i = known ? 1 : 0; i < lines.size(); ++i) {
        VersionEntry entry;
        if (known && parseLine(lines[i], &entry))
            index.entries.append(entry);
        else
            index.damagedLines.append(lines[i]);
    }
    return index;
}

void VersionIndex::save(const QString &file) const {
    QByteArray text = kHeader + '\n';
    for (const VersionEntry &entry : entries)
        text += lineOf(entry) + '\n';
    for (const QByteArray &line : damagedLines)
        text += line + '\n';
    AtomicFile::write(file, text);
}
