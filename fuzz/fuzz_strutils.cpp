// The string utilities that parse: tag stripping, case-insensitive replace, URL decoding,
// hexadecimal numbers and the case changes. The input is cut into a source, a find text and
// a replacement at the first two 0 bytes.

#include "FuzzSupport.h"

#include "storage/StrUtils.h"

#include <algorithm>

namespace {

// Reference: occurrences left to right without overlap, ASCII letters without case.
QByteArray naiveReplace(const QByteArray &source, const QByteArray &find,
                        const QByteArray &replacement) {
    if (find.isEmpty())
        return source;
    QByteArray out;
    qsizetype i = 0;
    while (i < source.size()) {
        if (i + find.size() <= source.size() &&
            source.mid(i, find.size()).compare(find, Qt::CaseInsensitive) == 0) {
            out += replacement;
            i += find.size();
        } else {
            out += source[i++];
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\0');
    const QByteArray source = parts.value(0);
    const QByteArray find = parts.value(1);
    const QByteArray replacement = parts.value(2);

    const QByteArray stripped = StripTags(input);
    FUZZ_CHECK(stripped.size() <= input.size());

    // Outside ASCII the letter case is Unicode's; the simple reference holds for ASCII.
    const QByteArray replaced = ReplaceText(source, find, replacement, ReplaceAll | IgnoreCase);
    const auto ascii = [](const QByteArray &s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return quint8(c) < 0x80; });
    };
    if (ascii(source) && ascii(find))
        FUZZ_CHECK(replaced == naiveReplace(source, find, replacement));
    FUZZ_CHECK(ReplaceAllText(source, find, replacement) == replaced);
    const QByteArray exact = ReplaceText(source, find, replacement, ReplaceAll);
    if (find.isEmpty() || !source.contains(find))
        FUZZ_CHECK(exact == source);

    URLDecode(input);
    FUZZ_CHECK(URLDecode(URLEncode(input)) == input);
    HexToInt(source.left(16));

    // Changing letter case never moves a line break.
    FUZZ_CHECK(ToTitleCase(input).count('\n') == input.count('\n'));
    FUZZ_CHECK(ToSentenceCase(input).count('\r') == input.count('\r'));
    FUZZ_CHECK(ReverseText(ReverseText(input)) == input);
    FUZZ_CHECK(ShiftBytesDown(ShiftBytesUp(input, kScrambleOffset), kScrambleOffset) == input);
    CountWords(input);
    CleanFileName(input);
    return 0;
}
