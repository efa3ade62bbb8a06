/*
 * Keeps each text's spelling language in one of two places: a sectioned document's "Properties"
 * section, read through a read-only DocumentSession and changed through UpdateDocument, or a list
 * file of "tag<TAB>path" lines that is read whole and rewritten whole through AtomicFile. Tags
 * pass isValidTag before any write, and list lines are matched by keyOf, so the same file named by
 * a relative or an absolute path finds the same line.
 */
#include "spelling/TextLanguages.h"

#include "documents/DocumentSession.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/DataFolder.h"
#include "storage/LineTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TextLanguages {

namespace {

const char kProperties[] = "Properties";
const char kLanguage[] = "Language";

// Relative paths are made absolute against the current folder and given in the system's file-name
// encoding, so the key compares byte for byte with what the list holds.
QByteArray keyOf(const QString &filePath) {
    return QFile::encodeName(QFileInfo(filePath).absoluteFilePath());
}

} // namespace

QString defaultListPath() {
    return DataFolder::Location() + QStringLiteral("SpellLanguages.lst");
}

bool isValidTag(const QByteArray &tag) {
    // Example: "fr-CA" passes; "" fails, as does any tag of more than 35 bytes.
    if (tag.isEmpty() || tag.size() > 35)
        return false;
    for (const char c : tag)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_'))
            return false;
    return true;
}

QByteArray documentLanguage(const QString &documentPath) {
    DocumentSession session(documentPath, DocumentSession::ReadOnly);
    // A missing key gives the empty default; trimming keeps spaces around a stored value from
    // reading as a different tag.
    return session.ini().ReadString(kProperties, kLanguage, QByteArray()).trimmed();
}

void setDocumentLanguage(const QString &documentPath, const QByteArray &tag) {
    if (!isValidTag(tag))
        throw IoError(QCoreApplication::translate("TextLanguages", "\"%1\" is not a language.")
                          .arg(QString::fromUtf8(tag)));
    // The lambda returns whether it changed anything: false when the stored tag already equals the
    // new one.
    UpdateDocument(documentPath, [&](DocumentSession &session) {
        TBigIniFile &ini = session.ini();
        if (ini.ReadString(kProperties, kLanguage, QByteArray()) == tag)
            return false;
        ini.WriteString(kProperties, kLanguage, tag);
        return true;
    });
}

QByteArray fileLanguage(const QString &listPath, const QString &filePath) {
    if (!QFileInfo::exists(listPath))
        return {};
    const QByteArray key = keyOf(filePath);
    for (const QByteArray &line : LineTools::splitLines(AtomicFile::read(listPath))) {
        const qsizetype tab = line.indexOf('\t');
        // A tab at index 0 means an empty tag and never matches; the first matching line wins.
        if (tab > 0 && line.mid(tab + 1) == key)
            return line.left(tab);
    }
    return {};
}

void setFileLanguage(const QString &listPath, const QString &filePath, const QByteArray &tag) {
    if (!tag.isEmpty() && !isValidTag(tag))
        throw IoError(QCoreApplication::translate("TextLanguages", "\"%1\" is not a language.")
                          .arg(QString::fromUtf8(tag)));
    const QByteArray key = keyOf(filePath);
    if (key.contains('\n') || key.contains('\r'))
        return; // a name the list cannot hold on one line is not remembered
    // Nothing is rewritten when the list already says this, which includes forgetting a file it
    // never held.
    if (fileLanguage(listPath, filePath) == tag)
        return;
    QByteArray bytes;
    if (QFileInfo::exists(listPath)) {
        for (const QByteArray &line : LineTools::splitLines(AtomicFile::read(listPath))) {
            const qsizetype tab = line.indexOf('\t');
            // Drops every line for this file, duplicates included, and blank ones; the new entry
            // then goes last.
            if (!line.isEmpty() && !(tab > 0 && line.mid(tab + 1) == key))
                bytes += line + "\r\n";
        }
    }
    if (!tag.isEmpty())
        bytes += tag + '\t' + key + "\r\n";
    // Creates the data folder on the first write.
    QDir().mkpath(QFileInfo(listPath).absolutePath());
    AtomicFile::write(listPath, bytes);
}

} // namespace TextLanguages
