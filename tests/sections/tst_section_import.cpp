// The "Import" drop-down of a sectioned window: the files become sections on a worker
// thread while the window stays responsive, and the window shows the outcome.
#include "editor/SectionController.h"
#include "editor/SectionImportCommands.h"
#include "editor/SectionPanel.h"
#include "helpers/SectionFixture.h"
#include "helpers/SectionSuite.h"
#include "helpers/SectionWindow.h"
#include "support/ScriptedModal.h"
#include "support/WindowParts.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

// Every test starts from a book with the sections "Alpha" (line "a") and "notes" (line "n"), so
// indices 0 and 1 name those two until an import appends more.
class TestSectionImport : public SectionSuite {
    Q_OBJECT

private slots:
    // QtTest runs init before each test function, so each test gets its own fixture directory,
    // script of dialog answers and window; the guard is built from the modal, so the modal has to
    // be created first.
    void init() {
        fixture = std::make_unique<SectionFixture>();
        modal = std::make_unique<ScriptedModal>();
        guard = std::make_unique<ModalSeamGuard>(modal.get());
        host = std::make_unique<SectionWindow>(fixture->path("data"));
        // The import commands are looked up in the window, so this can only happen once host
        // exists.
        imports = partOf<SectionImportCommands>(&host->window);
        doc = fixture->writeDocument("book.stxt", {{"Alpha", {"a"}}, {"notes", {"n"}}});
        // If opening fails, QVERIFY returns from init and QtTest does not run that test function.
        QVERIFY(host->open(doc));
        host->window.show();
    }

    // The stem of notes.txt collides with the existing section "notes", so the new section is
    // stored as "notes - 2", and its text gains a "[TITLE]" line and an empty line, with "* * *"
    // turned into "[BREAK]".
    void textFilesBecomeSectionsOffTheWindowThread() {
        host->type("alpha edited");
        const QString notes = writeFile("notes.txt", "first\r\n* * *\r\nlast");
        const QString other = writeFile("other.txt", "x");
        // The queued names answer the next file dialog in this order, and the new sections are
        // appended in that same order.
        modal->queueFileNames({notes, other});
        imports->actCTDImportTXTExecute();
        // The work runs on its own thread: the window is busy, the bar shown.
        QVERIFY(imports->isRunning());
        QVERIFY(!host->window.isEnabled());
        QVERIFY(host->controller->panel()->pbar->isVisibleTo(&host->window));
        waitForImport();

        // Four sections afterwards: the two from init, then "notes - 2" and "other".
        const QByteArrayList expected{"Alpha", "notes", "notes - 2", "other"};
        QCOMPARE(host->controller->sections(), expected);
        QCOMPARE(sectionNamesOf(doc), expected);
        // The edit of the section shown reached the document in the same write.
        QCOMPARE(sectionTextOf(doc, "Alpha"), QByteArrayList{"alpha edited"});
        QCOMPARE(sectionTextOf(doc, "notes - 2"),
                 (QByteArrayList{"[TITLE]notes - 2[/TITLE]", "", "first", "[BREAK]", "last"}));
        // The last new section is shown.
        QCOMPARE(host->controller->CurrentSection(), 3);
        QCOMPARE(host->text(), QByteArray("[TITLE]other[/TITLE]\r\n\r\nx"));
        QVERIFY(host->window.isEnabled());
        QVERIFY(!host->controller->panel()->pbar->isVisibleTo(&host->window));
        QVERIFY(modal->warnings().isEmpty());
        // last() is the most recent modal interaction, here the file dialog, so its caption
        // identifies the command that opened it.
        QCOMPARE(modal->last().caption, QStringLiteral("Import .TXT File(s)"));
    }

