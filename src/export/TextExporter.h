#pragma once

#include "export/ExportBook.h"

#include <QByteArray>

// The book as plain text: each section's text with the markup tags removed (as the editor's
// StripMarkupTags does; field tags stay), a blank line between sections, lines ended by
// CR LF as the program's new plain files are. Bytes stay as they are.
class TextExporter {
public:
    static QByteArray render(const ExportBook &book);
};
