#include "PdfModule.h"

#include "Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <climits>
#include <unistd.h>

namespace {

// No application object exists yet, so the executable's folder comes from the system.
QString executableFolder(const char *argv0) {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0)
        return QFileInfo(QString::fromLocal8Bit(buffer, int(n))).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

} // namespace

int PdfModule::run(int argc, char **argv) {
    const QDir folder(executableFolder(argv[0]));
    const QStringList candidates = {
        folder.filePath(QStringLiteral(QUILLET_PDF_MODULE)),
        folder.filePath(QStringLiteral(QUILLET_INSTALLED_MODULE_DIR "/" QUILLET_PDF_MODULE))};
    QString errors;
    for (const QString &candidate : candidates) {
        QLibrary library(candidate);
        if (!library.load()) {
            errors += QLatin1Char('\n') + library.errorString();
            continue;
        }
        if (auto entry = reinterpret_cast<QuilletPdfMain>(library.resolve(QUILLET_PDF_ENTRY)))
            return entry(argc, argv);
        errors += QLatin1Char('\n') + library.errorString();
    }
    return ReportFailure(QStringLiteral("cannot export PDF: the quillet-pdf module cannot be "
                                        "loaded:") +
                         errors);
}
