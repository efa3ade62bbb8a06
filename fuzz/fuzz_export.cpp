// libFuzzer target: any bytes as a section's name and text, exported to every core format.
// The XML members (EPUB chapter, ODT content) must always be well formed.

#include "FuzzSupport.h"

#include "export/BookExport.h"
#include "export/EpubExporter.h"
#include "export/OdtExporter.h"

#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>

namespace {

bool wellFormed(const QByteArray &xml) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = input.indexOf('\n');
    ExportBook book;
    book.title = input.left(cut < 0 ? 0 : cut);
    book.language = "en";
    book.identifier = "{00000000-0000-0000-0000-000000000001}";
    book.modified = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    book.sections = {{book.title, cut < 0 ? input : input.mid(cut + 1)}};
    FUZZ_CHECK(wellFormed(EpubExporter::chapter(book, 0)));
    FUZZ_CHECK(wellFormed(OdtExporter::content(book)));
    for (ExportFormat format : {ExportFormat::Html, ExportFormat::Markdown, ExportFormat::Text})
        RenderBookExport(book, format);
    return 0;
}
