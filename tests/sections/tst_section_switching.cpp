// Switching sections, opening and saving sectioned documents through a window's section
// controller.
#include "documents/DocumentErrors.h"
#include "editor/SectionController.h"
#include "editor/SectionPanel.h"
#include "helpers/FileSizeLimit.h"
#include "helpers/SectionFixture.h"
#include "helpers/SectionSuite.h"
#include "helpers/SectionWindow.h"
#include "storage/IoError.h"
#include "support/ScriptedModal.h"

#include <QFile>
#include <QListWidget>
#include <QTest>
#include <Qsci/qsciscintilla.h>

// Each test writes its document as a list of sections, each a name and its lines, opens it through
// host, and checks the file itself through sectionTextOf and sectionNamesOf as well as the window.
class TestSectionSwitching : public SectionSuite {
    Q_OBJECT

private slots:

    // Each row gives the file type, the text typed over section A, and the lines stored for A
    // afterwards.
    void leavingASectionWritesItBack_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("edited");
        QTest::addColumn<QByteArrayList>("stored");
        // Lines that look like keys or headers are stored as ordinary section lines, and bytes
        // that are not UTF-8 are kept exactly.
        const QByteArray tricky = "  a=b\r\n[Not a section]\r\n\r\nCount=9";
        const QByteArrayList trickyLines{"  a=b", "[Not a section]", "", "Count=9"};
        QTest::newRow("stxt") << "book.stxt" << QByteArray("A edited")
                              << QByteArrayList{"A edited"};
        QTest::newRow("ctd") << "book.ctd" << QByteArray("A edited") << QByteArrayList{"A edited"};
        QTest::newRow("ini-like lines") << "book.stxt" << tricky << trickyLines;
        // Splitting "x\r\n" on the line end leaves an empty last line, giving {"x", ""}; an
        // emptied section stores no lines at all rather than a single empty one.
        QTest::newRow("trailing line end")
            << "book.ctd" << QByteArray("x\r\n") << QByteArrayList{"x", ""};
        QTest::newRow("bytes that are not UTF-8")
            << "book.stxt" << QByteArray("caf\xe9 \xff\xfe") << QByteArrayList{"caf\xe9 \xff\xfe"};
        QTest::newRow("emptied") << "book.stxt" << QByteArray() << QByteArrayList{};
    }
    // Moving to B writes A's text back to the file straight away, with no save, and marks the
    // window modified; moving back shows the stored lines joined by CRLF, for example {"x", ""}
    // gives "x\r\n" again.
    void leavingASectionWritesItBack() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, edited);
        QFETCH(QByteArrayList, stored);
        const QString doc = fixture->writeDocument(fileName, {{"A", {"a1"}}, {"B", {"b1", "b2"}}});
        host->open(doc);
        QCOMPARE(controller->CurrentSection(), 0);
        QCOMPARE(host->text(), QByteArray("a1"));

        host->type(edited);
        controller->panel()->lbCTD->setCurrentRow(1); // as the keyboard moves the focus
        QCOMPARE(controller->CurrentSection(), 1);
        QCOMPARE(host->text(), QByteArray("b1\r\nb2"));
        QCOMPARE(sectionTextOf(doc, "A"), stored);
        QVERIFY(host->modified());

        controller->panel()->lbCTD->setCurrentRow(0);
        QCOMPARE(host->text(), stored.join("\r\n"));
        // No dialog of any kind is involved in switching sections.
        QVERIFY(modal->interactions().isEmpty());
    }

    // Clicking the section that is already shown still writes the editor text back and marks the
    // window modified, without changing the current section.
    void clickingTheCurrentSectionAgainWritesAndMarksModified() {
        const QString doc = fixture->writeDocument("book.stxt", {{"A", {"a1"}}, {"B", {"b1"}}});
        host->open(doc);
        QVERIFY(!host->modified());
        host->type("typed");
        controller->lbCTDClick();
        QVERIFY(host->modified());
        QCOMPARE(controller->CurrentSection(), 0);
        QCOMPARE(host->text(), QByteArray("typed"));
        QCOMPARE(sectionTextOf(doc, "A"), QByteArrayList{"typed"});
    }

    // The window and panel are shown and sized so that the second row's rectangle is on screen for
    // a real mouse click; the end state must match a single switch to B.
    void aMouseClickSwitchesOnce() {
        const QString doc = fixture->writeDocument("book.stxt", {{"A", {"a1"}}, {"B", {"b1"}}});
        host->open(doc);
        host->window.resize(400, 300);
        controller->panel()->resize(200, 300);
        host->window.show();
        QListWidget *list = controller->panel()->lbCTD;
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(controller->CurrentSection(), 1);
        QCOMPARE(host->text(), QByteArray("b1"));
    }

    // The Options lines set the section, caret and panel width to restore when the document opens.
    void openingRestoresTheLastSectionAndCaret() {
        const QString doc = fixture->writeDocument(
            "book.stxt", {{"A", {"a1"}}, {"B", {"line one", "two"}}},
            "[Options]\r\nLastSection=1\r\nLastPos=12\r\nPanelWidth=300\r\n");
        host->open(doc);
        QCOMPARE(controller->CurrentSection(), 1);
        QCOMPARE(controller->selectedName(), QStringLiteral("B"));
        QCOMPARE(controller->panelWidth(), 300);
        // Offset 12 counts "line one" (8), its line end as two, and one more: after "t".
        QCOMPARE(host->editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 11L);

        // The window is marked modified before saving, since nothing was typed.
        host->setModified(true);
        host->save();
        // The same three values are written back, so reading and writing LastPos agree: caret
        // position 11 becomes 12 again.
        QCOMPARE(SectionFixture::value(doc, "Options", "LastSection"), QByteArray("1"));
        QCOMPARE(SectionFixture::value(doc, "Options", "LastPos"), QByteArray("12"));
        QCOMPARE(SectionFixture::value(doc, "Options", "PanelWidth"), QByteArray("300"));
    }

    // Opening a corrupt file throws IoError, does not touch the file, and leaves the document
    // already open and its shown text as they were.
    void aCorruptCtdIsRefusedAndLeftAlone() {
        const QString good = fixture->writeDocument("good.stxt", {{"Kept", {"k"}}});
        host->open(good);
        const QString bad = fixture->path("bad.ctd");
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("\x78\xda not really deflate data");
        out.close();
        const QByteArray before = readBytes(bad);

        // QVERIFY_THROWS_EXCEPTION fails the test if no IoError is thrown.
        QVERIFY_THROWS_EXCEPTION(IoError, controller->openDocument(bad));
        QCOMPARE(readBytes(bad), before);
        QCOMPARE(controller->sections(), QByteArrayList{"Kept"});
        QCOMPARE(host->text(), QByteArray("k"));
    }

    void aFailedSaveLeavesTheDocumentReadable_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("stxt") << "book.stxt";
        QTest::newRow("ctd") << "book.ctd";
    }
    // The save has to fail under the size cap with one warning, keep the window modified and its
    // file name, and leave the file's old bytes in place, so reopening it shows "a1".
    void aFailedSaveLeavesTheDocumentReadable() {
        QFETCH(QString, fileName);
        const QString doc = fixture->writeDocument(fileName, {{"A", {"a1"}}, {"B", {"b1"}}});
        host->open(doc);
        const QByteArray before = readBytes(doc);
        // 4096 typed bytes cannot fit in the 64-byte margin: for a 100-byte file the cap is 164
        // bytes.
        host->type(QByteArray(4096, 'x'));
        host->setModified(true);
        {
            const FileSizeLimit disk(before.size() + 64); // a disk that fills up mid-write
            if (!disk.isActive())
                QSKIP("file size limits are not available here");
            // The save runs inside the block while the cap is in force; the cap is lifted when the
            // block ends, so the reads and the reopen that follow succeed.
            host->save();
        }
        QCOMPARE(modal->warnings().size(), 1);
        QVERIFY(host->modified());
        QCOMPARE(host->fileName(), doc);
        QCOMPARE(readBytes(doc), before);
        QCOMPARE(sectionTextOf(doc, "A"), QByteArrayList{"a1"});
        host->open(doc);
        QCOMPARE(host->text(), QByteArray("a1"));
    }

    // Saving after the file was deleted still counts as one successful save: the file is written
    // again with both section names and A's typed text, and the one warning ends with the name
    // "B".
    void savingADeletedDocumentRecreatesItAndNamesTheLostSections() {
        const QString doc = fixture->writeDocument("book.ctd", {{"A", {"a1"}}, {"B", {"b1"}}});
        host->open(doc);
        host->type("kept");
        QVERIFY(QFile::remove(doc));
        host->setModified(true);
        host->save();
        QCOMPARE(host->saves, 1);
        QVERIFY(!host->modified());
        QCOMPARE(sectionNamesOf(doc), (QByteArrayList{"A", "B"}));
        QCOMPARE(sectionTextOf(doc, "A"), QByteArrayList{"kept"});
        QCOMPARE(modal->warnings().size(), 1);
        QVERIFY(modal->warnings().first().endsWith("B"));
    }

    // With the file gone, the switch is refused with one warning: the current section, the list's
    // selection and the unsaved editor text all stay as they were.
    void switchingInADeletedDocumentChangesNothing() {
        const QString doc = fixture->writeDocument("book.stxt", {{"A", {"a1"}}, {"B", {"b1"}}});
        host->open(doc);
        host->type("unsaved");
        QVERIFY(QFile::remove(doc));
        controller->panel()->lbCTD->setCurrentRow(1);
        QCOMPARE(modal->count(ScriptedModal::Kind::Warning), 1);
        QCOMPARE(modal->last().caption, QStringLiteral("Quillet"));
        QCOMPARE(controller->CurrentSection(), 0);
        QCOMPARE(controller->selectedIndex(), 0);
        QCOMPARE(host->text(), QByteArray("unsaved"));
    }

    // Each row saves typed text under a sectioned name, either from a plain file or from an
    // untitled window; the document gets one section, named in the untitled row after the new
    // file's base name.
    void savingTextToANewDocumentKeepsIt_data() {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("section");
        QTest::newRow("from a plain file") << "notes.txt"
                                           << "notes.stxt" << QByteArray("notes");
        QTest::newRow("untitled") << ""
                                  << "fresh.ctd" << QByteArray("fresh");
    }
    void savingTextToANewDocumentKeepsIt() {
        QFETCH(QString, oldName);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, section);
        if (!oldName.isEmpty()) { // the window shows that plain file first
            QFile plain(fixture->path(oldName));
            // An empty file is created so that LoadFile has a plain file to show.
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.close();
            QVERIFY(host->window.LoadFile(fixture->path(oldName)));
        }
        // Two typed lines become two stored lines of the single section.
        host->type("line 1\r\nline 2");
        host->saveAs(fixture->path(fileName));
        const QString doc = fixture->path(fileName);
        QCOMPARE(host->fileName(), doc);
        QCOMPARE(sectionNamesOf(doc), QByteArrayList{section});
        QCOMPARE(sectionTextOf(doc, section), (QByteArrayList{"line 1", "line 2"}));
        QCOMPARE(controller->sections(), QByteArrayList{section});
        QCOMPARE(controller->CurrentSection(), 0);
    }

    // An untitled, empty window saved under a sectioned name gives a file that opens with a
    // Properties block and has no sections; CurrentSection -1 means no section is shown.
    void aNewBlankDocumentStartsEmpty() {
        host->saveAs(fixture->path("blank.stxt"));
        const QByteArray text = readBytes(fixture->path("blank.stxt"));
        QVERIFY(text.startsWith("[Properties]\r\nCreated="));
        QVERIFY(controller->sections().isEmpty());
        QCOMPARE(controller->CurrentSection(), -1);
    }

    // Save As to a file of the other type writes both sections, including A's unsaved edit, to the
    // copy, while the original file keeps "a1".
    void saveAsBetweenDocumentsCarriesTheSections() {
        const QString doc = fixture->writeDocument("book.stxt", {{"A", {"a1"}}, {"B", {"b1"}}});
        host->open(doc);
        host->type("changed");
        host->saveAs(fixture->path("copy.ctd"));
        const QString copy = fixture->path("copy.ctd");
        QCOMPARE(host->fileName(), copy);
        QCOMPARE(sectionNamesOf(copy), (QByteArrayList{"A", "B"}));
        QCOMPARE(sectionTextOf(copy, "A"), QByteArrayList{"changed"});
        QCOMPARE(sectionTextOf(copy, "B"), QByteArrayList{"b1"});
        QCOMPARE(sectionTextOf(doc, "A"), QByteArrayList{"a1"});
    }

    // saveDocument returns false for a .txt target and creates no file.
    void savingToAPlainNameIsNoSectionedSave() {
        QVERIFY(!controller->saveDocument(QString(), fixture->path("plain.txt")));
        QVERIFY(!QFile::exists(fixture->path("plain.txt")));
    }
};

// QTEST_MAIN provides main, which creates the application and runs each private slot as a test.
QTEST_MAIN(TestSectionSwitching)
#include "tst_section_switching.moc"
