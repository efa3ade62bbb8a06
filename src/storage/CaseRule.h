#pragma once

#include <QByteArray>

// Letter case of the user's text: one rule for every place that compares text without regard
// to case (Find, whole-document search and replace, grep, template prompts) or changes its
// case (the Uppercase, Lowercase, Title Case and Sentence Case commands). Text is UTF-8; a
// byte that starts no valid sequence is kept as it is and only ever equals itself.
//
// Stored names and keys (settings keys, section names) keep their own comparison, as the
// files that hold them need.

// Comparing: each character by its simple Unicode case folding, one character for one, so
// "É" equals "é" and a match found in folded text covers whole characters of the source.
char32_t FoldCharacter(char32_t c);
QByteArray FoldCase(const QByteArray &text);

// Changing case, by the full Unicode mappings ("ß" raised is "SS").
QByteArray UpperCase(const QByteArray &text);
QByteArray LowerCase(const QByteArray &text);
// The first letter of each word raised to title case; every other byte stays as it is (line
// breaks, punctuation, the rest of each word). A word starts at a letter that follows neither
// a letter, digit or combining mark, nor an apostrophe inside a word (so "it's" is one word).
QByteArray TitleCase(const QByteArray &text);
// Everything lowered, then the first character raised when it is a letter.
QByteArray SentenceCase(const QByteArray &text);

// The length of the valid UTF-8 sequence at byte `i` (its code point in `*c`), or 0 when the
// byte starts none (overlong forms and surrogates included).
int DecodeUtf8At(const QByteArray &text, qsizetype i, char32_t *c);
void AppendUtf8(QByteArray &out, char32_t c);
