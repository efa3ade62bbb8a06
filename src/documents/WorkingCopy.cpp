#include "documents/WorkingCopy.h"

#include "documents/CtdCodec.h"
#include "documents/CtdPieces.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentLayout.h"
#include "documents/OpenDocumentCache.h"
#include "platform/core/Environment.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QString WorkingCopyName(const QString &documentPath) {
    const QString folder = Environment::TempFolder();
    if (folder.isEmpty())
        throw IoError(QCoreApplication::translate(
            "WorkingCopy", "There is no private temporary folder for working copies"));
    return folder + QFileInfo(documentPath).completeBaseName() + QStringLiteral(".~ctd");
}

WorkingCopyResult DecompressDocument(const QString &documentPath) {
    WorkingCopyResult result;
    result.fileName = documentPath;
    if (!QFileInfo::exists(documentPath)) {
        result.notice = QCoreApplication::translate("WorkingCopy", kNoticeMissingOnSave);
        return result;
    }
    switch (DocumentKindOf(documentPath)) {
    case DocumentKind::Stxt:
        result.done = true;
        return result;
    case DocumentKind::Plain:
        result.fileName.clear();
        return result;
    case DocumentKind::Ctd:
        break;
    }
    // Inflate fully in memory first: a corrupt file fails here, before anything is written.
    QByteArray text;
    try {
        text = CtdCodec::inflateDocument(AtomicFile::read(documentPath));
    } catch (const CorruptDocument &e) {
        throw CorruptDocument(QCoreApplication::translate("WorkingCopy", "Cannot open \"%1\": %2.")
                                  .arg(documentPath, e.message()));
    }
    result.fileName = WorkingCopyName(documentPath);
    AtomicFile::write(result.fileName, WithCrLfLineEnds(text));
    result.done = true;
    return result;
}

WorkingCopyResult CompressDocument(const QString &workingCopy, const QString &targetDocument) {
    WorkingCopyResult result;
    result.fileName = workingCopy;
    if (!QFileInfo::exists(workingCopy)) {
        result.notice = QCoreApplication::translate("WorkingCopy", kNoticeMissingOnCompress);
        return result;
    }
    const QString ext = QFileInfo(workingCopy).suffix().toLower();
    if (ext == QLatin1String("stxt")) {
        result.done = true;
        return result;
    }
    if (ext != QLatin1String("ctd") && ext != QLatin1String("~ctd")) {
        result.fileName.clear();
        return result;
    }
    // The new CTD is written beside the old one and renamed over it: the old document stays
    // whole until the new one is complete, and the working copy is kept if anything fails.
    // The target's cached pieces (if its file is still what they were made for) spare
    // compressing the text that did not change.
    CachedDocument cached = OpenDocumentCache::take(targetDocument);
    const QByteArray packed = DeflatePieced(AtomicFile::read(workingCopy), &cached.pieces);
    AtomicFile::write(targetDocument, packed);
    cached.engine.reset(); // it held the old text
    cached.fileBytes = packed;
    OpenDocumentCache::put(targetDocument, std::move(cached));
    const bool sameFile =
        QFileInfo(workingCopy).absoluteFilePath() == QFileInfo(targetDocument).absoluteFilePath();
    if (!sameFile)
        QFile::remove(workingCopy);
    result.fileName = targetDocument;
    result.done = true;
    return result;
}
