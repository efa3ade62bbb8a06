// The editor's text tools on a real window: line tools and transforms on the selection,
// Find / Find Again / Replace / Replace All with the shared search position, Goto Line and
// the web search, all on the editor's bytes.
#include "helpers/TextWindow.h"

#include "dialogs/TfrmDLGGoto.h"
#include "dialogs/TfrmFindReplace.h"
#include "dialogs/WholeNumberBox.h"
#include "editor/NotepadTextCommands.h"
#include "editor/TfrmNotepad.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using Sci = QsciScintillaBase;

using Window = TextWindow;

} // namespace

class TestTextTools : public QObject {
    Q_OBJECT

private slots:
    // Set once for the whole run, so anything formatted or converted through QLocale is the same
    // on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void selectionTools_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // -1: to the end
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("result");
        // 'A' sorts before 'b'. The last line gains a line end in the text's own style (CR LF
        // here).
        QTest::newRow("sort") << QByteArray("b\r\nA\r\nc") << 0 << -1 << "actSelectionSort"
                              << QByteArray("A\r\nb\r\nc\r\n");
        // Sorting an LF text in reverse keeps LF line ends.
        QTest::newRow("sort keeps an LF file's line ends")
            << QByteArray("b\nA\nc\n") << 0 << -1 << "actSelectionSortReverse"
            << QByteArray("c\nb\nA\n");
        // Bytes 7 to 10 are " x " on the second line. Its trailing blank goes and a CR LF is added
        // after the trimmed part, while the original CR LF stays, so an empty line follows. The
        // unselected lines keep their trailing blanks.
        QTest::newRow("trim right, part of the text")
            << QByteArray("keep \r\n x \r\nkeep ") << 7 << 10 << "actSelectionTrimRight"
            << QByteArray("keep \r\n x\r\n\r\nkeep ");
        // A line holding only a tab counts as blank; the blanks around " b " are kept.
        QTest::newRow("remove blank lines")
            << QByteArray("a\r\n\t\r\n b \r\n") << 0 << -1 << "actSelectionRemoveBlankLines"
            << QByteArray("a\r\n b \r\n");
        // é (C3 A9) becomes É (C3 89), and the invalid byte FF passes through unchanged.
        QTest::newRow("uppercase raises every letter, keeps invalid bytes")
            << QByteArray("caf\xc3\xa9 \xff") << 0 << -1 << "actTextUppercase"
            << QByteArray("CAF\xc3\x89 \xff");
        QTest::newRow("lowercase beyond ASCII") << QByteArray("\xc3\x89LISE") << 0 << -1
                                                << "actTextLowercase" << QByteArray("\xc3\xa9lise");
        // No capital after the apostrophe, but the parts of an address after ":", "/" and "." each
        // start a word; both CR LF line ends stay.
        QTest::newRow("title case keeps lines and punctuation")
            << QByteArray("it's a\r\n\xc3\xa9lise, https://example.org\r\n") << 0 << -1
            << "actTextTitleCase" << QByteArray("It's A\r\n\xc3\x89lise, Https://Example.Org\r\n");
        // Removes bytes 1 to 3, "bc".
        QTest::newRow("clear selection")
            << QByteArray("abcdef") << 1 << 3 << "actSelectionClear" << QByteArray("adef");
        // With an empty selection nothing changes, and the modified check expects false.
        QTest::newRow("nothing selected: no change")
            << QByteArray("b\r\na") << 0 << 0 << "actSelectionSort" << QByteArray("b\r\na");
    }
    void selectionTools() {
        QFETCH(QByteArray, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, action);
        QFETCH(QByteArray, result);
        Window win;
        win.load(text);
        // A negative end stands for the whole text.
        win.select(from, to < 0 ? text.size() : to);
        win.run(action);
        QCOMPARE(win.text(), result);
        // Modified exactly when the bytes changed, so a tool that changes nothing must not mark
        // the window as edited.
        QCOMPARE(win.w->isModified(), result != text);
        // One undo step gives the text back.
        if (result != text) {
            win.e->undo();
            QCOMPARE(win.text(), text);
        }
    }

    void transformsUndoEachOther_data() {
        QTest::addColumn<QString>("there");
        QTest::addColumn<QString>("back");
        QTest::newRow("scramble") << "actTextEncrypt"
                                  << "actTextDecrypt";
        QTest::newRow("URL") << "actTextURLEncode"
                             << "actTextURLDecode";
    }
    void transformsUndoEachOther() {
        QFETCH(QString, there);
        QFETCH(QString, back);
        // Accented and CJK letters, the "&" and "%" that URL encoding escapes, and a trailing
        // invalid byte all have to survive the round trip.
        const QByteArray text("Caf\xc3\xa9 & \xe6\x97\xa5 100%\xff");
        Window win;
        win.load(text);
        win.select(0, text.size());
        win.run(there);
        QVERIFY(win.text() != text);
        // Selected again because the transformed text differs in length.
        win.select(0, win.text().size());
        win.run(back);
        QCOMPARE(win.text(), text);
    }

    // The width is asked for in the Goto dialog with its own title and 120 filled in. At width 10
    // the break comes after "bbbb ", which keeps its blank, and the last line also gets a line
    // end.
    void wrapToGutterAsksForTheWidth() {
        Window win;
        win.load("aaaa bbbb cccc dddd");
        win.select(0, 19);
        int prefilled = 0;
        QString title;
        win.fx.modal.queueDialog<TfrmDLGGoto>([&](TfrmDLGGoto *d) {
            prefilled = d->seLine->value();
            title = d->windowTitle();
            d->seLine->setValue(10);
            return QDialog::Accepted;
        });
        win.run("actSelectionWraptoGutter");
        QCOMPARE(title, QStringLiteral("Wrap to character count?"));
        QCOMPARE(prefilled, 120);
        // A text without line ends takes the platform's (LF here).
        QCOMPARE(win.text(), QByteArray("aaaa bbbb \ncccc dddd\n"));
    }

    void findAgainWalksTheMatchesAndWraps() {
        Window win;
        win.load("x x x");
        win.t->findDialog()->txtFind->setText("x");
        // Opens the Find dialog with the term already set; each Find Again then moves to the next
        // match.
        win.run("actSearchFind");
        const qsizetype starts[] = {0, 2, 4};
        for (qsizetype start : starts) {
            win.run("actSearchFindAgain");
            QCOMPARE(win.selStart(), start);
            QCOMPARE(win.selEnd(), start + 1);
        }
        // No match after offset 4: a message in a "Find" box, then the next Find Again wraps to
        // offset 0.
        win.run("actSearchFindAgain");
        QCOMPARE(win.fx.modal.messages(), QStringList{"Text was not found."});
        QCOMPARE(win.fx.modal.last().caption, QStringLiteral("Find"));
        win.run("actSearchFindAgain");
        QCOMPARE(win.selStart(), 0);
        // Searching is not editing.
        QVERIFY(!win.w->isModified());
        win.t->closeSearchDialogs();
    }

    // A click or a key press in the editor sets where the next Find Again starts: the caret,
    // not the last match.
    void findAgainStartsWhereTheUserClicked_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        // Matches in "x x x x" start at 0, 2, 4 and 6. After two Find Again steps the selection is
        // 2 to 3, so with no other input the next match is at 4.
        QTest::newRow("Ctrl+Home") << "key" << 0;
        QTest::newRow("click before the last x") << "click" << 6;
        QTest::newRow("nothing: after the match") << "none" << 4;
    }
    void findAgainStartsWhereTheUserClicked() {
        QFETCH(QString, how);
        QFETCH(int, expected);
        Window win;
        win.load("x x x x");
        // Shown and exposed so that key and mouse events arrive and the pixel positions are real.
        win.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(win.w));
        win.t->findDialog()->txtFind->setText("x");
        win.run("actSearchFind");
        win.run("actSearchFindAgain");
        win.run("actSearchFindAgain");
        QCOMPARE(win.selStart(), 2);
        if (how == "key") {
            QTest::keyClick(win.e, Qt::Key_Home, Qt::ControlModifier);
        } else if (how == "click") {
            // Pixel position of byte 6 in the viewport; clicking 1 and 3 pixels inside it puts the
            // caret at 6.
            const int x = int(win.e->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, 6L));
            const int y = int(win.e->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, 6L));
            QTest::mouseClick(win.e->viewport(), Qt::LeftButton, {}, QPoint(x + 1, y + 3));
            // Confirms the click placed the caret before F3 is trusted to start from it.
            QCOMPARE(win.selStart(), 6);
        }
        QTest::keyClick(win.e, Qt::Key_F3); // the window's shortcut, not a key for the editor
        QCOMPARE(win.selStart(), expected);
        QCOMPARE(win.selEnd(), expected + 1);
        win.t->closeSearchDialogs();
    }

    // Enter in a search field is one Find Next: the field and the dialog's default button
    // used to search once each, skipping every other match.
    void enterInTheSearchFieldFindsOnce() {
        Window win;
        win.load("x x x");
        win.run("actSearchFind");
        TfrmFind *find = win.t->findDialog();
        find->txtFind->setText("x");
        QTest::keyClick(find->txtFind, Qt::Key_Return);
        QCOMPARE(win.selStart(), 0);
        // If Enter searched twice, this would reach 4 instead of 2.
        QTest::keyClick(find->txtFind, Qt::Key_Return);
        QCOMPARE(win.selStart(), 2);
        win.t->closeSearchDialogs();

        win.run("actSearchFindandReplace");
        TfrmReplace *replace = win.t->replaceDialog();
        replace->txtFind->setText("x");
        QTest::keyClick(replace->txtFind, Qt::Key_Return);
        QCOMPARE(win.selStart(), 0);
        // Enter in the replacement field also searches once, continuing from 0 to 2.
        QTest::keyClick(replace->txtReplace, Qt::Key_Return);
        QCOMPARE(win.selStart(), 2);
        QVERIFY(win.fx.modal.warnings().isEmpty());
        win.t->closeSearchDialogs();
    }

    void findSelectsWholeCharacters_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // Without match case, É finds é; the selection covers both bytes of é, 3 to 5.
        QTest::newRow("É finds é") << QByteArray("caf\xc3\xa9") << "\u00c9" << false << 3 << 5;
        QTest::newRow("match case tells them apart")
            << QByteArray("\xc3\xa9 \xc3\x89") << "\u00c9" << true << 3 << 5;
        QTest::newRow("after CJK")
            << QByteArray("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e end") << "END" << false << 10 << 13;
    }
    void findSelectsWholeCharacters() {
        QFETCH(QByteArray, text);
        QFETCH(QString, term);
        QFETCH(bool, matchCase);
        QFETCH(int, start);
        QFETCH(int, end);
        Window win;
        win.load(text);
        win.run("actSearchFind");
        win.t->findDialog()->txtFind->setText(term);
        win.t->findDialog()->chkMatchCase->setChecked(matchCase);
        win.run("actSearchFindAgain");
        QCOMPARE(win.selStart(), start);
        QCOMPARE(win.selEnd(), end);
        win.t->closeSearchDialogs();
    }

    void replaceAll_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        // Number of Find Next clicks before Replace All.
        QTest::addColumn<int>("findNextFirst");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QString>("message");
        // Inserted text is not searched again: "aa" holds the term, yet only the two original
        // matches are replaced.
        QTest::newRow("a by aa") << QByteArray("a a") << "a"
                                 << "aa" << 0 << QByteArray("aa aa") << "2 replacements made.";
        // Case is ignored by default, so "A" and "a" are both deleted.
        QTest::newRow("empty replacement deletes")
            << QByteArray("xAyaz") << "a"
            << "" << 0 << QByteArray("xyz") << "2 replacements made.";
        // Two Find Next clicks select the "a" at byte 4. Replace All works from that match on, so
        // the first "a" stays.
        QTest::newRow("after two Find Next steps")
            << QByteArray("a b a b a") << "a"
            << "X" << 2 << QByteArray("a b X b X") << "2 replacements made.";
        QTest::newRow("none") << QByteArray("abc") << "q"
                              << "X" << 0 << QByteArray("abc") << "No replacements made.";
        // Case is ignored for accented letters too: "Été" and "éTé" both match "été".
        QTest::newRow("accented, any case")
            << QByteArray("\xc3\x89t\xc3\xa9 \xc3\xa9T\xc3\xa9") << "\u00e9t\u00e9"
            << "x" << 0 << QByteArray("x x") << "2 replacements made.";
    }
    void replaceAll() {
        QFETCH(QByteArray, text);
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(int, findNextFirst);
        QFETCH(QByteArray, result);
        QFETCH(QString, message);
        Window win;
        win.load(text);
        win.run("actSearchFindandReplace");
        TfrmReplace *d = win.t->replaceDialog();
        d->txtFind->setText(find);
        d->txtReplace->setText(replace);
        for (int i = 0; i < findNextFirst; ++i)
            d->btnFindNext->click();
        d->btnReplaceAll->click();
        QCOMPARE(win.text(), result);
        QCOMPARE(win.fx.modal.messages(), QStringList{message});
        QCOMPARE(win.fx.modal.last().caption, QStringLiteral("Replace"));
        // Replace All hides the dialog.
        QVERIFY(!d->isVisible());
        if (result != text) {
            win.e->undo(); // one step
            QCOMPARE(win.text(), text);
        }
    }

    void replaceWithoutAMatchLeavesTheSelection() {
        Window win;
        win.load("keep this");
        win.run("actSearchFindandReplace");
        TfrmReplace *d = win.t->replaceDialog();
        d->txtFind->setText("absent");
        d->txtReplace->setText("X");
        // A selection made by hand that is not a match is left alone: nothing is replaced.
        win.select(0, 4);
        d->btnReplace->click();
        QCOMPARE(win.fx.modal.messages(), QStringList{"Text was not found."});
        QCOMPARE(win.fx.modal.last().caption, QStringLiteral("Replace"));
        QCOMPARE(win.text(), QByteArray("keep this"));
        win.t->closeSearchDialogs();
    }

    void replaceOnceThenContinues() {
        Window win;
        win.load("a a a");
        win.run("actSearchFindandReplace");
        TfrmReplace *d = win.t->replaceDialog();
        d->txtFind->setText("a");
        d->txtReplace->setText("bb");
        d->btnReplace->click(); // finds the first and replaces it
        QCOMPARE(win.text(), QByteArray("bb a a"));
        d->btnReplace->click(); // the next search starts after the inserted text
        QCOMPARE(win.text(), QByteArray("bb bb a"));
        win.t->closeSearchDialogs();
    }

    void gotoLineKeepsTheColumn() {
        Window win;
        win.load("first line\r\nsecond\r\n\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 last");
        // Caret at column 3 of the first line.
        win.e->SendScintilla(Sci::SCI_GOTOPOS, 3UL);
        win.fx.modal.queueDialog<TfrmDLGGoto>([](TfrmDLGGoto *d) {
            d->seLine->setValue(3); // the last line is accepted
            return QDialog::Accepted;
        });
        win.run("actToolsGotoLine");
        const long caret = win.e->SendScintilla(Sci::SCI_GETCURRENTPOS);
        QCOMPARE(win.e->SendScintilla(Sci::SCI_LINEFROMPOSITION, caret), 2L);
        // Column 3 of a line of two-byte letters: byte 6 of the line, not inside a letter.
        QCOMPARE(caret - win.e->SendScintilla(Sci::SCI_POSITIONFROMLINE, 2UL), 6L);
        QVERIFY(!win.w->isModified());
    }

    // The leading blanks and the line end are trimmed, the inner blank becomes "+" and "&" becomes
    // "%26". The image search adds tbm=isch. A selection of only blanks opens nothing, so exactly
    // two addresses are recorded, in order.
    void webSearchOpensAnEncodedAddress() {
        Window win;
        win.load("  a b&c\r\n");
        win.select(0, 9);
        win.run("actSelectionGoogle");
        win.run("actSelectionGoogleImage");
        win.select(0, 2); // blanks only: nothing to search for
        win.run("actSelectionGoogle");
        QCOMPARE(win.fx.shell.OpenedUrls,
                 (QList<QUrl>{QUrl("https://www.google.com/search?q=a+b%26c"),
                              QUrl("https://www.google.com/search?q=a+b%26c&tbm=isch")}));
    }

    void countWords() {
        Window win;
        win.load("one two three");
        win.select(0, 3);
        win.run("actSelectionCountWords");
        // Three words in the editor, and one in bytes 0 to 3 ("one").
        QCOMPARE(win.fx.modal.messages(), QStringList{"Whole Editor : 3\n\rSelection : 1"});
    }

    void theWindowsKeysReachTheCommands() {
        Window win;
        win.load("abcdef");
        // Shown and active so the window's shortcuts take effect.
        win.w->show();
        win.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(win.w));
        win.e->setFocus();
        win.select(1, 3);
        // Ctrl+Delete is the editor's delete-word key unless the window takes it.
        QTest::keyClick(win.e, Qt::Key_Delete, Qt::ControlModifier);
        // "bc" was removed, the selection rather than a word, so the window's command took
        // Ctrl+Delete.
        QCOMPARE(win.text(), QByteArray("adef"));
        win.select(1, 3);
        // Ctrl+Shift+A ends with no selection: start equals end.
        QTest::keyClick(win.e, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(win.selStart(), win.selEnd());
    }
};

QTEST_MAIN(TestTextTools)
#include "tst_text_tools.moc"
