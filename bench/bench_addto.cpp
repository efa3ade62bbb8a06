// "Add Text To File" on the book-sized CTD of the document benchmarks (2,000 sections, about
// 8 MB of text): one entry added as a new section, as a ratio to the floor of plain zlib
// work on the same bytes (inflate plus deflate at level 9), both measured in this run.
// Adding to a plain text file of the same size is shown beside it, against reading and
// writing the file.

#include "BookFixture.h"

#include "documents/AddToFile.h"
#include "documents/CtdCodec.h"
#include "platform/core/Clock.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using BookFixture::medianMs;

AddToEntry journalEntry(int n) {
    AddToEntry entry;
    entry.addSeparator = true;
    entry.separator = "* * *";
    entry.addStamp = true;
    entry.stamp = Clock::dateTimeText().toUtf8();
    entry.addTitle = true;
    entry.title = "Entry " + QByteArray::number(n);
    entry.text = {"A few lines typed into the dialog,", "as a journal entry would be.", ""};
    return entry;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir docs, temp;
    qputenv("QUILLET_TEMP_DIR", temp.path().toLocal8Bit());
    const QString path = docs.filePath("Book.ctd");
    const QByteArray text = BookFixture::makeBook();
    const QByteArray packed = CtdCodec::deflateDocument(text);
    AtomicFile::write(path, packed);
    std::printf("book: %d sections, %.1f MB of text, %.1f MB compressed\n", BookFixture::kSections,
                text.size() / 1048576.0, packed.size() / 1048576.0);

    const double inflateMs = medianMs([&] { CtdCodec::inflateDocument(packed); });
    const double deflateMs = medianMs([&] { CtdCodec::deflateDocument(text); });
    const double floorMs = inflateMs + deflateMs;

    int counter = 0;
    const double addMs = medianMs([&] {
        AddEntryToDocument(path, journalEntry(++counter), false, QString(), Clock::tickCount);
    });

    // A plain journal of the same size; its floor is reading and writing the file.
    const QString plain = docs.filePath("Journal.txt");
    AtomicFile::write(plain, text);
    const double plainFloorMs =
        medianMs([&] { AtomicFile::write(plain, AtomicFile::read(plain)); });
    const double plainMs = medianMs(
        [&] { AppendLinesToTextFile(plain, AddToEntryLines(journalEntry(++counter)), QString()); });

    std::printf("floor: inflate %.1f ms + deflate level 9 %.1f ms = %.1f ms\n", inflateMs,
                deflateMs, floorMs);
    std::printf("add to CTD        %7.1f ms  ratio %.2f\n", addMs, addMs / floorMs);
    std::printf("add to text file  %7.1f ms  ratio %.2f to read + write %.1f ms\n", plainMs,
                plainMs / plainFloorMs, plainFloorMs);
    return 0;
}
