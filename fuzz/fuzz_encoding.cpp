// Detection, decoding and encoding of plain files. The first byte picks an encoding of the
// list (or the detected one); whatever decodes must encode back to the same bytes, and an
// edited text is either written or refused at a character that is really there.

#include "FuzzSupport.h"

#include "encoding/TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const auto &choices = TextEncoding::commonEncodings();
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const TextEncoding::Detected detected = TextEncoding::detect(bytes);
    const QByteArray encoding =
        data[0] < choices.size() ? choices[data[0]].encoding : detected.encoding;

    const TextEncoding::Decoded decoded = TextEncoding::decode(bytes, encoding);
    if (!decoded.ok) {
        FUZZ_CHECK(!decoded.error.isEmpty());
        // What the caller falls back to keeps every byte.
        const TextEncoding::Decoded raw = TextEncoding::decode(bytes, TextEncoding::kUtf8);
        FUZZ_CHECK(raw.ok);
        FUZZ_CHECK(TextEncoding::encode(raw.text, TextEncoding::kUtf8, raw.bom).bytes == bytes);
        return 0;
    }
    const TextEncoding::Encoded again = TextEncoding::encode(decoded.text, encoding, decoded.bom);
    FUZZ_CHECK(again.ok);
    FUZZ_CHECK(again.bytes == bytes);

    // The input itself as an edited text: written, or refused where it says.
    const TextEncoding::Encoded edited = TextEncoding::encode(bytes, encoding, false);
    if (!edited.ok) {
        FUZZ_CHECK(edited.offset >= 0 && edited.offset < bytes.size());
        FUZZ_CHECK(bytes.mid(edited.offset, edited.character.size()) == edited.character);
        FUZZ_CHECK(edited.line >= 1);
    } else {
        // Read back, it gives the same file again (a leading U+FEFF reads as a mark).
        const TextEncoding::Decoded back = TextEncoding::decode(edited.bytes, encoding);
        FUZZ_CHECK(back.ok);
        FUZZ_CHECK(TextEncoding::encode(back.text, encoding, back.bom).bytes == edited.bytes);
    }
    return 0;
}
