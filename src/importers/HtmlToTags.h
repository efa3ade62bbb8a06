#pragma once

#include <QByteArray>

// Turns HTML markup into the bracket tags of the editor ("<b>" into "[B]", "</p>" into two
// "[BR]" line ends, headings, quotes, ...) by a fixed series of replacements that ignore
// letter case. It is deliberately not an HTML parser: tags with attributes other than those
// the steps name lose their markup. Character references ("&amp;", "&eacute;", "&#8217;")
// are decoded last, after every tag is gone, so a "&lt;" of the text arrives as "<" and is
// never taken for a tag; "&nbsp;" becomes a plain blank. Other bytes stay as they are.
//
// Full is used for whole files and ePUB chapters; Short (importing into the current
// section) keeps the XML declaration step and the "OoOoO" break out.
enum class HtmlVariant { Full, Short };

QByteArray HtmlToTags(const QByteArray &html, HtmlVariant variant = HtmlVariant::Full);

// The two kinds of repeated step, exposed for tests.
//
// Removes every block from `open` through the end of the first `close` after it, ignoring
// letter case. A block whose closing tag is missing is kept as it is, with all the text
// after it: dropping it could throw away the rest of the user's text.
QByteArray RemoveBlocks(const QByteArray &text, const QByteArray &open, const QByteArray &close);
// Replaces every tag that begins with `prefix` (attributes included, through the first ">"
// after it) by `replacement`. A prefix with no ">" after it stays as it is.
QByteArray ReplaceOpeningTags(const QByteArray &text, const QByteArray &prefix,
                              const QByteArray &replacement);
