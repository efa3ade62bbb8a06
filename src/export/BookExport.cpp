/*
 * Turns a book into the bytes of one format by handing it to that format's exporter, and writes
 * the file through AtomicFile only once rendering has succeeded. IsSameFile compares two paths
 * first as written, then as resolved on disk.
 */
#include "export/BookExport.h"

#include "export/EpubExporter.h"
#include "export/HtmlExporter.h"
#include "export/MarkdownExporter.h"
#include "export/OdtExporter.h"
#include "export/TextExporter.h"
#include "storage/AtomicFile.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QCoreApplication>
#include <QFileInfo>

// PDF, and any value that no case names, leaves the switch and reaches the throw below.
QByteArray RenderBookExport(const ExportBook &book, ExportFormat format) {
    switch (format) {
    case ExportFormat::Epub:
        return EpubExporter::render(book);
    case ExportFormat::Html:
        return HtmlExporter::render(book);
    case ExportFormat::Markdown:
        return MarkdownExporter::render(book);
    case ExportFormat::Odt:
        return OdtExporter::render(book);
    case ExportFormat::Text:
        return TextExporter::render(book);
    case ExportFormat::Pdf:
        break;
    }
    throw IoError(
        QCoreApplication::translate("BookExport", "PDF is exported from the editor window"));
}

void WriteBookExport(const ExportBook &book, const QString &path, ExportFormat format) {
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink())
        CheckRegularFile(path); // a folder or a pipe of that name is never replaced
    QByteArray bytes;
    try {
        // Rendering happens before anything touches the target, so a format error leaves the file
        // as it was. The error is thrown again with the path added.
        bytes = RenderBookExport(book, format);
    } catch (const IoError &e) {
        throw IoError(QCoreApplication::translate("BookExport", "Cannot export to \"%1\": %2")
                          .arg(path, e.message()));
    }
    AtomicFile::write(path, bytes);
}

bool IsSameFile(const QString &a, const QString &b) {
    const QFileInfo x(a), y(b);
    if (x.absoluteFilePath() == y.absoluteFilePath())
        return true;
    // canonicalFilePath is empty for a file that does not exist, so the two exists checks keep two
    // missing names from matching as empty strings.
    return x.exists() && y.exists() && x.canonicalFilePath() == y.canonicalFilePath();
}
