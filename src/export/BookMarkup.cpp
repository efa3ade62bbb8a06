/*
 * Reads a section's text into Blocks. parse splits the text into lines and feeds each one to
 * Parser. Parser finds bracketed tags through tagAt: inline tags turn style bits on and off, block
 * tags push or pop a stack of open block kinds, and text between tags collects into Runs. finish
 * closes the paragraph being built and gives it the innermost open block kind. parse calls end
 * after the last line, so text without a final line end is kept.
 */
#include "export/BookMarkup.h"

namespace BookMarkup {

namespace {

// Inline tags change style bits, Block tags open or close a block kind, LineBreak adds a break
// run, and Break adds a scene-break block.
enum class TagKind { Inline, Block, LineBreak, Break };

struct Tag {
    const char *name;
    TagKind kind;
    unsigned style;  // Inline
    BlockKind block; // Block
};

// Names are matched exactly after upper-casing, and a name must end at ']', so "BR" never matches
// "[BREAK]". The style field matters only for Inline entries and the block field only for Block
// entries.
const Tag kTags[] = {
    {"B", TagKind::Inline, Bold, BlockKind::Paragraph},
    {"I", TagKind::Inline, Italic, BlockKind::Paragraph},
    {"U", TagKind::Inline, Underline, BlockKind::Paragraph},
    {"SPEECH", TagKind::Inline, Speech, BlockKind::Paragraph},
    {"THOUGHT", TagKind::Inline, Thought, BlockKind::Paragraph},
    {"MONO", TagKind::Inline, Mono, BlockKind::Paragraph},
    {"H1", TagKind::Block, 0, BlockKind::Heading1},
    {"H2", TagKind::Block, 0, BlockKind::Heading2},
    {"H3", TagKind::Block, 0, BlockKind::Heading3},
    {"H4", TagKind::Block, 0, BlockKind::Heading4},
    {"TITLE", TagKind::Block, 0, BlockKind::Title},
    {"SCENE", TagKind::Block, 0, BlockKind::Scene},
    {"QUOTE", TagKind::Block, 0, BlockKind::Quote},
    {"CENTER", TagKind::Block, 0, BlockKind::Center},
    {"RIGHT", TagKind::Block, 0, BlockKind::Right},
    {"LEFT", TagKind::Block, 0, BlockKind::Left},
    {"BR", TagKind::LineBreak, 0, BlockKind::Paragraph},
    {"BREAK", TagKind::Break, 0, BlockKind::Paragraph},
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// The tag at `text[at]` (a '['): its entry and whether it closes; its length in `length`.
const Tag *tagAt(const QByteArray &text, qsizetype at, bool *closing, qsizetype *length) {
    qsizetype i = at + 1;
    *closing = i < text.size() && text[i] == '/';
    if (*closing)
        ++i;
    const qsizetype nameStart = i;
    // Names are ASCII letters and digits. The loop scans at most nine characters, so a longer name
    // never reaches its ']' here and gets no match. The longest name in the table is seven
    // characters.
    while (i < text.size() && i - nameStart <= 8 &&
           ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z') ||
            (text[i] >= '0' && text[i] <= '9')))
        ++i;
    // A missing ']', any other character, or an empty name as in "[]" returns null. The caller
    // then keeps the '[' as ordinary text.
    if (i >= text.size() || text[i] != ']' || i == nameStart)
        return nullptr;
    // Matching ignores case, so "[b]" and "[B]" are the same tag.
    const QByteArray name = text.mid(nameStart, i - nameStart).toUpper();
    for (const Tag &tag : kTags) {
        if (name == tag.name) {
            // "[BR]" and "[BREAK]" have no closing form.
            if (*closing && (tag.kind == TagKind::LineBreak || tag.kind == TagKind::Break))
                return nullptr;
            *length = i + 1 - at;
            return &tag;
        }
    }
    return nullptr;
}

class Parser {
public:
    QList<Block> blocks;

    void line(const QByteArray &text) {
        bool endsInBreak = false;
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Text is flushed only at a recognised tag. Unknown brackets stay inside the pending
            // text because start does not move.
            if (text[i] != '[')
                continue;
            bool closing = false;
            qsizetype length = 0;
            const Tag *tag = tagAt(text, i, &closing, &length);
            if (!tag)
                continue;
            addText(text.mid(start, i - start));
            apply(*tag, closing);
            // Only the last tag on the line counts, so "[BR][B]" does not carry the paragraph on.
            endsInBreak = tag->kind == TagKind::LineBreak;
            // Moves past the whole tag; the loop's own ++i then steps to the first byte after ']'.
            i += length - 1;
            start = i + 1;
        }
        const QByteArray rest = text.mid(start);
        addText(rest);
        // The paragraph goes on to the next line only when the last tag was [BR] and nothing but
        // blanks follows it. "one[BR]" followed by "two" gives one paragraph: run "one", a break,
        // then run "two".
        bool restBlank = true;
        for (char c : rest)
            restBlank = restBlank && isBlank(c);
        // A line ended by "[BR]" goes on in the next one; a blank line ends the block.
        if (!(endsInBreak && restBlank) || text.isEmpty())
            finish();
    }

