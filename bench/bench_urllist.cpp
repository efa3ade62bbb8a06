// The URL tracker's write when it finds a new URL: the list file read, looked through and
// rewritten whole. Shown as a ratio to the floor of any whole rewrite, reading the file and
// writing its bytes back atomically, measured in the same run; at 10,000 and 100,000 lines
// so that a cost growing faster than the list shows. Target: a ratio of at most 2 at both
// sizes (a quadratic look-up shows as hundreds).
#include "storage/AtomicFile.h"
#include "storage/UrlList.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr double kTarget = 2.0;

QByteArray makeList(int lines) {
    QByteArray data;
    for (int i = 0; i < lines; ++i)
        data += "https://www.example.org/articles/" + QByteArray::number(i) +
                "/index.html?ref=" + QByteArray::number(i * 7919 % 100003) + "\r\n";
    return data;
}

// The median of kRuns, each after `prepare` (not timed).
double medianMs(const std::function<void()> &prepare, const std::function<void()> &timed) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        timed();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

volatile qsizetype g_sink;

} // namespace

int main() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("URLList.lst"));
    int over = 0;
    for (int lines : {10000, 100000}) {
        const QByteArray list = makeList(lines);
        const auto reset = [&] { AtomicFile::write(file, list); };
        const double floor = medianMs(reset, [&] {
            const QByteArray data = AtomicFile::read(file);
            AtomicFile::write(file, data);
            g_sink = data.size();
        });
        const double add =
            medianMs(reset, [&] { g_sink = UrlList::Add(file, "https://new.example.org/A?b=c"); });
        // A URL already listed (at the end, ignoring case): read and looked through only.
        const double listed = medianMs(reset, [&] {
            g_sink = UrlList::Add(
                file, "HTTPS://WWW.EXAMPLE.ORG/ARTICLES/" + QByteArray::number(lines - 1) +
                          "/index.html?ref=" + QByteArray::number((lines - 1) * 7919 % 100003));
        });
        const double ratio = add / floor;
        if (ratio > kTarget)
            ++over;
        std::printf("%6d lines (%lld bytes): floor (read + atomic rewrite) %.2f ms; new URL "
                    "%.2f ms, ratio %.2f; listed URL %.2f ms, ratio %.2f%s\n",
                    lines, static_cast<long long>(list.size()), floor, add, ratio, listed,
                    listed / floor, ratio > kTarget ? "  (above the target)" : "");
    }
    std::printf("target: new-URL ratio at most %.0f at both sizes; %d above\n", kTarget, over);
    return 0;
}
