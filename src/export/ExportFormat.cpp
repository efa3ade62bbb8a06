/*
 * Maps between export formats and file names. ExportFormatOf picks a format from a path's
 * extension, ignoring case. ExportFormatNamed accepts a format name or an extension by reusing
 * that lookup. ExportExtension gives each format's own extension, and ExportFilters lists the
 * formats for a file dialog.
 */
#include "export/ExportFormat.h"

#include <QCoreApplication>
#include <QFileInfo>

std::optional<ExportFormat> ExportFormatOf(const QString &path) {
    // The suffix is what follows the last dot, so "book.tar.epub" gives "epub". A path with no
    // extension gives an empty suffix and so no format.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("epub"))
        return ExportFormat::Epub;
    if (ext == QLatin1String("html") || ext == QLatin1String("htm") ||
        ext == QLatin1String("xhtml"))
        return ExportFormat::Html;
    if (ext == QLatin1String("md") || ext == QLatin1String("markdown"))
        return ExportFormat::Markdown;
    if (ext == QLatin1String("odt"))
        return ExportFormat::Odt;
    if (ext == QLatin1String("txt") || ext == QLatin1String("text"))
        return ExportFormat::Text;
    if (ext == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    return std::nullopt;
}

std::optional<ExportFormat> ExportFormatNamed(const QString &name) {
    const QString n = name.toLower();
    if (n == QLatin1String("markdown"))
        return ExportFormat::Markdown;
    if (n == QLatin1String("text"))
        return ExportFormat::Text;
    // Names with '.' or '/' are refused, so "x." + n always ends in n. "a.pdf" would otherwise be
    // read as PDF. With a plain name, "EPUB" becomes "x.epub" and gives Epub.
    if (n.isEmpty() || n.contains(QLatin1Char('.')) || n.contains(QLatin1Char('/')))
        return std::nullopt;
    return ExportFormatOf(QStringLiteral("x.") + n);
}

QString ExportExtension(ExportFormat format) {
    switch (format) {
    case ExportFormat::Epub:
        return QStringLiteral("epub");
    case ExportFormat::Html:
        return QStringLiteral("html");
    case ExportFormat::Markdown:
        return QStringLiteral("md");
    case ExportFormat::Odt:
        return QStringLiteral("odt");
    case ExportFormat::Text:
        return QStringLiteral("txt");
    case ExportFormat::Pdf:
        return QStringLiteral("pdf");
    }
    // Reached only for a value that no case names.
    return QString();
}

QString ExportFilters() {
    return QCoreApplication::translate(
        "ExportFormat", "EPUB Book (*.epub);;Web Page (*.html *.htm);;Markdown (*.md);;"
                        "OpenDocument Text (*.odt);;Plain Text (*.txt);;PDF (*.pdf)");
}
