#pragma once

#include <QByteArray>

// Text put into the export formats. Every byte of a section's name or text is escaped for
// the format it lands in, so a section called "<script>" is shown, never run.
namespace MarkupEscape {

// Valid UTF-8 for an XML file: invalid sequences become U+FFFD, as do the control
// characters XML forbids (all below 0x20 but tab, line feed and carriage return) and the
// non-characters U+FFFE and U+FFFF.
QByteArray validXmlUtf8(const QByteArray &text);

// Text for XML and HTML element content: validXmlUtf8, then '&', '<' and '>' as entities.
// Quotes stay as they are, so a reader that decodes only a few entities still gets a
// novel's apostrophes back.
QByteArray xml(const QByteArray &text);
// The same for an attribute value in double quotes: '"' as an entity too.
QByteArray xmlAttribute(const QByteArray &text);

// Text for a CommonMark paragraph: the characters that could start markup are escaped with
// a backslash everywhere ('\\', '`', '*', '_', '[', ']', '<', '>', '&', '|', '~', '#'), and
// those that only count at the start of a line ('+', '-', '=', a number before '.' or ')')
// where `lineStart` says they stand there.
QByteArray markdown(const QByteArray &text, bool lineStart);

} // namespace MarkupEscape
