#pragma once

#include "export/ExportBook.h"
#include "export/ExportFormat.h"

#include <QByteArray>
#include <QString>

// Renders a book in one of the core's formats (every format but PDF, which needs the
// window's printing) and writes it atomically: the file is either the whole export or, when
// anything fails, what it was before (nothing at all for a new name). Throws IoError naming
// the file.
void WriteBookExport(const ExportBook &book, const QString &path, ExportFormat format);

// The bytes of the export, for every format but PDF (which throws IoError).
QByteArray RenderBookExport(const ExportBook &book, ExportFormat format);

// True when both names lead to one file (an export must never overwrite its own source).
bool IsSameFile(const QString &a, const QString &b);
