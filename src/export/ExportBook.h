#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// What an export writes: the sections of a document in document order, each a name and
// its text (UTF-8 bytes, lines ended by LF, markup tags as the editor writes them), and the
// few properties a book file carries.
struct ExportSection {
    QByteArray name;
    QByteArray text;
};

struct ExportBook {
    QByteArray title;
    QByteArray author;
    QByteArray language;   // a BCP 47 tag ("en", "fr-CA"); never empty after reading
    QByteArray identifier; // the document's "{GUID}"; never empty after reading
    QDateTime modified;    // the moment written into the book's metadata (UTC)
    QList<ExportSection> sections;
};

// The text of one section the window holds and has not written yet.
struct UnsavedSection {
    QByteArray name;
    QByteArray text;
};

// Reads a sectioned document (".stxt", ".ctd") without changing it: its sections in the
// given order (`order`, the window's list; none: the document's "Sections"), the title,
// author and identifier from its properties and the language from "Properties"/"Language"
// (`fallbackLanguage` when missing). `unsaved` replaces the stored text of its section. An
// empty title takes the file's name. Throws IoError (DocumentMissing, CorruptDocument).
ExportBook ReadBookFromDocument(const QString &path, const QByteArray &fallbackLanguage,
                                const std::optional<QList<QByteArray>> &order = std::nullopt,
                                const std::optional<UnsavedSection> &unsaved = std::nullopt);

// A plain text as a book of one section named after the file (DefaultSectionNameFor), the
// title the same; the identifier is derived from the text, so exporting the same text twice
// gives the same book.
ExportBook BookFromPlainText(const QString &path, const QByteArray &text,
                             const QByteArray &fallbackLanguage);

// An identifier derived from the title and the sections, for a book without one of its own:
// the same text exported twice is the same book to a reader's library.
QByteArray DerivedIdentifier(const ExportBook &book);

// The language of the user's locale as a BCP 47 tag; "en" for the C locale.
QByteArray SystemLanguage();

// A language tag the book formats accept: letters, digits and '-' only (an '_' becomes
// '-'); `fallback` for anything else or nothing.
QByteArray CleanLanguageTag(const QByteArray &tag, const QByteArray &fallback = "en");
