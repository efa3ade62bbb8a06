// Print and Print Preview: the dialogs come through the modal seam; printing to a PDF file
// shows what reached the pages (plain text with and without line numbers, a book whole or
// its current section).

#include "helpers/EditorFixture.h"

#include "editor/PrintOptions.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <QCheckBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Counts page objects by matching "/Type /Page" followed by a newline, carriage return, space or
// slash, so the page tree's "/Type /Pages" is never counted.
int pageCount(const QByteArray &pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ") +
               pdf.count("/Type /Page/"));
}

// The PDF's text through pdftotext; a null text when the tool is absent.
QString pdfText(const QString &path) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        return QString();
    QProcess p;
    // With -layout each printed line keeps its columns, so a line number stays on the same text
    // line as its words; "-" sends the text to standard output.
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Answers the print dialog: the options chosen, the printer writing a PDF file.
void queuePrintToPdf(ScriptedModal &modal, const QString &out,
                     std::function<void(PrintOptions *)> choose) {
    // The seam runs this answer when the print command opens a QPrintDialog. If no PrintOptions
    // panel is found, it answers Rejected, so nothing is printed and the PDF checks that follow
    // fail.
    modal.queueDialog<QPrintDialog>([out, choose](QPrintDialog *d) {
        auto *options = d->findChild<PrintOptions *>();
        if (!options)
            return int(QDialog::Rejected);
        choose(options);
        // The format is set before the file name, and both are set on the dialog's own printer,
        // which the print command then uses.
        d->printer()->setOutputFormat(QPrinter::PdfFormat);
        d->printer()->setOutputFileName(out);
        // Closed past accept(), which would put the dialog's own printer choice back.
        d->done(QDialog::Accepted);
        // The seam hands this value back as the dialog's result, so the command goes ahead and
        // prints.
        return int(QDialog::Accepted);
    });
}

} // namespace

class TestPrintCommand : public QObject {
    Q_OBJECT
private slots:
    void plainText_data();
    void plainText();
    void book_data();
    void book();
    void previewAndCancel();
};

void TestPrintCommand::plainText_data() {
    QTest::addColumn<bool>("numbers");
    QTest::newRow("without line numbers") << false;
    QTest::newRow("with line numbers") << true;
}

