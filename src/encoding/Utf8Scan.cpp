/*
 * Checks and decodes UTF-8: sequenceLength validates one sequence, codePoint decodes one that
 * passed, and firstInvalid and count walk a buffer with it, jumping eight ASCII bytes at a time
 * where they can. count tallies valid multi-byte characters, NULs and stray bytes.
 */
#include "encoding/Utf8Scan.h"

#include <cstring>

namespace Utf8Scan {
namespace {

constexpr quint64 kHigh = 0x8080808080808080ULL;
constexpr quint64 kLow = 0x0101010101010101ULL;

// Eight bytes that are all ASCII (and, with `noNul`, none of them 0).
bool plainWord(const char *p, bool noNul) {
    quint64 word;
    std::memcpy(&word, p, 8);
    if (word & kHigh)
        return false;
    // No byte has its high bit set here, so subtracting 1 from each byte borrows into bit 7 only
    // for a byte that is 0: a word holding a 0 byte gives a nonzero result and is not plain.
    return !noNul || !((word - kLow) & ~word & kHigh);
}

} // namespace

int sequenceLength(const char *p, qsizetype left) {
    const uchar b = uchar(p[0]);
    if (b < 0x80)
        return 1;
    int length;
    // The narrowed ranges refuse overlong forms (after E0 and F0), surrogates (after ED) and code
    // points above U+10FFFF (after F4).
    uchar low = 0x80, high = 0xBF; // the allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b == 0xE0) {
        length = 3;
        low = 0xA0;
    } else if (b == 0xED) {
        length = 3;
        high = 0x9F;
    } else if (b >= 0xE1 && b <= 0xEF) {
        length = 3;
    } else if (b == 0xF0) {
        length = 4;
        low = 0x90;
    } else if (b >= 0xF1 && b <= 0xF3) {
        length = 4;
    } else if (b == 0xF4) {
        length = 4;
        high = 0x8F;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        // -1 means the buffer ends inside a sequence that is valid so far; 0 means a byte that is
        // not UTF-8.
        if (i >= left)
            return -1;
        const uchar c = uchar(p[i]);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

char32_t codePoint(const char *p, int length) {
    const auto b = [p](int i) { return char32_t(uchar(p[i])); };
    switch (length) {
    case 1:
        return b(0);
    case 2:
        // Expects a length that sequenceLength returned for these bytes; any length other than 1
        // to 3 is decoded as four bytes.
        return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
        return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}

qsizetype firstInvalid(const char *p, qsizetype size) {
    qsizetype i = 0;
    while (i < size) {
        if (size - i >= 8 && plainWord(p + i, false)) {
            i += 8;
            continue;
        }
        const int length = sequenceLength(p + i, size - i);
        if (length <= 0)
            return i;
        i += length;
    }
    return -1;
}

Counts count(const char *p, qsizetype size, bool cut) {
    Counts counts;
    qsizetype i = 0;
    while (i < size) {
        if (size - i >= 8 && plainWord(p + i, true)) {
            i += 8;
            continue;
        }
        const int length = sequenceLength(p + i, size - i);
        // With `cut`, a sequence broken off by the end of the buffer ends the count rather than
        // counting as stray bytes.
        if (length < 0 && cut)
            break;
        if (length <= 0) {
            ++counts.invalid;
            ++i;
            continue;
        }
        if (length == 1 && p[i] == 0)
            ++counts.nul;
        if (length > 1)
            ++counts.valid;
        i += length;
    }
    return counts;
}

} // namespace Utf8Scan
