/*
 * Lists the template files of a folder, loads and saves text templates, and turns CTD templates
 * into documents. CopyCtdTemplate uses documentText to decide whether the template bytes are a
 * compressed document or plain document text. It copies compressed bytes unchanged and deflates
 * plain text. WriteNewDocumentProperties then rewrites the new file's properties and identifier
 * through UpdateDocument, so it expects the copy to exist already. Every file write goes through
 * AtomicFile.
 */
#include "templates/TemplateFiles.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/FileUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace TemplateFiles {

namespace {

QStringList listed(const QString &folder, const QString &extensions, bool sorted) {
    QStringList paths;
    FindFiles(folder, paths, extensions, false);
    // Without sorting, the order is whatever FindFiles returns.
    if (sorted)
        std::sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    return paths;
}

// Document text is INI text: it starts (after blanks or a byte-order mark) with a section
// "[", a comment ";" or nothing at all, and holds no NUL byte.
bool looksLikeDocumentText(const QByteArray &data) {
    if (data.contains('\0'))
        return false;
    // A UTF-8 byte-order mark is skipped, then every byte below 33. For "\xEF\xBB\xBF  [Header]",
    // i stops at 5 on '['. Empty or all-blank data counts as text.
    qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < data.size() && quint8(data[i]) < 33)
        ++i;
    return i == data.size() || data[i] == '[' || data[i] == ';';
}

} // namespace

QStringList TextTemplates(const QString &folder, bool sorted) {
    return listed(folder, QStringLiteral(" .template "), sorted);
}

QStringList CtdTemplates(const QString &folder, bool sorted) {
    return listed(folder, QStringLiteral(" .ctdtemplate "), sorted);
}

QString CaptionWithoutExtension(const QString &path) {
    return ChangeFileExt(ExtractFileName(path), QString());
}

QByteArrayList LoadLines(const QString &path) {
    // The path is checked before reading, so a folder or device is refused with IoError rather
    // than read.
    CheckRegularFile(path);
    return SplitLines(AtomicFile::read(path));
}

QByteArray EditorText(const QByteArrayList &lines) {
    // No CR LF follows the last line. Lines {"a","b"} give "a\r\nb".
    return lines.join("\r\n");
}

QString SaveTextTemplate(const QString &folder, const QByteArray &name, const QByteArray &text) {
    const QString path =
        AddTrailingBackslash(folder) + QString::fromUtf8(name) + kTextTemplateExtension;
    AtomicFile::write(path, text);
    return path;
}

QString SaveCtdTemplate(const QString &folder, const QByteArray &name,
                        const QString &documentPath) {
    CheckRegularFile(documentPath);
    // The whole document is read before anything is written, so a failed read leaves no template
    // file behind.
    const QByteArray bytes = AtomicFile::read(documentPath);
    const QString path =
        AddTrailingBackslash(folder) + QString::fromUtf8(name) + kCtdTemplateExtension;
    AtomicFile::write(path, bytes);
    return path;
}

namespace {

// The document text of a template, and whether the template was compressed.
QByteArray documentText(const QByteArray &templateBytes, bool *compressed) {
    QString reason;
    // A zlib header is tried first. If inflating fails, its message is kept as the reason, and the
    // bytes may still pass as plain text below.
    if (CtdCodec::hasZlibHeader(templateBytes)) {
        try {
            QByteArray text = CtdCodec::inflateDocument(templateBytes);
            *compressed = true;
            return text;
        } catch (const CorruptDocument &e) {
            reason = e.message();
        }
    }
    *compressed = false;
    if (looksLikeDocumentText(templateBytes))
        return templateBytes;
    // The inflate failure is reported in preference to the generic message.
    if (reason.isEmpty())
        reason = QCoreApplication::translate("TemplateFiles",
                                             "neither a compressed document nor document text");
    throw CorruptDocument(
        QCoreApplication::translate("TemplateFiles", "The template is damaged: %1.").arg(reason));
}

} // namespace

QByteArray TemplateDocumentText(const QByteArray &templateBytes) {
    bool compressed = false;
    return documentText(templateBytes, &compressed);
}

void CopyCtdTemplate(const QString &templatePath, const QString &target) {
    CheckRegularFile(templatePath);
    const QByteArray bytes = AtomicFile::read(templatePath);
    bool compressed = false;
    QByteArray text;
    try {
        text = documentText(bytes, &compressed);
    } catch (const CorruptDocument &e) {
        // The template's path is put on a line before the reason, so the message names the file.
        throw CorruptDocument(QStringLiteral("%1\n%2").arg(templatePath, e.message()));
    }
    // A compressed template is copied as it is; a plain one becomes a real CTD.
    AtomicFile::write(target, compressed ? bytes : CtdCodec::deflateDocument(text));
}

void WriteNewDocumentProperties(const QString &documentPath, const NewDocumentValues &values) {
    const QByteArray section = DocumentLayout::kProperties;
    const QPair<const char *, QByteArray> keys[] = {
        {"Title", CaptionWithoutExtension(documentPath).toUtf8()},
        {"Author", values.author},
        {"Website", values.website},
        {"EMail", values.email},
        {"Subject", QByteArray()},
        {"Category", values.category},
        {"Tags", QByteArray()},
        {"Rating", values.rating},
        {"Genre", values.genre},
        {"Summary", QByteArray()}};
    // The identifier is made once, outside the callback, so a rerun of the callback writes the
    // same identifier.
    const QByteArray identifier = NewGUIID();
    // Run again on what the file holds then, should another writer change it first.
    UpdateDocument(documentPath, [&](DocumentSession &session) {
        TBigIniFile &ini = session.ini();
        for (const auto &[key, value] : keys)
            ini.WriteString(section, key, value);
        ini.WriteString(DocumentLayout::kHeader, DocumentLayout::kIdentifier, identifier);
        return true;
    });
}

QString NewDocumentName(const QString &chosen) {
    // The comparison ignores case, so "Notes.CTD" is kept while "Notes.txt" becomes "Notes.ctd".
    if (ExtractFileExt(chosen).toLower() == QLatin1String(".ctd"))
        return chosen;
    return ChangeFileExt(chosen, QStringLiteral(".ctd"));
}

} // namespace TemplateFiles
