/*
 * Gathers what the window shows into an ExportBook on the window's thread, then hands a copy to a
 * BackgroundJob parented to the application for rendering and writing. The job's work captures
 * only the book, path, format and a shared error string by value, never the command, so it runs on
 * after the window closes. Errors thrown in the job land in that string; the finished handler
 * shows them and, only while the command still exists, updates the window's status and emits
 * exportFinished.
 */
#include "editor/ExportCommand.h"

#include "documents/DocumentLayout.h"
#include "editor/BackgroundJob.h"
#include "editor/NotepadContext.h"
#include "editor/PdfBookWriter.h"
#include "editor/SectionController.h"
#include "editor/WindowDocument.h"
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

const char *const kCaption = QT_TRANSLATE_NOOP("ExportCommand", "Export");

} // namespace

ExportCommand::ExportCommand(NotepadContext &window)
    : QObject(window.commandWindow()), w(&window) {}

ExportBook ExportCommand::book() const {
    // The editor's lines are rejoined with LF only, the same text for the sectioned and plain
    // paths below.
    const QByteArray text = SplitLines(EditorText::bytes(w->editor())).join('\n');
    if (w->document().isSectioned() && !w->document().isUntitled()) {
        const QByteArrayList names = w->sections()->sections();
        const int current = w->sections()->CurrentSection();
        // Unsaved text replaces only the current section's stored text; with no valid current
        // section (for example -1) every section comes from the file.
        std::optional<UnsavedSection> unsaved;
        if (current >= 0 && current < names.size())
            unsaved = UnsavedSection{names[current], text};
        return ReadBookFromDocument(w->document().fileName(), SystemLanguage(), names, unsaved);
    }
    return BookFromPlainText(w->document().isUntitled() ? QStringLiteral("Untitled")
                                                        : w->document().fileName(),
                             text, SystemLanguage());
}

void ExportCommand::actFileExportExecute() {
    const QFileInfo source(w->document().fileName());
    // An untitled window suggests Untitled.epub in the home folder; a file notes/a.b.stxt suggests
    // notes/a.b.epub, since completeBaseName drops only the last suffix.
    const QString folder = w->document().isUntitled() ? QDir::homePath() : source.absolutePath();
    const QString base =
        w->document().isUntitled() ? QStringLiteral("Untitled") : source.completeBaseName();
    QString path = Modal().saveFileName(w->commandWindow(), tr(kCaption),
                                        QDir(folder).filePath(base + ".epub"), ExportFilters());
    if (path.isEmpty())
        return;
    // Only a name with no suffix gets .epub added, so book becomes book.epub; a name with an
    // unknown suffix is refused below instead.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".epub");
    const std::optional<ExportFormat> format = ExportFormatOf(path);
    if (!format) {
        Warning(tr(kCaption),
                tr("Quillet cannot tell the format of \"%1\".").arg(path) + QStringLiteral("\n\r") +
                    tr("Choose a name ending in .epub, .html, .md, .odt, .txt or .pdf."));
        return;
    }
    // Refuses to write the export over the document it is read from.
    if (!w->document().isUntitled() && IsSameFile(w->document().fileName(), path)) {
        Warning(tr(kCaption), tr("\"%1\" is the file being exported.").arg(path) +
                                  QStringLiteral("\n\r") + tr("Choose another name."));
        return;
    }
    ExportBook exported;
    try {
        exported = book();
    } catch (const IoError &e) {
        Warning(tr(kCaption), e.message());
        return;
    }
    w->showStatus(tr("Exporting to %1 ...").arg(path));
    // Parented to the application, so closing the window neither deletes nor waits for the job.
    auto *job = new BackgroundJob(QCoreApplication::instance());
    // Shared so the job writes the error and the finished handler reads it, with neither owning
    // the other.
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
            *error = tr("Cannot export to \"%1\": %2").arg(path, QString::fromLocal8Bit(e.what()));
        }
    });
    // The command lives as long as its window: while it does, the window shows the outcome.
    const QPointer<ExportCommand> self = this;
    // The job itself is the context, so the handler runs while it lives; a failure is warned of
    // even when the command is gone, since the warning needs nothing of it.
    connect(job, &BackgroundJob::finished, job, [job, self, path, error] {
        job->deleteLater();
        if (!error->isEmpty())
            Warning(tr(kCaption), *error);
        else if (self)
            self->w->showStatus(tr("Exported to %1").arg(path));
        if (self)
            emit self->exportFinished(path, *error);
    });
}
