#include "history/VersionStore.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentLayout.h"
#include "history/ContentChunks.h"
#include "history/StoredText.h"
#include "history/Thinning.h"
#include "history/VersionErrors.h"
#include "history/VersionIndex.h"
#include "platform/core/Clock.h"
#include "platform/core/PrivateFolder.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

constexpr qsizetype kHashBytes = 32;
constexpr int kKeepsBetweenCollects = 64;
// Writes of the store take milliseconds; a writer waits long for its turn rather than lose
// the version it holds.
constexpr int kLockWaitMs = 60000;

// A manifest lists groups of piece hashes; a group ends after a hash chosen by its value,
// so an edit rewrites one group and the short manifest, not a list of every piece.
QByteArrayList splitGroups(const QByteArrayList &hashes) {
    QByteArrayList groups;
    QByteArray group;
    for (const QByteArray &hash : hashes) {
        group += hash;
        if ((static_cast<unsigned char>(hash[0]) & 0x1F) == 0 || group.size() >= 256 * kHashBytes) {
            groups.append(group);
            group.clear();
        }
    }
    if (!group.isEmpty())
        groups.append(group);
    return groups;
}

QByteArrayList hashesIn(const QByteArray &node, const QString &what) {
    if (node.size() % kHashBytes != 0)
        throw DamagedVersion(
            QCoreApplication::translate("VersionStore", "The list of pieces of %1 is damaged.")
                .arg(what));
    QByteArrayList hashes;
    hashes.reserve(node.size() / kHashBytes);
    for (qsizetype i = 0; i < node.size(); i += kHashBytes)
        hashes.append(node.mid(i, kHashBytes));
    return hashes;
}

// Counters between collections, in a small file so that short-lived processes count too.
struct StoreState {
    qint64 total = 0; // bytes of pieces at the last collection
    qint64 added = 0; // bytes written since
    int keeps = 0;    // versions added since

    static StoreState load(const QString &file) {
        StoreState state;
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArrayList fields = f.readAll().trimmed().split(' ');
            if (fields.size() == 3) {
                state.total = qMax<qint64>(0, fields[0].toLongLong());
                state.added = qMax<qint64>(0, fields[1].toLongLong());
                state.keeps = qMax(0, fields[2].toInt());
            }
        }
        return state;
    }
    // Only a hint of when to collect (a damaged one reads as zeros): written in place,
    // without the syncs that would keep other writers of the store waiting.
    void save(const QString &file) const {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(QByteArray::number(total) + ' ' + QByteArray::number(added) + ' ' +
                    QByteArray::number(keeps) + '\n');
    }
};

// The store's lock, held by whoever writes the store: the program's keeper thread, a merge,
// quillet-doc. A lock on an open file (not a lock file beside it) is let go by the system
// when its holder ends, however it ends, and a waiter gets it within milliseconds of its
// release, so writers queue closely instead of backing off for a tenth of a second and more.
class StoreLock {
public:
    explicit StoreLock(const QString &folder) {
        const QString file = folder + QStringLiteral("/lock");
#ifdef Q_OS_UNIX
        const QByteArray name = QFile::encodeName(file);
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_fd < 0)
            throw IoError(QCoreApplication::translate("VersionStore",
                                                      "Cannot lock the version store \"%1\": %2")
                              .arg(folder, qt_error_string(errno)));
        const QDeadlineTimer deadline(kLockWaitMs);
        int pause = 1;
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                ::close(m_fd);
                throw busy(folder);
            }
            QThread::msleep(pause);
            pause = qMin(pause * 2, 10);
        }
#else
        m_lock = std::make_unique<QLockFile>(file);
        m_lock->setStaleLockTime(kLockWaitMs);
        if (!m_lock->tryLock(kLockWaitMs))
            throw busy(folder);
