#include "documents/OpenDocumentCache.h"

#include "documents/CtdCodec.h"
#include "platform/core/FreeMemory.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/IoError.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>

#include <algorithm>
#include <atomic>
#include <list>

namespace {

// A few documents open in windows at once; a book of 250 MB text still fits alone.
constexpr int kMaxDocuments = 8;
constexpr qint64 kMaxBytes = qint64(768) * 1024 * 1024;

struct FileState {
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed; // metadata change: also moves when another file is renamed over it

    static FileState of(const QString &path) {
        QFileInfo info(path);
        info.setCaching(false);
        if (!info.exists() || !info.isFile())
            return {};
        return {info.size(), info.lastModified(), info.metadataChangeTime()};
    }
    bool operator==(const FileState &o) const {
        return size == o.size && modified == o.modified && changed == o.changed;
    }
};

struct Slot {
    QString key;
    FileState state;
    CachedDocument doc;
    qint64 cost = 0;
};

QMutex g_mutex;
std::list<Slot> g_slots; // most recently used first
std::atomic<qint64> g_fullLoads{0};

QString keyOf(const QString &path) {
    return QFileInfo(path).absoluteFilePath();
}

// What an entry holds in memory, roughly: the file, the engine (about twice the text) and
// the pieces.
qint64 costOf(const CachedDocument &doc) {
    return doc.fileBytes.size() + doc.pieces.textSize() + doc.pieces.packedSize() +
           (doc.engine ? 2 * qMax(doc.pieces.textSize(), doc.fileBytes.size()) : 0);
}

} // namespace

namespace OpenDocumentCache {

namespace {

// The slot of the document, taken out of the cache; an empty slot when there is none.
Slot takeSlot(const QString &documentPath) {
    const QString key = keyOf(documentPath);
    Slot slot;
    {
        QMutexLocker lock(&g_mutex);
        for (auto it = g_slots.begin(); it != g_slots.end(); ++it) {
            if (it->key == key) {
                slot = std::move(*it);
                g_slots.erase(it);
                break;
            }
        }
    }
    return slot;
}

} // namespace

QByteArray knownBytes(const QString &documentPath) {
    const QString key = keyOf(documentPath);
    QMutexLocker lock(&g_mutex);
    for (const Slot &slot : g_slots)
        if (slot.key == key)
            return slot.doc.fileBytes;
    return {};
}

CachedDocument take(const QString &documentPath, const QByteArray &current) {
    Slot slot = takeSlot(documentPath);
    const bool shared = current.constData() == slot.doc.fileBytes.constData() &&
                        current.size() == slot.doc.fileBytes.size();
    if (slot.key.isEmpty() || (!shared && current != slot.doc.fileBytes))
        return {};
    return std::move(slot.doc);
}

CachedDocument take(const QString &documentPath) {
    Slot slot = takeSlot(documentPath);
    if (slot.key.isEmpty())
        return {};
    // The stamp first (cheap), then the bytes themselves: a change within the time stamps'
    // resolution that kept the size is still seen.
    if (!(FileState::of(documentPath) == slot.state))
        return {};
    try {
        if (AtomicFile::read(documentPath) != slot.doc.fileBytes)
            return {};
    } catch (const IoError &) {
        return {};
    }
    return std::move(slot.doc);
}

void put(const QString &documentPath, CachedDocument entry) {
    Slot slot;
    slot.key = keyOf(documentPath);
    slot.state = FileState::of(documentPath);
    if (slot.state.size != entry.fileBytes.size())
        return; // the file is not what the entry says: keep nothing
    slot.cost = costOf(entry);
    if (slot.cost > kMaxBytes)
        return;
    slot.doc = std::move(entry);
    std::list<Slot> dropped; // released outside the lock
    QMutexLocker lock(&g_mutex);
    for (auto it = g_slots.begin(); it != g_slots.end(); ++it) {
        if (it->key == slot.key) {
            dropped.splice(dropped.end(), g_slots, it);
            break;
        }
    }
    g_slots.push_front(std::move(slot));
    qint64 total = 0;
    int count = 0;
    for (auto it = g_slots.begin(); it != g_slots.end();) {
        total += it->cost;
        if (++count > kMaxDocuments || total > kMaxBytes) {
            total -= it->cost;
            --count;
            auto next = std::next(it);
            dropped.splice(dropped.end(), g_slots, it);
            it = next;
        } else {
            ++it;
        }
    }
    lock.unlock();
}

void forget(const QString &documentPath) {
    const QString key = keyOf(documentPath);
    std::list<Slot> dropped;
    QMutexLocker lock(&g_mutex);
    for (auto it = g_slots.begin(); it != g_slots.end(); ++it) {
        if (it->key == key) {
            dropped.splice(dropped.end(), g_slots, it);
            break;
        }
    }
    lock.unlock();
}

bool preparePieces(const QString &documentPath, const std::atomic<bool> *cancel) {
    const QString key = keyOf(documentPath);
    auto slotOf = [&key]() {
        return std::find_if(g_slots.begin(), g_slots.end(),
                            [&key](const Slot &slot) { return slot.key == key; });
    };
    auto cancelled = [cancel] { return cancel && cancel->load(); };
    QByteArray fileBytes;
    QByteArray text; // the engine's, when the entry has one: the file's text, held once
    {
        QMutexLocker lock(&g_mutex);
        const auto it = slotOf();
        // A CTD is one zlib stream; an STXT has no pieces to prepare.
        if (it == g_slots.end() || !it->doc.pieces.isEmpty() ||
            !it->doc.fileBytes.startsWith('\x78'))
            return false;
        fileBytes = it->doc.fileBytes; // shared, not copied
        if (it->doc.engine && it->doc.engine->IsAsLoaded())
            text = it->doc.engine->LoadedText();
    }
    CtdPieceCache pieces;
    pieces.seedFrom(fileBytes); // a book Quillet wrote: its pieces lie in the file
    pieces.shareText(text);
    if (pieces.isEmpty()) {
        try {
            // Pieces are found by their exact bytes, so a text that is not quite the file's
            // costs a compression later, never a byte.
            if (text.isEmpty())
                text = CtdCodec::inflateDocument(fileBytes);
            if (cancelled())
                return false;
            DeflatePieced(text, &pieces, nullptr, qint64(256) * 1024 * 1024, true);
        } catch (const std::exception &) {
            return false; // damaged: the next operation says so
        }
        // Compressing a whole book leaves this thread's arena tens of megabytes of freed
        // pieces and compressor states, which no other step of the window reuses.
        ReturnFreeMemory();
    }
    if (cancelled())
        return false;
    QMutexLocker lock(&g_mutex);
    const auto it = slotOf();
    if (it == g_slots.end() || !it->doc.pieces.isEmpty() || it->doc.fileBytes != fileBytes)
        return false;
    it->doc.pieces = std::move(pieces);
    it->cost = costOf(it->doc);
    return true;
}

void clear() {
    std::list<Slot> dropped;
    QMutexLocker lock(&g_mutex);
    dropped.swap(g_slots);
    lock.unlock();
}

qint64 fullLoadsForTests() {
    return g_fullLoads.load();
}

void countFullLoad() {
    ++g_fullLoads;
}

} // namespace OpenDocumentCache
