#include "editor/PdfBookWriter.h"

#include "export/HtmlExporter.h"
#include "storage/AtomicFile.h"
#include "storage/FileUtils.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QTextDocument>

namespace PdfBookWriter {

QPageSize::PageSizeId paperForLocale() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

QByteArray render(const ExportBook &book, QPageSize::PageSizeId paper) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(paper));
        writer.setTitle(QString::fromUtf8(book.title));
        writer.setCreator(QStringLiteral("Quillet"));
        writer.setResolution(300);
        print(book, &writer);
    }
    return pdf;
}

void print(const ExportBook &book, QPagedPaintDevice *device) {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(HtmlExporter::render(book)));
    // A document without a page size of its own is laid out on the device's pages, with the
    // page number at the foot of each.
    document.print(device);
}

void write(const ExportBook &book, const QString &path) {
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink())
        CheckRegularFile(path);
    AtomicFile::write(path, render(book));
}

} // namespace PdfBookWriter
