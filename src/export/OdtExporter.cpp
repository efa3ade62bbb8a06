/*
 * Writes an OpenDocument text package. content builds content.xml from each section's parsed
 * blocks, styles defines the paragraph and character styles that content names, meta carries
 * title, author, language and date, and manifest lists the parts. render zips them all. A style
 * name used in content must also be defined in styles for its formatting to take effect.
 */
#include "export/OdtExporter.h"

#include "export/BookMarkup.h"
#include "export/MarkupEscape.h"
#include "export/ZipWriter.h"

using namespace BookMarkup;
using MarkupEscape::xml;

namespace {

// Added to the root element of content, styles and meta, so all three share one set of prefixes.
const char kNamespaces[] =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
    " office:version=\"1.2\"";

// Maps a run's style bit to the name of the character style written for it.
struct CharacterStyle {
    unsigned style;
    const char *name;
};

// Outermost first.
const CharacterStyle kCharacterStyles[] = {
    {Bold, "Strong_20_Emphasis"}, {Italic, "Emphasis"}, {Underline, "Underline"},
    {Speech, "Speech"},           {Thought, "Thought"}, {Mono, "Source_20_Text"},
};

// Text for a paragraph: runs of blanks and tabs as ODF writes them, since XML white space
// would otherwise collapse.
QByteArray odfText(const QByteArray &text) {
    QByteArray out;
    // Escapes first, so the spaces and tabs scanned below are the text's own; the entities contain
    // neither.
    const QByteArray escaped = xml(text);
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '\t') {
            out += "<text:tab/>";
        } else if (c == ' ') {
            // A run of n spaces becomes one literal space and a text:s element for the other n -
            // 1: four spaces give " <text:s text:c="3"/>". A single space needs no element.
            qsizetype j = i;
            while (j < escaped.size() && escaped[j] == ' ')
                ++j;
            out += ' ';
            if (j - i > 1)
                out += "<text:s text:c=\"" + QByteArray::number(j - i - 1) + "\"/>";
            i = j - 1;
        } else if (c == '\r' || c == '\n') {
            // Line ends inside a run become a space; runs() writes the paragraph's line breaks
            // only for runs that carry lineBreak.
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray runs(const QList<Run> &list) {
    QByteArray out;
    for (const Run &run : list) {
        if (run.lineBreak) {
            out += "<text:line-break/>";
            continue;
        }
        // Opens one span per style bit that is set, in table order, and counts them so the same
        // number of closing tags follows; bold italic text gives a Strong_20_Emphasis span holding
        // an Emphasis span.
        int open = 0;
        for (const CharacterStyle &cs : kCharacterStyles) {
            if (run.style & cs.style) {
                out += "<text:span text:style-name=\"" + QByteArray(cs.name) + "\">";
                ++open;
            }
        }
        out += odfText(run.text);
        for (int i = 0; i < open; ++i)
            out += "</text:span>";
    }
    return out;
}

// Every name returned here is defined in styles(); kinds not listed fall back to ordinary body
// text.
const char *paragraphStyle(BlockKind kind) {
    switch (kind) {
    case BlockKind::Title:
        return "Title_20_Line";
    case BlockKind::Scene:
        return "Scene";
    case BlockKind::Quote:
        return "Quotations";
    case BlockKind::Center:
        return "Centered";
    case BlockKind::Right:
        return "Right";
    case BlockKind::Break:
        return "Scene_20_Break";
    default:
        return "Text_20_body";
    }
}

// The same number is both the style suffix and the outline level, so level 2 uses Heading_20_2 at
// outline level 2.
QByteArray heading(int level, const QByteArray &inner) {
    const QByteArray n = QByteArray::number(level);
    return "<text:h text:style-name=\"Heading_20_" + n + "\" text:outline-level=\"" + n + "\">" +
           inner + "</text:h>\n";
}

// The internal name and the display name differ; "_20_" in an internal name stands where the
// display name has a space, as in Text_20_body shown as "Text body".
QByteArray paragraphStyleXml(const char *name, const char *display, const char *paragraph,
                             const char *textProps, const char *parent = "Standard") {
    return QByteArray("<style:style style:name=\"") + name + "\" style:display-name=\"" + display +
           "\" style:family=\"paragraph\" style:parent-style-name=\"" + parent +
           "\"><style:paragraph-properties " + paragraph + "/><style:text-properties " + textProps +
           "/></style:style>\n";
}

QByteArray styles() {
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles" +
                     QByteArray(kNamespaces) + ">\n<office:styles>\n";
    // Standard is the root of the chain: serif at 12pt, which the other paragraph styles inherit
    // through their parents.
    out += "<style:style style:name=\"Standard\" style:family=\"paragraph\">"
           "<style:text-properties style:font-name=\"Serif\" fo:font-family=\"serif\" "
           "fo:font-size=\"12pt\"/></style:style>\n";
    out += paragraphStyleXml("Text_20_body", "Text body",
                             "fo:margin-top=\"0cm\" fo:margin-bottom=\"0.21cm\" "
                             "fo:line-height=\"115%\"",
                             "");
    out += paragraphStyleXml("Heading", "Heading",
                             "fo:margin-top=\"0.42cm\" fo:margin-bottom=\"0.21cm\" "
                             "fo:keep-with-next=\"always\"",
                             "fo:font-weight=\"bold\"");
    // Font sizes for heading levels 1 to 5, indexed by level - 1.
    const char *sizes[] = {"20pt", "17pt", "15pt", "13pt", "12pt"};
    for (int level = 1; level <= 5; ++level) {
        const QByteArray n = QByteArray::number(level);
        out += "<style:style style:name=\"Heading_20_" + n + "\" style:display-name=\"Heading " +
               n +
               "\" style:family=\"paragraph\" style:parent-style-name=\"Heading\" "
               "style:default-outline-level=\"" +
               n + "\"><style:text-properties fo:font-size=\"" + sizes[level - 1] +
               "\" fo:font-weight=\"bold\"/></style:style>\n";
    }
    out += paragraphStyleXml("Title_20_Line", "Title Line",
                             "fo:text-align=\"center\" fo:margin-bottom=\"0.3cm\"",
                             "fo:font-size=\"16pt\" fo:font-weight=\"bold\"", "Text_20_body");
    out += paragraphStyleXml("Scene", "Scene", "fo:margin-top=\"0.4cm\"",
                             "fo:font-weight=\"bold\" fo:font-style=\"italic\"", "Text_20_body");
    out += paragraphStyleXml("Quotations", "Quotations",
                             "fo:margin-left=\"1cm\" fo:margin-right=\"1cm\"",
                             "fo:font-style=\"italic\"", "Text_20_body");
    out +=
        paragraphStyleXml("Centered", "Centered", "fo:text-align=\"center\"", "", "Text_20_body");
    out += paragraphStyleXml("Right", "Right", "fo:text-align=\"end\"", "", "Text_20_body");
    out += paragraphStyleXml("Scene_20_Break", "Scene Break",
                             "fo:text-align=\"center\" fo:margin-top=\"0.4cm\" "
                             "fo:margin-bottom=\"0.4cm\"",
                             "", "Text_20_body");
    // The character styles named in kCharacterStyles, of family text rather than paragraph.
    auto textStyle = [&out](const char *name, const char *display, const char *props) {
        out += QByteArray("<style:style style:name=\"") + name + "\" style:display-name=\"" +
               display + "\" style:family=\"text\"><style:text-properties " + props +
               "/></style:style>\n";
    };
    textStyle("Strong_20_Emphasis", "Strong Emphasis", "fo:font-weight=\"bold\"");
    textStyle("Emphasis", "Emphasis", "fo:font-style=\"italic\"");
    textStyle("Underline", "Underline",
              "style:text-underline-style=\"solid\" style:text-underline-width=\"auto\" "
              "style:text-underline-color=\"font-color\"");
    textStyle("Speech", "Speech", "fo:color=\"#204a87\"");
    textStyle("Thought", "Thought", "fo:font-style=\"italic\" fo:color=\"#5c3566\"");
    textStyle("Source_20_Text", "Source Text",
              "style:font-name=\"Monospace\" fo:font-family=\"monospace\"");
    out += "</office:styles>\n</office:document-styles>\n";
    return out;
}

QByteArray meta(const ExportBook &book) {
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-meta" +
                     QByteArray(kNamespaces) + ">\n<office:meta>\n<meta:generator>Quillet " +
                     QByteArray(QUILLET_VERSION) + "</meta:generator>\n<dc:title>" +
                     xml(book.title) + "</dc:title>\n";
    if (!book.author.trimmed().isEmpty())
        out += "<meta:initial-creator>" + xml(book.author) +
               "</meta:initial-creator>\n<dc:creator>" + xml(book.author) + "</dc:creator>\n";
    // The date is the modification time in UTC and ISO form; that text is ASCII, so toLatin1 loses
    // nothing.
    out += "<dc:language>" + xml(book.language) + "</dc:language>\n<dc:date>" +
           book.modified.toUTC().toString(Qt::ISODate).toLatin1() +
           "</dc:date>\n</office:meta>\n</office:document-meta>\n";
    return out;
}

// Lists content.xml, styles.xml and meta.xml, and gives the package's media type at the root path;
// the mimetype member is not listed.
QByteArray manifest() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<manifest:manifest "
           "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
           "manifest:version=\"1.2\">\n"
           "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
           "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
           "<manifest:file-entry manifest:full-path=\"content.xml\" "
           "manifest:media-type=\"text/xml\"/>\n"
           "<manifest:file-entry manifest:full-path=\"styles.xml\" "
           "manifest:media-type=\"text/xml\"/>\n"
           "<manifest:file-entry manifest:full-path=\"meta.xml\" "
           "manifest:media-type=\"text/xml\"/>\n"
           "</manifest:manifest>\n";
}

} // namespace

