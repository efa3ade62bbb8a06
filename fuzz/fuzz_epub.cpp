// libFuzzer target: the ePUB reader (zip archive, member checks, unpacking into the
// private temporary folder, listing and reading the chapters), with small limits.

#include "importers/EpubReader.h"
#include "importers/ImportError.h"

#include <QDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // Unpack into a throw-away folder of our own, never the user's temporary folder.
    static QByteArray folder = QDir::tempPath().toUtf8() + "/quillet-fuzz-epub";
    QDir().mkpath(QString::fromUtf8(folder));
    setenv("QUILLET_TEMP_DIR", folder.constData(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray archive(reinterpret_cast<const char *>(data), qsizetype(size));
    ImportLimits limits;
    limits.maxArchiveBytes = 4 * 1024 * 1024;
    limits.maxArchiveMembers = 200;
    try {
        ReadEpubChapters(archive, limits);
    } catch (const ImportError &) {
        // refused with a message
    }
    return 0;
}
