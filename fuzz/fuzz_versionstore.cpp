// The version store's own files read back from a disk that may have damaged them: an index,
// a stored piece; and the cutting and comparing of any text.

#include "FuzzSupport.h"

#include "history/BlobStore.h"
#include "history/ContentChunks.h"
#include "history/LineChanges.h"
#include "history/VersionErrors.h"
#include "history/VersionIndex.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    // An index: what reads as versions writes back as the same versions, and every other
    // line is kept.
    const QString index = fuzz::scratchFolder() + QStringLiteral("fuzz.idx");
    fuzz::writeFile(index, input);
    const VersionIndex read = VersionIndex::load(index);
    read.save(index);
    const VersionIndex again = VersionIndex::load(index);
    FUZZ_CHECK(again.entries.size() == read.entries.size());
    for (qsizetype i = 0; i < read.entries.size(); ++i)
        FUZZ_CHECK(VersionIndex::lineOf(again.entries[i]) == VersionIndex::lineOf(read.entries[i]));

    // A piece: refused as damaged, or exactly what its name says.
    BlobStore blobs(fuzz::scratchFolder() + QStringLiteral("blobs"));
    const QByteArray hash = BlobStore::hashOf("piece");
    QDir().mkpath(QFileInfo(blobs.pathOf(hash)).path());
    fuzz::writeFile(blobs.pathOf(hash), input);
    try {
        FUZZ_CHECK(blobs.get(hash) == "piece");
    } catch (const DamagedVersion &) {
    }

    // Pieces cover the text in order, none over the maximum.
    qsizetype at = 0;
    for (const auto &[offset, length] : ContentChunks::split(input)) {
        FUZZ_CHECK(offset == at && length > 0 && length <= ContentChunks::kMaxPiece);
        at += length;
    }
    FUZZ_CHECK(at == input.size());

    // The comparison of the two halves gives back each half.
    const QByteArrayList a = input.left(input.size() / 2).split('\n');
    const QByteArrayList b = input.mid(input.size() / 2).split('\n');
    QByteArrayList before, after;
    for (const LineChanges::Line &line : LineChanges::diff(a, b)) {
        if (line.op != LineChanges::Op::Added)
            before.append(line.text);
        if (line.op != LineChanges::Op::Removed)
            after.append(line.text);
    }
    FUZZ_CHECK(before == a && after == b);
    return 0;
}