    // The HTML commands, including import-into, and the ePUB command each record one notice; the
    // TXT and RTF rows expect none.
    void warningsAndCancelChangeNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("warnings");
        const QString html = "Please beware the HTML import is HIGHLY experimental\n\rand may not "
                             "produce the results you were hoping for!";
        const QString epub = "Please beware the ePUB import is HIGHLY experimental\n\rIt also "
                             "doesn't read meta data at this time!";
        QTest::newRow("txt") << "actCTDImportTXT" << QStringList();
        QTest::newRow("rtf") << "actCTDImportRTF" << QStringList();
        QTest::newRow("html") << "actCTDImportHTML" << QStringList{html};
        QTest::newRow("epub") << "actCTDImportEPUB" << QStringList{epub};
        QTest::newRow("into html") << "actCTDImportIntoHTML" << QStringList{html};
    }
    // Each row triggers the command through its action's object name, so the wiring from action to
    // command is tested as well.
    void warningsAndCancelChangeNothing() {
        QFETCH(QString, command);
        QFETCH(QStringList, warnings);
        const QByteArray before = readBytes(doc);
        action(command)->trigger(); // no file chosen: the dialog was cancelled
        // The notice is recorded even though no file was chosen, so it does not depend on what the
        // dialog returns.
        QCOMPARE(modal->warnings(), warnings);
        QVERIFY(!imports->isRunning());
        // The file keeps its exact bytes and the window stays unmodified, so a cancelled import
        // writes nothing.
        QCOMPARE(readBytes(doc), before);
        QVERIFY(!host->modified());
    }

    void importIntoNeedsASelectedSection() {
        {
            QListWidget *list = host->controller->panel()->lbCTD;
            // Row -1 leaves the list with no current item; the inner braces only limit the scope
            // of the pointer.
            list->setCurrentRow(-1);
        }
        const QByteArray before = readBytes(doc);
        imports->actCTDImportIntoTXTExecute();
        QCOMPARE(modal->warnings(),
                 QStringList{"To import into a section, a section must be selected!"});
        // This warning is captioned with the program's name rather than the command's title.
        QCOMPARE(modal->last().caption, QStringLiteral("Quillet"));
        QCOMPARE(readBytes(doc), before);
    }

    // Section 1 ("notes") is replaced in place: it keeps its name, the section count stays at two
    // and it stays the shown section.
    void importIntoReplacesTheSelectedSection() {
        host->controller->selectSection(1);
        modal->queueFileName(writeFile("chapter.html", "<p>One</p><b>Two</b>"));
        imports->actCTDImportIntoHTMLExecute();
        waitForImport();
        // "[BR]" is followed by a line feed and a carriage return: an empty line each.
        const QByteArrayList lines{"One[BR]", "", "[BR]", "", "[B]Two[/B]"};
        QCOMPARE(sectionTextOf(doc, "notes"), lines);
        QCOMPARE(host->controller->CurrentSection(), 1);
        QCOMPARE(host->text(), QByteArray("One[BR]\r\n\r\n[BR]\r\n\r\n[B]Two[/B]"));
        QCOMPARE(host->controller->sections(), (QByteArrayList{"Alpha", "notes"}));
    }

    // Only the file before the missing one becomes a section; after.txt exists but is not
    // imported, so the import stops at the first failure and keeps what it had already added.
    void aFailingFileIsNamedAndTheFilesBeforeItStay() {
        const QString good = writeFile("good.txt", "g");
        const QString missing = fixture->path("missing.txt");
        modal->queueFileNames({good, missing, writeFile("after.txt", "a")});
        imports->actCTDImportTXTExecute();
        waitForImport();
        QCOMPARE(sectionNamesOf(doc), (QByteArrayList{"Alpha", "notes", "good"}));
        QCOMPARE(host->controller->sections(), sectionNamesOf(doc));
        QCOMPARE(modal->warnings().size(), 1);
        // QVERIFY2 prints the warning text if it does not name the file.
        QVERIFY2(modal->warnings().first().contains("missing.txt"),
                 qPrintable(modal->warnings().first()));
    }

    // How many chapters arrive before the stop depends on timing, so the test accepts any leading
    // part of the book's chapters and expects one question exactly when at least one chapter came
    // in.
    void closingStopsTheImportThenCloses() {
        modal->queueFileName(QStringLiteral(QUILLET_TEST_DATA "/importers/pandoc.epub"));
        imports->actCTDImportEPUBExecute();
        QVERIFY(imports->isRunning());
        // Closing now stops the import after the chapter it is on; nothing is asked yet.
        QVERIFY(!host->window.close());
        QVERIFY(host->window.isVisible());
        QVERIFY(modal->questions().isEmpty());
        // The answer is queued before waiting, because the question can come as soon as the import
        // ends.
        modal->queueNo(); // "Save first?", if chapters came in before the import stopped
        waitForImport();
        QTRY_VERIFY(!host->window.isVisible());
        // The chapters imported before the stop are kept, in order, and the document is whole.
        const QByteArrayList names = sectionNamesOf(doc);
        QCOMPARE(names.mid(0, 2), (QByteArrayList{"Alpha", "notes"}));
        const QByteArrayList chapters{"Sample", "Caf\xc3\xa9"}; // the book's reading order
        // For example, if one chapter came in, names has three entries and the tail must equal
        // chapters.mid(0, 1), that is {"Sample"}.
        QCOMPARE(names.mid(2), chapters.mid(0, names.size() - 2));
        QCOMPARE(modal->questions().size(), names.size() > 2 ? 1 : 0);
    }

    // Both chapters are appended after the existing sections, the last one is shown, and the
    // window is marked modified.
    void epubChaptersBecomeSections() {
        modal->queueFileName(QStringLiteral(QUILLET_TEST_DATA "/importers/pandoc.epub"));
        imports->actCTDImportEPUBExecute();
        waitForImport();
        // The title page and the chapter, named by heading and table of contents.
        const QByteArrayList expected{"Alpha", "notes", "Sample", "Caf\xc3\xa9"};
        QCOMPARE(sectionNamesOf(doc), expected);
        QCOMPARE(host->controller->sections(), expected);
        QCOMPARE(host->controller->CurrentSection(), 3);
        QVERIFY(host->modified());
    }

private:
    // Writes the bytes to a file in the fixture directory and returns its path, ready to be queued
    // as a dialog answer.
    QString writeFile(const QString &name, const QByteArray &bytes) {
        const QString path = fixture->path(name);
        writeBytes(path, bytes);
        return path;
    }
    // findChild returns null when the commands object has no child action with that name.
    QAction *action(const QString &name) { return imports->findChild<QAction *>(name); }
    // The spy is created before isRunning is checked, so a finish that comes between the check and
    // the wait is still recorded; if nothing is running, the helper returns at once. A failed
    // QVERIFY here only returns from the helper, and the calling test carries on.
    void waitForImport() {
        QSignalSpy finished(imports, &SectionImportCommands::importFinished);
        if (imports->isRunning())
            QVERIFY(finished.wait(10000));
    }

    // Both are set by init and are valid for one test function.
    SectionImportCommands *imports = nullptr;
    QString doc;
};

// QTEST_MAIN provides main, which creates the application and runs each private slot in turn.
QTEST_MAIN(TestSectionImport)
#include "tst_section_import.moc"
