// The markup and field-tag commands in a real window: they act on a section of a sectioned
// document only.
#include "helpers/EditorFixture.h"

#include "editor/NotepadMarkupCommands.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QToolBar>
#include <QtTest>

namespace {
using Sci = QsciScintillaBase;

// Selects the bytes from start to end: SCI_SETSEL puts the anchor at start and the caret at end,
// so text inserted later lands at end.
void select(QsciScintilla *e, long start, long end) {
    e->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(start), end);
}
} // namespace

class TestMarkupCommands : public QObject {
    Q_OBJECT

private slots:
    // The window must be active before Ctrl+B is sent, or the key may not reach the editor; the
    // toolbar check shows the section commands are on.
    void boldByItsKeyInASection() {
        EditorFixture fx;
        const QString doc = fx.workPath("book.stxt");
        EditorFixture::writeDocument(doc, {{"One", {" word "}}});
        QVERIFY(fx.window->LoadFile(doc));
        fx.window->show();
        fx.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fx.window));
        // Runs the update timer's handler directly, so the toolbar's visibility is set without
        // waiting for the timer to fire.
        fx.window->tmrUpdateTimer();
        QVERIFY(partOf<NotepadMarkupCommands>(fx.window)->tbCTDFormat->isVisible());
        QsciScintilla *e = fx.window->editor();
        e->setFocus();
        // Bytes 0 to 6 cover all of " word "; the expected result shows the spaces around the word
        // are dropped by the markup.
        select(e, 0, 6);
        QTest::keyClick(e, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(EditorText::bytes(e), QByteArray("[B]word[/B]"));
        // A field tag goes in as it is, where the caret is.
        partOf<NotepadMarkupCommands>(fx.window)->zestTags.first()->trigger();
        // After bolding, the caret sits after [/B], so the tag is appended there.
        QCOMPARE(EditorText::bytes(e), QByteArray("[B]word[/B]#TITLE#"));
        QVERIFY(fx.window->SaveFile(doc));
        QCOMPARE(sectionTextOf(doc, "One"), QByteArrayList{"[B]word[/B]#TITLE#"});
    }

    void nothingOutsideASection_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("plain text") << "plain";
        QTest::newRow("no section selected") << "unselected";
    }
    void nothingOutsideASection() {
        QFETCH(QString, where);
        EditorFixture fx;
        TfrmNotepad *w = fx.window;
        if (where == "plain") {
            const QString file = fx.workPath("a.txt");
            writeBytes(file, "text");
            QVERIFY(w->LoadFile(file));
        } else {
            const QString doc = fx.workPath("book.stxt");
            EditorFixture::writeDocument(doc, {{"One", {"text"}}});
            QVERIFY(w->LoadFile(doc));
            // Keeps the document loaded but with no section chosen.
            w->sections()->selectSection(-1);
        }
        const QByteArray before = EditorText::bytes(w->editor());
        // Selects the whole text, so any command that did act would change the bytes compared
        // below.
        select(w->editor(), 0, before.size());
        partOf<NotepadMarkupCommands>(w)->actFormatBold->trigger();
        partOf<NotepadMarkupCommands>(w)->actFormatQuote->trigger();
        if (where == "plain") // field tags need only a saved sectioned document
            partOf<NotepadMarkupCommands>(w)->zestTags.first()->trigger();
        // Neither markup command nor the tag may have changed a byte.
        QCOMPARE(EditorText::bytes(w->editor()), before);
    }
};

QTEST_MAIN(TestMarkupCommands)
#include "tst_markup_commands.moc"
