#pragma once

#include "export/ExportBook.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

// A book as PDF through Qt's printing: the web page of the HTML export laid out on pages of
// the locale's paper (Letter where the locale measures in US units, A4 elsewhere), with page
// numbers at the foot. Needs a GUI application (fonts); the core exports every other format.
namespace PdfBookWriter {

QPageSize::PageSizeId paperForLocale();

QByteArray render(const ExportBook &book, QPageSize::PageSizeId paper = paperForLocale());

// Lays the book out on the pages of a printer or writer as render() does (its page size kept).
void print(const ExportBook &book, QPagedPaintDevice *device);

// Renders and writes atomically; throws IoError naming the file.
void write(const ExportBook &book, const QString &path);

} // namespace PdfBookWriter
