#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

class TBigIniFile;

// The descriptive properties of a sectioned document ("Properties", the identifier in
// "Header"/"GUIID" and the notes list "Properties_Notes"). Values are single lines, written
// as typed, without trimming.
struct DocumentProperties {
    QByteArray title, author, website, email, subject, category, tags, rating, genre, summary;
    QByteArray identifier;
    QByteArrayList notes;
    QByteArray created; // "Properties"/"Created"; read only, never written back

    bool operator==(const DocumentProperties &) const = default;
};

// The window's defaults for empty fields (settings "CTDDefault") and the logged-on user's
// name, which counts as "no author".
struct PropertyDefaults {
    QByteArray author, website, email, category, genre, rating;
    QByteArray userName;
};

// The choices the dialog's combo boxes offer (any other text may be typed).
QByteArrayList GenreChoices();
QByteArrayList RatingChoices();

// Reads the properties without changing the document. A missing "Author" reads as
// `userName` (so that ApplyPropertyDefaults replaces it by the window's default).
DocumentProperties ReadProperties(const QString &path, const QByteArray &userName);
// The same through the engine of an open session.
DocumentProperties ReadProperties(TBigIniFile &ini, const QByteArray &userName);

// Fills what the dialog shows: an empty author, or one equal to the user's name in any letter
// case, takes the default author; an empty web site, or exactly "http://" in any letter case,
// the default web site; empty e-mail, category, genre and rating their defaults; an empty
// identifier a new one (NewGUIID). Everything else is kept as stored.
DocumentProperties ApplyPropertyDefaults(DocumentProperties props,
                                         const PropertyDefaults &defaults);

// Writes Title, Author, Website, EMail, Subject, Category, Tags, Rating, Genre, Summary,
// the identifier and the notes (in that order), in one operation.
void WriteProperties(const QString &path, const DocumentProperties &props);
