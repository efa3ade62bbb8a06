/*
 * Turns the blocks from BookMarkup::parse into HTML or XHTML. body walks the blocks and wraps each
 * unbroken series of Quote blocks in a single blockquote. It writes headings and classed
 * paragraphs, and renders each block's runs with nested inline tags taken from kInline, escaping
 * the text with MarkupEscape::xml. stylesheet supplies the CSS for the classes body emits, and
 * sectionLabel names sections for headings and tables of contents.
 */
#include "export/BookHtml.h"

#include "export/BookMarkup.h"
#include "export/MarkupEscape.h"

using namespace BookMarkup;

namespace BookHtml {

namespace {

// Pairs one Style flag with the tags that open and close it.
struct InlineTag {
    unsigned style;
    const char *open;
    const char *close;
};

// Outermost first; closed in the reverse order.
const InlineTag kInline[] = {
    {Bold, "<b>", "</b>"},
    {Italic, "<i>", "</i>"},
    {Underline, "<u>", "</u>"},
    {Speech, "<span class=\"speech\">", "</span>"},
    {Thought, "<span class=\"thought\">", "</span>"},
    {Mono, "<code>", "</code>"},
};

QByteArray runs(const QList<Run> &list, bool xhtml) {
    QByteArray out;
    for (const Run &run : list) {
        // A line-break run has no text, so its style is ignored and only the break element is
        // written.
        if (run.lineBreak) {
            out += xhtml ? "<br/>" : "<br>";
            continue;
        }
        // Opening in table order and closing in reverse nests the tags, so Bold|Italic gives
        // "<b><i>text</i></b>". Every run closes whatever it opens, so no tag stays open into the
        // next run or block.
        for (const InlineTag &tag : kInline)
            if (run.style & tag.style)
                out += tag.open;
        out += MarkupEscape::xml(run.text);
        for (int i = int(std::size(kInline)) - 1; i >= 0; --i)
            if (run.style & kInline[i].style)
                out += kInline[i].close;
    }
    return out;
}

// Returns null for Paragraph, Quote, the headings and Break, which body handles in other ways.
const char *paragraphClass(BlockKind kind) {
    switch (kind) {
    case BlockKind::Title:
        return "title";
    case BlockKind::Scene:
        return "scene";
    case BlockKind::Center:
        return "center";
    case BlockKind::Right:
        return "right";
    case BlockKind::Left:
        return "left";
    default:
        return nullptr;
    }
}

} // namespace

QByteArray body(const QByteArray &text, bool xhtml) {
    QByteArray out;
    bool inQuote = false;
    for (const Block &block : parse(text)) {
        // A quote ends at the first block of another kind, a Break included. For example, Quote,
        // Quote, Paragraph gives one blockquote around two <p>, closed before the third paragraph.
        if (inQuote && block.kind != BlockKind::Quote) {
            out += "</blockquote>\n";
            inQuote = false;
        }
        if (block.kind == BlockKind::Break) {
            out += xhtml ? "<hr/>\n" : "<hr>\n";
            continue;
        }
        // Quote blocks have no class and no heading level, so they fall to the plain <p> branch
        // inside the open blockquote.
        if (block.kind == BlockKind::Quote && !inQuote) {
            out += "<blockquote>\n";
            inQuote = true;
        }
        if (const int level = headingLevel(block.kind)) {
            // Level 2 gives "h2", so the block becomes "<h2>...</h2>".
            const QByteArray h = 'h' + QByteArray::number(level);
            out += '<' + h + '>' + runs(block.runs, xhtml) + "</" + h + ">\n";
        } else if (const char *cls = paragraphClass(block.kind)) {
            out += "<p class=\"" + QByteArray(cls) + "\">" + runs(block.runs, xhtml) + "</p>\n";
        } else {
            out += "<p>" + runs(block.runs, xhtml) + "</p>\n";
        }
    }
    // Closes a quote that runs to the last block.
    if (inQuote)
        out += "</blockquote>\n";
    return out;
}

QByteArray stylesheet() {
    return "body { font-family: serif; line-height: 1.45; margin: 1em 5%; }\n"
           "h1.section { text-align: center; margin: 1.5em 0 1em; }\n"
           "p { margin: 0 0 0.6em; }\n"
           "p.title { font-size: 1.4em; font-weight: bold; text-align: center; }\n"
           "p.scene { font-weight: bold; font-style: italic; margin-top: 1.2em; }\n"
           "p.center { text-align: center; }\n"
           "p.right { text-align: right; }\n"
           "p.left { text-align: left; }\n"
           "blockquote { margin: 1em 2em; font-style: italic; }\n"
           "hr { width: 30%; margin: 1.5em auto; border: none; border-top: 1px solid; }\n"
           "span.speech { color: #204a87; }\n"
           "span.thought { font-style: italic; color: #5c3566; }\n"
           "code { font-family: monospace; }\n"
           "p.book-title { font-size: 2em; font-weight: bold; text-align: center; }\n"
           "p.book-author { font-size: 1.2em; text-align: center; }\n";
}

// The index is 0-based, so a blank name at index 2 gives "Section 3". A name of spaces only counts
// as blank. A non-blank name is returned untrimmed.
QByteArray sectionLabel(const QByteArray &name, int index) {
    if (name.trimmed().isEmpty())
        return "Section " + QByteArray::number(index + 1);
    return name;
}

} // namespace BookHtml
