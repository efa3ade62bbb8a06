#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct ExportBook;

// Writes a book as PDF; only the quillet-pdf module, which loads Qt's GUI library for the
// page layout, has one.
using PdfBookWrite = std::function<void(const ExportBook &, const QString &)>;

// `quillet-doc export DOC OUT [--format F]`: writes the document (or a plain text, as a book
// of one section) as EPUB, HTML, Markdown, ODT, plain text or (given `pdf`) PDF. Returns the
// exit status; `usage` reports bad usage and returns its status. Throws IoError for a failed
// export.
int ExportDocument(const QStringList &args, const std::function<int(const QString &)> &usage,
                   const PdfBookWrite &pdf = {});

// Whether the arguments of `export` ask for a PDF: then the command runs in the quillet-pdf
// module, decided before any application object exists.
bool ExportWantsPdf(const QStringList &args);
