/*
 * Builds the Import menu's actions and runs each import as a background job. A command's handler
 * describes the import as a Command, and run checks that the window shows a sectioned document and
 * asks for files. It then hands off to importNewSections or importIntoSection, which copy the
 * document name, section names and the editor's current section text into a request, mark the
 * window busy and start the job. The worker fills a shared Outcome. When the job finishes, finish
 * restores the window and applies that outcome only if the window still shows the same document.
 */
#include "editor/SectionImportCommands.h"

#include "documents/SectionedDocument.h"
#include "editor/BackgroundJob.h"
#include "editor/SectionController.h"
#include "editor/SectionControllerText.h"
#include "editor/SectionHost.h"
#include "editor/SectionPanel.h"
#include "importers/DocumentImport.h"
#include "platform/gui/CommandIcons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QProgressBar>
#include <QStyle>

namespace {

// The import messages carry this caption, spelled so.
const QString kImportCaption = QStringLiteral("Quillet");

// Gives the ePUB text when epub is true and the HTML text otherwise; run shows it before the file
// dialog opens.
QString experimentalWarning(bool epub) {
    return epub
               ? SectionImportCommands::tr("Please beware the ePUB import is HIGHLY experimental") +
                     QStringLiteral("\n\r") +
                     SectionImportCommands::tr("It also doesn't read meta data at this time!")
               : SectionImportCommands::tr("Please beware the HTML import is HIGHLY experimental") +
                     QStringLiteral("\n\r") +
                     SectionImportCommands::tr(
                         "and may not produce the results you were hoping for!");
}

} // namespace

// One import command. With intoSection set, the import replaces the selected section's text
// instead of adding sections. severalFiles picks the multi-file dialog, and a non-empty warning is
// shown first.
struct SectionImportCommands::Command {
    ImportFormat format;
    bool intoSection;
    bool severalFiles;
    QString title;
    QString filter; // the dialog's, in Qt's form
    QString warning;
};

// What the worker leaves for the window: read only after the job has finished.
struct SectionImportCommands::Outcome {
    QString document;
    bool intoSection = false;
    // The section index an into-section import went into; finish reads it only when intoSection is
    // set.
    int selected = -1;
    ImportResult result;        // new sections
    QByteArrayList sectionText; // into a section: its new lines
    QString error;              // the document could not be written, or the file imported
};

