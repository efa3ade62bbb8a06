#pragma once

#include <QString>
#include <optional>

// The formats a book is exported to.
enum class ExportFormat { Epub, Html, Markdown, Odt, Text, Pdf };

// By the file's extension in any letter case: ".epub"; ".html", ".htm", ".xhtml"; ".md",
// ".markdown"; ".odt"; ".txt", ".text"; ".pdf". None for anything else.
std::optional<ExportFormat> ExportFormatOf(const QString &path);
// By a name as given on a command line ("epub", "html", "md"/"markdown", "odt",
// "txt"/"text", "pdf"), letter case ignored.
std::optional<ExportFormat> ExportFormatNamed(const QString &name);
// The usual extension, without the dot.
QString ExportExtension(ExportFormat format);
// The filters of the export dialog, EPUB first, in Qt's form.
QString ExportFilters();