void TestPrintCommand::plainText() {
    QFETCH(bool, numbers);
    EditorFixture fx;
    QVERIFY(fx.isValid());
    QByteArray text;
    for (int i = 0; i < 150; ++i)
        text += "lorem ipsum dolor sit amet\r\n";
    const QString file = fx.workPath("notes.txt");
    writeBytes(file, text);
    QVERIFY(fx.window->LoadFile(file));
    // Margin 0's width is saved because printing with line numbers must not leave the on-screen
    // margin changed.
    const int marginBefore = fx.window->editor()->marginWidth(0);
    const QString out = fx.workPath("notes.pdf");
    // For plain text, the options show the line-number box and hide the current-section choice.
    queuePrintToPdf(fx.modal, out, [numbers](PrintOptions *o) {
        QVERIFY(o->chkLineNumbers->isVisibleTo(o));
        QVERIFY(!o->rbCurrentSection->isVisibleTo(o));
        o->chkLineNumbers->setChecked(numbers);
    });
    actionOf(fx.window, "actFilePrint")->trigger();
    QVERIFY(fx.modal.allAnswered());
    QCOMPARE(fx.modal.count(ScriptedModal::Kind::Warning), 0);
    const QByteArray pdf = readBytes(out);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY2(pageCount(pdf) >= 2, qPrintable(QString::number(pageCount(pdf))));
    // The editor is left as it was.
    QCOMPARE(fx.window->editor()->marginWidth(0), marginBefore);
    QVERIFY(!fx.window->isModified());
    const QString printed = pdfText(out);
    if (printed.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed: the printed text is not read back");
    QCOMPARE(printed.count("lorem ipsum dolor sit amet"), 150);
    // The printed lines contain no digits, so a standalone 150 can only be the last line's number,
    // which appears only when line numbers were printed.
    const bool hasNumbers = printed.contains(QRegularExpression("\\b150\\b"));
    QCOMPARE(hasNumbers, numbers);
}

void TestPrintCommand::book_data() {
    QTest::addColumn<bool>("currentOnly");
    QTest::newRow("the whole book") << false;
    QTest::newRow("the current section") << true;
}

void TestPrintCommand::book() {
    QFETCH(bool, currentOnly);
    EditorFixture fx;
    QVERIFY(fx.isValid());
    const QString doc = fx.workPath("book.stxt");
    QByteArrayList longText;
    // 120 lines make the third section run past one page. The whole book then prints on several
    // pages, while the short current section fits on one.
    for (int i = 0; i < 120; ++i)
        longText.append("charlie line of the third section");
    fx.writeDocument(doc, {{"One", {"alpha text"}}, {"Two", {"bravo text"}}, {"Three", longText}});
    QVERIFY(fx.window->LoadFile(doc));
    fx.window->sections()->selectSection(1);
    fx.window->editor()->selectAll();
    fx.window->editor()->replaceSelectedText("[B]unsaved[/B] bravo");
    const QByteArray before = readBytes(doc);
    const QString out = fx.workPath("book.pdf");
    queuePrintToPdf(fx.modal, out, [currentOnly](PrintOptions *o) {
        // For a sectioned document, the options hide the line-number box and offer a choice
        // between the whole document and the current section.
        QVERIFY(!o->chkLineNumbers->isVisibleTo(o));
        (currentOnly ? o->rbCurrentSection : o->rbWholeDocument)->setChecked(true);
    });
    actionOf(fx.window, "actFilePrint")->trigger();
    QVERIFY(fx.modal.allAnswered());
    QCOMPARE(fx.modal.count(ScriptedModal::Kind::Warning), 0);
    const QByteArray pdf = readBytes(out);
    QVERIFY(pdf.startsWith("%PDF-"));
    // Exactly one page is expected only when the current section alone is printed.
    QCOMPARE(pageCount(pdf) == 1, currentOnly);
    QCOMPARE(readBytes(doc), before);
    const QString printed = pdfText(out);
    if (printed.isNull())
        QSKIP("pdftotext (poppler-utils) is not installed: the printed text is not read back");
    // "[B]unsaved[/B] bravo" must come out as plain "unsaved bravo", meaning the tags were applied
    // as formatting and not printed.
    QVERIFY(printed.contains("unsaved bravo")); // the tags laid out, not printed
    QVERIFY(!printed.contains("[B]"));
    QCOMPARE(printed.contains("alpha text"), !currentOnly);
    QCOMPARE(printed.contains("charlie"), !currentOnly);
}

void TestPrintCommand::previewAndCancel() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    EditorText::load(fx.window->editor(), "some text to preview\n");
    int pages = -1;
    bool hasOptions = false;
    // The preview answer records whether the preview carries the same PrintOptions panel and how
    // many pages one short line renders to, then closes the preview.
    fx.modal.queueDialog<QPrintPreviewDialog>([&](QPrintPreviewDialog *d) {
        hasOptions = d->findChild<PrintOptions *>() != nullptr;
        auto *view = d->findChild<QPrintPreviewWidget *>();
        view->updatePreview();
        pages = view->pageCount();
        return int(QDialog::Rejected);
    });
    actionOf(fx.window, "actFilePrintPreview")->trigger();
    QVERIFY(fx.modal.allAnswered());
    QVERIFY(hasOptions);
    QCOMPARE(pages, 1);
    QCOMPARE(actionOf(fx.window, "actFilePrint")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    // Cancel prints nothing and says nothing.
    fx.modal.queueDialog(ScriptedModal::rejecting());
    actionOf(fx.window, "actFilePrint")->trigger();
    QCOMPARE(fx.modal.count(ScriptedModal::Kind::Warning), 0);
}

QTEST_MAIN(TestPrintCommand)
#include "tst_print_command.moc"
