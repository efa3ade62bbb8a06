#pragma once

#include <QByteArray>
#include <QString>

// The spelling language of each text, as a BCP 47 tag ("fr-CA"). A sectioned document keeps
// it in its properties ("Properties"/"Language", as its exports read it); a plain file is
// remembered in the data folder ("SpellLanguages.lst": one "tag<TAB>absolute path" per line,
// CR LF after each, written whole and atomically).
namespace TextLanguages {

QString defaultListPath(); // in DataFolder::Location()

// A sectioned document's language; empty when it has none. Throws IoError when it cannot
// be read.
QByteArray documentLanguage(const QString &documentPath);
// Writes it as one change of the document (safe against other writers). A tag that is not
// letters, digits, '-' and '_' is refused with IoError, nothing written.
void setDocumentLanguage(const QString &documentPath, const QByteArray &tag);

// A plain file's remembered language; empty when none.
QByteArray fileLanguage(const QString &listPath, const QString &filePath);
// Remembers it (an empty tag forgets it). Throws IoError when the list cannot be written.
void setFileLanguage(const QString &listPath, const QString &filePath, const QByteArray &tag);

bool isValidTag(const QByteArray &tag);

} // namespace TextLanguages
