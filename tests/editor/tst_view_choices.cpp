#include "helpers/EditorFixture.h"

#include "editor/TfrmNotepad.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"
#include "widgets/LongLineWrap.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QtTest>

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void activate(QWidget *window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    settle();
}

long wrapOf(QsciScintilla *editor) {
    return editor->SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE);
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int zoomOf(QsciScintilla *editor) {
    return int(editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM));
}

} // namespace

class TestViewChoices : public QObject {
    Q_OBJECT

private slots:
    // A new note shows no blank marks, wraps no lines, keeps the edge line at column 120 and
    // has no horizontal scroll bar until a line is wider than the view.
    void defaults() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        QsciScintilla *editor = w->editor();
        QCOMPARE(editor->whitespaceVisibility(), QsciScintilla::WsInvisible);
        QCOMPARE(editor->wrapMode(), QsciScintilla::WrapNone);
        QCOMPARE(editor->edgeMode(), QsciScintilla::EdgeLine);
        QCOMPARE(editor->edgeColumn(), 120);
        QCOMPARE(zoomOf(editor), 0);
        QVERIFY(!actionOf(w, "actViewWhitespace")->isChecked());
        QVERIFY(!actionOf(w, "actViewWordWrap")->isChecked());
        QVERIFY(actionOf(w, "actViewRightEdge")->isChecked());

