#include "helpers/EditorFixture.h"

#include "editor/TfrmNotepad.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenu>
#include <QtTest>

namespace {

enum Field { Position, Selection, Modified, Message, Encoding, LineEnds, Mode };

// Opens a menu of the status bar as the user does and picks the entry with `label`.
bool pick(TfrmNotepad *window, const char *menuName, const QString &label) {
    auto *menu = window->findChild<QMenu *>(QString::fromLatin1(menuName));
    if (!menu)
        return false;
    emit menu->aboutToShow();
    for (QAction *a : menu->actions()) {
        if (a->text().remove(QLatin1Char('&')) == label && a->isEnabled()) {
            a->trigger();
            return true;
        }
    }
    return false;
}

} // namespace

// The status bar says where the caret is, how much is selected, how lines end, the encoding
// and the mode; its line-end and encoding fields convert the text.
class TestStatusBar : public QObject {
    Q_OBJECT

private slots:
    void fields_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("from"); // selection, in bytes of the editor's text
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("shown"); // position, selection, line ends, encoding, mode
        QTest::newRow("CR LF, caret on line 2")
            << "a.txt" << QByteArray("one\r\ntwo two\r\n") << 9 << 9
            << QStringList{"Ln 2, Col 5", "", "CR LF", "UTF-8", "Plain text"};
        QTest::newRow("selection counted in characters")
            << "a.txt" << QByteArray("caf\xc3\xa9 cr\xc3\xa8me\n") << 0 << 5
            << QStringList{"Ln 1, Col 5", "Sel 4", "LF", "UTF-8", "Plain text"};
        QTest::newRow("UTF-8 with BOM, CR")
            << "a.cfg" << QByteArray("\xef\xbb\xbfk=v\rx\r") << 0 << 0
            << QStringList{"Ln 1, Col 1", "", "CR", "UTF-8 with BOM", "Configuration"};
        QTest::newRow("Windows-1252, selection over two lines")
            << "a.template" << QByteArray("caf\xe9\nno\xebl\n") << 2 << 10
            << QStringList{"Ln 2, Col 4", "Sel 6", "LF", "Windows-1252", "Template"};
    }
    void fields() {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, shown);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString path = fx.workPath(name);
        writeBytes(path, file);
        QVERIFY(fx.window->LoadFile(path));
        fx.window->editor()->SendScintilla(QsciScintillaBase::SCI_SETSEL,
                                           static_cast<unsigned long>(from), long(to));
        fx.window->tmrUpdateTimer();
        QCOMPARE((QStringList{fx.window->statusText(Position), fx.window->statusText(Selection),
                              fx.window->statusText(LineEnds), fx.window->statusText(Encoding),
                              fx.window->statusText(Mode)}),
                 shown);
        QCOMPARE(fx.window->statusText(Modified), QString());
    }

    // Converting the line ends is one step: one Undo gives the text and its style back, Redo
    // converts again, and Save writes what is shown.
    void lineEndConversionIsOneUndoStep_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("converted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CR LF to LF") << QByteArray("a\r\nb\r\n") << "Convert to LF (Linux, macOS)"
                                     << QByteArray("a\nb\n") << "LF";
        QTest::newRow("LF to CR") << QByteArray("a\nb") << "Convert to CR (classic Mac OS)"
                                  << QByteArray("a\rb") << "CR";
        QTest::newRow("mixed, LF first, to CR LF")
            << QByteArray("a\nb\rc\r\n") << "Convert to CR LF (Windows)"
            << QByteArray("a\r\nb\r\nc\r\n") << "CR LF";
        QTest::newRow("mixed, LF first, to LF")
            << QByteArray("a\nb\rc\r\n") << "Convert to LF (Linux, macOS)"
            << QByteArray("a\nb\nc\n") << "LF";
    }
    void lineEndConversionIsOneUndoStep() {
        QFETCH(QByteArray, file);
        QFETCH(QString, entry);
        QFETCH(QByteArray, converted);
        QFETCH(QString, shown);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString path = fx.workPath("t.txt");
        writeBytes(path, file);
        QVERIFY(w->LoadFile(path));
        w->tmrUpdateTimer();
        const QString before = w->statusText(LineEnds);
        QVERIFY(pick(w, "popLineEnds", entry));
        w->tmrUpdateTimer();
        QCOMPARE(EditorText::bytes(w->editor()), converted);
        QCOMPARE(w->statusText(LineEnds), shown);
        QVERIFY(w->isModified());

        w->editor()->undo();
        w->tmrUpdateTimer();
        QCOMPARE(EditorText::bytes(w->editor()), file);
        QCOMPARE(w->statusText(LineEnds), before);
        QVERIFY(!w->isModified());
        QVERIFY(!w->editor()->isUndoAvailable());

        w->editor()->redo();
        w->tmrUpdateTimer();
        QCOMPARE(EditorText::bytes(w->editor()), converted);
        QCOMPARE(w->statusText(LineEnds), shown);
        QVERIFY(w->SaveFile(path));
        QVERIFY(readBytes(path).startsWith(converted));
        // Converting to the style the text already has does nothing.
        QVERIFY(pick(w, "popLineEnds", entry));
        QVERIFY(!w->isModified());
    }

    // Save with Encoding writes the text in the chosen encoding and keeps it; one the text
    // does not fit is refused and changes nothing.
    void saveWithEncoding() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString path = fx.workPath("s.txt");
        writeBytes(path, "caf\xc3\xa9\n");
        QVERIFY(w->LoadFile(path));
        QVERIFY(pick(w, "popSaveEncoding", "Unicode (UTF-16LE)"));
        QCOMPARE(readBytes(path), QByteArray("\xff\xfe"
                                             "c\0a\0f\0\xe9\0\n\0",
                                             12));
        QCOMPARE(w->statusText(Encoding), QString("UTF-16LE with BOM"));
        QVERIFY(!w->isModified());

        w->editor()->append(QStringLiteral("\u0436"));
        fx.modal.queueAsk(ModalSeam::Cancel); // not as UTF-8 either
        QVERIFY(pick(w, "popSaveEncoding", "Western (Windows-1252)"));
        QVERIFY(fx.modal.questions().last().contains("U+0436"));
        QCOMPARE(readBytes(path).size(), 12);
        QCOMPARE(w->statusText(Encoding), QString("UTF-16LE with BOM"));
        QVERIFY(w->isModified());
    }
};

QTEST_MAIN(TestStatusBar)
#include "tst_status_bar.moc"
