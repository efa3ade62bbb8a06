// The version store under a book being written: 1,000 saves of the 8 MB bench book, each
// with a one-character edit somewhere, kept one after another. Reports what the store takes
// on disk (it should be a small multiple of the book, not 1,000 books) and the time one keep
// takes against the floor of hashing the book once (SHA-256), measured in the same run.
#include "BookFixture.h"
#include "history/VersionStore.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

qint64 folderBytes(const QString &folder) {
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

double mb(qint64 bytes) {
    return bytes / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char **argv) {
    const int saves = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    QTemporaryDir dir;
    QByteArray book = BookFixture::makeBook();
    const QString file = dir.filePath("book.stxt");
    VersionStore store(VersionStore::folderIn(dir.filePath("data")));
    QDateTime now(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
    store.setClock([&now] { return now; });

    const double floorMs = BookFixture::medianMs(
        [&] { QCryptographicHash::hash(book, QCryptographicHash::Sha256); }, 5);

    QRandomGenerator gen(7);
    std::vector<double> times;
    QElapsedTimer first;
    first.start();
    store.keep(file, book);
    const double firstMs = first.nsecsElapsed() / 1e6;
    for (int i = 1; i < saves; ++i) {
        // One character of prose changes: a letter somewhere in the book.
        qsizetype at;
        do
            at = gen.bounded(book.size());
        while (book[at] < 'a' || book[at] > 'z');
        book[at] = book[at] == 'z' ? 'a' : char(book[at] + 1);
        now = now.addSecs(30);
        QElapsedTimer t;
        t.start();
        store.keep(file, book);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    store.collect();
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? firstMs : times[times.size() / 2];
    const qint64 storeBytes = folderBytes(store.folder());
    std::printf("book: %.1f MB of STXT text, %d saves with a one-character edit each\n",
                mb(book.size()), saves);
    std::printf("store after %d saves: %.1f MB on disk (%.2f x the book), %lld versions listed\n",
                saves, mb(storeBytes), double(storeBytes) / book.size(),
                qlonglong(store.history(file).size()));
    std::printf("first keep: %.0f ms; later keeps: median %.1f ms = %.1f x the floor "
                "(SHA-256 of the book, %.1f ms)\n",
                firstMs, median, median / floorMs, floorMs);

    // Eight days later the day's saves thin to one an hour.
    now = now.addDays(8);
    book[10] = 'X';
    store.keep(file, book);
    store.collect();
    std::printf("eight days later, thinned: %lld versions, %.1f MB on disk\n",
                qlonglong(store.history(file).size()), mb(folderBytes(store.folder())));
    return 0;
}