#endif
    }
    ~StoreLock() {
#ifdef Q_OS_UNIX
        ::close(m_fd); // lets go of the lock
#endif
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

private:
    static IoError busy(const QString &folder) {
        return IoError(QCoreApplication::translate(
                           "VersionStore", "The version store \"%1\" is busy (another Quillet "
                                           "program has been writing it for %2 seconds).")
                           .arg(folder)
                           .arg(kLockWaitMs / 1000));
    }
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    std::unique_ptr<QLockFile> m_lock;
#endif
};

} // namespace

QString VersionStore::folderIn(const QString &dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("Versions"));
}

VersionStore::VersionStore(const QString &folder)
    : m_folder(QDir::cleanPath(folder)), m_blobs(m_folder + QStringLiteral("/blobs")),
      m_now(&Clock::now) {}

void VersionStore::setClock(std::function<QDateTime()> now) {
    m_now = now ? std::move(now) : std::function<QDateTime()>(&Clock::now);
}

void VersionStore::setBudgetBytes(qint64 bytes) {
    m_budget = qMax<qint64>(0, bytes);
}

QString VersionStore::canonicalPath(const QString &path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

void VersionStore::ensureFolder() const {
    QString error;
    if (!PrivateFolder::Ensure(m_folder, &error))
        throw IoError(error);
    for (const char *sub : {"blobs", "index"})
        if (!QDir().mkpath(m_folder + QLatin1Char('/') + QLatin1String(sub)))
            throw IoError(QCoreApplication::translate("VersionStore",
                                                      "Cannot create the version folder \"%1/%2\".")
                              .arg(m_folder, QLatin1String(sub)));
}

QString VersionStore::indexFileFor(const QByteArray &key) const {
    return m_folder + QStringLiteral("/index/") +
           QString::fromLatin1(
               QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(40)) +
           QStringLiteral(".idx");
}

QStringList VersionStore::indexFilesFor(const QString &path, const QByteArray &identifier) const {
    QStringList files{indexFileFor("path\n" + QFile::encodeName(canonicalPath(path)))};
    if (!identifier.isEmpty())
        files.append(indexFileFor("doc\n" + identifier));
    return files;
}

namespace {

// A text as the store lays it out: the hashes of its pieces, the groups listing them and the
// manifest listing the groups. The manifest's hash is the version's id, so the text is
// hashed once, piece by piece.
struct TextLayout {
    bool deflated = false; // a CTD's text, inflated
    QByteArray identifier;
    QByteArrayList pieces; // hashes
    QByteArrayList groups; // contents
    QByteArray manifest;   // content
    QByteArray id;         // hex hash of the manifest
};

// Lays out the text a file's bytes hold (a CTD's inflated, everything else as it is; see
// StoredText) without holding it whole: it is inflated block by block and each piece is
// hashed as it ends. With `blobs`, the pieces not stored yet are stored on the way (only
// those in `only`, when given); `written` gets the bytes added.
TextLayout layOut(const QString &path, const QByteArray &bytes, BlobStore *blobs,
                  const QSet<QByteArray> *only, qint64 *written) {
    const DocumentKind kind = DocumentKindOf(path);
    const auto pass = [&](bool inflating) {
        TextLayout layout;
        layout.deflated = inflating;
        DocumentIdentifierFinder identifier;
        ContentChunks::Cutter cutter([&](QByteArrayView piece) {
            QByteArray hash = QCryptographicHash::hash(piece, QCryptographicHash::Sha256);
            if (blobs && (!only || only->contains(hash))) {
                qint64 n = 0;
                blobs->putAs(hash, piece, &n);
                *written += n;
            }
            layout.pieces.append(std::move(hash));
        });
        const auto block = [&](QByteArrayView text) {
            if (kind == DocumentKind::Stxt || inflating)
                identifier.feed(text);
            cutter.feed(text);
        };
        if (inflating)
            CtdCodec::inflateInBlocks(bytes, block);
        else
            block(bytes);
        cutter.finish();
        layout.identifier = identifier.finish();
        return layout;
    };
    TextLayout layout;
    bool inflated = false;
    if (kind == DocumentKind::Ctd && CtdCodec::hasZlibHeader(bytes)) {
        try {
            layout = pass(true);
            inflated = true;
        } catch (const CorruptDocument &) {
            // kept as the bytes it was (pieces stored on the way are collected later)
        }
    }
    if (!inflated)
        layout = pass(false);
    layout.groups = splitGroups(layout.pieces);
    for (const QByteArray &group : layout.groups)
        layout.manifest += BlobStore::hashOf(group);
    layout.id = BlobStore::hashOf(layout.manifest).toHex();
    return layout;
}

void writeGroups(BlobStore &blobs, const TextLayout &layout, qint64 *written) {
    for (const QByteArray &group : layout.groups) {
        qint64 n = 0;
        blobs.put(group, &n);
        *written += n;
    }
    qint64 n = 0;
    blobs.put(layout.manifest, &n);
    *written += n;
}

} // namespace

VersionStore::Kept VersionStore::keep(const QString &path, const QByteArray &bytes,
                                      const std::optional<QDateTime> &writtenAt,
                                      const std::optional<QDateTime> &replacedAt) {
    ensureFolder();
    // The pieces are written before the lock is taken: they are named by their content, so
    // two writers of one piece write the same bytes, and the compression and the syncs of a
    // new text keep no other writer waiting. Under the lock they are only looked for again,
    // as a collection may have removed one meanwhile.
    qint64 written = 0;
    const TextLayout layout = layOut(path, bytes, &m_blobs, nullptr, &written);
    const QByteArray &id = layout.id;
    if (!m_blobs.has(QByteArray::fromHex(id)))
        writeGroups(m_blobs, layout, &written);
    StoreLock lock(m_folder);

    const QStringList files = indexFilesFor(path, layout.identifier);
    QList<VersionIndex> indexes;
    bool alreadyNewest = true;
    bool seenBefore = false;
    for (const QString &file : files) {
        indexes.append(VersionIndex::load(file));
        const QList<VersionEntry> &entries = indexes.last().entries;
        alreadyNewest = alreadyNewest && !entries.isEmpty() && entries.last().id == id;
        for (const VersionEntry &e : entries)
            seenBefore = seenBefore || e.id == id;
    }
    if (alreadyNewest)
        return {false, id};

    // A text kept before has its pieces already (its manifest is there). Otherwise the
    // pieces a collection removed since they were written are written again.
    if (!seenBefore || !m_blobs.has(QByteArray::fromHex(id))) {
        QSet<QByteArray> missing;
        for (const QByteArray &piece : layout.pieces)
            if (!m_blobs.has(piece))
                missing.insert(piece);
        if (!missing.isEmpty())
            layOut(path, bytes, &m_blobs, &missing, &written);
        writeGroups(m_blobs, layout, &written);
    }

    VersionEntry entry;
    entry.id = id;
    const QDateTime now = m_now().toUTC();
    // A version from elsewhere stays within the last day, where thinning keeps every version.
    if (replacedAt)
        entry.time = qMin(replacedAt->toUTC(), now);
    else if (writtenAt)
        entry.time = qBound(now.addSecs(-23 * 3600), writtenAt->toUTC(), now.addMSecs(-1));
    else
        entry.time = now;
    entry.size = bytes.size();
    entry.deflated = layout.deflated;
    entry.manifest = id;
    entry.identifier = layout.identifier;
    entry.path = canonicalPath(path);
    for (qsizetype i = 0; i < files.size(); ++i) {
        QList<VersionEntry> &entries = indexes[i].entries;
        // The same text seen again moves to now: one line per distinct text.
        entries.removeIf([&id](const VersionEntry &e) { return e.id == id; });
        entries.append(entry);
        std::stable_sort(
            entries.begin(), entries.end(),
            [](const VersionEntry &a, const VersionEntry &b) { return a.time < b.time; });
        QList<QDateTime> times;
        for (const VersionEntry &e : entries)
            times.append(e.time);
        const QList<bool> stays = Thinning::keep(times, now);
        QList<VersionEntry> thinned;
        for (qsizetype k = 0; k < entries.size(); ++k)
            if (stays[k])
                thinned.append(entries[k]);
        entries = thinned;
        indexes[i].save(files[i]);
    }

    const QString stateFile = m_folder + QStringLiteral("/state");
    StoreState state = StoreState::load(stateFile);
    state.added += written;
    state.keeps += 1;
    if (state.keeps >= kKeepsBetweenCollects || state.total + state.added > m_budget)
        collectLocked();
    else
        state.save(stateFile);
    return {true, id};
}

QList<VersionEntry> VersionStore::history(const QString &path, QStringList *problems) const {
    QByteArray identifier;
    if (IsSectionedDocument(path) && QFileInfo(path).isFile()) {
        try {
            identifier = StoredText::of(path, AtomicFile::read(path)).identifier;
        } catch (const IoError &) {
            // unreadable now: the versions kept under its path are still listed
        }
    }
    QList<VersionEntry> all;
    QSet<QByteArray> seen;
    for (const QString &file : indexFilesFor(path, identifier)) {
        const VersionIndex index = VersionIndex::load(file);
        if (problems && !index.damagedLines.isEmpty())
            problems->append(QCoreApplication::translate(
                                 "VersionStore", "%1 damaged line(s) in the version index \"%2\" "
                                                 "were skipped.")
                                 .arg(index.damagedLines.size())
                                 .arg(file));
        for (const VersionEntry &e : index.entries)
            all.append(e);
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const VersionEntry &a, const VersionEntry &b) { return a.time > b.time; });
    QList<VersionEntry> unique;
    for (const VersionEntry &e : all)
        if (!seen.contains(e.id)) {
            seen.insert(e.id);
            unique.append(e);
        }
    return unique;
}

