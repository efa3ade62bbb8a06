// Arbitrary bytes opened as an STXT and as a CTD (raw, and deflated so the bytes reach the
// INI layer) through the document core: everything is read, nothing fails other than by
// IoError, the file stays byte for byte as it was and no temporary copy is left behind.

#include "FuzzSupport.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentProperties.h"
#include "documents/DocumentSession.h"
#include "storage/BigIniFile.h"

namespace {

void readDocument(const QString &path, const QByteArray &bytes) {
    fuzz::writeFile(path, bytes);
    try {
        DocumentSession session(path, DocumentSession::ReadOnly);
        const QByteArrayList names = ReadSectionNames(session.ini());
        for (const QByteArray &name : names.mid(0, 256))
            ReadSectionText(session.ini(), name);
        ReadProperties(session.ini(), QByteArray("fuzz"));
        FUZZ_CHECK(!session.commit());
    } catch (const IoError &) {
        // damaged documents are refused with a message; that is the expected outcome
    }
    FUZZ_CHECK(fuzz::readFile(path) == bytes);
    FUZZ_CHECK(fuzz::leftoversInTemp() == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    readDocument(fuzz::scratchFolder() + QStringLiteral("doc.stxt"), input);
    readDocument(fuzz::scratchFolder() + QStringLiteral("raw.ctd"), input);
    readDocument(fuzz::scratchFolder() + QStringLiteral("packed.ctd"),
                 CtdCodec::deflateDocument(input));
    return 0;
}
