#pragma once

#include "export/ExportBook.h"

#include <QByteArray>

// An EPUB 3 book: one XHTML chapter per section in document order, the table of contents
// (nav document and, for older readers, an NCX) from the section names, the metadata from
// the book's properties with the document's identifier as the book's. Member names are
// generated ("text/chapter-0001.xhtml"), never taken from section names. The "mimetype"
// member comes first, stored uncompressed, as readers require.
class EpubExporter {
public:
    static QByteArray render(const ExportBook &book);

    // The identifier as the package writes it: "urn:uuid:..." for a GUID, else the text.
    static QByteArray packageIdentifier(const QByteArray &identifier);
    // The member name of a section's chapter (index 0-based, `count` sections in the book).
    static QByteArray chapterName(int index, int count);
    // The XHTML of one chapter.
    static QByteArray chapter(const ExportBook &book, int index);
};