VersionEntry VersionStore::find(const QString &path, const QString &id) const {
    const QString wanted = id.trimmed().toLower();
    bool hex = wanted.size() >= 4;
    for (QChar c : wanted)
        hex = hex && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                      (c >= QLatin1Char('a') && c <= QLatin1Char('f')));
    if (!hex)
        throw IoError(QCoreApplication::translate(
                          "VersionStore", "\"%1\" is not a version id (at least 4 hex digits, as "
                                          "\"history\" lists them).")
                          .arg(id));
    QList<VersionEntry> matches;
    for (const VersionEntry &e : history(path))
        if (QString::fromLatin1(e.id).startsWith(wanted))
            matches.append(e);
    if (matches.isEmpty())
        throw IoError(
            QCoreApplication::translate("VersionStore", "No version %1 of \"%2\" is kept.")
                .arg(id, path));
    if (matches.size() > 1)
        throw IoError(QCoreApplication::translate(
                          "VersionStore",
                          "Several versions of \"%1\" begin with %2: give more of the "
                          "id.")
                          .arg(path, id));
    return matches.first();
}

QByteArray VersionStore::text(const VersionEntry &version) const {
    const QString what =
        QCoreApplication::translate("VersionStore", "version %1").arg(version.shortId());
    try {
        QByteArray text;
        const QByteArray manifest = m_blobs.get(QByteArray::fromHex(version.manifest));
        for (const QByteArray &group : hashesIn(manifest, what))
            for (const QByteArray &piece : hashesIn(m_blobs.get(group), what))
                text += m_blobs.get(piece);
        if (version.manifest != version.id)
            throw DamagedVersion(
                QCoreApplication::translate("VersionStore", "Its id does not match its pieces."));
        return text;
    } catch (const DamagedVersion &e) {
        throw DamagedVersion(
            QCoreApplication::translate("VersionStore",
                                        "Version %1 of \"%2\" is damaged and cannot be used; "
                                        "nothing was changed.\n%3")
                .arg(version.shortId(), version.path, e.message()));
    }
}

