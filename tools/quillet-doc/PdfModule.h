#pragma once

// `quillet-doc export ... x.pdf` lays the book out with Qt's GUI library (offscreen, no
// display needed). The other commands never load it: the PDF export lives in a module of its
// own (quillet-pdf.so), loaded only for it.
#define QUILLET_PDF_MODULE "quillet-pdf"
#define QUILLET_PDF_ENTRY "quillet_pdf_main"

extern "C" {
typedef int (*QuilletPdfMain)(int argc, char **argv);
}

namespace PdfModule {
// Loads the module beside the executable (or where it is installed) and runs the export
// command in it; the exit status, or a failure when the module cannot be loaded.
int run(int argc, char **argv);
} // namespace PdfModule
