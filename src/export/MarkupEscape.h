#pragma once

#include <QByteArray>

// Text put into the export formats. Every byte of a section's name or text is escaped for
// the format it lands in, so a section called "<script>" is shown, never run.
namespace MarkupEscape {

// Valid UTF-8 for an XML file: invalid sequences become U+FFFD, as do the control
// characters XML forbids (all below 0x20 but tab, line feed and carriage return) and the
// non-characters U+FFFE and U+FFFF.
QByteArray validXmlUtf8(const QByteArray &text);

// Text for XML and HTML element content and attribute values: validXmlUtf8, then '&', '<',
// '>', '"' and '\'' as entities.
QByteArray xml(const QByteArray &text);

// Text for a CommonMark paragraph: the characters that could start markup are escaped with
// a backslash everywhere ('\\', '`', '*', '_', '[', ']', '<', '>', '&', '|', '~', '#'), and
// those that only count at the start of a line ('+', '-', '=', a number before '.' or ')')
// where `lineStart` says they stand there.
QByteArray markdown(const QByteArray &text, bool lineStart);

} // namespace MarkupEscape
