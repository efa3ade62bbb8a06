/*
 * Turns each section into CommonMark blocks. BookMarkup::parse splits the text into blocks of
 * styled runs, inlineRuns wraps each run in emphasis markers or a code span and escapes the rest,
 * and render joins the blocks with blank lines, keeping neighbouring quotes in one block quote.
 */
#include "export/MarkdownExporter.h"

#include "export/BookMarkup.h"
#include "export/MarkupEscape.h"

using namespace BookMarkup;

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A code span whose fence is longer than any run of backticks inside it.
QByteArray codeSpan(const QByteArray &text) {
    // Finds the longest run of consecutive backticks: for "a``b" it is 2, so the fence is "```"
    // and the span is "```a``b```".
    int longest = 0, current = 0;
    for (char c : text) {
        current = c == '`' ? current + 1 : 0;
        longest = qMax(longest, current);
    }
    const QByteArray fence(longest + 1, '`');
    // A backtick at either edge would merge with the fence, so one space pads both sides;
    // CommonMark strips one such space again.
    const bool pad = text.startsWith('`') || text.endsWith('`');
    return fence + (pad ? " " : "") + text + (pad ? " " : "") + fence;
}

// The runs of one paragraph; `lineBreak` continues a line ("\\\n" plus the quote marker).
QByteArray inlineRuns(const QList<Run> &runs, const QByteArray &lineBreak) {
    QByteArray out;
    bool lineStart = true;
    for (const Run &run : runs) {
        if (run.lineBreak) {
            out += lineBreak;
            lineStart = true;
            continue;
        }
        // Emphasis must hug the words: blanks at either end go outside the markers.
        qsizetype a = 0, b = run.text.size();
        // For a bold run "  hi " this gives "  **hi** ".
        while (a < b && isBlank(run.text[a]))
            ++a;
        while (b > a && isBlank(run.text[b - 1]))
            --b;
        out += run.text.left(a);
        // An all-blank run is written as it is, with no markers.
        if (a == b)
            continue;
        const QByteArray core = run.text.mid(a, b - a);
        QByteArray open, close;
        if (run.style & Bold) {
            open += "**";
            close.prepend("**");
        }
        if (run.style & (Italic | Thought)) {
            open += "*";
            close.prepend("*");
        }
        if (run.style & Underline) {
            open += "<u>";
            close.prepend("</u>");
        }
        // Line-start escapes apply only when the run is the first thing on its line and no marker
        // comes before its text; after "**", "1." cannot start a list.
        const bool startsLine = lineStart && a == 0;
        out += open;
        out += (run.style & Mono) ? codeSpan(core)
                                  : MarkupEscape::markdown(core, startsLine && open.isEmpty());
        out += close;
        out += run.text.mid(b);
        lineStart = false;
    }
    return out;
}

QByteArray headingText(QList<Run> runs) {
    // A heading must stay on one line, so each line break becomes a plain space run with the same
    // style.
    for (Run &run : runs)
        if (run.lineBreak)
            run = {" ", run.style, false};
    return inlineRuns(runs, " ");
}

} // namespace

QByteArray MarkdownExporter::render(const ExportBook &book) {
    QByteArray out;
    // Puts a blank line before every block but the first and ends each block with a newline.
    auto block = [&out](const QByteArray &text) {
        if (!out.isEmpty())
            out += '\n';
        out += text + '\n';
    };
    for (const ExportSection &section : book.sections) {
        if (!section.name.trimmed().isEmpty())
            block("# " + MarkupEscape::markdown(section.name.trimmed(), false));
        bool inQuote = false;
        for (const Block &b : parse(section.text)) {
            if (b.kind == BlockKind::Quote) {
                const QByteArray text = "> " + inlineRuns(b.runs, "\\\n> ");
                // A quote right after another quote is appended with a lone ">" line between them
                // instead of a blank line, so both paragraphs stay in one block quote.
                if (inQuote)
                    out += ">\n" + text + '\n'; // the same quote goes on
                else
                    block(text);
                inQuote = true;
                continue;
            }
            inQuote = false;
            if (b.kind == BlockKind::Break)
                block("* * *");
            else if (const int level = headingLevel(b.kind))
                block(QByteArray(level, '#') + ' ' + headingText(b.runs));
            else
                block(inlineRuns(b.runs, "\\\n"));
        }
    }
    return out;
}
