// Opening a 50 MB Windows-1252 file (detect, read and decode to UTF-8) against opening a 50 MB
// UTF-8 file (read, detect, kept as it is), both from a file in the same run; and saving the
// first back (encode) against writing the UTF-8 bytes. The target for opening is a ratio of
// at most 1.5.
#include "BenchTiming.h"
#include "encoding/TextEncoding.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// 50 MiB, that is 52,428,800 bytes, the size of each test file.
constexpr qsizetype kBytes = 50 * 1024 * 1024;
constexpr int kRuns = 5;
constexpr double kTarget = 1.5;

// Appends the piece until the text reaches at least kBytes, then truncates to exactly kBytes, so
// both files are the same size whatever the piece length. The reserve adds one piece so the last
// append does not reallocate.
QByteArray makeText(const QByteArray &piece) {
    QByteArray text;
    text.reserve(kBytes + piece.size());
    while (text.size() < kBytes)
        text += piece;
    text.truncate(kBytes);
    return text;
}

// Gives an empty array when the file cannot be opened, so a failed read shows as size 0 rather
// than stopping the run.
QByteArray readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Each timed body stores its result here, and the store is volatile, so the compiler cannot drop
// the work as unused.
volatile qsizetype g_sink;

} // namespace

int main() {
    // The directory and both files are removed when this object is destroyed at the end of main.
    QTemporaryDir dir;
    const QString utf8Path = dir.filePath(QStringLiteral("utf8.txt"));
    const QString legacyPath = dir.filePath(QStringLiteral("cp1252.txt"));
    // Ordinary French prose (one letter in forty is accented) and, as the worst case, a text
    // where every fifth byte is.
    const bool dense = qEnvironmentVariableIsSet("QUILLET_BENCH_DENSE");
    // The same prose is written twice, here in UTF-8 and below in Windows-1252, so both files hold
    // the same characters and differ only in how the accented letters are encoded.
    const QByteArray utf8 = makeText(
        dense
            ? QByteArray("Le caf\xC3\xA9 est tr\xC3\xA8s chaud, \xC3\xA0 c\xC3\xB4t\xC3\xA9 de la "
                         "fen\xC3\xAAtre. \xC2\xAB D\xC3\xA9j\xC3\xA0 vu \xC2\xBB.\r\n")
            : QByteArray("Le caf\xC3\xA9 de la place est ouvert tous les jours depuis le matin "
                         "jusqu'au soir, et les habitants du quartier y viennent lire le journal. "
                         "On y parle de la pluie, du march\xC3\xA9 et des \xC3\xA9lections qui "
                         "approchent; le patron conna\xC3\xAEt chacun par son pr\xC3\xA9nom.\r\n"));
    const QByteArray legacy = makeText(
        dense
            ? QByteArray("Le caf\xE9 est tr\xE8s chaud, \xE0 c\xF4t\xE9 de la "
                         "fen\xEAtre. \xAB D\xE9j\xE0 vu \xBB.\r\n")
            : QByteArray("Le caf\xE9 de la place est ouvert tous les jours depuis le matin "
                         "jusqu'au soir, et les habitants du quartier y viennent lire le journal. "
                         "On y parle de la pluie, du march\xE9 et des \xE9lections qui "
                         "approchent; le patron conna\xEEt chacun par son pr\xE9nom.\r\n"));
    // Any failed open or short write ends the run with exit code 1 before anything is timed.
    for (const auto &[path, bytes] : {std::pair{utf8Path, utf8}, std::pair{legacyPath, legacy}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }

    // Detection reads from the open file and decoding then continues from that same file. The
    // lambda returns the detected encoding only when decoding succeeds and an empty array
    // otherwise, which is what the check below relies on.
    const auto open = [](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        const TextEncoding::Detected detected = TextEncoding::detect(file);
        const TextEncoding::Decoded decoded = TextEncoding::decodeFile(file, detected.encoding);
        g_sink = decoded.text.size() + detected.encoding.size();
        return decoded.ok ? detected.encoding : QByteArray();
    };
    // This check runs before timing, so a file that is misdetected or fails to decode is never
    // measured.
    if (open(utf8Path) != TextEncoding::kUtf8 || open(legacyPath) != "WINDOWS-1252") {
        std::printf("detection failed\n");
        return 1;
    }
    // Reading the file alone, with no detection or decoding, is printed beside the open times for
    // reference.
    const double readUtf8 = medianMs(kRuns, [&] { g_sink = readFile(utf8Path).size(); });
    const double openUtf8 = medianMs(kRuns, [&] { open(utf8Path); });
    const double openLegacy = medianMs(kRuns, [&] { open(legacyPath); });
    // Detection runs here on the bytes already in memory, so this figure leaves out the file read.
    const double detectOnly = medianMs(kRuns, [&] { g_sink = TextEncoding::detect(legacy).bom; });

    // The text is decoded once outside the timer, so only encoding is measured below.
    const QByteArray decoded = TextEncoding::decode(legacy, "WINDOWS-1252").text;
    const double encodeLegacy = medianMs(
        kRuns, [&] { g_sink = TextEncoding::encode(decoded, "WINDOWS-1252", false).bytes.size(); });
    const double copyUtf8 =
        medianMs(kRuns, [&] { g_sink = QByteArray(utf8.constData(), utf8.size()).size(); });

    // For example, 300 ms for Windows-1252 against 240 ms for UTF-8 gives 1.25, which is within
    // 1.5, so the line prints "ok" and main returns 0.
    const double ratio = openLegacy / openUtf8;
    std::printf("read 50 MB UTF-8 file:            %8.1f ms\n", readUtf8);
    std::printf("open 50 MB UTF-8 file:            %8.1f ms  (floor)\n", openUtf8);
    std::printf("open 50 MB Windows-1252 file:     %8.1f ms  ratio %.2f (target <= %.1f) %s\n",
                openLegacy, ratio, kTarget, ratio <= kTarget ? "ok" : "SLOW");
    std::printf("  of which detection (256 KB):    %8.2f ms\n", detectOnly);
    std::printf(
        "encode 50 MB to Windows-1252:     %8.1f ms  ratio %.2f to a copy of the bytes (%.1f ms)\n",
        encodeLegacy, encodeLegacy / copyUtf8, copyUtf8);
    // A missed target returns 2, while a failed setup or failed detection returns 1.
    return ratio <= kTarget ? 0 : 2;
}