QByteArray VersionStore::fileBytes(const VersionEntry &version) const {
    StoredText stored;
    stored.text = text(version);
    stored.deflated = version.deflated;
    return stored.fileBytes();
}

qint64 VersionStore::diskUsage() const {
    qint64 total = 0;
    for (const auto &piece : m_blobs.all())
        total += piece.second;
    return total;
}

void VersionStore::collect() {
    ensureFolder();
    StoreLock lock(m_folder);
    collectLocked();
}

void VersionStore::collectLocked() {
    // Versions need their manifest and groups; each group, read once, needs its pieces. A
    // piece is counted once per live group holding it, a group once per version.
    QHash<QByteArray, QByteArrayList> groupPieces;
    auto nodesOf = [&](const VersionEntry &e) {
        QByteArrayList needed;
        const QByteArray manifestHash = QByteArray::fromHex(e.manifest);
        needed.append(manifestHash);
        try {
            for (const QByteArray &group : hashesIn(m_blobs.get(manifestHash), e.shortId())) {
                needed.append(group);
                if (!groupPieces.contains(group))
                    groupPieces.insert(group, hashesIn(m_blobs.get(group), e.shortId()));
            }
        } catch (const DamagedVersion &) {
            // a damaged version is refused when used; it keeps what it still reaches
        }
        return needed;
    };

    const QDir indexDir(m_folder + QStringLiteral("/index"));
    const QStringList files = indexDir.entryList({QStringLiteral("*.idx")}, QDir::Files);
    QList<VersionIndex> indexes;
    struct Ref {
        qsizetype index, entry;
        QDateTime time;
        QByteArrayList nodes;
    };
    QList<Ref> refs;
    QHash<QByteArray, int> count;
    for (const QString &name : files) {
        indexes.append(VersionIndex::load(indexDir.filePath(name)));
        const VersionIndex &index = indexes.last();
        for (qsizetype k = 0; k < index.entries.size(); ++k) {
            refs.append({indexes.size() - 1, k, index.entries[k].time, nodesOf(index.entries[k])});
            for (const QByteArray &hash : refs.last().nodes)
                ++count[hash];
        }
    }
    for (auto it = groupPieces.cbegin(); it != groupPieces.cend(); ++it)
        for (const QByteArray &piece : it.value())
            ++count[piece];
    QHash<QByteArray, qint64> sizes;
    qint64 total = 0;
    const auto pieces = m_blobs.all();
    for (const auto &[hash, size] : pieces) {
        sizes.insert(hash, size);
        if (count.value(hash) > 0)
            total += size;
    }

    // Over the budget: the oldest versions of all files go first.
    std::stable_sort(refs.begin(), refs.end(),
                     [](const Ref &a, const Ref &b) { return a.time < b.time; });
    QSet<std::pair<qsizetype, qsizetype>> dropped;
    auto release = [&](const QByteArray &hash) {
        if (--count[hash] != 0)
            return false;
        total -= sizes.value(hash);
        return true;
    };
    for (const Ref &ref : refs) {
        if (total <= m_budget)
            break;
        dropped.insert({ref.index, ref.entry});
        for (const QByteArray &node : ref.nodes)
            if (release(node))
                for (const QByteArray &piece : groupPieces.value(node))
                    release(piece);
    }
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        QList<VersionEntry> kept;
        for (qsizetype k = 0; k < indexes[i].entries.size(); ++k)
            if (!dropped.contains({i, k}))
                kept.append(indexes[i].entries[k]);
        if (kept.size() == indexes[i].entries.size())
            continue;
        indexes[i].entries = kept;
        const QString file = indexDir.filePath(files[i]);
        if (kept.isEmpty() && indexes[i].damagedLines.isEmpty())
            QFile::remove(file);
        else
            indexes[i].save(file);
    }
    for (const auto &[hash, size] : pieces)
        if (count.value(hash) <= 0)
            m_blobs.remove(hash);

    StoreState state;
    state.total = total;
    state.save(m_folder + QStringLiteral("/state"));
}
