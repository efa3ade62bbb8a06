/*
 * Concatenates each section's lines with the markup tags stripped, each line ended by CR LF, and
 * puts an extra CR LF before every section but the first.
 */
#include "export/TextExporter.h"

#include "documents/DocumentLayout.h"
#include "storage/MarkupTags.h"

QByteArray TextExporter::render(const ExportBook &book) {
    QByteArray out;
    for (int i = 0; i < book.sections.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        for (const QByteArray &line : SplitLines(MarkupTags::strip(book.sections[i].text)))
            out += line + "\r\n";
    }
    return out;
}
