// Exporting the 8 MB, 2,000-section book to EPUB, as a ratio to one deflate of its text
// measured in the same run.

#include "BookFixture.h"

#include "documents/CtdCodec.h"
#include "export/BookExport.h"
#include "export/ExportBook.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace BookFixture;

int main(int argc, char **argv) {
    // The application object is created before any other Qt work in the run.
    QCoreApplication app(argc, argv);
    QTemporaryDir dir, temp;
    // The export's temporary directory comes from this variable, so it is set before any export
    // runs. The export's own scratch files are kept apart from the output folder.
    qputenv("QUILLET_TEMP_DIR", temp.path().toLocal8Bit());
    const QString document = dir.filePath("Book.stxt");
    const QByteArray text = makeBook();
    // The book is written to disk and read back, so the export sees the book as a saved document.
    AtomicFile::write(document, text);
    const ExportBook book = ReadBookFromDocument(document, "en");
    // This counts only the sections' text, which is printed beside the size of the whole document.
    qint64 bookBytes = 0;
    for (const ExportSection &section : book.sections)
        bookBytes += section.text.size();
    const QString out = dir.filePath("Book.epub");

    // Floors: the document's text deflated in one pass at zlib's default level (what the
    // archive's members get) and at level 9 (the CTD's).
    const double floorDefault = medianMs([&] { qCompress(text, -1); }, 7);
    const double floorBest = medianMs([&] { CtdCodec::deflateDocument(text); }, 7);
    const double render = medianMs([&] { RenderBookExport(book, ExportFormat::Epub); }, 7);
    const double write = medianMs([&] { WriteBookExport(book, out, ExportFormat::Epub); }, 7);
    // Unlike the two rows above, each run here also reads and parses the document.
    const double whole = medianMs(
        [&] { WriteBookExport(ReadBookFromDocument(document, "en"), out, ExportFormat::Epub); }, 7);

    std::printf("book: %lld sections, %.1f MB of section text, %.1f MB document, EPUB %.2f MB\n",
                qlonglong(book.sections.size()), bookBytes / 1048576.0, text.size() / 1048576.0,
                AtomicFile::read(out).size() / 1048576.0);
    std::printf("floor: one deflate of the text, default level %.1f ms, level 9 %.1f ms\n",
                floorDefault, floorBest);
    // Every row's time is divided by floorDefault. For example, 250 ms against a 100 ms deflate
    // gives 2.5, which prints "NOT met" and makes main return 1.
    const double target = 2.0;
    bool met = true;
    const struct {
        const char *name;
        double ms;
    } rows[] = {{"EPUB built in memory", render},
                {"EPUB written (atomic)", write},
                {"document read + EPUB written", whole}};
    for (const auto &row : rows) {
        // The ratio to the level-9 deflate is printed only; it does not count toward the target.
        const double ratio = row.ms / floorDefault;
        met = met && ratio <= target;
        std::printf("%-32s %8.1f ms  ratio %.2f to default-level deflate (target <= %.1f: %s), "
                    "%.2f to level 9\n",
                    row.name, row.ms, ratio, target, ratio <= target ? "met" : "NOT met",
                    row.ms / floorBest);
    }
    std::printf("targets: %s\n", met ? "all met" : "NOT all met");
    return met ? 0 : 1;
}