    void end() { finish(); }

private:
    // A stack of block kinds. Entries stay until their closing tag, across lines.
    QList<BlockKind> m_blocks; // open block tags, innermost last
    // Style bits outlive lines and blocks, so an unclosed "[B]" keeps bold to the end of the
    // section.
    unsigned m_style = 0;
    QList<Run> m_runs;

    void addText(const QByteArray &text) {
        if (text.isEmpty())
            return;
        // Text is merged with the previous run when the style is the same and that run is not a
        // break. So "[B]a[/B][B]b" gives a single bold run "ab".
        if (!m_runs.isEmpty() && !m_runs.last().lineBreak && m_runs.last().style == m_style)
            m_runs.last().text += text;
        else
            m_runs.append({text, m_style, false});
    }

    void apply(const Tag &tag, bool closing) {
        switch (tag.kind) {
        case TagKind::Inline:
            // Closing a style that is not set clears a bit that is already clear, so nothing
            // changes.
            if (closing)
                m_style &= ~tag.style;
            else
                m_style |= tag.style;
            break;
        case TagKind::Block:
            // A block tag first ends the current paragraph. Text before "[QUOTE]" on the same line
            // therefore becomes a block of the kind that was open before.
            finish();
            if (!closing) {
                m_blocks.append(tag.block);
            } else {
                // Removes the most recent matching entry, even one that is not innermost, and
                // ignores a closing tag with no opening. With "[QUOTE][CENTER]x[/QUOTE]", CENTER
                // stays open.
                const qsizetype at = m_blocks.lastIndexOf(tag.block);
                if (at >= 0)
                    m_blocks.remove(at);
            }
            break;
        case TagKind::LineBreak:
            // The break run keeps the current style but has no text.
            m_runs.append({QByteArray(), m_style, true});
            break;
        case TagKind::Break:
            // A scene break ends the paragraph and adds a Break block with no runs. The block
            // stack is left as it is.
            finish();
            blocks.append({BlockKind::Break, {}});
            break;
        }
    }

    // Ends the paragraph being built: blanks and line breaks at either end go, an empty
    // paragraph is dropped.
    void finish() {
        while (!m_runs.isEmpty() && m_runs.first().lineBreak)
            m_runs.removeFirst();
        while (!m_runs.isEmpty() && m_runs.last().lineBreak)
            m_runs.removeLast();
        if (!m_runs.isEmpty()) {
            // Blanks are trimmed only within the first and last runs. Inner runs keep theirs.
            QByteArray &first = m_runs.first().text;
            qsizetype lead = 0;
            while (lead < first.size() && isBlank(first[lead]))
                ++lead;
            first.remove(0, lead);
            QByteArray &last = m_runs.last().text;
            while (!last.isEmpty() && isBlank(last.back()))
                last.chop(1);
        }
        // A paragraph made only of blanks, tags or breaks adds no block, but its runs are still
        // cleared.
        bool hasText = false;
        for (const Run &run : m_runs)
            for (char c : run.text)
                hasText = hasText || !isBlank(c);
        if (hasText)
            blocks.append({m_blocks.isEmpty() ? BlockKind::Paragraph : m_blocks.last(), m_runs});
        m_runs.clear();
    }
};

} // namespace

QList<Block> parse(const QByteArray &text) {
    Parser parser;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // The loop also runs at i == n, so the last line is parsed even without a line end.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && text[i] != '\n' && text[i] != '\r')
            continue;
        parser.line(text.mid(start, i - start));
        // CRLF counts as one line end. A lone CR or LF ends a line too, so "a\r\nb" gives two
        // lines, not three.
        if (i + 1 < n && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    parser.end();
    return parser.blocks;
}

// Callers test the result as a boolean: 0 means the block is not a heading.
int headingLevel(BlockKind kind) {
    switch (kind) {
    case BlockKind::Heading1:
        return 1;
    case BlockKind::Heading2:
        return 2;
    case BlockKind::Heading3:
        return 3;
    case BlockKind::Heading4:
        return 4;
    default:
        return 0;
    }
}

} // namespace BookMarkup
