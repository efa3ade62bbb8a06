// The find bar on a real window: its options over accented, CJK and non-UTF-8 text, the count
// and wrap notices, Replace and Replace All (one undoable step, in the selection when asked),
// the keys, Find Again going on from it, a long text; and links opened on Ctrl+click.
#include "helpers/TextWindow.h"

#include "dialogs/TfrmFindReplace.h"
#include "editor/FindBar.h"
#include "editor/NotepadTextCommands.h"
#include "editor/TfrmNotepad.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"
#include "widgets/LinkMarks.h"
#include "widgets/VisibleLines.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using Sci = QsciScintillaBase;

struct Window : TextWindow {
    FindBar *bar = partOf<FindBar>(fx.window);

    // Opens the bar and types the term with the options given (c match case, w whole word,
    // r expression, s in selection).
    void search(const QString &term, const QByteArray &flags) {
        run("actSearchFindBar");
        bar->chkMatchCase->setChecked(flags.contains('c'));
        bar->chkWholeWord->setChecked(flags.contains('w'));
        bar->chkRegex->setChecked(flags.contains('r'));
        if (flags.contains('s'))
            QVERIFY(bar->chkInSelection->isChecked());
        bar->txtFind->setText(term);
        bar->settle();
    }
    bool marked(qsizetype position) const {
        return e->SendScintilla(Sci::SCI_INDICATORVALUEAT, TextMarks::FindMatch, long(position));
    }
};

} // namespace

class TestFindBar : public QObject {
    Q_OBJECT

private slots:
    // Typing finds the first match from the caret; Enter goes on and wraps with a notice;
    // the count follows the current match.
    void options_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selFrom"); // the selection when the bar opens
        QTest::addColumn<int>("selTo");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QList<int>>("visits"); // the match typing selects, then three Enters
        QTest::addColumn<QString>("status");    // after the last

