/*
 * Adds Print and Print Preview to the editor window and prints the editor's text in one of two
 * ways. A sectioned document that has a file is printed as a book through the export path and
 * PdfBookWriter::print, either whole or just the current section. Any other text is printed by
 * QsciPrinter straight from the editor, with a number margin set up only for that print. Both
 * commands show PrintOptions, keep the last choice in m_choice for the next dialog, and print
 * through print(), which shows a busy cursor and warns on failure.
 */
#include "editor/PrintCommand.h"

#include "editor/ExportCommand.h"
#include "editor/NotepadContext.h"
#include "editor/PdfBookWriter.h"
#include "editor/SectionController.h"
#include "editor/WindowDocument.h"
#include "export/ExportBook.h"
#include "platform/gui/CommandIcons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/IoError.h"

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>

namespace {

// QT_TRANSLATE_NOOP only marks the caption for translation under the PrintCommand context; each
// tr(kCaption) translates it where it is used.
const char *const kCaption = QT_TRANSLATE_NOOP("PrintCommand", "Print");
constexpr int kNumberMargin = 0;

// An untitled sectioned document is printed as plain text, not as a book.
bool isSectionedText(NotepadContext &w) {
    return w.document().isSectioned() && !w.document().isUntitled();
}

// The editor's number margin as printing needs it for the time of one print: the editor
// prints only that margin, and only when it has a width.
class PrintMargin {
public:
    // The current width and type are saved before anything changes, and the destructor puts them
    // back however printing ends. For example, 250 lines gives "250", whose three digits plus one
    // make "9999", a margin wide enough for four digits.
    PrintMargin(QsciScintilla *editor, bool numbers)
        : editor(editor), width(editor->marginWidth(kNumberMargin)),
          type(editor->marginType(kNumberMargin)) {
        editor->setMarginType(kNumberMargin, QsciScintilla::NumberMargin);
        if (numbers)
            editor->setMarginWidth(
                kNumberMargin,
                QString(QString::number(editor->lines()).size() + 1, QLatin1Char('9')));
        else
            editor->setMarginWidth(kNumberMargin, 0);
    }
    ~PrintMargin() {
        editor->setMarginType(kNumberMargin, type);
        editor->setMarginWidth(kNumberMargin, width);
    }

private:
    QsciScintilla *editor;
    int width;
    QsciScintilla::MarginType type;
};

} // namespace

PrintCommand::PrintCommand(NotepadContext &window, ExportCommand &books)
    : QObject(window.commandWindow()), w(&window), books(&books) {
    QWidget *owner = window.commandWindow();
    actFilePrint =
        new QAction(CommandIcons::icon(CommandIcons::Command::FilePrint), tr("Print..."), owner);
    actFilePrint->setObjectName(QStringLiteral("actFilePrint"));
    actFilePrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(actFilePrint, &QAction::triggered, this, &PrintCommand::actFilePrintExecute);
    owner->addAction(actFilePrint);
    actFilePrintPreview = new QAction(CommandIcons::icon(CommandIcons::Command::FilePrintPreview),
                                      tr("Print Preview"), owner);
    actFilePrintPreview->setObjectName(QStringLiteral("actFilePrintPreview"));
    actFilePrintPreview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(actFilePrintPreview, &QAction::triggered, this,
            &PrintCommand::actFilePrintPreviewExecute);
    owner->addAction(actFilePrintPreview);
}

// A printer that is not a QsciPrinter returns false, and print() then shows its general warning.
// The result is printRange's own.
bool PrintCommand::printPlain(QPrinter *printer, bool lineNumbers) {
    // Preview and print dialogs are made with a QsciPrinter, so the printer handed back is one.
    auto *sci = dynamic_cast<QsciPrinter *>(printer);
    if (!sci)
        return false;
    QsciScintilla *editor = w->editor();
    const PrintMargin margin(editor, lineNumbers);
    // Dark editor colours print as their text on white paper.
    editor->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE,
                          QsciScintillaBase::SC_PRINT_COLOURONWHITE);
    return sci->printRange(editor);
}

// An IoError from building the book passes up to print(), which turns it into the warning's text.
// A current section outside the book's range, such as -1, prints all sections.
bool PrintCommand::printBook(QPrinter *printer, bool currentSectionOnly) {
    ExportBook book = books->book(); // throws IoError
    if (currentSectionOnly) {
        const int current = w->sections()->CurrentSection();
        if (current >= 0 && current < book.sections.size())
            book.sections = {book.sections[current]};
    }
    PdfBookWriter::print(book, printer);
    return true;
}

// The cursor is restored before the warning appears. When printing fails without throwing, error
// stays empty and the general message is shown.
bool PrintCommand::print(QPrinter *printer, const PrintOptions::Choice &choice) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
    bool printed = false;
    QString error;
    try {
        printed = isSectionedText(*w) ? printBook(printer, choice.currentSectionOnly)
                                      : printPlain(printer, choice.lineNumbers);
    } catch (const IoError &e) {
        error = e.message();
    }
    QApplication::restoreOverrideCursor();
    if (!printed)
        Warning(tr(kCaption), error.isEmpty() ? tr("The text could not be printed.") : error);
    return printed;
}

// The document name is the print job's name. The options widget is a child of the dialog and is
// destroyed with it, and the choice is kept only when the user accepts the dialog.
void PrintCommand::actFilePrintExecute() {
    QsciPrinter printer(QPrinter::HighResolution);
    printer.setDocName(w->document().isUntitled() ? QStringLiteral("Untitled")
                                                  : w->document().fileName());
    QPrintDialog dialog(&printer, w->commandWindow());
    dialog.setWindowTitle(tr(kCaption));
    auto *options = new PrintOptions(isSectionedText(*w), m_choice, &dialog);
    dialog.setOptionTabs({options});
    if (Modal().execDialog(&dialog) != QDialog::Accepted)
        return;
    m_choice = options->choice();
    if (print(&printer, m_choice))
        w->showStatus(tr("Printed"));
}

// The preview calls paintRequested every time it redraws the pages. Changing an option stores the
// choice at once and repaints, and the choice is kept even if the user closes the preview without
// printing.
void PrintCommand::actFilePrintPreviewExecute() {
    QsciPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, w->commandWindow());
    dialog.setWindowTitle(tr("Print Preview"));
    auto *options = new PrintOptions(isSectionedText(*w), m_choice, &dialog);
    // Below the pages, where a narrow tool bar cannot fold it away.
    if (QLayout *layout = dialog.layout())
        layout->addWidget(options);
    else if (auto *bar = dialog.findChild<QToolBar *>())
        bar->addWidget(options);
    dialog.resize(900, 700);
    auto *view = dialog.findChild<QPrintPreviewWidget *>();
    // view is null if the dialog has no QPrintPreviewWidget child; the choice is then still
    // stored, but the pages are not repainted.
    connect(options, &PrintOptions::changed, &dialog, [this, options, view] {
        m_choice = options->choice();
        if (view)
            view->updatePreview();
    });
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, options](QPrinter *target) { print(target, options->choice()); });
    Modal().execDialog(&dialog);
    m_choice = options->choice();
}
