// libFuzzer target: HTML to bracket tags, both variants, on any bytes.

#include "importers/HtmlToTags.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray html(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray full = HtmlToTags(html, HtmlVariant::Full);
    const QByteArray shortText = HtmlToTags(html, HtmlVariant::Short);
    // Every step keeps or shrinks "<" pairs; the result never grows beyond the fixed
    // expansion of "</P>" (4 bytes to 12) and "<BR>" (4 to 6).
    if (full.size() > html.size() * 3 + 16 || shortText.size() > html.size() * 3 + 16)
        __builtin_trap();
    return 0;
}
