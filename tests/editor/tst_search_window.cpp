// Search and replace across all sections from the window: the results list, opening a
// result, and a replace that never drops the window's unsaved text.
#include "helpers/EditorFixture.h"

#include "dialogs/TfrmDLGSearchEntireFile.h"
#include "editor/DocumentSearchCommands.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

namespace {

using Sci = QsciScintillaBase;

// Test fixture: a window with a three-section document loaded from a work file, plus helpers that
// queue answers for the modal dialogs a command will open. Members are initialised in declaration
// order, so fx must stay first: w, s and doc are all read from it.
struct Book {
    EditorFixture fx;
    TfrmNotepad *w = fx.window;
    // The window's search part; it owns the results list that rows() reads.
    DocumentSearchCommands *s = partOf<DocumentSearchCommands>(fx.window);
    QString doc = fx.workPath("book.stxt");

    Book() {
        // Zebra holds one "cat", Apple holds "CAT" and "cat", and Dog holds none. A search gives
        // one row per section that matches, so a case-insensitive "cat" lists Zebra and Apple, and
        // a case-sensitive "CAT" lists only Apple.
        EditorFixture::writeDocument(
            doc, {{"Zebra", {"a cat here"}}, {"Apple", {"CAT and cat"}}, {"Dog", {"no felines"}}});
        w->LoadFile(doc);
    }
    // Must be called before the command that opens the dialog. The lambda captures by value
    // because it runs later, when the dialog shows.
    void queueSearch(const QString &term, bool matchCase = false) {
        fx.modal.queueDialog<TfrmDLGSearchEntireFile>([=](TfrmDLGSearchEntireFile *d) {
            d->txtSearchTerm->setText(term);
            d->chkMatchCase->setChecked(matchCase);
            return QDialog::Accepted;
        });
    }
    // Queues the replace dialog's answer; match case is left at the dialog's default.
    void queueReplace(const QString &term, const QString &by) {
        fx.modal.queueDialog<TfrmDLGSearchReplaceEntireFile>(
            [=](TfrmDLGSearchReplaceEntireFile *d) {
                d->txtSearchTerm->setText(term);
                d->txtReplaceTerm->setText(by);
                return QDialog::Accepted;
            });
    }
    // Each result as "column 0|column 1". The tests expect the term in column 0 and the section
    // name in column 1, in list order.
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < s->lvSearchResults->topLevelItemCount(); ++i)
            out << s->lvSearchResults->topLevelItem(i)->text(0) + "|" +
                       s->lvSearchResults->topLevelItem(i)->text(1);
        return out;
    }
};

} // namespace

class TestDocumentSearch : public QObject {
    Q_OBJECT

private slots:
    void searchListsSectionsAndOpensOne() {
        Book b;
        // Taken before searching so the last check can show that a search never writes the file.
        const QByteArray before = readBytes(b.doc);
        b.queueSearch("cat");
        b.s->actSearchCTDSearchEntireFileExecute();
        // Apple has two matches but a single row, and rows follow document order (Zebra before
        // Apple), not name order.
        QCOMPARE(b.rows(), (QStringList{"cat|Zebra", "cat|Apple"}));
        QCOMPARE(b.fx.modal.messages(), QStringList{"2 results found"});
        // isVisibleTo asks whether the panel would be visible inside the window, so the test holds
        // even though the window is never shown.
        QVERIFY(partOf<QWidget>(b.w, "pnlSearchResults")->isVisibleTo(b.w));
        QCOMPARE(readBytes(b.doc), before);

        // A double-click opens the section and selects the term's first place in it.
        QTreeWidgetItem *apple = b.s->lvSearchResults->topLevelItem(1);
        // Row 1 is Apple, the document's second section, so the section index becomes 1.
        b.s->lvSearchResultsDblClick(apple);
        QCOMPARE(b.w->sections()->CurrentSection(), 1);
        QsciScintilla *e = b.w->editor();
        // The case-insensitive match at offset 0 is "CAT", so bytes 0 to 3 are selected, not the
        // later "cat".
        QCOMPARE(e->SendScintilla(Sci::SCI_GETSELECTIONSTART), 0L);
        QCOMPARE(e->SendScintilla(Sci::SCI_GETSELECTIONEND), 3L);
    }

