#pragma once

#include "export/ExportBook.h"

#include <QByteArray>

// The book as CommonMark: each section's name as a level-1 heading, "[H1]"-"[H4]" as
// headings of their level, bold and italic as emphasis ("**", "_"), thought as emphasis,
// monospaced as code spans, underline as <u>, quotes as block quotes, breaks as thematic
// breaks, "[BR]" as hard line breaks. Every other character that could start markup is
// escaped, so the text reads back as it was written.
class MarkdownExporter {
public:
    static QByteArray render(const ExportBook &book);
};
