// The quillet-pdf module: `quillet-doc export DOC OUT.pdf` runs here, with a GUI application
// on the offscreen platform, so the book is laid out by Qt's printing without a display.
#include "../quillet-doc/ExportCommand.h"
#include "../quillet-doc/Failure.h"
#include "../quillet-doc/PdfModule.h"
#include "editor/PdfBookWriter.h"
#include "storage/IoError.h"

#include <QGuiApplication>
#include <cstdio>

extern "C" Q_DECL_EXPORT int quillet_pdf_main(int argc, char **argv) {
    // A command-line tool never shows anything: no display is needed, or used if there is one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes about the platform (no runtime folder, fonts) are not the user's
    // business on a command line; errors still reach the terminal.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "quillet-doc: %s\n", text.toLocal8Bit().constData());
    });
    QGuiApplication app(argc, argv);
    try {
        return ExportDocument(
            app.arguments().mid(2),
            [](const QString &message) { return ReportFailure(message, BadUsage); },
            &PdfBookWriter::write);
    } catch (const IoError &e) {
        return ReportFailure(e.message());
    } catch (const std::exception &e) {
        return ReportFailure(QString::fromLocal8Bit(e.what()));
    }
}