    void searchMessages_data() {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("message");
        // Results and their absence are information, not warnings.
        QTest::newRow("nothing") << "horse" << false << "horse was not found.";
        // The message is the term followed by " was not found.", so an empty term leaves the
        // leading blank.
        QTest::newRow("empty term") << "" << false << " was not found.";
        QTest::newRow("one result") << "CAT" << true << "1 result found";
        QTest::newRow("two results") << "cat" << false << "2 results found";
    }
    void searchMessages() {
        QFETCH(QString, term);
        QFETCH(bool, matchCase);
        QFETCH(QString, message);
        Book b;
        b.queueSearch(term, matchCase);
        b.s->actSearchCTDSearchEntireFileExecute();
        QCOMPARE(b.fx.modal.messages(), QStringList{message});
        QVERIFY(b.fx.modal.warnings().isEmpty());
    }

    // The results list outlives a reload. The Dog row (the only match for "felines") points at a
    // section that is gone once the file holds only Zebra, and opening that row must leave the
    // current section alone.
    void aResultWhoseSectionIsGoneDoesNothing() {
        Book b;
        b.queueSearch("felines");
        b.s->actSearchCTDSearchEntireFileExecute();
        EditorFixture::writeDocument(b.doc, {{"Zebra", {"a cat here"}}});
        b.w->LoadFile(b.doc);
        // Read after the reload, because loading may change the current section.
        const int current = b.w->sections()->CurrentSection();
        b.s->lvSearchResultsDblClick(b.s->lvSearchResults->topLevelItem(0));
        QCOMPARE(b.w->sections()->CurrentSection(), current);
    }

    void replaceRefusesToDropUnsavedText() {
        Book b;
        // Appends four bytes to the shown section without saving, so the window has text the file
        // lacks.
        b.w->editor()->SendScintilla(Sci::SCI_APPENDTEXT, 4UL, " cat");
        QVERIFY(b.w->isModified());
        const QByteArray before = readBytes(b.doc);
        const QByteArray typed = EditorText::bytes(b.w->editor());
        b.fx.modal.queueNo(); // "File is modified, save first?"
        // Answering No to the save question stops the command before any replace dialog appears,
        // which is why none is queued.
        b.s->actSearchCTDSearchandReplaceEntireFileExecute();
        QCOMPARE(readBytes(b.doc), before);
        QCOMPARE(EditorText::bytes(b.w->editor()), typed);
        QCOMPARE(b.fx.modal.warnings().size(), 1);
        QVERIFY(b.fx.modal.warnings().first().startsWith("Nothing was replaced"));
    }

    void replaceSavesFirstThenShowsTheDocumentAgain() {
        Book b;
        b.w->editor()->SendScintilla(Sci::SCI_APPENDTEXT, 4UL, " cat");
        // Answers are used in the order the dialogs appear: the save question, the replace dialog,
        // then the question warning that the replace cannot be undone.
        b.fx.modal.queueYes(); // save first
        b.queueReplace("cat", "dog");
        b.fx.modal.queueYes(); // no undo
        b.s->actSearchCTDSearchandReplaceEntireFileExecute();
        QCOMPARE(b.fx.modal.messages(),
                 QStringList{"cat was found and replaced with (dog) in 2 sections."});
        QCOMPARE(sectionTextOf(b.doc, "Apple"), QByteArrayList{"dog and dog"});
        // The appended " cat" was saved before the replace, so it was replaced too: "a cat here
        // cat" became "a dog here dog".
        QCOMPARE(sectionTextOf(b.doc, "Zebra"), QByteArrayList{"a dog here dog"});
        // Afterwards the editor shows the section as stored in the file, so it matches the file
        // and is not modified.
        QCOMPARE(EditorText::bytes(b.w->editor()), QByteArray("a dog here dog"));
        QVERIFY(!b.w->isModified());
    }

    void replaceNotConfirmedChangesNothing() {
        Book b;
        const QByteArray before = readBytes(b.doc);
        b.queueReplace("cat", "dog");
        // No to the final confirmation: the file stays byte for byte the same and no warning is
        // raised.
        b.fx.modal.queueNo();
        b.s->actSearchCTDSearchandReplaceEntireFileExecute();
        QCOMPARE(readBytes(b.doc), before);
        QVERIFY(b.fx.modal.warnings().isEmpty());
    }
};

QTEST_MAIN(TestDocumentSearch)
#include "tst_search_window.moc"
