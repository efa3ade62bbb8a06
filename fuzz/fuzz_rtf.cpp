// libFuzzer target: the RTF reader and converter, raw and through the whole import
// conversion (pre-cleaning, lean HTML, reduction to tags).

#include "importers/ImportError.h"
#include "importers/LeanHtml.h"
#include "importers/RtfImport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray rtf(reinterpret_cast<const char *>(data), qsizetype(size));
    TLeanHTML converter;
    converter.Convert(rtf);
    try {
        RtfToSectionText(rtf, "fuzz");
    } catch (const ImportError &) {
        // not RTF: a message, as it should be
    }
    return 0;
}
