/*
 * Builds an EPUB 3 archive in memory. render cleans up a copy of the book, then adds the
 * container, package document, nav document, NCX, style sheet and one chapter per section to a
 * ZipWriter, with "mimetype" first. The manifest, spine, nav list and NCX navMap all loop over the
 * same count and build names with chapterName and chapterId, so their entries match the archive
 * members by index. Chapter bodies come from BookHtml::body in XHTML mode.
 */
#include "export/EpubExporter.h"

#include "export/BookHtml.h"
#include "export/MarkupEscape.h"
#include "export/ZipWriter.h"

#include <QUuid>

using MarkupEscape::xml;

namespace {

// The language goes into both xml:lang and lang. cssPath is inserted without escaping; callers
// pass a fixed path relative to the page: "style.css" for the nav document in EPUB/,
// "../style.css" for chapters in EPUB/text/.
QByteArray xhtmlHead(const QByteArray &language, const QByteArray &title,
                     const QByteArray &cssPath) {
    const QByteArray lang = MarkupEscape::xmlAttribute(language);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE html>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\" xml:lang=\"" +
           lang + "\" lang=\"" + lang +
           "\">\n"
           "<head>\n"
           "<meta charset=\"utf-8\"/>\n"
           "<title>" +
           xml(title) + "</title>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"" + cssPath +
           "\"/>\n</head>\n";
}

QByteArray sectionLabel(const ExportBook &book, int index) {
    return BookHtml::sectionLabel(book.sections[index].name, index);
}

// Index 0 gives "c1". The manifest items and the spine itemrefs share these ids.
QByteArray chapterId(int index) {
    return "c" + QByteArray::number(index + 1);
}

// The full-path must equal the member name that render uses for the package document.
QByteArray container() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
           "<rootfiles>\n"
           "<rootfile full-path=\"EPUB/package.opf\" "
           "media-type=\"application/oebps-package+xml\"/>\n"
           "</rootfiles>\n"
           "</container>\n";
}

QByteArray package(const ExportBook &book, int chapters) {
    // unique-identifier="bookid" points at the dc:identifier element below. The same
    // packageIdentifier value is written as the NCX dtb:uid, so the two always agree.
    const QByteArray id = xml(EpubExporter::packageIdentifier(book.identifier));
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" "
                     "unique-identifier=\"bookid\" xml:lang=\"" +
                     MarkupEscape::xmlAttribute(book.language) +
                     "\">\n"
                     "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                     "<dc:identifier id=\"bookid\">" +
                     id + "</dc:identifier>\n<dc:title>" + xml(book.title) +
                     "</dc:title>\n<dc:language>" + xml(book.language) + "</dc:language>\n";
    // A creator element is written only when the author is not blank.
    if (!book.author.trimmed().isEmpty())
        out += "<dc:creator>" + xml(book.author) + "</dc:creator>\n";
    // The modification time is written in UTC in ISO 8601 form.
    out += "<meta property=\"dcterms:modified\">" +
           book.modified.toUTC().toString(Qt::ISODate).toLatin1() +
           "</meta>\n</metadata>\n<manifest>\n"
           "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
           "properties=\"nav\"/>\n"
           "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
           "<item id=\"css\" href=\"style.css\" media-type=\"text/css\"/>\n";
    // Manifest hrefs are relative to package.opf, so "text/chapter-0001.xhtml" resolves to the
    // member "EPUB/text/chapter-0001.xhtml".
    for (int i = 0; i < chapters; ++i)
        out += "<item id=\"" + chapterId(i) + "\" href=\"" +
               EpubExporter::chapterName(i, chapters) +
               "\" media-type=\"application/xhtml+xml\"/>\n";
    out += "</manifest>\n<spine toc=\"ncx\">\n";
    for (int i = 0; i < chapters; ++i)
        out += "<itemref idref=\"" + chapterId(i) + "\"/>\n";
    out += "</spine>\n</package>\n";
    return out;
}

QByteArray nav(const ExportBook &book, int chapters) {
    QByteArray out = xhtmlHead(book.language, book.title, "style.css") +
                     "<body>\n<nav epub:type=\"toc\" id=\"toc\">\n<h1>" + xml(book.title) +
                     "</h1>\n<ol>\n";
    // The list is flat, one entry per section, labelled by BookHtml::sectionLabel.
    for (int i = 0; i < chapters; ++i)
        out += "<li><a href=\"" + EpubExporter::chapterName(i, chapters) + "\">" +
               xml(sectionLabel(book, i)) + "</a></li>\n";
    out += "</ol>\n</nav>\n</body>\n</html>\n";
    return out;
}

