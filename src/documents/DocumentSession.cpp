#include "documents/DocumentSession.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentLayout.h"
#include "documents/OpenDocumentCache.h"
#include "documents/StaleCopies.h"
#include "documents/WorkingCopy.h"
#include "platform/core/Environment.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/DocumentLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

// Remembers whether the engine ever wrote its file, so that a caller who runs UpdateFile
// itself in the middle of a session still gets the document written. The engine of a
// ReadOnly session writes nothing.
class SessionIni : public TBigIniFile {
public:
    using TBigIniFile::TBigIniFile;
    void UpdateFile() override {
        if (HasChanged())
            wroteChanges = true;
        if (!readOnly)
            TBigIniFile::UpdateFile();
    }
    bool wroteChanges = false;
    bool readOnly = false;
};

namespace {

// A private copy for reading: the engine never sees the document's own file.
std::unique_ptr<QTemporaryFile> makePrivateCopy(const QByteArray &content) {
    const QString pattern = PrivateCopyTemplate(QStringLiteral("read"), QStringLiteral(".~ctd"));
    const QString folder = QFileInfo(pattern).path();
    auto file = std::make_unique<QTemporaryFile>(pattern);
    if (!file->open())
        throw IoError(QCoreApplication::translate("DocumentSession",
                                                  "Cannot create a temporary copy in \"%1\": %2")
                          .arg(folder, file->errorString()));
    if (file->write(content) != content.size() || !file->flush()) {
        const QString why = file->errorString();
        throw IoError(QCoreApplication::translate("DocumentSession",
                                                  "Cannot write a temporary copy in \"%1\": %2")
                          .arg(folder, why));
    }
    file->close(); // the file stays until the object is destroyed
    return file;
}

} // namespace

DocumentSession::DocumentSession(const QString &documentPath, Access access)
    : m_documentPath(documentPath), m_access(access) {
    const DocumentKind kind = DocumentKindOf(documentPath);
    if (kind == DocumentKind::Plain)
        throw IoError(QCoreApplication::translate(
                          "DocumentSession", "\"%1\" is not a sectioned document (.stxt or .ctd)")
                          .arg(documentPath));
    if (!QFileInfo::exists(documentPath))
        throw DocumentMissing(documentPath,
                              QCoreApplication::translate("WorkingCopy", kNoticeMissingOnSave));
    m_isCtd = kind == DocumentKind::Ctd;
    // Refused by its size, before a byte is read: a CTD cannot inflate to less than its
    // compressed size (less a little for the stream's frame).
    const qint64 size = QFileInfo(documentPath).size();
    const qint64 limit = m_isCtd ? CtdCodec::kDefaultMaxInflatedBytes + 65536 : kMaxStxtBytes;
    if (size > limit)
        throw IoError(
            QCoreApplication::translate("DocumentSession",
                                        "Cannot open \"%1\": it is %2 MB, more than the %3 MB a "
                                        "document may have.")
                .arg(documentPath)
                .arg(size / (1024 * 1024))
                .arg(limit / (1024 * 1024)));
    // A writer holds the lock from its read to its write, so two writers queue.
    if (access == ReadWrite)
        m_lock = std::make_unique<DocumentLock>(documentPath);
    // The engine is named after the file a writing session's engine writes: the STXT itself
    // or the CTD's working copy (written only when UpdateFile is called on it).
    const QString engineFile = m_isCtd ? WorkingCopyName(documentPath) : documentPath;

    // Compared with what the process kept of the file as it is read: an unchanged book is
    // not held twice.
    m_fileBytes = AtomicFile::readKnown(documentPath, OpenDocumentCache::knownBytes(documentPath),
                                        &m_identity);
    CachedDocument cached = OpenDocumentCache::take(documentPath, m_fileBytes);
    m_pieces = std::move(cached.pieces);
    if (cached.engine) {
        m_ini.reset(static_cast<SessionIni *>(cached.engine.release()));
        m_loadedTextSize = !m_isCtd                  ? m_fileBytes.size()
                           : m_pieces.textSize() > 0 ? m_pieces.textSize()
                                                     : m_ini->Text().size();
    } else {
        OpenDocumentCache::countFullLoad();
        QByteArray text = m_fileBytes;
        if (m_isCtd) {
            try {
                text = CtdCodec::inflateDocument(m_fileBytes);
            } catch (const CorruptDocument &e) {
                throw CorruptDocument(
                    QCoreApplication::translate("DocumentSession", "Cannot open \"%1\": %2.")
                        .arg(documentPath, e.message()));
            }
        }
        m_loadedTextSize = text.size();
        m_ini = std::make_unique<SessionIni>(engineFile, text);
    }
    m_ini->readOnly = access == ReadOnly;
    m_ini->wroteChanges = false;
    m_ini->SetShownFileName(documentPath);
}

DocumentSession::~DocumentSession() {
    // Writes nothing. What the session knows of the file goes back to the cache: the engine
    // only when it is exactly the file's content (committed, or never changed).
    CachedDocument keep;
    if (m_ini && (m_committed || m_access == ReadOnly) && m_ini->IsAsLoaded() &&
        !m_ini->wroteChanges)
        keep.engine = std::move(m_ini);
    keep.fileBytes = std::move(m_fileBytes);
    keep.pieces = std::move(m_pieces);
    try {
        OpenDocumentCache::put(m_documentPath, std::move(keep));
    } catch (...) { // a cache that cannot be kept costs time only
    }
    m_ini.reset();
    if (!m_committed)
        discardWorkingCopy();
    m_privateCopy.reset();
}

