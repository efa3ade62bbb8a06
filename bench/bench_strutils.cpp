// Every string utility over 4 MB of text, as a ratio to a plain byte-by-byte copy of the
// same bytes measured in the same run. Each routine must stay linear: the target is a ratio
// of at most 5 (a quadratic routine shows as thousands).
#include "BenchTiming.h"
#include "storage/StrUtils.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr qsizetype kBytes = 4 * 1024 * 1024;
constexpr int kRuns = 5;
constexpr double kTarget = 5.0;

// Prose with tags, escapes, mixed case and some UTF-8, repeated to 4 MB.
QByteArray makeText(qsizetype bytes) {
    const QByteArray piece =
        "The <b>quick</b> brown Fox, said she; jumps over THE lazy dog. \"Is it?\" "
        "Stra\xC3\x9F"
        "e und Gr\xC3\xB6\xC3\x9F"
        "e (%41 + %4A) [note] {x}\r\n";
    QByteArray text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes)
        text += piece;
    text.truncate(bytes);
    return text;
}

volatile qsizetype g_sink; // keeps results from being optimised away

} // namespace

int main() {
    QByteArray text, encoded, hexDigits;
    const auto prepare = [&](qsizetype bytes) {
        text = makeText(bytes);
        encoded = URLEncode(text);
        hexDigits = QByteArray(bytes, 'F');
    };
    prepare(kBytes);

    // The floor: the bytes copied one by one, as the routines walk them. A block copy
    // (memcpy) is shown too, for scale.
    const double floor = medianMs(kRuns, [&] {
        QByteArray copy;
        copy.reserve(text.size());
        for (char c : text)
            copy += c;
        g_sink = copy.size();
    });
    const double blockCopy = medianMs(kRuns, [&] {
        QByteArray copy(text.constData(), text.size());
        g_sink = copy.size();
    });

    const std::pair<const char *, std::function<qsizetype()>> routines[] = {
        {"CountWords", [&] { return qsizetype(CountWords(text)); }},
        {"ToTitleCase", [&] { return ToTitleCase(text).size(); }},
        {"ToSentenceCase", [&] { return ToSentenceCase(text).size(); }},
        {"ShiftBytesUp", [&] { return ShiftBytesUp(text, kScrambleOffset).size(); }},
        {"ShiftBytesDown", [&] { return ShiftBytesDown(text, kScrambleOffset).size(); }},
        {"ReplaceText exact", [&] { return ReplaceText(text, "the", "A", ReplaceAll).size(); }},
        {"ReplaceText ignore case",
         [&] { return ReplaceText(text, "the", "A", ReplaceAll | IgnoreCase).size(); }},
        {"ReplaceAllText (UTF-8 find)",
         [&] {
             return ReplaceAllText(text,
                                   "GR\xC3\x96\xC3\x9F"
                                   "E",
                                   "size")
                 .size();
         }},
        {"CleanFileName", [&] { return CleanFileName(text).size(); }},
        {"ReverseText", [&] { return ReverseText(text).size(); }},
        {"URLEncode", [&] { return URLEncode(text).size(); }},
        {"URLDecode (of 3x the bytes)", [&] { return URLDecode(encoded).size(); }},
        {"StripTags", [&] { return StripTags(text).size(); }},
        {"TrimCharsLeft", [&] { return TrimCharsLeft(text, WordDelimiters).size(); }},
        {"TrimCharsRight", [&] { return TrimCharsRight(text, WordDelimiters).size(); }},
        {"SplitFirstWord", [&] { return SplitFirstWord(text, nullptr).size(); }},
        {"HexToInt", [&] { return qsizetype(HexToInt(hexDigits)); }},
    };

    std::printf("String utilities over %lld bytes; floor (byte-by-byte copy): %.2f ms "
                "(block copy %.2f ms)\n",
                static_cast<long long>(kBytes), floor, blockCopy);
    int over = 0;
    for (const auto &[name, routine] : routines) {
        const double ms = medianMs(kRuns, [&] { g_sink = routine(); });
        const double ratio = ms / floor;
        if (ratio > kTarget)
            ++over;
        std::printf("  %-30s %9.2f ms  ratio %6.2f%s\n", name, ms, ratio,
                    ratio > kTarget ? "  (above the target)" : "");
    }
    std::printf("target: each ratio at most %.0f; %d above\n", kTarget, over);
    return 0;
}