QByteArray ncx(const ExportBook &book, int chapters) {
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">\n"
                     "<head>\n<meta name=\"dtb:uid\" content=\"" +
                     xml(EpubExporter::packageIdentifier(book.identifier)) +
                     "\"/>\n<meta name=\"dtb:depth\" content=\"1\"/>\n"
                     "<meta name=\"dtb:totalPageCount\" content=\"0\"/>\n"
                     "<meta name=\"dtb:maxPageNumber\" content=\"0\"/>\n</head>\n"
                     "<docTitle><text>" +
                     xml(book.title) + "</text></docTitle>\n<navMap>\n";
    // navPoint ids and playOrder both use the 1-based chapter number, which matches dtb:depth 1
    // for a flat list.
    for (int i = 0; i < chapters; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        out += "<navPoint id=\"p" + n + "\" playOrder=\"" + n + "\"><navLabel><text>" +
               xml(sectionLabel(book, i)) + "</text></navLabel><content src=\"" +
               EpubExporter::chapterName(i, chapters) + "\"/></navPoint>\n";
    }
    out += "</navMap>\n</ncx>\n";
    return out;
}

} // namespace

QByteArray EpubExporter::packageIdentifier(const QByteArray &identifier) {
    // The text is trimmed only for parsing. A braced GUID becomes "urn:uuid:" followed by its
    // lower-case form without braces. Anything that does not parse is returned exactly as given.
    const QUuid uuid = QUuid::fromString(QLatin1String(identifier.trimmed()));
    if (!uuid.isNull())
        return "urn:uuid:" + uuid.toByteArray(QUuid::WithoutBraces);
    return identifier;
}

QByteArray EpubExporter::chapterName(int index, int count) {
    // Numbers of equal width, so any listing of the archive shows the chapters in order.
    const int width = qMax(4, int(QByteArray::number(count).size()));
    return "text/chapter-" + QByteArray::number(index + 1).rightJustified(width, '0') + ".xhtml";
}

QByteArray EpubExporter::chapter(const ExportBook &book, int index) {
    // The page title uses the section label. The visible h1 appears only when the section has a
    // name, so an unnamed section shows no heading even though the contents list it as "Section
    // N".
    QByteArray out = xhtmlHead(book.language, sectionLabel(book, index), "../style.css") +
                     "<body>\n<section epub:type=\"chapter\">\n";
    if (!book.sections[index].name.trimmed().isEmpty())
        out += "<h1 class=\"section\">" + xml(book.sections[index].name) + "</h1>\n";
    out += BookHtml::body(book.sections[index].text, true);
    out += "</section>\n</body>\n</html>\n";
    return out;
}

QByteArray EpubExporter::render(const ExportBook &source) {
    // A book needs a chapter to be read: a document without sections gives one empty
    // chapter named after the title.
    ExportBook book = source;
    // Readers and epubcheck require an identifier and a language.
    book.language = CleanLanguageTag(book.language);
    // The identifier is derived before the section and title fallbacks below. It therefore hashes
    // the book as it was passed in.
    if (book.identifier.trimmed().isEmpty())
        book.identifier = DerivedIdentifier(book);
    // The fallback chapter takes the title before "Untitled" replaces a blank one. Its name can
    // then be blank, so it is labelled "Section 1" and has no heading.
    if (book.sections.isEmpty())
        book.sections.append({book.title, QByteArray()});
    if (book.title.trimmed().isEmpty())
        book.title = "Untitled";
    const int count = int(book.sections.size());
    // Every member is stamped with the book's modification time.
    ZipWriter zip(book.modified);
    // The "mimetype" member is added first and with ZipWriter::Store. Every other member is added
    // with the default method.
    zip.add("mimetype", "application/epub+zip", ZipWriter::Store);
    zip.add("META-INF/container.xml", container());
    zip.add("EPUB/package.opf", package(book, count));
    zip.add("EPUB/nav.xhtml", nav(book, count));
    zip.add("EPUB/toc.ncx", ncx(book, count));
    zip.add("EPUB/style.css", BookHtml::stylesheet());
    for (int i = 0; i < count; ++i)
        zip.add("EPUB/" + chapterName(i, count), chapter(book, i));
    return zip.finish();
}
