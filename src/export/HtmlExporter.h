#pragma once

#include "export/ExportBook.h"

#include <QByteArray>

// The book as one web page: the title and author at the top, each section a <section> with
// its name as an <h1>, a small style sheet inline.
class HtmlExporter {
public:
    static QByteArray render(const ExportBook &book);
};