// Section names become level-1 headings. headingLevel is nonzero only for heading blocks, which
// keep their own level, and every other block becomes a paragraph in the style of its kind, breaks
// with a fixed "* * *".
QByteArray OdtExporter::content(const ExportBook &book) {
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content" +
                     QByteArray(kNamespaces) + ">\n<office:body>\n<office:text>\n";
    for (const ExportSection &section : book.sections) {
        // A blank name gives no heading, so the section's text follows straight on.
        if (!section.name.trimmed().isEmpty())
            out += heading(1, odfText(section.name));
        for (const Block &block : parse(section.text)) {
            if (const int level = headingLevel(block.kind))
                out += heading(level, runs(block.runs));
            else if (block.kind == BlockKind::Break)
                out += "<text:p text:style-name=\"Scene_20_Break\">* * *</text:p>\n";
            else
                out += "<text:p text:style-name=\"" + QByteArray(paragraphStyle(block.kind)) +
                       "\">" + runs(block.runs) + "</text:p>\n";
        }
    }
    out += "</office:text>\n</office:body>\n</office:document-content>\n";
    return out;
}

QByteArray OdtExporter::render(const ExportBook &book) {
    // Every member carries the book's modification time, so an unchanged book exports to the same
    // bytes.
    ZipWriter zip(book.modified);
    // OpenDocument wants the mimetype member first and uncompressed, so a reader can find the type
    // at a fixed place in the raw bytes; ZipWriter keeps the order in which members are added.
    zip.add("mimetype", "application/vnd.oasis.opendocument.text", ZipWriter::Store);
    zip.add("META-INF/manifest.xml", manifest());
    zip.add("content.xml", content(book));
    zip.add("styles.xml", styles());
    zip.add("meta.xml", meta(book));
    return zip.finish();
}
