/*
 * Builds ExportBook values, either from a sectioned document opened read-only through
 * DocumentSession or from plain text, and supplies the helpers both paths share. DerivedIdentifier
 * hashes the title and sections into a name-based UUID. CleanLanguageTag checks a tag's characters
 * and length, and SystemLanguage cleans the locale's tag with it.
 */
#include "export/ExportBook.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentProperties.h"
#include "documents/DocumentSession.h"
#include "documents/SectionedDocument.h"
#include "storage/BigIniFile.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

namespace {

QByteArray joinLines(const QByteArrayList &lines) {
    return lines.join('\n');
}

QByteArray fileTitle(const QString &path) {
    return DefaultSectionNameFor(path);
}

} // namespace

QByteArray DerivedIdentifier(const ExportBook &book) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(book.title);
    for (const ExportSection &section : book.sections) {
        // A NUL goes before each name and each text, so shifting bytes between fields changes the
        // hash: ("ab", "c") and ("a", "bc") differ.
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(section.name);
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(section.text);
    }
    static const QUuid ns = QUuid::fromString(u"{6b1f3c2e-5d1a-4e39-9c6b-2a7f0e4d8b31}");
    // The SHA-1 digest is the name of a version-5 UUID, written braced and upper-case. The author,
    // language and time are not hashed, so the same title and sections always give the same
    // identifier.
    return QUuid::createUuidV5(ns, hash.result()).toString(QUuid::WithBraces).toUpper().toLatin1();
}

QByteArray SystemLanguage() {
    const QLocale locale = QLocale::system();
    // The C locale gives "en" directly. Any other locale's bcp47Name is cleaned, with "en" as the
    // fallback.
    if (locale.language() == QLocale::C)
        return "en";
    return CleanLanguageTag(locale.bcp47Name().toLatin1());
}

QByteArray CleanLanguageTag(const QByteArray &tag, const QByteArray &fallback) {
    QByteArray out = tag.trimmed();
    // "fr_CA" becomes "fr-CA".
    out.replace('_', '-');
    // Tags that are empty, longer than 35 bytes, or that start or end with '-' give the fallback.
    // Only single characters are checked, not the structure of subtags.
    if (out.isEmpty() || out.size() > 35 || out.startsWith('-') || out.endsWith('-'))
        return fallback;
    for (char c : out)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-'))
            return fallback;
    return out;
}

ExportBook ReadBookFromDocument(const QString &path, const QByteArray &fallbackLanguage,
                                const std::optional<QList<QByteArray>> &order,
                                const std::optional<UnsavedSection> &unsaved) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    TBigIniFile &ini = session.ini();
    const DocumentProperties props = ReadProperties(ini, QByteArray());
    ExportBook book;
    // A blank title takes the name derived from the file's path.
    book.title = props.title.trimmed().isEmpty() ? fileTitle(path) : props.title;
    book.author = props.author;
    book.identifier = props.identifier;
    book.language =
        CleanLanguageTag(ini.ReadString("Properties", "Language", QByteArray()), fallbackLanguage);
    // The time is the moment of reading, not any stored date of the document.
    book.modified = QDateTime::currentDateTimeUtc();
    // A given order replaces the stored section list entirely.
    const QByteArrayList names = order ? QByteArrayList(*order) : ReadSectionNames(ini);
    book.sections.reserve(names.size());
    for (const QByteArray &name : names) {
        if (unsaved && SameSectionName(unsaved->name, name))
            book.sections.append({name, unsaved->text});
        else
            book.sections.append({name, joinLines(ReadSectionText(ini, name))});
    }
    // The identifier is derived only after all sections are read, so it covers the unsaved text
    // too.
    if (book.identifier.trimmed().isEmpty())
        book.identifier = DerivedIdentifier(book);
    return book;
}

ExportBook BookFromPlainText(const QString &path, const QByteArray &text,
                             const QByteArray &fallbackLanguage) {
    ExportBook book;
    book.title = fileTitle(path);
    book.language = CleanLanguageTag(fallbackLanguage);
    book.modified = QDateTime::currentDateTimeUtc();
    // The lines are joined with LF, the line ending ExportSection expects.
    book.sections.append({book.title, joinLines(SplitLines(text))});
    book.identifier = DerivedIdentifier(book);
    return book;
}
