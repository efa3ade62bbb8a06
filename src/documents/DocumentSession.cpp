#include "documents/DocumentSession.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentLayout.h"
#include "documents/StaleCopies.h"
#include "documents/WorkingCopy.h"
#include "platform/core/Environment.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// Remembers whether the engine ever wrote the working copy, so that a caller who runs
// UpdateFile itself in the middle of a session still gets the document compressed.
class SessionIni : public TBigIniFile {
public:
    using TBigIniFile::TBigIniFile;
    void UpdateFile() override {
        if (HasChanged())
            wroteChanges = true;
        TBigIniFile::UpdateFile();
    }
    bool wroteChanges = false;
};

// A private copy for reading: the engine never sees the document's own file.
std::unique_ptr<QTemporaryFile> makePrivateCopy(const QByteArray &content) {
    const QString pattern = PrivateCopyTemplate(QStringLiteral("read"), QStringLiteral(".~ctd"));
    const QString folder = QFileInfo(pattern).path();
    auto file = std::make_unique<QTemporaryFile>(pattern);
    if (!file->open())
        throw IoError(QStringLiteral("Cannot create a temporary copy in \"%1\": %2")
                          .arg(folder, file->errorString()));
    if (file->write(content) != content.size() || !file->flush()) {
        const QString why = file->errorString();
        throw IoError(
            QStringLiteral("Cannot write a temporary copy in \"%1\": %2").arg(folder, why));
    }
    file->close(); // the file stays until the object is destroyed
    return file;
}

} // namespace

DocumentSession::DocumentSession(const QString &documentPath, Access access)
    : m_documentPath(documentPath), m_access(access) {
    const DocumentKind kind = DocumentKindOf(documentPath);
    if (kind == DocumentKind::Plain)
        throw IoError(
            QStringLiteral("\"%1\" is not a sectioned document (.stxt or .ctd)").arg(documentPath));
    if (!QFileInfo::exists(documentPath))
        throw DocumentMissing(documentPath, QString::fromLatin1(kNoticeMissingOnSave));
    m_isCtd = kind == DocumentKind::Ctd;

    if (access == ReadOnly) {
        QByteArray content = AtomicFile::read(documentPath);
        if (m_isCtd) {
            try {
                content = CtdCodec::inflateDocument(content);
            } catch (const CorruptDocument &e) {
                throw CorruptDocument(
                    QStringLiteral("Cannot open \"%1\": %2.").arg(documentPath, e.message()));
            }
        }
        m_privateCopy = makePrivateCopy(content);
        m_workingCopy = m_privateCopy->fileName();
    } else {
        const WorkingCopyResult wc = DecompressDocument(documentPath);
        if (!wc.done) // the file vanished between the check and now
            throw DocumentMissing(documentPath, wc.notice);
        m_workingCopy = wc.fileName;
    }
    try {
        m_ini = std::make_unique<SessionIni>(m_workingCopy);
        m_ini->SetShownFileName(documentPath);
    } catch (...) {
        discardWorkingCopy();
        throw;
    }
}

DocumentSession::~DocumentSession() {
    m_ini.reset(); // the engine writes nothing when released
    if (!m_committed)
        discardWorkingCopy();
    m_privateCopy.reset();
}

void DocumentSession::discardWorkingCopy() {
    if (m_access == ReadWrite && m_isCtd && !m_workingCopy.isEmpty())
        QFile::remove(m_workingCopy);
}

bool DocumentSession::hasChanges() {
    // Remembered across a failed attempt, so that a retry still writes.
    m_changed = m_changed || m_ini->HasChanged() || static_cast<SessionIni &>(*m_ini).wroteChanges;
    return m_changed;
}

// The working copy holds the complete new content; it moves to a name of its own that no
// later operation on a document of this name uses, the retry of this commit included.
void DocumentSession::keepRecoveryCopy() {
    const QFileInfo info(m_workingCopy);
    const QString stem = info.absolutePath() + QLatin1Char('/') +
                         QFileInfo(m_documentPath).completeBaseName() +
                         QStringLiteral(".recovered-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 1000; ++n) {
        const QString name =
            stem + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".stxt");
        if (QFileInfo::exists(name))
            continue;
        if (QFile::rename(m_workingCopy, name)) {
            m_recoveryCopy = name;
            return;
        }
        break;
    }
    // Renaming failed: the working copy stays where it is, still named in the message.
    m_recoveryCopy = m_workingCopy;
}

bool DocumentSession::commit() {
    if (m_access == ReadOnly || m_committed) {
        m_committed = true;
        return false;
    }
    const bool changed = hasChanges();
    if (!m_isCtd) {
        m_ini->UpdateFile(); // atomic; throws with the document still the old one
        m_committed = true;
        return changed;
    }
    if (!changed) { // nothing new: the CTD stays as it is
        discardWorkingCopy();
        m_committed = true;
        return false;
    }
    const QByteArray text = m_ini->Text();
    try {
        AtomicFile::write(m_workingCopy, text);
    } catch (const IoError &e) {
        discardWorkingCopy(); // it holds the old content; the engine keeps the new one
        throw IoError(
            QStringLiteral("%1\n\"%2\" was not changed.").arg(e.message(), m_documentPath));
    }
    try {
        AtomicFile::write(m_documentPath, CtdCodec::deflateDocument(text));
    } catch (const IoError &e) {
        if (m_bestEffort) {
            discardWorkingCopy();
            throw;
        }
        keepRecoveryCopy();
        throw IoError(QStringLiteral("%1\nThe document was not changed; the unsaved content is "
                                     "kept in \"%2\".")
                          .arg(e.message(), m_recoveryCopy));
    }
    discardWorkingCopy();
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
