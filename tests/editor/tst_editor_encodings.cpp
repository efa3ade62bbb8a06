#include "helpers/EditorFixture.h"

#include "editor/NotepadDiskMerge.h"
#include "editor/TfrmNotepad.h"
#include "encoding/TextEncoding.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenu>
#include <QtTest>

namespace {

// Text in a legacy encoding, long enough for the detector to tell the language.
const QByteArray kFrench("Le caf\xc3\xa9 est tr\xc3\xa8s bon, la cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
                         "e aussi.\nJ'ai d\xc3\xa9j\xc3\xa0 pay\xc3\xa9 l'\xc3\xa9t\xc3\xa9 "
                         "dernier \xc3\xa0 No\xc3\xabl.\n");
const QByteArray kRussian("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82, \xd0\xbc\xd0\xb8"
                          "\xd1\x80! \xd0\x9a\xd0\xb0\xd0\xba \xd0\xb4\xd0\xb5\xd0\xbb\xd0\xb0? "
                          "\xd0\xa1\xd0\xb5\xd0\xb3\xd0\xbe\xd0\xb4\xd0\xbd\xd1\x8f "
                          "\xd1\x85\xd0\xbe\xd1\x80\xd0\xbe\xd1\x88\xd0\xb0\xd1\x8f "
                          "\xd0\xbf\xd0\xbe\xd0\xb3\xd0\xbe\xd0\xb4\xd0\xb0, \xd0\xb8 "
                          "\xd0\xbc\xd1\x8b \xd0\xb8\xd0\xb4\xd1\x91\xd0\xbc "
                          "\xd0\xb3\xd1\x83\xd0\xbb\xd1\x8f\xd1\x82\xd1\x8c.\n");

const QByteArray
    kJapanese("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae\xe3\x83\x86\xe3\x82\xad"
              "\xe3\x82\xb9\xe3\x83\x88\xe3\x81\xa7\xe3\x81\x99\xe3\x80\x82\xe4\xbb\x8a"
              "\xe6\x97\xa5\xe3\x81\xaf\xe8\x89\xaf\xe3\x81\x84\xe5\xa4\xa9\xe6\xb0\x97"
              "\xe3\x81\xa7\xe3\x81\x99\xe3\x81\xad\xe3\x80\x82\xe6\x98\x8e\xe6\x97\xa5"
              "\xe3\x82\x82\xe6\x99\xb4\xe3\x82\x8c\xe3\x82\x8b\xe3\x81\xa7\xe3\x81\x97"
              "\xe3\x82\x87\xe3\x81\x86\xe3\x80\x82\xe7\xa7\x81\xe3\x81\x9f\xe3\x81\xa1"
              "\xe3\x81\xaf\xe5\x85\xac\xe5\x9c\x92\xe3\x81\xab\xe8\xa1\x8c\xe3\x81\x8d"
              "\xe3\x81\xbe\xe3\x81\x99\xe3\x80\x82\n");
const QByteArray kChinese("\xe8\xbf\x99\xe6\x98\xaf\xe4\xb8\xad\xe6\x96\x87\xe6\x96\x87\xe6\x9c\xac"
                          "\xe3\x80\x82\xe4\xbb\x8a\xe5\xa4\xa9\xe5\xa4\xa9\xe6\xb0\x94\xe5\xbe\x88"
                          "\xe5\xa5\xbd\xef\xbc\x8c\xe6\x88\x91\xe4\xbb\xac\xe5\x8e\xbb\xe5\x85\xac"
                          "\xe5\x9b\xad\xe6\x95\xa3\xe6\xad\xa5\xe5\x90\xa7\xe3\x80\x82\xe6\x98\x8e"
                          "\xe5\xa4\xa9\xe4\xb9\x9f\xe4\xbc\x9a\xe6\x98\xaf\xe6\x99\xb4\xe5\xa4\xa9"
                          "\xef\xbc\x8c\xe5\xa4\xa7\xe5\xae\xb6\xe9\x83\xbd\xe5\xbe\x88\xe9\xab\x98"
                          "\xe5\x85\xb4\xe3\x80\x82\n");

QByteArray in(const QByteArray &utf8, const char *encoding, bool bom = false) {
    const TextEncoding::Encoded e = TextEncoding::encode(utf8, encoding, bom);
    Q_ASSERT(e.ok);
    return e.bytes;
}

void typeAtEnd(TfrmNotepad *window, const QString &text) {
    QsciScintilla *ed = window->editor();
    ed->setFocus();
    ed->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    // A key that gives the character, as a keyboard layout with it does (keyClicks takes
    // ASCII only).
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ed->viewport(), &press);
        QApplication::sendEvent(ed->viewport(), &release);
    }
}

