#include "importers/TextImport.h"

#include "documents/DocumentLayout.h"
#include "storage/StrUtils.h"

QByteArray TitleLine(const QByteArray &sectionName) {
    return "[TITLE]" + sectionName + "[/TITLE]\n\r";
}

QByteArray TxtToSectionText(const QByteArray &fileContent, const QByteArray &sectionName) {
    const QByteArray text = ReplaceAllText(WithCrLfLineEnds(fileContent), "* * *", "[BREAK]");
    return TitleLine(sectionName) + text;
}
