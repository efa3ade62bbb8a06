#pragma once

#include "export/ExportBook.h"

#include <QByteArray>

// The book as an OpenDocument text: one level-1 heading per section (its name), the
// section's text in paragraph styles for body text, title, scene, quotes, centred and right
// lines and scene breaks, and character styles for bold, italic, underline, speech, thought
// and monospaced text. "[H1]"-"[H4]" become headings of their level. Title, author and
// language go into the document's metadata.
class OdtExporter {
public:
    static QByteArray render(const ExportBook &book);
    // The "content.xml" member, for tests.
    static QByteArray content(const ExportBook &book);
};
