/*
 * Builds the whole page as one UTF-8 byte array, appending in document order: the head with
 * metadata and the inline style sheet, a header with title and author, then one section element
 * per book section, whose text BookHtml::body turns into HTML.
 */
#include "export/HtmlExporter.h"

#include "export/BookHtml.h"
#include "export/MarkupEscape.h"

using MarkupEscape::xml;

QByteArray HtmlExporter::render(const ExportBook &book) {
    // The language sits in a double-quoted attribute, so it takes the attribute escape, which
    // turns '"' into an entity too.
    QByteArray out = "<!DOCTYPE html>\n<html lang=\"" + MarkupEscape::xmlAttribute(book.language) +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n";
    if (!book.author.trimmed().isEmpty())
        out +=
            "<meta name=\"author\" content=\"" + MarkupEscape::xmlAttribute(book.author) + "\">\n";
    out += "<title>" + xml(book.title) + "</title>\n<style>\n" + BookHtml::stylesheet() +
           "</style>\n</head>\n<body>\n<header>\n<p class=\"book-title\">" + xml(book.title) +
           "</p>\n";
    if (!book.author.trimmed().isEmpty())
        out += "<p class=\"book-author\">" + xml(book.author) + "</p>\n";
    out += "</header>\n";
    for (int i = 0; i < book.sections.size(); ++i) {
        const ExportSection &section = book.sections[i];
        // Ids count from 1, so the third section gets id "section-3".
        out += "<section id=\"section-" + QByteArray::number(i + 1) + "\">\n";
        if (!section.name.trimmed().isEmpty())
            out += "<h1 class=\"section\">" + xml(section.name) + "</h1>\n";
        out += BookHtml::body(section.text, false);
        out += "</section>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}