        w->resize(800, 600);
        w->show();
        w->grab(); // paints the text, as the scroll width follows what is drawn
        settle();
        QVERIFY(!editor->horizontalScrollBar()->isVisible());
        EditorText::load(editor, QByteArray(2000, 'x') + "\r\nshort\r\n");
        w->grab();
        // The editor widens its scroll range on a short timer of its own after the paint.
        QTRY_VERIFY(editor->horizontalScrollBar()->isVisible());
    }

    // Each choice takes effect at once and is stored, so the next window opens the same way;
    // the zoom is stored however it changed.
    void choicesAreRemembered() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        actionOf(w, "actViewWordWrap")->trigger();
        actionOf(w, "actViewWhitespace")->trigger();
        actionOf(w, "actViewRightEdge")->trigger();
        actionOf(w, "actViewZoomIn")->trigger();
        actionOf(w, "actViewZoomIn")->trigger();
        QCOMPARE(w->editor()->wrapMode(), QsciScintilla::WrapWord);
        QCOMPARE(w->editor()->whitespaceVisibility(), QsciScintilla::WsVisible);
        QCOMPARE(w->editor()->edgeMode(), QsciScintilla::EdgeNone);
        QCOMPARE(zoomOf(w->editor()), 2);
        w->editor()->zoomOut(); // the editor's own key, or Ctrl+wheel

        TfrmNotepad *next = fx.newWindow();
        QCOMPARE(next->editor()->wrapMode(), QsciScintilla::WrapWord);
        QCOMPARE(next->editor()->whitespaceVisibility(), QsciScintilla::WsVisible);
        QCOMPARE(next->editor()->edgeMode(), QsciScintilla::EdgeNone);
        QCOMPARE(zoomOf(next->editor()), 1);
        QVERIFY(actionOf(next, "actViewWordWrap")->isChecked());
        QVERIFY(!actionOf(next, "actViewRightEdge")->isChecked());

        actionOf(next, "actViewZoomReset")->trigger();
        actionOf(next, "actViewWordWrap")->trigger();
        TfrmNotepad *third = fx.newWindow();
        QCOMPARE(zoomOf(third->editor()), 0);
        QCOMPARE(third->editor()->wrapMode(), QsciScintilla::WrapNone);
    }

    // Where a line of more than 64 KB is, however its lines end.
    void longLineFound_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("found");
        const qsizetype limit = LongLineWrap::kLongLine;
        const QByteArray at(limit, 'a'), over(limit + 1, 'a');
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("a line of exactly the limit, LF") << at + "\n" + at << false;
        QTest::newRow("one byte over, last line without end") << "x\n" + over << true;
        QTest::newRow("one byte over, CR LF") << "x\r\n" + over + "\r\ny" << true;
        QTest::newRow("many short lines") << QByteArray(20000, 'x').replace('x', "abc\n") << false;
        QTest::newRow("short lines ended by a lone CR") << at + "\r" + at + "\r" + at << false;
        QTest::newRow("a long line among lone CRs") << at + "\r" + over + "\r" + at << true;
        QTest::newRow("LF and lone CR mixed") << at + "\r" + at + "\n" + at << false;
    }
    void longLineFound() {
        QFETCH(QByteArray, text);
        QFETCH(bool, found);
        QCOMPARE(LongLineWrap::hasLongLine(text), found);
    }

    // A text with a line too long to show unwrapped is wrapped at characters, with the
    // Word Wrap choice ticked and saying why, but the stored choice stays off, so the next
    // window opens unwrapped; the text is saved byte for byte. Unticking unwraps this text;
    // whatever the wrap, the shown lines keep their layout between paints.
    void longLinesAreWrappedWithoutChangingTheChoice() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        QsciScintilla *editor = w->editor();
        QAction *wrapAction = actionOf(w, "actViewWordWrap");
        const QByteArray longText = "first\n" + QByteArray(200 * 1024, 'w') + "\nlast \xff\n";
        const QString longPath = fx.workPath(QStringLiteral("long.txt"));
        const QString shortPath = fx.workPath(QStringLiteral("short.txt"));
        QVERIFY(writeFile(longPath, longText));
        QVERIFY(writeFile(shortPath, "one\ntwo\n"));
        auto pageCache = [editor] {
            return editor->SendScintilla(QsciScintillaBase::SCI_GETLAYOUTCACHE) ==
                   QsciScintillaBase::SC_CACHE_PAGE;
        };

        QVERIFY(w->LoadFile(longPath));
        QCOMPARE(wrapOf(editor), long(QsciScintillaBase::SC_WRAP_CHAR));
        QVERIFY(wrapAction->isChecked());
        QVERIFY(!wrapAction->toolTip().isEmpty());
        QVERIFY(pageCache());
        QVERIFY(!fx.shell.shellSetting(SettingKey::EditorWordWrap).toBool());
        QVERIFY(w->SaveFile(longPath));
        QCOMPARE(readFile(longPath), longText);
        QCOMPARE(wrapOf(fx.newWindow()->editor()), long(QsciScintillaBase::SC_WRAP_NONE));

        wrapAction->trigger(); // unticked: this text unwraps, the choice stays off
        QCOMPARE(wrapOf(editor), long(QsciScintillaBase::SC_WRAP_NONE));
        QVERIFY(!wrapAction->isChecked());
        QVERIFY(pageCache());
        QVERIFY(!fx.shell.shellSetting(SettingKey::EditorWordWrap).toBool());

        QVERIFY(w->LoadFile(shortPath));
        QCOMPARE(wrapOf(editor), long(QsciScintillaBase::SC_WRAP_NONE));
        // A long line pasted in wraps the text as well.
        EditorText::replaceSelection(editor, QByteArray(100 * 1024, 'p'));
        QCOMPARE(wrapOf(editor), long(QsciScintillaBase::SC_WRAP_CHAR));
        QVERIFY(wrapAction->isChecked());

        QVERIFY(w->LoadFile(shortPath));
        QVERIFY(!wrapAction->isChecked());
        wrapAction->trigger(); // the user's own word wrap is stored and outranks the forced one
        QVERIFY(fx.shell.shellSetting(SettingKey::EditorWordWrap).toBool());
        QVERIFY(w->LoadFile(longPath));
        QCOMPARE(wrapOf(editor), long(QsciScintillaBase::SC_WRAP_WORD));
        QVERIFY(wrapAction->isChecked());
        QVERIFY(pageCache());
    }

    // Ctrl+plus, Ctrl+minus and Ctrl+0 on the keypad zoom; Ctrl+0 itself still goes to
    // bookmark 0.
    void zoomKeys() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        QsciScintilla *editor = w->editor();
        EditorText::load(editor, "one\r\ntwo\r\nthree\r\nfour\r\n");
        w->show();
        activate(w);
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(zoomOf(editor), 2);
        QTest::keyClick(editor, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoomOf(editor), 1);
        editor->setCursorPosition(2, 0);
        QTest::keyClick(editor, Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier);
        editor->setCursorPosition(0, 0);
        QTest::keyClick(editor, Qt::Key_0, Qt::ControlModifier);
        int line = -1, index = -1;
        editor->getCursorPosition(&line, &index);
        QCOMPARE(line, 2);
        QCOMPARE(zoomOf(editor), 1);
        QTest::keyClick(editor, Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(zoomOf(editor), 0);
        QCOMPARE(fx.shell.shellSetting(SettingKey::EditorZoom).toInt(), 0);
    }
};

QTEST_MAIN(TestViewChoices)
#include "tst_view_choices.moc"
