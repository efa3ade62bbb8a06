/*
 * Loads the quillet-pdf module's entry point and runs it on the whole command line, or reports
 * every reason it could not load.
 */
#include "PdfModule.h"

#include "Failure.h"
#include "platform/core/ProgramModule.h"

int PdfModule::run(int argc, char **argv) {
    QString reasons;
    if (auto entry = reinterpret_cast<QuilletPdfMain>(
            LoadProgramModule(argv[0], QUILLET_PDF_MODULE, QUILLET_INSTALLED_MODULE_DIR,
                              QUILLET_PDF_ENTRY, &reasons)))
        return entry(argc, argv);
    return ReportFailure(
        QStringLiteral("cannot export PDF: the quillet-pdf module cannot be loaded:") + reasons);
}
