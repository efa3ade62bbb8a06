#include "helpers/EditorFixture.h"

#include "editor/NotepadFileCommands.h"
#include "editor/TfrmNotepad.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QtTest>

// A plain file is written back with the line ends it was read with, so a shell script or a
// file under version control is not rewritten by a save. The style is the first line end
// in the file (a mixed file takes that one for every line); a file without any line end and
// a new file take the platform's (LF here), sectioned documents CR LF. Bytes between the
// line ends are kept as they are.
class TestLineEnds : public QObject {
    Q_OBJECT

private slots:
    void savedInTheLoadedStyle_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QByteArray>("shown"); // the editor's text; null: the file's bytes
        const QByteArray same;                 // saved byte for byte as loaded
        QTest::newRow("LF") << QByteArray("one\ntwo\n") << same << QByteArray();
        QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << same << QByteArray();
        QTest::newRow("CR") << QByteArray("one\rtwo\r") << same << QByteArray();
        QTest::newRow("blank lines, LF") << QByteArray("\n\na\n\n") << same << QByteArray();
        QTest::newRow("none") << QByteArray("single line") << QByteArray("single line\n")
                              << QByteArray();
        QTest::newRow("empty") << QByteArray() << same << QByteArray();
        QTest::newRow("last line unended, LF")
            << QByteArray("a\nb") << QByteArray("a\nb\n") << QByteArray();
        QTest::newRow("mixed, LF first")
            << QByteArray("a\nb\r\nc\rd") << QByteArray("a\nb\nc\nd\n") << QByteArray();
        QTest::newRow("mixed, CR LF first")
            << QByteArray("a\r\n\nb\r\rc\n") << QByteArray("a\r\n\r\nb\r\n\r\nc\r\n")
            << QByteArray();
        QTest::newRow("mixed, CR first")
            << QByteArray("a\rb\nc\r\n") << QByteArray("a\rb\rc\r") << QByteArray();
        // One odd line end late in an otherwise uniform text.
        QTest::newRow("CR LF, a lone LF late")
            << QByteArray("a\r\nb\nc\r\n") << QByteArray("a\r\nb\r\nc\r\n") << QByteArray();
        QTest::newRow("CR LF, ending in a lone CR")
            << QByteArray("a\r\nb\r") << QByteArray("a\r\nb\r\n") << QByteArray();
        QTest::newRow("CR LF, a lone CR late")
            << QByteArray("a\r\nb\rc\r\n") << QByteArray("a\r\nb\r\nc\r\n") << QByteArray();
        QTest::newRow("LF, a CR late")
            << QByteArray("a\nb\rc\n") << QByteArray("a\nb\nc\n") << QByteArray();
        QTest::newRow("CR, an LF late")
            << QByteArray("a\rb\nc\r") << QByteArray("a\rb\rc\r") << QByteArray();
        QTest::newRow("invalid UTF-8, LF")
            << QByteArray("caf\xc3\xa9 \xff\xfe\n\xc0\xaf \x80 \xed\xa0\x80\n") << same
            << QByteArray();
        // No valid UTF-8 character at all: legacy 8-bit text, shown converted and written
        // back byte for byte.
        QTest::newRow("stray bytes only, CR")
            << QByteArray("\xff\r\xc3\x28\r") << same << QByteArray("\xc3\xbf\r\xc3\x83(\r");
        QTest::newRow("NUL bytes, LF") << QByteArray("a\0b\n\0\n", 6) << same << QByteArray();
    }
    void savedInTheLoadedStyle() {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, saved);
        QFETCH(QByteArray, shown);
        if (saved.isNull())
            saved = content;
        if (shown.isNull())
            shown = content;
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString source = fx.workPath("in.txt"), target = fx.workPath("out.txt");
        writeBytes(source, content);
        QVERIFY(fx.window->LoadFile(source));
        QCOMPARE(EditorText::bytes(fx.window->editor()), shown);
        QVERIFY(fx.window->SaveFile(source));
        QCOMPARE(readBytes(source), saved);
        // Save As to another plain name keeps the style too, and so does a second round.
        QVERIFY(fx.window->SaveFile(target));
        QCOMPARE(readBytes(target), saved);
        QVERIFY(fx.window->LoadFile(target));
        QVERIFY(fx.window->SaveFile(target));
        QCOMPARE(readBytes(target), saved);
        QVERIFY(fx.modal.warnings().isEmpty());
    }

    // Lines typed (Enter) or pasted end like the file's own.
    void typedLinesTakeTheFileStyle_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("LF") << QByteArray("top\n") << QByteArray("top\nnew\n");
        QTest::newRow("CR") << QByteArray("top\r") << QByteArray("top\rnew\r");
        QTest::newRow("CR LF") << QByteArray("top\r\n") << QByteArray("top\r\nnew\r\n");
    }
    void typedLinesTakeTheFileStyle() {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, saved);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("t.txt");
        writeBytes(file, content);
        QVERIFY(fx.window->LoadFile(file));
        QsciScintilla *ed = fx.window->editor();
        ed->setCursorPosition(1, 0);
        QTest::keyClicks(ed, "new");
        QTest::keyClick(ed, Qt::Key_Return);
        QCOMPARE(EditorText::bytes(ed), saved);
        QVERIFY(fx.window->SaveFile(file));
        QCOMPARE(readBytes(file), saved);
    }

    // After a CR LF file, New starts over with the platform's line end (LF here); a new
    // sectioned document takes CR LF all the same.
    void newTextTakesThePlatformsLineEnd_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("new plain file") << "new.txt";
        QTest::newRow("sectioned document") << "new.stxt";
    }
    void newTextTakesThePlatformsLineEnd() {
        QFETCH(QString, name);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString crlfFile = fx.workPath("crlfFile.txt");
        writeBytes(crlfFile, "crlf\r\n");
        QVERIFY(fx.window->LoadFile(crlfFile));
        partOf<NotepadFileCommands>(fx.window)->actFileNewExecute();
        QsciScintilla *ed = fx.window->editor();
        QTest::keyClicks(ed, "one");
        QTest::keyClick(ed, Qt::Key_Return);
        QTest::keyClicks(ed, "two");
        fx.modal.queueFileName(fx.workPath(name));
        partOf<NotepadFileCommands>(fx.window)->actFileSaveAsExecute();
        QCOMPARE(fx.window->fileName(), fx.workPath(name));
        const QByteArray bytes = readBytes(fx.workPath(name));
        if (name.endsWith(".txt")) {
            QCOMPARE(bytes, QByteArray("one\ntwo\n"));
        } else {
            QVERIFY(bytes.contains("\r\n"));
            QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
            QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        }
        QCOMPARE(readBytes(crlfFile), QByteArray("crlf\r\n"));
    }
};

QTEST_MAIN(TestLineEnds)
#include "tst_line_ends.moc"