// Every action shares the import icon and takes its field's name as object name, so it can be
// found by that name.
SectionImportCommands::SectionImportCommands(SectionHost *host, SectionController *sections,
                                             QObject *parent)
    : QObject(parent), host(host), sections(sections), job(new BackgroundJob(this)) {
    const QIcon icon = CommandIcons::icon(CommandIcons::Command::Import);
    auto make = [&](const char *name, const QString &caption,
                    void (SectionImportCommands::*handler)()) {
        auto *action = new QAction(icon, caption, this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    actCTDImportRTF = make("actCTDImportRTF", tr("Import .RTF Document"),
                           &SectionImportCommands::actCTDImportRTFExecute);
    actCTDImportTXT = make("actCTDImportTXT", tr("Import .TXT Documents"),
                           &SectionImportCommands::actCTDImportTXTExecute);
    actCTDImportHTML = make("actCTDImportHTML", tr("Import .HTML Documents"),
                            &SectionImportCommands::actCTDImportHTMLExecute);
    actCTDImportEPUB = make("actCTDImportEPUB", tr("Import ePUB"),
                            &SectionImportCommands::actCTDImportEPUBExecute);
    actCTDImportIntoRTF = make("actCTDImportIntoRTF", tr("Import RTF Document (Current Section)"),
                               &SectionImportCommands::actCTDImportIntoRTFExecute);
    actCTDImportIntoTXT = make("actCTDImportIntoTXT", tr("Import TXT Document (Current Section)"),
                               &SectionImportCommands::actCTDImportIntoTXTExecute);
    actCTDImportIntoHTML =
        make("actCTDImportIntoHTML", tr("Import HTML Document (Current Section)"),
             &SectionImportCommands::actCTDImportIntoHTMLExecute);

    // The menu is parented to the host widget. It lists the four new-section imports, then after a
    // separator the three into-section ones; ePUB has no into-section variant.
    popCTDImport = new QMenu(host->hostWidget());
    popCTDImport->setObjectName(QStringLiteral("popCTDImport"));
    popCTDImport->addActions(
        {actCTDImportRTF, actCTDImportTXT, actCTDImportHTML, actCTDImportEPUB});
    popCTDImport->addSeparator();
    popCTDImport->addActions({actCTDImportIntoRTF, actCTDImportIntoTXT, actCTDImportIntoHTML});

    // The same job serves every import, so these two connections handle each run.
    connect(job, &BackgroundJob::progress, this, &SectionImportCommands::showProgress);
    connect(job, &BackgroundJob::finished, this, &SectionImportCommands::finish);
}

SectionImportCommands::~SectionImportCommands() = default;

bool SectionImportCommands::isRunning() const {
    return job->isRunning();
}

// Only the new-sections import passes the job's cancel flag into its request; an into-section
// import ignores it.
void SectionImportCommands::cancel() {
    job->requestCancel();
}

namespace {
QString textFilter() {
    return SectionImportCommands::tr("Text Files") + QStringLiteral(" (*.txt)");
}
QString htmlFilterSeveral() {
    return SectionImportCommands::tr("HTML Documents") +
           QStringLiteral(" (*.html *.htm *.xhtml *.htm?)");
}
QString htmlFilterOne() {
    return SectionImportCommands::tr("HTML Documents") + QStringLiteral(" (*.html *.htm *.xhtml)");
}
QString epubFilter() {
    return SectionImportCommands::tr("ePUB Documents") + QStringLiteral(" (*.epub)");
}
QString rtfFilter() {
    return SectionImportCommands::tr("Rich Text Documents") + QStringLiteral(" (*.rtf)");
}
QString textTitle() {
    return SectionImportCommands::tr("Import .TXT File(s)");
}
QString htmlTitle() {
    return SectionImportCommands::tr("Import .HTML File(s)");
}
QString rtfTitle() {
    return SectionImportCommands::tr("Import .RTF File(s)");
}
} // namespace

// Only the new-section RTF, TXT and HTML imports allow several files; ePUB and each into-section
// import take one.
void SectionImportCommands::actCTDImportRTFExecute() {
    run({ImportFormat::Rtf, false, true, rtfTitle(), rtfFilter(), {}});
}
void SectionImportCommands::actCTDImportTXTExecute() {
    run({ImportFormat::Txt, false, true, textTitle(), textFilter(), {}});
}
void SectionImportCommands::actCTDImportHTMLExecute() {
    run({ImportFormat::Html, false, true, htmlTitle(), htmlFilterSeveral(),
         experimentalWarning(false)});
}
void SectionImportCommands::actCTDImportEPUBExecute() {
    run({ImportFormat::Epub, false, false, tr("Import ePUB File"), epubFilter(),
         experimentalWarning(true)});
}
void SectionImportCommands::actCTDImportIntoRTFExecute() {
    run({ImportFormat::Rtf, true, false, rtfTitle(), rtfFilter(), {}});
}
void SectionImportCommands::actCTDImportIntoTXTExecute() {
    run({ImportFormat::Txt, true, false, textTitle(), textFilter(), {}});
}
void SectionImportCommands::actCTDImportIntoHTMLExecute() {
    run({ImportFormat::Html, true, false, htmlTitle(), htmlFilterOne(),
         experimentalWarning(false)});
}

void SectionImportCommands::run(const Command &command) {
    const QString document = host->hostFileName();
    // Returns without a message while an import runs, or when the window has no file or one that
    // is not sectioned.
    if (job->isRunning() || document.isEmpty() || !IsSectionedDocument(document))
        return;
    // The warning comes before the selection check, so an into-section HTML import with no
    // selection shows both messages.
    if (!command.warning.isEmpty())
        Warning(kImportCaption, command.warning);
    const int selected = sections->selectedIndex();
    if (command.intoSection && selected < 0) {
        Warning(kImportCaption, tr("To import into a section, a section must be "
                                   "selected!"));
        return;
    }
    // The dialog starts in the document's folder; Cancel imports nothing and changes nothing.
    const QString folder = QFileInfo(document).absolutePath();
    QStringList files;
    if (command.severalFiles)
        files = Modal().openFileNames(host->hostWidget(), command.title, folder, command.filter);
    else if (const QString file =
                 Modal().openFileName(host->hostWidget(), command.title, folder, command.filter);
             !file.isEmpty())
        files << file;
    // The window may have moved on while the dialog was open.
    if (files.isEmpty() || host->hostFileName() != document || job->isRunning())
        return;
    // An into-section import uses only the first file; its dialog offers just one anyway.
    if (command.intoSection)
        importIntoSection(command, files.first(), selected);
    else
        importNewSections(command, files);
}

namespace {

// The editor's text of the section it shows: written in the import's own write, so the
// user's latest words reach the document with the imported files.
std::optional<PendingSection> pendingSection(SectionController *sections, SectionHost *host) {
    // Gives nothing when no section is current or the index is outside the names, and the import
    // then writes no editor text.
    const int current = sections->CurrentSection();
    const QByteArrayList names = sections->sections();
    if (current < 0 || current >= names.size())
        return std::nullopt;
    return PendingSection{names[current], SectionText::editorLines(host->hostEditor())};
}

// An IoError supplies its own message and an allocation failure gets a fixed one; any other error
// uses what(), read as local 8-bit text.
QString describe(const std::exception &error) {
    if (const auto *io = dynamic_cast<const IoError *>(&error))
        return io->message();
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return SectionImportCommands::tr("There is not enough memory to import the file.");
    return QString::fromLocal8Bit(error.what());
}

} // namespace

void SectionImportCommands::importNewSections(const Command &command, const QStringList &files) {
    ImportRequest request;
    request.document = host->hostFileName();
    request.files = files;
    request.format = command.format;
    request.sections = sections->sections();
    request.currentSection = pendingSection(sections, host);
    // Files imported before a failing one stay in the document; finish then shows result.error
    // with a note that they were imported.
    request.keepImportedOnFailure = true;

    // Shared by the worker lambda and m_outcome. The window reads it only in finish, after the job
    // has ended.
    auto outcome = std::make_shared<Outcome>();
    outcome->document = request.document;
    m_outcome = outcome;
    sections->prepareForDocumentWork();
    // The window becomes busy before the job starts, so no command can write the document while
    // the worker does.
    host->setHostBusy(true);
    QProgressBar *bar = sections->panel()->pbar;
    // The bar counts files: with three files it runs from 0 to 3, and showProgress moves it as
    // each file ends.
    bar->setRange(0, int(files.size()));
    bar->setValue(0);
    bar->setFormat(QStringLiteral("%p%"));
    bar->setVisible(true);
    // The request is copied in and the lambda is mutable, so the worker attaches the cancel flag
    // and progress callback to its own copy. Any std::exception becomes outcome->error instead of
    // leaving the thread.
    job->start([outcome, request](const std::atomic<bool> &cancel,
                                  const BackgroundJob::Progress &progress) mutable {
        request.cancel = &cancel;
        request.progress = progress;
        try {
            outcome->result = ImportFiles(request);
        } catch (const std::exception &error) {
            outcome->error = describe(error);
        }
    });
}

void SectionImportCommands::importIntoSection(const Command &command, const QString &file,
                                              int selected) {
    SectionImportRequest request;
    request.document = host->hostFileName();
    request.file = file;
    request.section = sections->sections().value(selected);
    request.format = command.format;
    request.currentSection = pendingSection(sections, host);

    auto outcome = std::make_shared<Outcome>();
    outcome->document = request.document;
    outcome->intoSection = true;
    outcome->selected = selected;
    m_outcome = outcome;
    sections->prepareForDocumentWork();
    host->setHostBusy(true);
    QProgressBar *bar = sections->panel()->pbar;
    bar->setRange(0, 0); // one file: a busy bar
    bar->setVisible(true);
    // The cancel flag and the progress callback go unused here, so a single-file import runs to
    // its end.
    job->start([outcome, request](const std::atomic<bool> &, const BackgroundJob::Progress &) {
        try {
            outcome->sectionText = ImportIntoSection(request);
        } catch (const std::exception &error) {
            outcome->error = describe(error);
        }
    });
}

void SectionImportCommands::showProgress(int done, int total) {
    QProgressBar *bar = sections->panel()->pbar;
    // A total of zero counts as one so the range never becomes a busy bar. For example, done 2 of
    // total 0 gives range 0..1, value 1 and the writing text.
    bar->setRange(0, qMax(total, 1));
    bar->setValue(qMin(done, qMax(total, 1)));
    // After the last file the document itself is written, which takes a moment for a big one.
    bar->setFormat(done >= total ? tr("Writing the document...") : QStringLiteral("%p%"));
}

void SectionImportCommands::finish() {
    // Moving m_outcome out leaves it empty, so a finished signal without a new import finds no
    // outcome and only emits importFinished.
    const std::shared_ptr<Outcome> outcome = std::move(m_outcome);
    sections->panel()->pbar->setVisible(false);
    host->setHostBusy(false);
    // When the window now shows another document, nothing of the outcome is shown, but the bar is
    // hidden and the window is no longer busy.
    if (!outcome || host->hostFileName() != outcome->document) {
        emit importFinished();
        return;
    }
    if (!outcome->error.isEmpty()) {
        // The document is as it was; the editor still holds the user's text.
        Warning(QStringLiteral("Quillet"), outcome->error);
        emit importFinished();
        return;
    }
    if (outcome->intoSection) {
        sections->showImportedText(outcome->selected, outcome->sectionText);
    } else {
        const ImportResult &result = outcome->result;
        // Sections are adopted only when the document was written. If any file was added, the last
        // section is selected: five sections after the import selects index 4.
        if (result.written)
            sections->adoptSections(result.sections);
        if (!result.added.isEmpty())
            sections->selectSection(int(result.sections.size()) - 1);
        if (!result.error.isEmpty()) {
            QString message = result.error;
            // A partial failure adds a note that the earlier files were imported; with nothing
            // added, only the error shows.
            if (!result.added.isEmpty())
                message += QStringLiteral("\n\r") + tr("The files before it were imported.");
            Warning(QStringLiteral("Quillet"), message);
        }
    }
    // importFinished is emitted on every path through finish.
    emit importFinished();
}
