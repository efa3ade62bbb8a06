/*
 * Keeps content-addressed pieces in a folder. Each piece is named by the SHA-256 of its content
 * and saved zlib-compressed behind a small header, with the first two hex digits of the hash as a
 * subfolder. put hashes and stores, putAs stores under a given hash, get reads, inflates and
 * checks a piece against its name, and all lists the pieces on disk with their file sizes.
 */
#include "history/BlobStore.h"

#include "history/VersionErrors.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <zlib.h>

namespace {

// The header is these 4 bytes followed by the uncompressed length as a big-endian 64-bit number,
// hence 4 + 8.
const QByteArray kMagic = QByteArrayLiteral("QVB1");
constexpr qsizetype kHeaderSize = 4 + 8;
// A piece is at most a manifest of a very big text; far below this.
constexpr quint64 kMaxPieceBytes = quint64(512) * 1024 * 1024;

// Allocates the header plus compressBound's worst case, compresses at zlib level 6 behind the
// header, then trims to the real size, which compress2 leaves in bound.
QByteArray compress(QByteArrayView content) {
    uLongf bound = compressBound(uLong(content.size()));
    QByteArray out(kHeaderSize + qsizetype(bound), Qt::Uninitialized);
    memcpy(out.data(), kMagic.constData(), 4);
    qToBigEndian<quint64>(quint64(content.size()), out.data() + 4);
    if (compress2(reinterpret_cast<Bytef *>(out.data() + kHeaderSize), &bound,
                  reinterpret_cast<const Bytef *>(content.constData()), uLong(content.size()),
                  6) != Z_OK)
        throw IoError(
            QCoreApplication::translate("BlobStore", "A version could not be compressed."));
    out.truncate(kHeaderSize + qsizetype(bound));
    return out;
}

} // namespace

BlobStore::BlobStore(const QString &folder) : m_folder(folder) {}

QByteArray BlobStore::hashOf(const QByteArray &content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

QString BlobStore::pathOf(const QByteArray &hash) const {
    const QString hex = QString::fromLatin1(hash.toHex());
    // A hash whose hex begins "ab12" goes to folder/ab/12…, so the pieces spread over up to 256
    // subfolders.
    return m_folder + QLatin1Char('/') + hex.left(2) + QLatin1Char('/') + hex.mid(2);
}

bool BlobStore::has(const QByteArray &hash) const {
    return QFileInfo(pathOf(hash)).isFile();
}

QByteArray BlobStore::put(const QByteArray &content, qint64 *written) {
    const QByteArray hash = hashOf(content);
    putAs(hash, content, written);
    return hash;
}

// The hash is not recomputed here; get later compares the inflated content with it.
void BlobStore::putAs(const QByteArray &hash, QByteArrayView content, qint64 *written) {
    if (written)
        *written = 0;
    const QString path = pathOf(hash);
    // An existing file of that name counts as the same content, so nothing is written and *written
    // stays 0; storing a duplicate costs nothing.
    if (QFileInfo(path).isFile())
        return;
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        throw IoError(
            QCoreApplication::translate("BlobStore", "Cannot create the version folder \"%1\".")
                .arg(folder));
    const QByteArray packed = compress(content);
    AtomicFile::write(path, packed);
    if (written)
        *written = packed.size();
}

QByteArray BlobStore::get(const QByteArray &hash) const {
    const QString path = pathOf(hash);
    // The first 12 hex digits name the piece in error messages.
    const QString name = QString::fromLatin1(hash.toHex().left(12));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DamagedVersion(QCoreApplication::translate(
                                 "BlobStore", "A stored piece (%1) is missing from the version "
                                              "store.")
                                 .arg(name));
    const QByteArray packed = file.readAll();
    const auto damaged = [&name](const char *why) {
        return DamagedVersion(
            QCoreApplication::translate("BlobStore", "A stored piece (%1) is damaged: %2.")
                .arg(name, QCoreApplication::translate("BlobStore", why)));
    };
    if (packed.size() < kHeaderSize || !packed.startsWith(kMagic))
        throw damaged(QT_TRANSLATE_NOOP("BlobStore", "it is not a piece of the version store"));
    const quint64 length = qFromBigEndian<quint64>(packed.constData() + 4);
    // Checked before allocating, so a damaged header cannot ask for a huge buffer.
    if (length > kMaxPieceBytes)
        throw damaged(QT_TRANSLATE_NOOP("BlobStore", "its recorded size is impossible"));
    QByteArray content(qsizetype(length), Qt::Uninitialized);
    uLongf outLength = uLongf(length);
    const int status = uncompress(reinterpret_cast<Bytef *>(content.data()), &outLength,
                                  reinterpret_cast<const Bytef *>(packed.constData() + kHeaderSize),
                                  uLong(packed.size() - kHeaderSize));
    // The inflated size must match the header exactly; a stream that inflates to fewer bytes fails
    // here.
    if (status != Z_OK || outLength != uLongf(length))
        throw damaged(QT_TRANSLATE_NOOP("BlobStore", "it does not inflate"));
    // The last check that the bytes are the ones the name promises; it catches damage the inflate
    // step lets through.
    if (hashOf(content) != hash)
        throw damaged(QT_TRANSLATE_NOOP("BlobStore", "its content does not match its name"));
    return content;
}

bool BlobStore::remove(const QByteArray &hash) {
    return QFile::remove(pathOf(hash));
}

QList<std::pair<QByteArray, qint64>> BlobStore::all() const {
    QList<std::pair<QByteArray, qint64>> pieces;
    // Hidden files are included so that every file under the folder is seen; the name test below
    // decides which ones are pieces.
    QDirIterator it(m_folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Rebuilds the 64 hex digits from the folder name plus the file name; the round trip
        // through fromHex and toHex admits only lowercase hex, so any other file is skipped.
        const QByteArray hex = (info.dir().dirName() + info.fileName()).toLatin1();
        if (hex.size() != 64 || QByteArray::fromHex(hex).toHex() != hex)
            continue; // a temporary file or something put there by hand: not ours to remove
        // The size is that of the file on disk, header and compressed bytes included.
        pieces.append({QByteArray::fromHex(hex), info.size()});
    }
    return pieces;
}
