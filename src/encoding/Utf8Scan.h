#pragma once

#include <QtGlobal>

// Quick checks of UTF-8 bytes without decoding them into another form.
namespace Utf8Scan {

// The length of the valid UTF-8 character at `p` (`left` bytes available): 0 when it is not
// valid (stray byte, overlong form, surrogate, beyond U+10FFFF), -1 when it is cut by the end.
int sequenceLength(const char *p, qsizetype left);
// The code point of a valid character of `length` bytes.
char32_t codePoint(const char *p, int length);
// The offset of the first byte that is not part of a valid character, or -1.
qsizetype firstInvalid(const char *p, qsizetype size);

struct Counts {
    qsizetype valid = 0;   // characters of two bytes or more
    qsizetype invalid = 0; // bytes that are not part of a valid character
    qsizetype nul = 0;     // 0 bytes
};
// With `cut`, a character cut by the end counts as valid (the bytes are a sample).
Counts count(const char *p, qsizetype size, bool cut);

} // namespace Utf8Scan
