#pragma once

#include <QByteArray>
#include <QList>

// The markup tags of a section's text read as a book's structure, for the exporters:
// paragraphs (one per line, or several lines joined by "[BR]"), headings, title and scene
// lines, quotes, aligned blocks and breaks, each holding runs of text with inline styles.
// Text stays bytes as they are; every renderer escapes it for its own format. Tags may be
// unbalanced or cross one another: a closing tag without its opening is dropped, an opening
// without its closing lasts to the end of the section, and every block is complete in
// itself (inline styles are re-opened in each block), so the output is always well formed.
namespace BookMarkup {

enum Style : unsigned {
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Speech = 8,
    Thought = 16,
    Mono = 32,
};

struct Run {
    QByteArray text;    // empty for a line break
    unsigned style = 0; // Style flags
    bool lineBreak = false;
};

enum class BlockKind {
    Paragraph,
    Heading1,
    Heading2,
    Heading3,
    Heading4,
    Title,
    Scene,
    Quote,
    Center,
    Right,
    Left,
    Break, // a scene break: no runs
};

struct Block {
    BlockKind kind = BlockKind::Paragraph;
    QList<Run> runs;
};

QList<Block> parse(const QByteArray &text);

// 1 to 4 for a heading block, else 0.
int headingLevel(BlockKind kind);

} // namespace BookMarkup