// Opens "Reopen with Encoding" as the user does and picks `encoding`.
bool reopenWith(TfrmNotepad *window, const QByteArray &encoding) {
    auto *menu = window->findChild<QMenu *>(QStringLiteral("popEncoding"));
    if (!menu)
        return false;
    emit menu->aboutToShow();
    for (QAction *a : menu->actions()) {
        if (a->data().toByteArray() == encoding && a->isEnabled()) {
            a->trigger();
            return true;
        }
    }
    return false;
}

} // namespace

class TestEditorEncodings : public QObject {
    Q_OBJECT

private slots:
    // A file is written back in the encoding and with the byte-order mark it was read in:
    // the untouched text byte for byte, the typed character in the file's encoding.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("text"); // the editor's text after opening
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\n") << "é"
                               << QByteArray("caf\xc3\xa9\n\xc3\xa9\n") << "UTF-8"
                               << QByteArray("caf\xc3\xa9\n");
        const QByteArray stray = kFrench + "caf\xe9 \xff\n";
        QTest::newRow("UTF-8 with stray bytes") << stray << "é" << stray + "\xc3\xa9\n"
                                                << "UTF-8" << stray;
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf"
                                                      "caf\xc3\xa9\n")
                                        << "é"
                                        << QByteArray("\xef\xbb\xbf"
                                                      "caf\xc3\xa9\n\xc3\xa9\n")
                                        << "UTF-8 with BOM" << QByteArray("caf\xc3\xa9\n");
        QTest::newRow("UTF-16LE with BOM") << QByteArray("\xff\xfe"
                                                         "c\0a\0f\0\xe9\0\n\0",
                                                         12)
                                           << "é"
                                           << QByteArray("\xff\xfe"
                                                         "c\0a\0f\0\xe9\0\n\0\xe9\0\n\0",
                                                         16)
                                           << "UTF-16LE with BOM" << QByteArray("caf\xc3\xa9\n");
        QTest::newRow("Windows-1252")
            << in(kFrench, "WINDOWS-1252") << "é" << in(kFrench, "WINDOWS-1252") + "\xe9\n"
            << "Windows-1252" << kFrench;
        QTest::newRow("UTF-16BE with BOM") << in("caf\xc3\xa9\n", "UTF-16BE", true) << "é"
                                           << in("caf\xc3\xa9\n\xc3\xa9\n", "UTF-16BE", true)
                                           << "UTF-16BE with BOM" << QByteArray("caf\xc3\xa9\n");
        QTest::newRow("ISO-8859-5")
            << in(kRussian, "ISO-8859-5") << "я" << in(kRussian, "ISO-8859-5") + "\xef\n"
            << "ISO-8859-5" << kRussian;
        QTest::newRow("Shift_JIS")
            << in(kJapanese, "CP932") << "あ" << in(kJapanese, "CP932") + "\x82\xa0\n"
            << "Shift_JIS" << kJapanese;
        QTest::newRow("GB18030") << in(kChinese, "GB18030") << "中"
                                 << in(kChinese, "GB18030") + "\xd6\xd0\n"
                                 << "GB18030" << kChinese;
        QTest::newRow("KOI8-R") << in(kRussian, "KOI8-R") << "я"
                                << in(kRussian, "KOI8-R") + "\xd1\n"
                                << "KOI8-R" << kRussian;
    }
    void roundTrip() {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        QFETCH(QString, shown);
        QFETCH(QByteArray, text);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString path = fx.workPath("text.txt");
        writeBytes(path, file);
        QVERIFY(fx.window->LoadFile(path));
        QCOMPARE(EditorText::bytes(fx.window->editor()), text);
        QCOMPARE(fx.window->statusText(4), shown);
        // Saving untouched writes the same bytes.
        QVERIFY(fx.window->SaveFile(path));
        QCOMPARE(readBytes(path), file);

        typeAtEnd(fx.window, typed);
        QVERIFY(fx.window->isModified());
        QVERIFY(fx.window->SaveFile(path));
        QCOMPARE(readBytes(path), saved);
        QCOMPARE(fx.window->statusText(4), shown);
        QVERIFY(fx.modal.interactions().isEmpty());
    }

    // A character the file's encoding cannot hold is refused: nothing is written and the
    // caret goes to it, until the user takes the offer to save as UTF-8.
    void characterNotInEncoding() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString path = fx.workPath("text.txt");
        const QByteArray file = in(kFrench, "WINDOWS-1252");
        writeBytes(path, file);
        QVERIFY(fx.window->LoadFile(path));
        typeAtEnd(fx.window, QStringLiteral("ab\u044f"));
        const long caretAfter =
            fx.window->editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);

        for (int answer : {int(ModalSeam::No), int(ModalSeam::Cancel)}) {
            fx.modal.clear();
            fx.modal.queueAsk(answer);
            fx.window->editor()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTSTART);
            QVERIFY(!fx.window->SaveFile(path));
            QCOMPARE(readBytes(path), file);
            QVERIFY(fx.window->isModified());
            QCOMPARE(fx.modal.count(ScriptedModal::Kind::Ask), 1);
            const ScriptedModal::Interaction &asked = fx.modal.last();
            QVERIFY(asked.offersCancel);
            QVERIFY2(asked.text.contains(QStringLiteral("U+044F")), qPrintable(asked.text));
            QVERIFY2(asked.text.contains(QStringLiteral("line 3")), qPrintable(asked.text));
            QVERIFY(asked.text.contains(QStringLiteral("UTF-8")));
            // The caret stands on the character: just before its two bytes.
            QCOMPARE(fx.window->editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS),
                     caretAfter - 2);
        }

        fx.modal.clear();
        fx.modal.queueYes();
        QVERIFY(fx.window->SaveFile(path));
        QCOMPARE(readBytes(path), kFrench + "ab\xd1\x8f\n");
        QVERIFY(!fx.window->isModified());
        QCOMPARE(fx.window->statusText(4), QStringLiteral("UTF-8"));
        // UTF-8 is remembered: the next save asks nothing.
        typeAtEnd(fx.window, QStringLiteral("x"));
        fx.modal.clear();
        QVERIFY(fx.window->SaveFile(path));
        QVERIFY(fx.modal.interactions().isEmpty());
        QCOMPARE(readBytes(path), kFrench + "ab\xd1\x8fx\n");
    }

    // Reopen with Encoding reads the file again in the chosen encoding, asking first about
    // unsaved text; an encoding that does not read the file changes nothing.
    void reopenWithEncoding() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString path = fx.workPath("text.txt");
        const QByteArray file = in(kRussian, "KOI8-R");
        writeBytes(path, file);
        QVERIFY(fx.window->LoadFile(path));
        QCOMPARE(fx.window->statusText(4), QStringLiteral("KOI8-R"));

        // Unsaved text: Cancel keeps everything.
        typeAtEnd(fx.window, QStringLiteral("x"));
        fx.modal.queueCancel();
        QVERIFY(reopenWith(fx.window, "WINDOWS-1251"));
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Ask), 1);
        QVERIFY(fx.modal.last().offersCancel);
        QCOMPARE(EditorText::bytes(fx.window->editor()), kRussian + "x");
        QCOMPARE(fx.window->statusText(4), QStringLiteral("KOI8-R"));

        // No discards it and reads the bytes as Windows-1251.
        fx.modal.clear();
        fx.modal.queueNo();
        QVERIFY(reopenWith(fx.window, "WINDOWS-1251"));
        const TextEncoding::Decoded cp1251 = TextEncoding::decode(file, "WINDOWS-1251");
        QVERIFY(cp1251.ok);
        QCOMPARE(EditorText::bytes(fx.window->editor()), cp1251.text);
        QCOMPARE(fx.window->statusText(4), QStringLiteral("Windows-1251"));
        QVERIFY(!fx.window->isModified());
        // Saved untouched, the file keeps its bytes.
        QVERIFY(fx.window->SaveFile(path));
        QCOMPARE(readBytes(path), file);

        // UTF-8 shows the bytes as they are.
        fx.modal.clear();
        QVERIFY(reopenWith(fx.window, "UTF-8"));
        QCOMPARE(EditorText::bytes(fx.window->editor()), file);
        QCOMPARE(fx.window->statusText(4), QStringLiteral("UTF-8"));

        // UTF-16 cannot read an odd number of bytes: a message, nothing changed.
        writeBytes(path, file + "!");
        QVERIFY(fx.window->LoadFile(path));
        fx.modal.clear();
        QVERIFY(reopenWith(fx.window, "UTF-16LE"));
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Warning), 1);
        QCOMPARE(EditorText::bytes(fx.window->editor()), kRussian + "!");
        QCOMPARE(fx.window->statusText(4), QStringLiteral("KOI8-R"));
        // Nor can Windows-1253 (0xD2 is not defined in it), read a piece at a time.
        QVERIFY(reopenWith(fx.window, "WINDOWS-1253"));
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Warning), 2);
        QVERIFY(fx.modal.last().text.contains("0xD2"));
        QCOMPARE(EditorText::bytes(fx.window->editor()), kRussian + "!");
        QCOMPARE(fx.window->statusText(4), QStringLiteral("KOI8-R"));
    }

    // A change made outside Quillet to a file in another encoding is merged into the unsaved
    // text as text, and the result is written in the file's encoding.
    void outsideChangeMergedInEncoding() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString path = fx.workPath("text.txt");
        const QByteArray first("Premi\xc3\xa8re ligne, d\xc3\xa9j\xc3\xa0 l\xc3\xa0.\n");
        writeBytes(path, in(first + kFrench, "WINDOWS-1252"));
        QVERIFY(fx.window->LoadFile(path));
        QCOMPARE(fx.window->statusText(4), QStringLiteral("Windows-1252"));
        typeAtEnd(fx.window, QStringLiteral("é"));

        const QByteArray other("Derni\xc3\xa8re ligne, \xc3\xa9t\xc3\xa9.\n");
        writeBytes(path, in(other + kFrench, "WINDOWS-1252"));
        EditorFixture::touch(path, 5);
        QVERIFY(fx.window->SaveFile(path));
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Ask), 0);
        QCOMPARE(readBytes(path), in(other + kFrench, "WINDOWS-1252") + "\xe9\n");
    }

    // A file changed outside is reloaded, or merged, in the encoding the window has, one the
    // user chose included: it is not detected again.
    void reloadKeepsTheWindowsEncoding() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString path = fx.workPath("text.txt");
        writeBytes(path, in(kRussian, "KOI8-R"));
        QVERIFY(fx.window->LoadFile(path));
        QVERIFY(reopenWith(fx.window, "WINDOWS-1251")); // as the user would, wrongly or not
        const QByteArray changed = in(kRussian, "KOI8-R") + "\xc1\n";
        writeBytes(path, changed);
        EditorFixture::touch(path, 5);
        fx.modal.queueYes(); // reload
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        QCOMPARE(fx.window->statusText(4), QStringLiteral("Windows-1251"));
        QCOMPARE(EditorText::bytes(fx.window->editor()),
                 TextEncoding::decode(changed, "WINDOWS-1251").text);

        // With unsaved text the change is merged as Windows-1251 text and saved so.
        typeAtEnd(fx.window, QStringLiteral("\u0436"));
        const QByteArray again = "\xc1\n" + changed;
        writeBytes(path, again);
        EditorFixture::touch(path, 10);
        partOf<NotepadDiskMerge>(fx.window)->checkFileOnDisk();
        QCOMPARE(fx.window->statusText(4), QStringLiteral("Windows-1251"));
        QVERIFY(fx.window->SaveFile(path));
        QCOMPARE(readBytes(path), again + "\xe6\n");
    }

    // New text and sectioned documents are UTF-8; the menu reads no file for them.
    void newTextIsUtf8() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString path = fx.workPath("text.txt");
        writeBytes(path, in(kRussian, "KOI8-R"));
        QVERIFY(fx.window->LoadFile(path));
        actionOf(fx.window, "actFileNew")->trigger();
        QCOMPARE(fx.window->statusText(4), QStringLiteral("UTF-8"));
        QVERIFY(!reopenWith(fx.window, "KOI8-R"));
    }
};

QTEST_MAIN(TestEditorEncodings)
#include "tst_editor_encodings.moc"
