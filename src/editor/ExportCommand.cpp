#include "editor/ExportCommand.h"

#include "documents/DocumentLayout.h"
#include "editor/BackgroundJob.h"
#include "editor/PdfBookWriter.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "export/BookExport.h"
#include "export/ExportBook.h"
#include "export/ExportFormat.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"
#include "widgets/EditorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <memory>

namespace {

const QString kCaption = QStringLiteral("Export");

} // namespace

ExportCommand::ExportCommand(TfrmNotepad *window) : QObject(window), w(window) {}

ExportBook ExportCommand::book() const {
    const QByteArray text = SplitLines(EditorText::bytes(w->synNotepad)).join('\n');
    if (w->IsCTD && !w->FileName.isEmpty()) {
        const QByteArrayList names = w->sections->sections();
        const int current = w->sections->CurrentSection();
        std::optional<UnsavedSection> unsaved;
        if (current >= 0 && current < names.size())
            unsaved = UnsavedSection{names[current], text};
        return ReadBookFromDocument(w->FileName, SystemLanguage(), names, unsaved);
    }
    return BookFromPlainText(w->FileName.isEmpty() ? QStringLiteral("Untitled") : w->FileName, text,
                             SystemLanguage());
}

void ExportCommand::actFileExportExecute() {
    const QFileInfo source(w->FileName);
    const QString folder = w->FileName.isEmpty() ? QDir::homePath() : source.absolutePath();
    const QString base =
        w->FileName.isEmpty() ? QStringLiteral("Untitled") : source.completeBaseName();
    QString path =
        Modal().saveFileName(w, kCaption, QDir(folder).filePath(base + ".epub"), ExportFilters());
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".epub");
    const std::optional<ExportFormat> format = ExportFormatOf(path);
    if (!format) {
        Warning(kCaption, QStringLiteral("Quillet cannot tell the format of \"%1\".\n\rChoose a "
                                         "name ending in .epub, .html, .md, .odt, .txt or .pdf.")
                              .arg(path));
        return;
    }
    if (!w->FileName.isEmpty() && IsSameFile(w->FileName, path)) {
        Warning(kCaption, QStringLiteral("\"%1\" is the file being exported.\n\rChoose another "
                                         "name.")
                              .arg(path));
        return;
    }
    ExportBook exported;
    try {
        exported = book();
    } catch (const IoError &e) {
        Warning(kCaption, e.message());
        return;
    }
    w->ShowStatus(QStringLiteral("Exporting to %1 ...").arg(path));
    auto *job = new BackgroundJob(QCoreApplication::instance());
    auto error = std::make_shared<QString>();
    job->start([exported, path, format = *format, error](const std::atomic<bool> &,
                                                         const BackgroundJob::Progress &) {
        try {
            if (format == ExportFormat::Pdf)
                PdfBookWriter::write(exported, path);
            else
                WriteBookExport(exported, path, format);
        } catch (const IoError &e) {
            *error = e.message();
        } catch (const std::exception &e) {
            *error = QStringLiteral("Cannot export to \"%1\": %2")
                         .arg(path, QString::fromLocal8Bit(e.what()));
        }
    });
    const QPointer<TfrmNotepad> window = w;
    const QPointer<ExportCommand> self = this;
    connect(job, &BackgroundJob::finished, job, [job, window, self, path, error] {
        job->deleteLater();
        if (!error->isEmpty())
            Warning(kCaption, *error);
        else if (window)
            window->ShowStatus(QStringLiteral("Exported to %1").arg(path));
        if (self)
            emit self->exportFinished(path, *error);
    });
}
