#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The reading order of an ePUB and the names of its chapters, from its package document:
// META-INF/container.xml names the package (".opf"), whose spine lists the chapters in
// reading order. The navigation document and items marked non-linear are left out, as
// are items that are not XHTML or HTML. Each chapter is named by the book's table of
// contents: the navigation document's "toc" list (ePUB 3), else the NCX file (ePUB 2);
// the first entry that points into a chapter names it.
//
// The files are read leniently (a small scanner, not a validating XML parser): real books
// carry undeclared entities, stray markup and odd letter case.
struct EpubSpineItem {
    QString path;     // the member, "/"-separated from the archive's root, no fragment
    QByteArray title; // from the table of contents; empty when it names none
};

// `readMember` returns a member's bytes by its path, or nothing when there is no such member.
// Returns nothing when the book has no readable package document with a spine.
using EpubMemberReader = std::function<std::optional<QByteArray>(const QString &path)>;
std::optional<QList<EpubSpineItem>> ReadEpubSpine(const EpubMemberReader &readMember);

// A chapter's name when the table of contents gives none: its first heading (h1 to h6),
// else its <title> unless that is only the file's name; empty when neither has text.
// `fileName` is the member's name without folder.
QByteArray ChapterHeadingTitle(const QByteArray &html, const QString &fileName);

// The part of a chapter that is read as text: what lies inside <body>, or the whole file
// when it has no body element.
QByteArray ChapterBody(const QByteArray &html);
