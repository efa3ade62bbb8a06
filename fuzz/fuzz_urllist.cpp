// URLs found in clipboard text, and the URL list file they are added to. The input is both
// the clipboard text and the list file's content.

#include "FuzzSupport.h"

#include "storage/StrUtils.h"
#include "storage/UrlList.h"

#include <QByteArrayList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    // A URL is a stretch of the text, begins with a scheme prefix, holds no byte that ends
    // a URL and has no blank or control byte at either end.
    const QByteArray url = UrlList::FindURL(input);
    if (!url.isEmpty()) {
        FUZZ_CHECK(input.contains(url));
        bool prefixed = false;
        for (const QByteArray &prefix : UrlList::SchemePrefixes())
            prefixed = prefixed || UpperAscii(url).startsWith(prefix);
        FUZZ_CHECK(prefixed);
        for (char c : {' ', '[', ']', '<', '>', '"', '\'', '\n', '\r'})
            FUZZ_CHECK(!url.contains(c));
        FUZZ_CHECK(quint8(url.front()) >= 33 && quint8(url.back()) >= 33);
    }

    // The list keeps every line it had, gains the URL at its end when it was not listed
    // (ASCII case ignored), and is always written back in its own form.
    const QString file = fuzz::scratchFolder() + QStringLiteral("URLList.lst");
    fuzz::writeFile(file, input);
    const QByteArrayList before = UrlList::Read(file);
    const QByteArray added = url.isEmpty() ? QByteArray("http://x") : url;
    bool listed = false;
    for (const QByteArray &line : before)
        listed = listed || LowerAscii(line) == LowerAscii(added);
    FUZZ_CHECK(UrlList::Add(file, added) == !listed);
    const QByteArrayList after = UrlList::Read(file);
    if (listed) {
        FUZZ_CHECK(after == before);
    } else {
        FUZZ_CHECK(after.size() == before.size() + 1 && after.mid(0, before.size()) == before);
        FUZZ_CHECK(after.last() == added);
        QFile written(file);
        FUZZ_CHECK(written.open(QIODevice::ReadOnly));
        FUZZ_CHECK(written.readAll() == UrlList::Serialize(after));
    }
    return 0;
}