        QTest::newRow("any case, accented")
            << QByteArray("Élan élan ÉLAN") << 0 << 0 << "élan" << QByteArray()
            << QList<int>{0, 6, 12, 0} << "Continued from the top · 1 of 3";
        QTest::newRow("match case")
            << QByteArray("Élan élan ÉLAN") << 0 << 0 << "élan" << QByteArray("c")
            << QList<int>{6, 6, 6, 6} << "Continued from the top · 1 of 1";
        QTest::newRow("whole word, CJK") << QByteArray("京都 東京都 京都") << 0 << 0 << "京都"
                                         << QByteArray("w") << QList<int>{0, 17, 0, 17} << "2 of 2";
        QTest::newRow("expression")
            << QByteArray("a1 b22 c333") << 0 << 0 << "\\d+" << QByteArray("r")
            << QList<int>{1, 4, 8, 1} << "Continued from the top · 1 of 3";
        QTest::newRow("from the caret") << QByteArray("x x x") << 3 << 3 << "x" << QByteArray()
                                        << QList<int>{4, 0, 2, 4} << "3 of 3";
        QTest::newRow("in a selection over lines")
            << QByteArray("one two\none two\none") << 4 << 15 << "one" << QByteArray("s")
            << QList<int>{8, 8, 8, 8} << "Continued from the top · 1 of 1";
        QTest::newRow("bytes that are not UTF-8")
            << QByteArray("\xff x \xfe x\xc3 \xc3\xa9") << 0 << 0 << "x" << QByteArray()
            << QList<int>{2, 6, 2, 6} << "2 of 2";
        QTest::newRow("not found") << QByteArray("abc") << 0 << 0 << "é" << QByteArray()
                                   << QList<int>{0, 0, 0, 0} << "Not found";
    }
    void options() {
        QFETCH(QByteArray, text);
        QFETCH(int, selFrom);
        QFETCH(int, selTo);
        QFETCH(QString, term);
        QFETCH(QByteArray, flags);
        QFETCH(QList<int>, visits);
        QFETCH(QString, status);
        Window win;
        win.load(text);
        win.select(selFrom, selTo);
        win.search(term, flags);
        QList<int> seen{int(win.selStart())};
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(win.bar->txtFind, Qt::Key_Return);
            win.bar->settle();
            seen << int(win.selStart());
        }
        QCOMPARE(seen, visits);
        QCOMPARE(win.bar->statusText(), status);
        QCOMPARE(win.text(), text); // searching is not editing
        QVERIFY(!win.w->isModified());
    }

    void previousGoesBackAndWraps() {
        Window win;
        win.load("x x x");
        win.search("x", {});
        QCOMPARE(win.selStart(), 0);
        QTest::keyClick(win.bar->txtFind, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(win.selStart(), 4);
        QCOMPARE(win.bar->statusText(), QStringLiteral("Continued from the bottom · 3 of 3"));
        win.bar->btnPrevious->click();
        QCOMPARE(win.selStart(), 2);
    }

    // Replace All changes only the matches (of the selection searched, when asked) in one
    // undoable step; one Undo gives the text back byte for byte.
    void replaceAll_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selFrom");
        QTest::addColumn<int>("selTo");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("status");

        QTest::newRow("any case, accented")
            << QByteArray("Élan élan ÉLAN") << 0 << 0 << "élan" << QByteArray() << "x"
            << QByteArray("x x x") << "3 replacements made";
        QTest::newRow("in the selection")
            << QByteArray("a a\na a\na a") << 2 << 7 << "a" << QByteArray("s") << "b"
            << QByteArray("a b\nb b\na a") << "3 replacements made";
        QTest::newRow("bytes that are not UTF-8 stay")
            << QByteArray("\xff caf\xc3\xa9 \xfe CAF\xc3\x89\xc3") << 0 << 0 << "café"
            << QByteArray() << "thé" << QByteArray("\xff th\xc3\xa9 \xfe th\xc3\xa9\xc3")
            << "2 replacements made";
        QTest::newRow("expression groups, CJK")
            << QByteArray("京都,東京,") << 0 << 0 << "(\\w+)," << QByteArray("r") << "<\\1>"
            << QByteArray("<京都><東京>") << "2 replacements made";
        QTest::newRow("expression keeps a stray byte in a group")
            << QByteArray("k=\xfe\xff;\xc3\xa9") << 0 << 0 << "k=(.+);" << QByteArray("r")
            << "v=\\1" << QByteArray("v=\xfe\xff\xc3\xa9") << "1 replacement made";
        QTest::newRow("whole word")
            << QByteArray("cat concat cat") << 0 << 0 << "cat" << QByteArray("w") << "dog"
            << QByteArray("dog concat dog") << "2 replacements made";
        QTest::newRow("none") << QByteArray("abc") << 0 << 0 << "x" << QByteArray() << "y"
                              << QByteArray("abc") << "No replacements made";
    }
    void replaceAll() {
        QFETCH(QByteArray, text);
        QFETCH(int, selFrom);
        QFETCH(int, selTo);
        QFETCH(QString, term);
        QFETCH(QByteArray, flags);
        QFETCH(QString, replacement);
        QFETCH(QByteArray, expected);
        QFETCH(QString, status);
        Window win;
        win.load(text);
        win.select(selFrom, selTo);
        win.search(term, flags);
        win.bar->txtReplace->setText(replacement);
        win.bar->btnReplaceAll->click();
        win.bar->settle();
        QCOMPARE(win.text(), expected);
        QVERIFY(win.bar->statusText().startsWith(status));
        QCOMPARE(win.w->isModified(), expected != text);
        win.e->SendScintilla(Sci::SCI_UNDO);
        QCOMPARE(win.text(), text);
    }

    // Ctrl+F over a selection of several lines, with the bar already open and a term in it,
    // searches that selection (not the match the term selects).
    void reopenedOverASelection() {
        Window win;
        win.load("a a\na a\na a");
        win.search("a", {});
        QCOMPARE(win.selStart(), 0);
        win.select(2, 7);
        win.run("actSearchFindBar");
        win.bar->settle();
        QVERIFY(win.bar->chkInSelection->isChecked());
        QCOMPARE(win.selStart(), 2);
        QCOMPARE(win.bar->statusText(), QStringLiteral("1 of 3"));
        win.bar->txtReplace->setText("b");
        win.bar->btnReplaceAll->click();
        QCOMPARE(win.text(), QByteArray("a b\nb b\na a"));
        // Without the selection, the whole text again, from where the selection began.
        win.bar->chkInSelection->setChecked(false);
        win.bar->settle();
        QCOMPARE(win.selStart(), 8);
        QCOMPARE(win.bar->statusText(), QStringLiteral("2 of 3"));
    }

    void replaceOneAtATime() {
        Window win;
        win.load("x x x");
        win.search("x", {});
        win.bar->txtReplace->setText("yy");
        win.bar->btnReplace->click();
        QCOMPARE(win.text(), QByteArray("yy x x"));
        QCOMPARE(win.selected(), QByteArray("x"));
        QCOMPARE(win.selStart(), 3);
        // Enter in the replacement does the same.
        QTest::keyClick(win.bar->txtReplace, Qt::Key_Return);
        QCOMPARE(win.text(), QByteArray("yy yy x"));
        QCOMPARE(win.selStart(), 6);
        // A selection that is no match is not replaced: the next match is selected.
        win.select(0, 2);
        win.bar->btnReplace->click();
        QCOMPARE(win.text(), QByteArray("yy yy x"));
        QCOMPARE(win.selStart(), 6);
    }

    // Ctrl+F opens the bar with the selected word; Esc closes it, takes its marks off and
    // gives the keyboard back to the text. The Find dialog is still there from its command.
    void keysOpenAndClose() {
        Window win;
        win.load("one two three two");
        win.w->show();
        QVERIFY(QTest::qWaitForWindowActive(win.w));
        win.select(4, 7);
        QTest::keyClick(win.e, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(win.bar->isVisible());
        QCOMPARE(win.bar->txtFind->text(), QStringLiteral("two"));
        QVERIFY(win.bar->txtFind->hasFocus());
        win.bar->settle();
        QCOMPARE(win.bar->statusText(), QStringLiteral("1 of 2"));
        QVERIFY(win.marked(14));
        QTest::keyClick(win.bar->txtFind, Qt::Key_Escape);
        QVERIFY(!win.bar->isVisible());
        QVERIFY(win.e->hasFocus());
        QVERIFY(!win.marked(14));
        QCOMPARE(win.selStart(), 4); // the match stays selected

        // Find Again goes on from the bar's last match with its term.
        QTest::keyClick(win.e, Qt::Key_F3);
        QCOMPARE(win.selStart(), 14);
        // A modifier pressed on its own in the text is no move of the caret.
        QTest::keyClick(win.e, Qt::Key_Control);
        QTest::keyClick(win.e, Qt::Key_F3);
        QCOMPARE(win.selStart(), 4);
        QCOMPARE(win.bar->statusText(), QStringLiteral("Continued from the top"));

        win.run("actSearchFind");
        QVERIFY(win.t->findDialog()->isVisible());
        win.t->closeSearchDialogs();
    }

    void badExpressionIsSaid() {
        Window win;
        win.load("a(b");
        win.search("a(", "r");
        QVERIFY(win.bar->statusText().startsWith(QStringLiteral("Bad expression: ")));
        QVERIFY(!win.bar->findNext());
        win.bar->btnReplaceAll->click();
        QCOMPARE(win.text(), QByteArray("a(b"));
    }

    // Over a long text the search waits for a pause in typing, only the lines on screen are
    // marked, and the count (in slices) still covers the whole text.
    void longText() {
        Window win;
        QByteArray text;
        const int lines = 300000;
        text.reserve(lines * 8);
        for (int i = 0; i < lines; ++i)
            text += "line é\n";
        win.load(text);
        win.w->resize(600, 400);
        win.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(win.w));
        win.run("actSearchFindBar");
        win.bar->txtFind->setText("É");
        QCOMPARE(win.selected(), QByteArray()); // not yet: typing goes on first
        win.bar->settle();
        QCOMPARE(win.selected(), QByteArray("é"));
        QCOMPARE(win.bar->statusText(), QStringLiteral("1 of 300000"));
        QVERIFY(win.marked(5 + 8 * 3));
        QVERIFY(!win.marked(text.size() - 3));
        const VisibleLines shown = visibleLines(win.e);
        QVERIFY(shown.end - shown.begin < 8 * 200);
    }

    // Ctrl+click on an underlined address hands exactly that address to the desktop's
    // handler; a plain click, or a click beside it, opens nothing, nor does anything that is
    // no web or mail address.
    void linksOpenOnCtrlClick_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QString>("opened");
        const QByteArray text = "see https://example.com/a?b=c. or mailto:ann@example.org\n"
                                "file:///bin/sh javascript:alert(1) xhttp://evil.example\n";
        QTest::newRow("web") << text << 10 << true << "https://example.com/a?b=c";
        QTest::newRow("mail") << text << 40 << true << "mailto:ann@example.org";
        QTest::newRow("without Ctrl") << text << 10 << false << QString();
        QTest::newRow("sentence's full stop") << text << 29 << true << QString();
        QTest::newRow("a local file") << text << 64 << true << QString();
        QTest::newRow("a script") << text << 80 << true << QString();
        QTest::newRow("glued to a word") << text << 100 << true << QString();
    }
    void linksOpenOnCtrlClick() {
        QFETCH(QByteArray, text);
        QFETCH(int, at);
        QFETCH(bool, ctrl);
        QFETCH(QString, opened);
        Window win;
        win.load(text);
        win.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(win.w));
        partOf<LinkMarks>(win.w)->refresh();
        const int x = int(win.e->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, long(at)));
        const int y = int(win.e->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, long(at)));
        QTest::mouseClick(win.e->viewport(), Qt::LeftButton,
                          ctrl ? Qt::ControlModifier : Qt::KeyboardModifiers(),
                          QPoint(x + 2, y + 4));
        const QList<QUrl> expected =
            opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened, QUrl::StrictMode)};
        QCOMPARE(win.fx.shell.OpenedUrls, expected);
        QCOMPARE(win.text(), text);
    }

    // Only the lines on screen are underlined, and an edit marks the new text.
    void linksMarkedOnScreenOnly() {
        Window win;
        QByteArray text;
        for (int i = 0; i < 5000; ++i)
            text += "http://a.example/" + QByteArray::number(i) + "\n";
        win.load(text);
        win.w->resize(600, 400);
        win.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(win.w));
        auto *links = partOf<LinkMarks>(win.w);
        links->refresh();
        QVERIFY(!links->linkAt(3).isEmpty());
        QVERIFY(links->linkAt(text.size() - 5).isEmpty());
        win.e->SendScintilla(Sci::SCI_DOCUMENTEND);
        links->refresh();
        QCOMPARE(links->linkAt(text.size() - 5), QUrl("http://a.example/4999"));
        QVERIFY(links->linkAt(3).isEmpty());
        // Drawing the marks does not ask for another round of marking: idle costs nothing.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(!links->findChild<QTimer *>()->isActive());
    }
};

QTEST_MAIN(TestFindBar)
#include "tst_find_bar.moc"
