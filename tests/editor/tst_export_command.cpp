// The window's Export command: what the window shows (the unsaved text of the current
// section included) is written as a book through the save dialog of the modal seam; the
// document and the window stay as they were.

#include "helpers/EditorFixture.h"

#include "editor/ExportCommand.h"
#include "editor/PdfBookWriter.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Runs Export and waits for the worker to finish writing, when it started one.
bool exportAndWait(TfrmNotepad *w) {
    // The spy is created before the trigger, so a finish signal emitted during the trigger is
    // still counted.
    QSignalSpy done(partOf<ExportCommand>(w), &ExportCommand::exportFinished);
    actionOf(w, "actFileExport")->trigger();
    // If the signal has already fired, this returns at once; otherwise it waits up to 120 s. When
    // no worker is started, the wait times out and the result is false.
    return done.count() > 0 || done.wait(120000);
}

} // namespace

// Each private slot is one test case run by QTEST_MAIN, with the _data slots supplying rows.
class TestExportCommand : public QObject {
    Q_OBJECT

private slots:
    // Columns: the name answered in the save dialog, the file that must appear, and either its
    // whole content or a signature it must contain. A name without an extension is written as EPUB
    // with .epub added.
    void exportsWhatTheWindowShows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("markdown") << "book.md"
                                  << "book.md"
                                  << QByteArray("# One\n\nfirst\n\n# Two\n\n**edited** now\n");
        QTest::newRow("text") << "book.txt"
                              << "book.txt" << QByteArray("first\r\n\r\nedited now\r\n");
        QTest::newRow("no extension: EPUB") << "book"
                                            << "book.epub" << QByteArray("application/epub+zip");
        QTest::newRow("pdf") << "book.pdf"
                             << "book.pdf" << QByteArray("%PDF-");
    }
    void exportsWhatTheWindowShows() {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(QByteArray, expected);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString doc = fx.workPath("book.stxt");
        fx.writeDocument(doc, {{"One", {"first"}}, {"Two", {"second"}}});
        TfrmNotepad *w = fx.window;
        QVERIFY(w->LoadFile(doc));
        // Section 1 is edited without saving, so the export has to take the window's current text
        // rather than the file's.
        w->sections()->selectSection(1);
        w->editor()->selectAll();
        w->editor()->replaceSelectedText("[B]edited[/B] now");
        const QByteArray before = readBytes(doc);

        fx.modal.queueFileName(fx.workPath(name));
        QVERIFY(exportAndWait(w));
        QVERIFY(fx.modal.allAnswered());
        QCOMPARE(fx.modal.last().kind, ScriptedModal::Kind::SaveFileName);
        // The save dialog's filter list starts with the EPUB entry.
        QVERIFY(fx.modal.last().filter.startsWith("EPUB Book (*.epub)"));
        const QByteArray out = readBytes(fx.workPath(written));
        // Markdown and text outputs are compared byte for byte. EPUB and PDF outputs are only
        // searched for their signature.
        if (expected.startsWith("# ") || expected.startsWith("first"))
            QCOMPARE(out, expected);
        else
            QVERIFY2(out.contains(expected), out.left(80).constData());
        QCOMPARE(readBytes(doc), before); // the document is not written
        QVERIFY(w->isModified());         // and the unsaved text is still unsaved
        QCOMPARE(EditorText::bytes(w->editor()), QByteArray("[B]edited[/B] now"));
        // The status message names the file that was written.
        QVERIFY(w->statusText(3).contains(written));
    }

    void plainWindowExportsOneSection() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("notes.txt");
        writeBytes(file, "a [I]b[/I]\r\n");
        QVERIFY(fx.window->LoadFile(file));
        fx.modal.queueFileName(fx.workPath("notes.md"));
        QVERIFY(exportAndWait(fx.window));
        // A plain window is exported as a single section titled with the file's base name, and [I]
        // markup becomes *.
        QCOMPARE(readBytes(fx.workPath("notes.md")), QByteArray("# notes\n\na *b*\n"));
    }

    // The window may close while the worker writes: the export still completes.
    void windowClosedMeanwhile() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        // Created outside the fixture and deleted right after the trigger. The 200000-byte text
        // keeps the worker busy past the deletion.
        TfrmNotepad *w = new TfrmNotepad(fx.shell);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        EditorText::load(w->editor(), QByteArray(200000, 'x') + "\n");
        const QString out = fx.workPath("closed.pdf");
        fx.modal.queueFileName(out);
        actionOf(w, "actFileExport")->trigger();
        delete w;
        // QTRY waits for the worker's file to appear, for up to 120 s.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(out), 120000);
        QVERIFY(readBytes(out).startsWith("%PDF-"));
    }

    void refusals_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("warning");
        // An empty answer stands for a cancelled dialog, and the warning column holds a text the
        // warning must contain.
        QTest::newRow("cancel") << QString() << QString();
        QTest::newRow("unknown extension") << "notes.doc"
                                           << "cannot tell the format";
        QTest::newRow("its own file") << "notes.txt"
                                      << "is the file being exported";
        QTest::newRow("a folder's name: the write fails") << "folder.md"
                                                          << "folder.md";
    }
    void refusals() {
        QFETCH(QString, answer);
        QFETCH(QString, warning);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("notes.txt");
        writeBytes(file, "keep me\r\n");
        QVERIFY(fx.window->LoadFile(file));
        // A folder named folder.md makes the write fail. Only that case starts a worker, so only
        // that case waits for it.
        QVERIFY(QDir(fx.workPath(".")).mkpath("folder.md"));
        // Listing the files before and after shows that a refused export neither creates nor
        // removes any file.
        const QStringList before = QDir(fx.workPath(".")).entryList(QDir::Files | QDir::Hidden);
        fx.modal.queueFileName(answer.isEmpty() ? QString() : fx.workPath(answer));
        QSignalSpy done(partOf<ExportCommand>(fx.window), &ExportCommand::exportFinished);
        actionOf(fx.window, "actFileExport")->trigger();
        if (answer.startsWith("folder"))
            QVERIFY(done.wait(120000));
        if (warning.isEmpty()) {
            QCOMPARE(fx.modal.last().kind, ScriptedModal::Kind::SaveFileName);
        } else {
            QCOMPARE(fx.modal.last().kind, ScriptedModal::Kind::Warning);
            QVERIFY2(fx.modal.last().text.contains(warning), qPrintable(fx.modal.last().text));
        }
        QCOMPARE(QDir(fx.workPath(".")).entryList(QDir::Files | QDir::Hidden), before);
        QCOMPARE(readBytes(file), QByteArray("keep me\r\n"));
    }

    // The paper follows the locale; the page numbers are Qt's own for an unpaginated text.
    void pdfPaper_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QByteArray>("mediaBox");
        QTest::newRow("A4") << int(QPageSize::A4) << QByteArray("/MediaBox [0 0 595");
        QTest::newRow("Letter") << int(QPageSize::Letter) << QByteArray("/MediaBox [0 0 612");
    }
    void pdfPaper() {
        QFETCH(int, paper);
        QFETCH(QByteArray, mediaBox);
        ExportBook book;
        book.title = "Tale";
        book.sections = {{"<One>", "[B]x[/B]\n[BREAK]\ny"}, {"Two", "z"}};
        // Renders directly, without a window, on the given paper. The MediaBox width is 595 points
        // for A4 and 612 for Letter.
        const QByteArray pdf = PdfBookWriter::render(book, QPageSize::PageSizeId(paper));
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY2(pdf.contains(mediaBox), pdf.left(400).constData());
    }

    void buttonOnBothFilePanes() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        int buttons = 0;
        for (QToolButton *button : fx.window->findChildren<QToolButton *>())
            if (button->defaultAction() == actionOf(fx.window, "actFileExport"))
                ++buttons;
        QCOMPARE(buttons, 2); // the General tab's File pane and the CTD tab's
        QCOMPARE(actionOf(fx.window, "actFileExport")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_F12));
    }
};

QTEST_MAIN(TestExportCommand)
#include "tst_export_command.moc"
