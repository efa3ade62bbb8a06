#pragma once

#include "documents/CtdPieces.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>

class TBigIniFile;

// What the process keeps of a sectioned document between two operations: the parsed INI
// engine, the exact bytes of the file as it was last read or written, and (for a CTD) the
// compressed pieces of its text. It is a pure speed-up: an entry is used only while the
// file's size, time stamps and bytes are still those it was made for, and dropped on any
// doubt, so another program or window changing the file sends the next operation the full
// way (read, inflate, parse). The number of documents and the memory kept are bounded.
//
// An entry is taken out for the length of one operation (DocumentSession) and put back by
// it afterwards, so two sessions never share an engine.
struct CachedDocument {
    std::unique_ptr<TBigIniFile> engine; // may be null: only the bytes and pieces are known
    QByteArray fileBytes;                // what the file held when the entry was made
    CtdPieceCache pieces;
};

namespace OpenDocumentCache {

// The entry of the document, removed from the cache; empty (no engine, no pieces) when
// there is none or the file is no longer what it was made for.
CachedDocument take(const QString &documentPath);
// The same for a caller that has just read the file: `current` is what it holds now.
CachedDocument take(const QString &documentPath, const QByteArray &current);

// The file's bytes the entry of the document was made for (shared), without taking it out;
// empty when there is none. For a caller about to read the file (AtomicFile::readKnown).
QByteArray knownBytes(const QString &documentPath);

// Keeps an entry for the document; `entry.fileBytes` must be what the file holds now.
void put(const QString &documentPath, CachedDocument entry);

void forget(const QString &documentPath);

// For a CTD just opened whose compressed pieces could not be read back from the file (a book
// another program wrote in one pass): compresses them now, on the calling thread only, so
// that the first write finds them ready and compresses just what changed. Meant for a
// background thread of low priority. The pieces are kept only if the entry is still the one
// they were made for (any write meanwhile makes them useless) and has none; returns whether
// they were kept. Stops early, keeping nothing, once `cancel` is set.
bool preparePieces(const QString &documentPath, const std::atomic<bool> *cancel = nullptr);
void clear();

// Tests only: how many sessions found no usable entry and read the file the full way.
qint64 fullLoadsForTests();
void countFullLoad();

} // namespace OpenDocumentCache
