/*
 * Builds a plain text file's section text: the title line, then the content passed through
 * WithCrLfLineEnds with "* * *" replaced by "[BREAK]".
 */
#include "importers/TextImport.h"

#include "documents/DocumentLayout.h"
#include "storage/StrUtils.h"

QByteArray TitleLine(const QByteArray &sectionName) {
    return "[TITLE]" + sectionName + "[/TITLE]\n\r";
}

QByteArray TxtToSectionBody(const QByteArray &fileContent) {
    return ReplaceAllText(WithCrLfLineEnds(fileContent), "* * *", "[BREAK]");
}

QByteArray TxtToSectionText(const QByteArray &fileContent, const QByteArray &sectionName) {
    return TitleLine(sectionName) + TxtToSectionBody(fileContent);
}