TBigIniFile &DocumentSession::ini() {
    return *m_ini;
}

QString DocumentSession::workingCopyPath() const {
    if (!m_workingCopy.isEmpty())
        return m_workingCopy;
    if (m_access == ReadOnly) {
        m_privateCopy = makePrivateCopy(m_ini->Text());
        m_workingCopy = m_privateCopy->fileName();
    } else if (m_isCtd) {
        const QString name = WorkingCopyName(m_documentPath);
        AtomicFile::write(name, m_ini->Text());
        m_workingCopy = name;
    } else {
        m_workingCopy = m_documentPath;
    }
    return m_workingCopy;
}

void DocumentSession::discardWorkingCopy() {
    if (m_access == ReadWrite && m_isCtd && !m_workingCopy.isEmpty())
        QFile::remove(m_workingCopy);
    if (m_access == ReadWrite && m_isCtd && m_ini && m_ini->wroteChanges)
        QFile::remove(m_ini->FileName()); // written by a caller's UpdateFile
}

bool DocumentSession::hasChanges() {
    // Remembered across a failed attempt, so that a retry still writes.
    m_changed = m_changed || m_ini->HasChanged() || m_ini->wroteChanges;
    return m_changed;
}

// The complete new content goes to a name of its own in the temporary folder that no later
// operation on a document of this name uses, the retry of this commit included. It is a new
// file (never replacing one), written directly.
void DocumentSession::keepRecoveryCopy(const QByteArray &text) {
    const QString folder = Environment::TempFolder();
    const QString stem = folder + QFileInfo(m_documentPath).completeBaseName() +
                         QStringLiteral(".recovered-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    m_recoveryCopy.clear();
    for (int n = 1; n < 1000 && !folder.isEmpty(); ++n) {
        const QString name =
            stem + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".stxt");
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(name))
                continue;
            return;
        }
        if (file.write(text) == text.size() && file.flush()) {
            file.close();
            m_recoveryCopy = name;
        } else {
            file.close();
            QFile::remove(name);
        }
        return;
    }
}

void DocumentSession::writeDocument(const QByteArray &text) {
    // Replaced only while the file is still the one this session read: a writer that took
    // no lock may have changed it meanwhile.
    auto put = [&](const QByteArray &bytes) {
        const AtomicFile::Replaced done = AtomicFile::replace(
            m_documentPath, [&](AtomicFile::Output &out) { out.write(bytes); }, &m_identity);
        if (done == AtomicFile::Replaced::ChangedMeanwhile)
            throw ChangedMeanwhile(m_documentPath);
        m_identity = FileIdentity::ofPath(m_documentPath);
        m_identity.setContent(bytes);
    };
    if (!m_isCtd) {
        put(text);
        m_fileBytes = text;
        return;
    }
    CtdPieceCache pieces = m_pieces; // kept as it was if this attempt fails
    if (pieces.isEmpty())
        pieces.seedFrom(m_fileBytes); // a book just opened: reuse what lies on disk
    const QByteArray packed = DeflatePieced(text, &pieces);
    put(packed);
    m_fileBytes = packed;
    m_pieces = std::move(pieces);
}

bool DocumentSession::commit() {
    if (m_access == ReadOnly || m_committed) {
        m_committed = true;
        return false;
    }
    const bool changed = hasChanges();
    if (!changed) { // nothing new: the document stays as it is
        discardWorkingCopy();
        m_committed = true;
        return false;
    }
    QByteArray text = m_pieces.takeSpareBuffer();
    m_ini->TextInto(text);
    try {
        writeDocument(text); // atomic; throws with the document still the old one
    } catch (const ChangedMeanwhile &) {
        throw; // nothing of this session is lost: the operation runs again
    } catch (const IoError &e) {
        if (!m_isCtd)
            throw;
        if (m_bestEffort) {
            discardWorkingCopy();
            throw;
        }
        keepRecoveryCopy(text);
        if (m_recoveryCopy.isEmpty())
            throw IoError(
                QCoreApplication::translate("DocumentSession", "%1\n\"%2\" was not changed.")
                    .arg(e.message(), m_documentPath));
        throw IoError(
            QCoreApplication::translate("DocumentSession",
                                        "%1\nThe document was not changed; the unsaved content is "
                                        "kept in \"%2\".")
                .arg(e.message(), m_recoveryCopy));
    }
    discardWorkingCopy();
    m_ini->AcceptAsWritten(text); // the engine's lines now lie in the text written
    m_ini->wroteChanges = false;
    m_committed = true;
    return true;
}

bool DocumentSession::tryCommit(QString *error) {
    m_bestEffort = true;
    try {
        return commit();
    } catch (const IoError &e) {
        if (error)
            *error = e.message();
        discardWorkingCopy();
        m_committed = true; // abandoned: nothing more is written
        return false;
    }
}

ChangedMeanwhile::ChangedMeanwhile(const QString &path)
    : IoError(QCoreApplication::translate(
                  "DocumentSession", "Cannot write \"%1\": another program changed it while it was "
                                     "being written. Nothing was changed; try again.")
                  .arg(path)) {}

bool UpdateDocument(const QString &documentPath,
                    const std::function<bool(DocumentSession &)> &operation) {
    constexpr int kRounds = 8;
    for (int round = 1;; ++round) {
        DocumentSession session(documentPath, DocumentSession::ReadWrite);
        if (!operation(session))
            return false;
        try {
            return session.commit();
        } catch (const ChangedMeanwhile &) {
            if (round >= kRounds)
                throw;
        }
    }
}
