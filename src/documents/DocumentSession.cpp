#include "documents/DocumentSession.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentLayout.h"
#include "documents/StaleCopies.h"
#include "documents/WorkingCopy.h"
#include "platform/core/Environment.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"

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
    m_ini.reset(); // writes pending changes (to the working copy only, for a CTD)
    if (!m_committed && !m_keepWorkingCopy)
        discardWorkingCopy();
    m_privateCopy.reset();
}

void DocumentSession::discardWorkingCopy() {
    if (m_access == ReadWrite && m_isCtd && !m_workingCopy.isEmpty())
        QFile::remove(m_workingCopy);
}

bool DocumentSession::commit() {
    if (m_access == ReadOnly || m_committed) {
        m_committed = true;
        return false;
    }
    // Remembered across a failed attempt, so that a retry still compresses.
    m_changed = m_changed || m_ini->HasChanged() || static_cast<SessionIni &>(*m_ini).wroteChanges;
    const bool changed = m_changed;
    m_ini->UpdateFile(); // throws; the document (or the CTD) is still the old one
    if (!m_isCtd) {
        m_committed = true;
        return changed;
    }
    if (!changed) { // nothing new: the CTD stays as it is
        discardWorkingCopy();
        m_committed = true;
        return false;
    }
    WorkingCopyResult result;
    try {
        result = CompressDocument(m_workingCopy, m_documentPath);
    } catch (const IoError &e) {
        m_keepWorkingCopy = true;
        throw IoError(QStringLiteral("%1\nThe document was not changed; the unsaved content is "
                                     "kept in \"%2\".")
                          .arg(e.message(), m_workingCopy));
    }
    if (!result.done)
        throw IoError(QStringLiteral("%1\nThe working copy \"%2\" disappeared; \"%3\" was not "
                                     "changed.")
                          .arg(result.notice, m_workingCopy, m_documentPath));
    m_committed = true;
    return true;
}
