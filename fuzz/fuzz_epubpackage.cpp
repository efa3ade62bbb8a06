// libFuzzer target: the ePUB package reading (container, package document, navigation
// document, NCX) and the chapter helpers, without the zip layer. The input is cut at "\0\0"
// into the package document, the navigation document, the NCX file and a chapter.

#include "importers/EpubPackage.h"
#include "importers/EpubReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QByteArray> parts = input.split('\0');
    QList<QByteArray> members;
    QByteArray current;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0 && parts[i - 1].isEmpty() && members.size() < 3) {
            members.append(current);
            current.clear();
        }
        current += parts[i];
    }
    members.append(current);
    while (members.size() < 4)
        members.append(QByteArray());
    const QByteArray container = "<container><rootfiles><rootfile full-path=\"OPS/p.opf\" "
                                 "media-type=\"application/oebps-package+xml\"/></rootfiles>"
                                 "</container>";
    auto read = [&](const QString &path) -> std::optional<QByteArray> {
        if (path == QLatin1String("META-INF/container.xml"))
            return container;
        if (path == QLatin1String("OPS/p.opf"))
            return members[0];
        if (path.endsWith(QLatin1String(".ncx")))
            return members[2];
        if (path.contains(QLatin1String("nav")))
            return members[1];
        return members[3];
    };
    if (const auto spine = ReadEpubSpine(read))
        for (const EpubSpineItem &item : *spine)
            if (item.title.contains('\n') || item.path.isEmpty())
                __builtin_trap(); // names are single lines; paths name a member
    ChapterHeadingTitle(members[3], QStringLiteral("c.xhtml"));
    ChapterBody(members[3]);
    EpubChapterText(members[3]);
    return 0;
}
