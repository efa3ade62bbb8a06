#pragma once

#include <QByteArray>
#include <QList>

// The words of a text that spell checking looks at, as byte ranges of its UTF-8 bytes. A word
// is a run of letters (with their combining marks), apostrophes inside it included ("don't",
// "aujourd'hui", "l'été"); hyphens and every other character end it. Never words:
// - markup tags ("[B]", "[/H1]") and field tags ("#AUTHOR#"),
// - anything in a chunk of non-blank text that is a link or an address ("https://...",
//   "www.example.org", "name@example.org", "/usr/share"),
// - runs that hold a digit or an underscore ("mp3", "2nd", "foo_bar"),
// - single letters.
// Bytes that are not UTF-8 end a word and are never part of one. Linear in the text.
namespace SpellWords {

struct Span {
    qsizetype start = 0;  // byte offset in the text
    qsizetype length = 0; // bytes
    bool operator==(const Span &other) const = default;
};

QList<Span> split(const QByteArray &text);
// The same over a part of a buffer (an editor's text without a copy).
QList<Span> split(const char *data, qsizetype size);

// The word at `offset` (inside it or just after its last byte), or an empty span.
Span wordAt(const QByteArray &text, qsizetype offset);

} // namespace SpellWords
