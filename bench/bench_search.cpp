// Search Entire File on a book-sized CTD, as a ratio to the floor of inflating the same bytes
// and scanning them once with QByteArray::indexOf, both measured in this run. Target: at most 3.

#include "BookFixture.h"
#include "documents/CtdCodec.h"
#include "documents/DocumentSearch.h"
#include "documents/OpenDocumentCache.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using BookFixture::medianMs;

using BookFixture::kSections;
using BookFixture::makeBook;

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir docs, temp;
    qputenv("QUILLET_TEMP_DIR", temp.path().toLocal8Bit());
    const QString path = docs.filePath("Book.ctd");
    const QByteArray text = makeBook();
    const QByteArray packed = CtdCodec::deflateDocument(text);
    AtomicFile::write(path, packed);
    std::printf("book: %d sections, %.1f MB of text, %.1f MB compressed\n", kSections,
                text.size() / 1048576.0, packed.size() / 1048576.0);

    // A term that occurs in no section, so every byte is looked at.
    const QByteArray term = "lighthouse";
    volatile qsizetype sink = 0;
    const double floor = medianMs([&] {
        const QByteArray plain = CtdCodec::inflateDocument(AtomicFile::read(path));
        sink = sink + plain.indexOf(term);
    });
    const double exact = medianMs([&] { sink = sink + SearchDocument(path, term, true).size(); });
    const double anyCase =
        medianMs([&] { sink = sink + SearchDocument(path, term, false).size(); });
    // The first search after the document was opened elsewhere reads and parses it anew.
    const double cold = medianMs([&] {
        OpenDocumentCache::clear();
        sink = sink + SearchDocument(path, term, false).size();
    });
    std::printf("floor (read + inflate + indexOf): %.1f ms\n", floor);
    std::printf("Search Entire File, document not kept open: %.1f ms, ratio %.2f\n", cold,
                cold / floor);
    std::printf("Search Entire File, match case: %.1f ms, ratio %.2f\n", exact, exact / floor);
    std::printf("Search Entire File, any case:   %.1f ms, ratio %.2f\n", anyCase, anyCase / floor);
    return 0;
}
