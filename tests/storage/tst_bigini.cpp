/*
 * Tests TBigIniFile, an INI engine working on one byte buffer. It covers how loading normalises a
 * file (line ends, dropped lines, repeated sections) as seen in the text written back, lookups of
 * sections and keys in any case, typed values (integers, bools, colours, numbered string lists),
 * the refusal of text that could not be read back, and when UpdateFile actually writes through
 * AtomicFile. Changes reach the disk only through UpdateFile. Identical writes leave HasChanged
 * false and the file's time stamp alone. Values handed to callers must outlive the engine. Each
 * test uses test.ini in one shared folder, which cleanup removes along with the failure hook.
 */
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/IniWriteBuffer.h"
#include "storage/IoError.h"
#include "support/core/FileBytes.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Backdates a file so that a rewrite, however quick, shows in its time stamp.
void backdate(const QString &path) {
    // Moves the modification time three days back, so that a rewrite in the same second as the
    // test's own write still shows up when modified() is compared.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                             QFileDevice::FileModificationTime));
}

// For a missing file this gives an invalid QDateTime; releaseWritesNothing compares it only when
// the file exists.
QDateTime modified(const QString &path) {
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

// Tries to create a probe file and removes it at once. Tests use the answer to skip where folder
// permissions do not bind the current user.
bool canCreateFileIn(const QString &folder) {
    QFile probe(folder + "/probe");
    const bool created = probe.open(QIODevice::WriteOnly);
    probe.remove();
    return created;
}

// Numbers from zero: numbered("a", 3) gives a0, a1, a2, while list keys start at 1.
QByteArrayList numbered(const QByteArray &prefix, int count) {
    QByteArrayList lines;
    for (int i = 0; i < count; ++i)
        lines.append(prefix + QByteArray::number(i));
    return lines;
}

} // namespace

class TestBigIni : public QObject {
    Q_OBJECT

private:
    // One folder shared by all tests; path() names files in it, test.ini by default.
    QTemporaryDir m_dir;
    QString path(const QString &name = "test.ini") const { return m_dir.filePath(name); }

private slots:
    void cleanup() {
        AtomicFile::setFailAfterBytesForTests(-1);
        QFile::remove(path());
    }

    // Loading, seen through the file written back after one added key.
    void loadAndWriteBack_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");
        // Every write-back ends with section Z from the key the test adds. Each line ends in CR
        // LF, and each section is followed by one empty line.
        const QByteArray tail = "[Z]\r\nk=v\r\n\r\n";
        QTest::newRow("missing file") << QByteArray("<none>") << tail;
        QTest::newRow("empty file") << QByteArray() << tail;
        // In "b=2\rc=3" a lone CR ends a line just as LF does, so three key lines come out, each
        // ending in CR LF.
        QTest::newRow("CR LF, LF and lone CR end lines")
            << QByteArray("[A]\r\na=1\nb=2\rc=3\r\n") << "[A]\r\na=1\r\nb=2\r\nc=3\r\n\r\n" + tail;
        // The zero-length lines between line ends are dropped. " a=1" and a line holding one blank
        // are kept as they are, followed by the section's closing empty line.
        QTest::newRow("empty lines dropped, blank lines kept")
            << QByteArray("[A]\n\n\r\n\r\r a=1\n \n\n") << "[A]\r\n a=1\r\n \r\n\r\n" + tail;
        QTest::newRow("lines before the first header dropped")
            << QByteArray("x=1\n; note\n[A]\na=1\n") << "[A]\r\na=1\r\n\r\n" + tail;
        // "[a]" repeats "[A]" and "[b]" repeats "[B]" in another case. Their lines, such as x=2,
        // are dropped and the first spelling wins.
        QTest::newRow("later duplicate sections dropped, any case")
            << QByteArray("[A]\nx=1\n[B]\ny=2\n[a]\nx=2\n[b]\n")
            << "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n" + tail;
        // " [B]" and "[C] " have a blank outside the brackets, and "[" or "]" alone is incomplete.
        // All four stay ordinary lines of A.
        QTest::newRow("not headers: blank before or after, lone bracket")
            << QByteArray("[A]\n [B]\n[C] \n[\n]\n")
            << "[A]\r\n [B]\r\n[C] \r\n[\r\n]\r\n\r\n" + tail;
        // Each of these lines still opens its own section, even with an empty name or one holding
        // brackets or blanks, and each gets its own closing empty line.
        QTest::newRow("empty and odd section names")
            << QByteArray("[]\na=1\n[[x]]\nb=2\n[ S ]\nc=3\n")
            << "[]\r\na=1\r\n\r\n[[x]]\r\nb=2\r\n\r\n[ S ]\r\nc=3\r\n\r\n" + tail;
        QTest::newRow("comments and lines without = kept")
            << QByteArray("[A]\n; comment\nplain\nk = \"v\"\n")
            << "[A]\r\n; comment\r\nplain\r\nk = \"v\"\r\n\r\n" + tail;
        // A and C hold no lines, so no header is written for them.
        QTest::newRow("sections without lines not written")
            << QByteArray("[A]\n[B]\nb=1\n[C]\n") << "[B]\r\nb=1\r\n\r\n" + tail;
        QTest::newRow("byte-order mark skipped, never written")
            << QByteArray("\xEF\xBB\xBF[A]\na=1\n") << "[A]\r\na=1\r\n\r\n" + tail;
        // 0x1A inside a value and as a line of its own is kept, and the text after it is still
        // read.
        QTest::newRow("byte 26 is an ordinary byte")
            << QByteArray("[A]\na=x\x1Ay\n\x1A\nb=2\n")
            << "[A]\r\na=x\x1Ay\r\n\x1A\r\nb=2\r\n\r\n" + tail;
        QTest::newRow("invalid UTF-8 passes through")
            << QByteArray("[\xC3\x28]\n\xFF\xFE=\x80\xC0\n")
            << "[\xC3\x28]\r\n\xFF\xFE=\x80\xC0\r\n\r\n" + tail;
        // The lengths 9 and 13 are given because the literals hold a NUL, at which a plain C
        // string would end.
        QTest::newRow("NUL bytes kept")
            << QByteArray("[A]\na=\0b\n", 9) << QByteArray("[A]\r\na=\0b\r\n\r\n", 13) + tail;
        // A last line with no line end still gets CR LF when written back.
        QTest::newRow("no line end at the end")
            << QByteArray("[A]\r\na=1") << "[A]\r\na=1\r\n\r\n" + tail;
    }
    void loadAndWriteBack() {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        if (input != "<none>")
            writeBytes(path(), input);
        {
            // The scope ends the engine before the file is read, so the compare also shows that
            // destroying it leaves the written bytes as they are.
            TBigIniFile ini(path());
            // Loading alone is no change, even where the write-back would differ from the file.
            QVERIFY(!ini.HasChanged());
            ini.WriteString("Z", "k", "v");
            QByteArrayList all;
            ini.ReadAllLines(all);
            // ReadAllLines gives the lines without line ends, the last of them empty. Joining them
            // with CR LF and adding one more CR LF gives Text exactly.
            QCOMPARE(all.join("\r\n") + "\r\n", written);
            QCOMPARE(ini.Text(), written);
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path()), written);
    }

    void readString_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << QByteArray("A") << QByteArray("k") << QByteArray("v");
        QTest::newRow("section and key in any case")
            << QByteArray("a") << QByteArray("K") << QByteArray("v");
        // "dup" and "DUP" are the same key, and the first line wins.
        QTest::newRow("first of repeated keys")
            << QByteArray("A") << QByteArray("dup") << QByteArray("one");
        // "empty=" gives "", not the default: the key is present with an empty value.
        QTest::newRow("empty value is no default")
            << QByteArray("A") << QByteArray("empty") << QByteArray("");
        QTest::newRow("value keeps later =")
            << QByteArray("A") << QByteArray("eq") << QByteArray("a=b=c");
        // "Key = Value" is split at its first =, so the key is "Key " and the value " Value",
        // blanks included. The next row shows "Key" without the blank missing.
        QTest::newRow("blanks belong to key and value")
            << QByteArray("A") << QByteArray("Key ") << QByteArray(" Value");
        QTest::newRow("key without its blank")
            << QByteArray("A") << QByteArray("Key") << QByteArray("DEF");
        // "plain" has no =, so it never matches a key.
        QTest::newRow("line without = has no key")
            << QByteArray("A") << QByteArray("plain") << QByteArray("DEF");
        QTest::newRow("missing key") << QByteArray("A") << QByteArray("none") << QByteArray("DEF");
        QTest::newRow("missing section") << QByteArray("Q") << QByteArray("k") << QByteArray("DEF");
        // "[]" is a section with an empty name, and it is found like any other.
        QTest::newRow("empty section name") << QByteArray("") << QByteArray("e") << QByteArray("1");
        // The file's section name and the name looked up differ in a byte above 127. Case folding
        // does not join them, so the default comes back.
        QTest::newRow("non-ASCII letters compare exactly")
            << QByteArray("\xC3\x84") << QByteArray("u") << QByteArray("DEF");
    }
    void readString() {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, expected);
        writeBytes(path(), "[A]\nk=v\ndup=one\nDUP=two\nempty=\neq=a=b=c\nKey = Value\nplain\n"
                           "[]\ne=1\n[\xC3\xA4]\nu=1\n");
        TBigIniFile ini(path());
        QCOMPARE(ini.ReadString(section, key, "DEF"), expected);
    }

    void writeString_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("changed");
        // Writing k=v again is no change. The written column is unused here, and the test expects
        // the original bytes and the old time stamp.
        QTest::newRow("identical") << QByteArray("k") << QByteArray("v") << QByteArray() << false;
        QTest::newRow("replaced in place")
            << QByteArray("k") << QByteArray("w") << QByteArray("[A]\r\nk=w\r\nK=2\r\nz=3\r\n\r\n")
            << true;
        // "K" matches the first of k and K, so that line is replaced and takes the spelling "K",
        // while the later K=2 stays.
        QTest::newRow("key takes the writer's spelling")
            << QByteArray("K") << QByteArray("v") << QByteArray("[A]\r\nK=v\r\nK=2\r\nz=3\r\n\r\n")
            << true;
        // A new key goes after the section's last line, before its closing empty line; an empty
        // value is written as "n=".
        QTest::newRow("new key appended")
            << QByteArray("n") << QByteArray("")
            << QByteArray("[A]\r\nk=v\r\nK=2\r\nz=3\r\nn=\r\n\r\n") << true;
    }
    void writeString() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, written);
        QFETCH(bool, changed);
        const QByteArray original = "[A]\r\nk=v\r\nK=2\r\nz=3\r\n\r\n";
        writeBytes(path(), original);
        backdate(path());
        const QDateTime before = modified(path());
        {
            TBigIniFile ini(path());
            ini.WriteString("A", key, value);
            QCOMPARE(ini.HasChanged(), changed);
            // The new value reads back at once, before UpdateFile.
            QCOMPARE(ini.ReadString("A", key, "DEF"), value);
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path()), changed ? written : original);
        if (!changed)
            QCOMPARE(modified(path()), before);
    }

    void writeStringRejectsWhatCannotReadBack_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        // Each row would read back as something else. An = in the key moves the split point, a CR
        // or LF starts a new line, and key "[x" with value "y]" makes the line "[x=y]", which
        // reads as a header.
        QTest::newRow("= in key") << QByteArray("A") << QByteArray("a=b") << QByteArray("v");
        QTest::newRow("LF in value") << QByteArray("A") << QByteArray("k") << QByteArray("v\n[B]");
        QTest::newRow("CR in key") << QByteArray("A") << QByteArray("k\r") << QByteArray("v");
        QTest::newRow("CR in section") << QByteArray("A\rB") << QByteArray("k") << QByteArray("v");
        QTest::newRow("line like a header")
            << QByteArray("A") << QByteArray("[x") << QByteArray("y]");
    }
    void writeStringRejectsWhatCannotReadBack() {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        writeBytes(path(), "[A]\r\nk=v\r\n\r\n");
        TBigIniFile ini(path());
        // The refusal is an IoError and leaves nothing half done, as the next lines check.
        QVERIFY_THROWS_EXCEPTION(IoError, ini.WriteString(section, key, value));
        QVERIFY(!ini.HasChanged());
        QByteArrayList sections;
        ini.ReadSections(sections);
        // Not even a section named "A\rB" was created.
        QCOMPARE(sections, QByteArrayList{"A"});
        // A list with one bad element is refused as a whole, so the valid "ok" before it is not
        // stored either.
        QByteArrayList list{"ok", "bad\rline"};
        QVERIFY_THROWS_EXCEPTION(IoError, ini.WriteStringList("A", list));
        QVERIFY(!ini.HasChanged());
    }

    void integers_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected"); // with the default 77
        QTest::addColumn<bool>("boolDefaultFalse");
        QTest::addColumn<bool>("boolDefaultTrue");
        // ReadBool gives true for a valid non-zero integer, false for 0, and its default
        // otherwise. The two bool columns tell the third case apart.
        QTest::newRow("decimal") << QByteArray("42") << 42 << true << true;
        QTest::newRow("zero") << QByteArray("0") << 0 << false << false;
        QTest::newRow("signs") << QByteArray("-5") << -5 << true << true;
        QTest::newRow("plus") << QByteArray("+5") << 5 << true << true;
        QTest::newRow("0x") << QByteArray("0x1F") << 31 << true << true;
        QTest::newRow("0X") << QByteArray("0X1f") << 31 << true << true;
        // "$" is a hex prefix like 0x.
        QTest::newRow("dollar") << QByteArray("$1F") << 31 << true << true;
        QTest::newRow("negative hex") << QByteArray("-$10") << -16 << true << true;
        // Up to eight hex digits are read as a 32-bit pattern, so $FFFFFFFF gives -1. A ninth
        // digit overflows and gives the default.
        QTest::newRow("hex bit pattern") << QByteArray("$FFFFFFFF") << -1 << true << true;
        QTest::newRow("hex too long") << QByteArray("$100000000") << 77 << false << true;
        // Leading blanks and tabs are skipped, but the next row shows that a trailing blank is
        // not.
        QTest::newRow("leading blanks") << QByteArray(" \t42") << 42 << true << true;
        QTest::newRow("trailing blank") << QByteArray("42 ") << 77 << false << true;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647 << true << true;
        // The literal is long long so that 2147483648 is not an int overflow before it is negated.
        QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483648LL) << true
                                  << true;
        QTest::newRow("too large") << QByteArray("2147483648") << 77 << false << true;
        QTest::newRow("trailing text") << QByteArray("12abc") << 77 << false << true;
        QTest::newRow("empty") << QByteArray("") << 77 << false << true;
        QTest::newRow("prefix only") << QByteArray("0x") << 77 << false << true;
        QTest::newRow("word") << QByteArray("true") << 77 << false << true;
        QTest::newRow("blank after sign") << QByteArray("- 5") << 77 << false << true;
    }
    void integers() {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        QFETCH(bool, boolDefaultFalse);
        QFETCH(bool, boolDefaultTrue);
        // With an empty file name the engine works in memory only, and no file is read.
        TBigIniFile ini(QString{});
        // WriteString stores the row's text as it is, so the reads below parse exactly that text.
        ini.WriteString("S", "n", text);
        QCOMPARE(ini.ReadInteger("S", "n", 77), expected);
        QCOMPARE(ini.ReadBool("S", "n", false), boolDefaultFalse);
        QCOMPARE(ini.ReadBool("S", "n", true), boolDefaultTrue);
    }

    void writeIntegerAndBool() {
        TBigIniFile ini(path());
        // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not
        // fit an int; the file must still show -2147483648.
        ini.WriteInteger("S", "a", -2147483647 - 1);
        ini.WriteInteger("S", "b", 7);
        ini.WriteBool("S", "t", true);
        ini.WriteBool("S", "f", false);
        ini.UpdateFile();
        QCOMPARE(readBytes(path()),
                 QByteArray("[S]\r\na=-2147483648\r\nb=7\r\nt=1\r\nf=0\r\n\r\n"));
    }

    void colorText_data() {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QByteArray>("text");
        // 0x0000FF is clRed and 0x800000 is clNavy, so red sits in the low byte. Known values are
        // written as names, and all others as "$" with eight hex digits, zero-padded as in the
        // "small" row.
        QTest::newRow("black") << 0x000000u << QByteArray("clBlack");
        QTest::newRow("red") << 0x0000FFu << QByteArray("clRed");
        QTest::newRow("navy") << 0x800000u << QByteArray("clNavy");
        QTest::newRow("white") << 0xFFFFFFu << QByteArray("clWhite");
        QTest::newRow("none") << 0x1FFFFFFFu << QByteArray("clNone");
        QTest::newRow("default") << 0x20000000u << QByteArray("clDefault");
        QTest::newRow("system colour") << 0xFF00000Fu << QByteArray("clBtnFace");
        QTest::newRow("other") << 0x00C0FFEEu << QByteArray("$00C0FFEE");
        QTest::newRow("small") << 0x123u << QByteArray("$00000123");
        QTest::newRow("high bits") << 0x87654321u << QByteArray("$87654321");
    }
    void colorText() {
        QFETCH(quint32, color);
        QFETCH(QByteArray, text);
        QCOMPARE(ColorToText(color), text);
        // back starts at 1 so that the compare proves ColorFromText wrote it.
        TColor back = 1;
        QVERIFY(ColorFromText(text, &back));
        QCOMPARE(back, color);
        TBigIniFile ini(QString{});
        ini.WriteColor("C", "c", color);
        QCOMPARE(ini.ReadString("C", "c", ""), text);
        QCOMPARE(ini.ReadColor("C", "c", 5), color);
        // A missing key gives back the default colour unchanged.
        QCOMPARE(ini.ReadColor("C", "missing", color), color);
    }

    void colorFromText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint32>("color");
        // Names match in any case, and the next row shows that a value may have more than one
        // name.
        QTest::newRow("identifier in any case") << QByteArray("CLRED") << true << 0xFFu;
        QTest::newRow("alias") << QByteArray("clLtGray") << true << 0xC0C0C0u;
        QTest::newRow("decimal") << QByteArray("255") << true << 0xFFu;
        // A negative decimal is the same 32-bit pattern: -16777201 is 0xFF00000F, the value of the
        // system-colour row above.
        QTest::newRow("negative decimal") << QByteArray("-16777201") << true << 0xFF00000Fu;
        QTest::newRow("dollar hex") << QByteArray("$00FF00") << true << 0xFF00u;
        QTest::newRow("0x hex") << QByteArray("0xff") << true << 0xFFu;
        // A bare word that is no known name fails, as does a "$" without hex digits or empty text.
        QTest::newRow("unknown word") << QByteArray("red") << false << 0u;
        QTest::newRow("bad hex") << QByteArray("$GG") << false << 0u;
        QTest::newRow("empty") << QByteArray("") << false << 0u;
    }
    void colorFromText() {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(quint32, color);
        // result starts at 0xABCDEF, so a failed parse can be seen to leave it untouched.
        TColor result = 0xABCDEF;
        QCOMPARE(ColorFromText(text, &result), ok);
        QCOMPARE(result, ok ? color : 0xABCDEFu);
        TBigIniFile ini(QString{});
        ini.WriteString("C", "c", text);
        // ReadColor falls back to its default in exactly the cases where ColorFromText fails.
        QCOMPARE(ini.ReadColor("C", "c", 0x123456), ok ? color : 0x123456u);
    }

    void writeStringListLayout_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArrayList>("list");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("fresh section") << QByteArray("<none>") << QByteArrayList{"a", "", "c"}
                                       << QByteArray("[S]\r\nCount=3\r\n1=a\r\n2=\r\n3=c\r\n\r\n");
        // Old numbered lines within the old count are removed, and the new ones are written after
        // the section's other keys. Here 1=a stood before Other=x but 1=z comes after it.
        QTest::newRow("shorter list, other keys stay before the numbers")
            << QByteArray("[S]\nCount=3\n1=a\nOther=x\n2=b\n3=c\n") << QByteArrayList{"z"}
            << QByteArray("[S]\r\nCount=1\r\nOther=x\r\n1=z\r\n\r\n");
        // Count stays where it stood, ahead of the numbered line, which moves behind it.
        QTest::newRow("count keeps its place")
            << QByteArray("[S]\n1=a\nCount=1\n") << QByteArrayList{"a"}
            << QByteArray("[S]\r\nCount=1\r\n1=a\r\n\r\n");
        // 3=old lies above the old count of 1. The new list reaches 3, so that line is replaced
        // where it stands, and 1 and 2 are added after it.
        QTest::newRow("numbers above the count replaced in place")
            << QByteArray("[S]\nCount=1\n1=a\n3=old\n") << QByteArrayList{"p", "q", "r"}
            << QByteArray("[S]\r\nCount=3\r\n3=r\r\n1=p\r\n2=q\r\n\r\n");
        // Of the two "1" lines the first is removed and the second replaced in place, which is why
        // 1=n comes before x=y.
        QTest::newRow("repeated number: its first line removed, the next replaced")
            << QByteArray("[S]\nCount=1\n1=a\n1=b\nx=y\n") << QByteArrayList{"n"}
            << QByteArray("[S]\r\nCount=1\r\n1=n\r\nx=y\r\n\r\n");
        QTest::newRow("empty list") << QByteArray("[S]\nCount=2\n1=a\n2=b\n") << QByteArrayList{}
                                    << QByteArray("[S]\r\nCount=0\r\n\r\n");
        // The old count reaches every number, so 123456789=z goes. 07 is not spelled as a list
        // number and stays. The repeated 1 is handled as in the row above.
        QTest::newRow("damaged huge count")
            << QByteArray("[S]\nCount=999999999\n1=a\n07=k\n1=dup\nX=y\n123456789=z\n")
            << QByteArrayList{"q"} << QByteArray("[S]\r\nCount=1\r\n07=k\r\n1=q\r\nX=y\r\n\r\n");
        // A count key in another case is rewritten with the spelling "Count".
        QTest::newRow("count key in another case")
            << QByteArray("[S]\ncount=2\n1=a\n2=b\n") << QByteArrayList{"a", "b"}
            << QByteArray("[S]\r\nCount=2\r\n1=a\r\n2=b\r\n\r\n");
        // 5 lies above both the old and the new count of 2, so 5=x is neither removed nor
        // replaced.
        QTest::newRow("a number above both counts stays before the list")
            << QByteArray("[S]\nCount=2\n5=x\n1=a\n2=b\n") << QByteArrayList{"p", "q"}
            << QByteArray("[S]\r\nCount=2\r\n5=x\r\n1=p\r\n2=q\r\n\r\n");
        // Growing to five reaches key 5, which is replaced where it stands, ahead of 1 to 4.
        QTest::newRow("growing onto that number replaces it in place")
            << QByteArray("[S]\nCount=2\n5=x\n1=a\n2=b\n")
            << QByteArrayList{"p", "q", "r", "s", "t"}
            << QByteArray("[S]\r\nCount=5\r\n5=t\r\n1=p\r\n2=q\r\n3=r\r\n4=s\r\n\r\n");
        QTest::newRow("other sections untouched")
            << QByteArray("[A]\na=1\n[S]\nCount=1\n1=x\n[B]\nb=2\n") << QByteArrayList{"y"}
            << QByteArray("[A]\r\na=1\r\n\r\n[S]\r\nCount=1\r\n1=y\r\n\r\n[B]\r\nb=2\r\n\r\n");
    }
    void writeStringListLayout() {
        QFETCH(QByteArray, input);
        QFETCH(QByteArrayList, list);
        QFETCH(QByteArray, written);
        if (input != "<none>")
            writeBytes(path(), input);
        {
            TBigIniFile ini(path());
            ini.WriteStringList("S", list);
            QVERIFY(ini.HasChanged());
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path()), written);
    }

    void stringListRoundTrip_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Each row writes one list, saves it, then writes a second of another length on the same
        // engine, covering growth to and shrinking from 5000 lines.
        QTest::newRow("small") << 3 << 2;
        QTest::newRow("grows") << 40 << 5000;
        QTest::newRow("shrinks") << 5000 << 40;
        QTest::newRow("same length") << 3000 << 3000;
    }
    void stringListRoundTrip() {
        QFETCH(int, first);
        QFETCH(int, second);
        const QByteArrayList a = numbered("a", first);
        const QByteArrayList b = numbered("b", second);
        {
            TBigIniFile ini(path());
            ini.WriteString("S", "keep", "1");
            ini.WriteStringList("S", a);
            ini.UpdateFile();
            ini.WriteStringList("S", b);
            QByteArrayList read;
            // This read comes before the second UpdateFile, so it sees the list that is not yet
            // saved.
            ini.ReadStringList("S", read, "");
            QCOMPARE(read, b);
            ini.UpdateFile();
        }
        TBigIniFile ini(path());
        // ReadStringList appends to what the list holds, so "before" stays first.
        QByteArrayList read{"before"};
        ini.ReadStringList("S", read, "");
        QCOMPARE(read, QByteArrayList{"before"} + b);
        QByteArrayList values;
        ini.ReadSectionValues("S", values);
        // keep=1 and Count come before the numbered lines, hence second + 2 values. The last line
        // is key second with value b(second - 1), because keys start at 1 and numbered() starts at
        // 0.
        QCOMPARE(values.size(), second + 2);
        QCOMPARE(values.first(), QByteArray("keep=1"));
        QCOMPARE(values.at(1), "Count=" + QByteArray::number(second));
        QCOMPARE(values.last(), QByteArray::number(second) + "=b" + QByteArray::number(second - 1));
    }

    void readStringList_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArrayList>("expected");
        // Each expected list starts with "x", which the list held before the read. With Count=4
        // but only keys 1 and 3, places 2 and 4 get the default "-".
        QTest::newRow("count above the keys gives defaults")
            << QByteArray("[S]\nCount=4\n1=a\n3=c\n") << QByteArrayList{"x", "a", "-", "c", "-"};
        QTest::newRow("keys beyond the count ignored")
            << QByteArray("[S]\nCount=1\n1=a\n2=b\n") << QByteArrayList{"x", "a"};
        // 2=early comes before 2=late, and the first line wins, as in ReadString.
        QTest::newRow("repeated key read from its first line, not the next one")
            << QByteArray("[S]\nCount=2\n2=early\n1=a\n2=late\n")
            << QByteArrayList{"x", "a", "early"};
        // The numbered keys need not be next to each other; the list is found across other keys.
        QTest::newRow("list after other keys, broken by one")
            << QByteArray("[S]\nCount=3\nOther=1\n1=a\nz=9\n2=b\n3=c\n")
            << QByteArrayList{"x", "a", "b", "c"};
        // A count that is no number, or a negative one, appends nothing.
        QTest::newRow("bad count") << QByteArray("[S]\nCount=many\n1=a\n") << QByteArrayList{"x"};
        QTest::newRow("negative count")
            << QByteArray("[S]\nCount=-3\n1=a\n") << QByteArrayList{"x"};
        QTest::newRow("no section") << QByteArray("[T]\nCount=1\n1=a\n") << QByteArrayList{"x"};
    }
    void readStringList() {
        QFETCH(QByteArray, input);
        QFETCH(QByteArrayList, expected);
        writeBytes(path(), input);
        TBigIniFile ini(path());
        QByteArrayList list{"x"};
        ini.ReadStringList("S", list, "-");
        QCOMPARE(list, expected);
    }

    void manyDeletesKeepLookupsRight() {
        TBigIniFile ini(path());
        for (int i = 0; i < 1000; ++i)
            ini.WriteString("S", "k" + QByteArray::number(i), QByteArray::number(i));
        // K5 matches k5, so the value is replaced in the line that already exists.
        ini.WriteString("S", "K5", "again"); // replaces k5 in place
        for (int i = 0; i < 1000; ++i) {
            if (i % 7 != 0)
                ini.DeleteKey("S", "K" + QByteArray::number(i));
            // For example, i = 15 gives j = 14, which is kept, and i = 9 gives j = 8, which is
            // gone. j never exceeds i, so its delete has already run.
            const int j = i / 2 * 2; // deleted already, unless a multiple of 7
            QCOMPARE(ini.ReadString("S", "k" + QByteArray::number(j), "-"),
                     j % 7 == 0 ? QByteArray::number(j) : QByteArray("-"));
        }
        // k1 was deleted, so this adds a new line at the end of the section, which is why it is
        // last in expected.
        ini.WriteString("S", "k1", "new");
        QByteArrayList expected;
        for (int i = 0; i < 1000; i += 7)
            expected.append("k" + QByteArray::number(i) + "=" + QByteArray::number(i));
        expected.append("k1=new");
        QByteArrayList values;
        ini.ReadSectionValues("S", values);
        QCOMPARE(values, expected);
    }

    // Values share the engine's buffer: they stay valid after it is gone, and changing one
    // changes neither its neighbours nor the file's text in another engine.
    void listValuesOutliveTheEngine() {
        writeBytes(path(), "[S]\nCount=3\n1=alpha\n2=beta\n3=gamma\n");
        QByteArrayList list;
        {
            TBigIniFile ini(path());
            ini.ReadStringList("S", list, "");
            ini.WriteStringList("T", {"one", "two"});
            // The second read appends T's list, so the list holds alpha, beta, gamma, one and two.
            ini.ReadStringList("T", list, "");
        }
        // These edits come after the engine is gone. Each must change only its own value, whatever
        // buffer the values shared.
        list[0].append("!!");
        list[3].append("?");
        list[1][0] = 'B';
        QCOMPARE(list, (QByteArrayList{"alpha!!", "Beta", "gamma", "one?", "two"}));
        QCOMPARE(QByteArray(list[2].constData(), 5), QByteArray("gamma"));
        TBigIniFile again(path());
        // A new engine on the same file still sees the original "beta".
        QCOMPARE(again.ReadString("S", "2", ""), QByteArray("beta"));
    }

    // A caller keeping a section's values (a window keeps the section it shows) does not
    // keep the whole text it was read from alive: after the engine moves on to a newer text,
    // the old one is freed.
    void keptValuesDoNotHoldTheText_data() {
        QTest::addColumn<bool>("asList"); // ReadStringList, else ReadSectionValues
        QTest::newRow("list") << true;
        QTest::newRow("section values") << false;
    }
    void keptValuesDoNotHoldTheText() {
        QFETCH(bool, asList);
        QByteArray text =
            "[S]\r\nCount=2\r\n1=alpha\r\n2=beta\r\n\r\n[Big]\r\n" + QByteArray(4096, 'x') + "\r\n";
        // text gets a buffer of its own, so isDetached below is true only if nothing else refers
        // to it, kept values included.
        text.detach();
        QByteArrayList kept;
        {
            // An empty name with a text loads from those bytes and opens no file.
            TBigIniFile ini(QString(), text);
            if (asList)
                ini.ReadStringList("S", kept, "");
            else
                ini.ReadSectionValues("S", kept);
        }
        QVERIFY(text.isDetached()); // held by nobody else
        const QByteArrayList expected = asList ? QByteArrayList{"alpha", "beta"}
                                               : QByteArrayList{"Count=2", "1=alpha", "2=beta"};
        QCOMPARE(kept, expected);
    }

    // The buffer a write goes through is kept for the small files written often, not after
    // the text of a big document.
    void writeBufferKeptOnlyForSmallFiles() {
        TBigIniFile big(path());
        // A 3 MiB value makes this text big. After its write no buffer is kept, while the small
        // write that follows leaves one.
        big.WriteString("S", "Big", QByteArray(3 << 20, 'x'));
        big.UpdateFile();
        QCOMPARE(IniWriteBuffer::keptBytes(), 0);
        TBigIniFile small(path());
        small.WriteString("S", "Big", "small");
        small.UpdateFile();
        QVERIFY(IniWriteBuffer::keptBytes() > 0);
        // The small engine loaded the file holding the 3 MiB value, and its one change replaced
        // that value.
        QCOMPARE(readBytes(path()), QByteArray("[S]\r\nBig=small\r\n\r\n"));
    }

    void readStringListRefusesDamagedCount() {
        // A count of 2000000000 is refused with an IoError, and the list is left as it was.
        writeBytes(path(), "[S]\nCount=2000000000\n1=a\n");
        TBigIniFile ini(path());
        QByteArrayList list;
        QVERIFY_THROWS_EXCEPTION(IoError, ini.ReadStringList("S", list, ""));
        QVERIFY(list.isEmpty());
    }

    void identicalWritesLeaveFileUntouched_data() {
        QTest::addColumn<int>("operation");
        QTest::newRow("same value") << 0;
        QTest::newRow("same list") << 1;
        QTest::newRow("delete missing key") << 2;
        QTest::newRow("erase missing section") << 3;
        QTest::newRow("reads only") << 4;
        QTest::newRow("same integer, bool and colour") << 5;
    }
    void identicalWritesLeaveFileUntouched() {
        QFETCH(int, operation);
        // Each operation either repeats what the file holds or only reads, so the bytes and the
        // backdated time must both stay the same.
        const QByteArray original =
            "[S]\r\nk=v\r\nn=12\r\nb=1\r\nc=clRed\r\nCount=2\r\n1=x\r\n2=y\r\n\r\n";
        writeBytes(path(), original);
        backdate(path());
        const QDateTime before = modified(path());
        {
            TBigIniFile ini(path());
            QByteArrayList scratch;
            switch (operation) {
            case 0:
                ini.WriteString("S", "k", "v");
                break;
            case 1:
                ini.WriteStringList("S", {"x", "y"});
                break;
            case 2:
                ini.DeleteKey("S", "none");
                ini.DeleteKey("New", "none"); // creates an empty section, never written
                break;
            case 3:
                ini.EraseSection("None");
                break;
            case 4:
                ini.ReadStringList("S", scratch, "");
                ini.ReadSection("S", scratch);
                ini.ReadAllLines(scratch);
                ini.ReadString("Q", "k", "");
                break;
            case 5:
                ini.WriteInteger("S", "n", 12);
                ini.WriteBool("S", "b", true);
                // 0xFF is clRed, the colour already stored as c.
                ini.WriteColor("S", "c", 0xFF);
                break;
            }
            QVERIFY(!ini.HasChanged());
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path()), original);
        // The time is unchanged, so UpdateFile did not rewrite the file.
        QCOMPARE(modified(path()), before);
    }

    void listChangesAreSeen_data() {
        QTest::addColumn<QByteArrayList>("list");
        QTest::newRow("one line differs") << QByteArrayList{"x", "Y"};
        QTest::newRow("longer") << QByteArrayList{"x", "y", "z"};
        QTest::newRow("shorter") << QByteArrayList{"x"};
    }
    void listChangesAreSeen() {
        QFETCH(QByteArrayList, list);
        writeBytes(path(), "[S]\r\nCount=2\r\n1=x\r\n2=y\r\n\r\n");
        TBigIniFile ini(path());
        // Each row changes one value, adds a line or drops one compared with the stored x, y, and
        // each must count as a change.
        ini.WriteStringList("S", list);
        QVERIFY(ini.HasChanged());
    }

    void eraseSectionAndEmptyKeys() {
        writeBytes(path(), "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n\r\n[]\r\ne=3\r\n\r\n");
        {
            TBigIniFile ini(path());
            ini.WriteString("b", "", "ignored value"); // an empty key erases the section
            QVERIFY(ini.HasChanged());
            // "b" erased section B, so looking it up as "B" finds nothing.
            QCOMPARE(ini.ReadString("B", "b", "gone"), QByteArray("gone"));
            ini.WriteString("", "", ""); // writes the file now
            // The write made by the empty section and key has cleared the change flag.
            QVERIFY(!ini.HasChanged());
            QCOMPARE(readBytes(path()), QByteArray("[A]\r\na=1\r\n\r\n[]\r\ne=3\r\n\r\n"));
            ini.WriteString("", "", "v"); // erases the section with the empty name
            ini.EraseSection("A");
            QByteArrayList sections;
            ini.ReadSections(sections);
            // Both remaining sections are gone.
            QVERIFY(sections.isEmpty());
            ini.UpdateFile();
        }
        // With no sections left, the file is written with zero bytes.
        QCOMPARE(readBytes(path()), QByteArray());
    }

    void deletedLastKeyHidesSectionFromFileOnly() {
        writeBytes(path(), "[A]\r\nk=1\r\n\r\n[B]\r\nb=2\r\n\r\n");
        {
            TBigIniFile ini(path());
            ini.DeleteKey("a", "K");
            QVERIFY(ini.HasChanged());
            // ReadSections replaces the list's contents; "stale" is gone, unlike the appending
            // listings tested further on.
            QByteArrayList sections{"stale"};
            ini.ReadSections(sections);
            // A still counts as a section after its last key is deleted. The lines the file would
            // be written with, below, leave it out.
            QCOMPARE(sections, (QByteArrayList{"A", "B"}));
            QByteArrayList all;
            ini.ReadAllLines(all);
            QCOMPARE(all, (QByteArrayList{"[B]", "b=2", ""}));
            ini.UpdateFile();
        }
        QCOMPARE(readBytes(path()), QByteArray("[B]\r\nb=2\r\n\r\n"));
    }

    void listingsAppend() {
        writeBytes(path(), "[A]\nx=1\nplain\nY=2=3\n");
        QByteArrayList names{"old"};
        QByteArrayList values{"old"};
        {
            TBigIniFile ini(path());
            // Section names match in any case. "plain" has no =, so its key is "", and "Y=2=3"
            // gives the key Y.
            ini.ReadSection("a", names);
            ini.ReadSectionValues("A", values);
            // A missing section appends nothing to either list.
            ini.ReadSection("missing", names);
            ini.ReadSectionValues("missing", values);
        }
        // The engine is gone: what it handed out must not depend on it.
        QCOMPARE(names, (QByteArrayList{"old", "x", "", "Y"}));
        QCOMPARE(values, (QByteArrayList{"old", "x=1", "plain", "Y=2=3"}));
    }

    void searchWrapsRound() {
        writeBytes(path(), "[A]\na=1\n[B]\nb=2\n[C]\nc=3\n");
        TBigIniFile ini(path());
        // The reads go C, then A, then B, so a lookup that starts past an earlier find has to wrap
        // round to the start.
        QCOMPARE(ini.ReadString("C", "c", ""), QByteArray("3"));
        QCOMPARE(ini.ReadString("A", "a", ""), QByteArray("1"));
        QCOMPARE(ini.ReadString("B", "b", ""), QByteArray("2"));
        QCOMPARE(ini.ReadString("Q", "q", "none"), QByteArray("none"));
        QCOMPARE(ini.ReadString("B", "b", ""), QByteArray("2"));
        ini.EraseSection("C"); // the search position was past the end now
        QCOMPARE(ini.ReadString("A", "a", ""), QByteArray("1"));
        ini.EraseSection("A"); // positions shift
        QCOMPARE(ini.ReadString("B", "b", ""), QByteArray("2"));
        ini.WriteString("C", "c", "new");
        // "c" finds the new "C", which is added after B.
        QCOMPARE(ini.ReadString("c", "c", ""), QByteArray("new"));
        QByteArrayList sections;
        ini.ReadSections(sections);
        QCOMPARE(sections, (QByteArrayList{"B", "C"}));
    }

    void noFileNameWritesNothing() {
        TBigIniFile ini(QString{});
        ini.WriteString("S", "k", "v");
        QVERIFY(ini.HasChanged());
        // With no file name UpdateFile writes nothing, yet it clears the change flag and keeps the
        // value in memory.
        ini.UpdateFile();
        QVERIFY(!ini.HasChanged());
        QCOMPARE(ini.ReadString("S", "k", ""), QByteArray("v"));
    }

    void failedWriteKeepsOldFileAndChange() {
        const QByteArray original = "[S]\r\nk=old\r\n\r\n";
        writeBytes(path(), original);
        {
            TBigIniFile ini(path());
            ini.WriteString("S", "k", "new value");
            // The write breaks after 4 bytes, so UpdateFile throws. The change stays pending and
            // the old file stays intact, so the retry below still has something to write.
            AtomicFile::setFailAfterBytesForTests(4);
            QVERIFY_THROWS_EXCEPTION(IoError, ini.UpdateFile());
            QVERIFY(ini.HasChanged());
            QCOMPARE(readBytes(path()), original);
            AtomicFile::setFailAfterBytesForTests(-1);
            ini.UpdateFile();
            QVERIFY(!ini.HasChanged());
        }
        QCOMPARE(readBytes(path()), QByteArray("[S]\r\nk=new value\r\n\r\n"));
    }

    // Releasing an engine writes nothing: changes not written by UpdateFile are abandoned,
    // so a caller that stops half-way (an exception) leaves the file byte-identical.
    void releaseWritesNothing_data() {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("existing file") << true;
        QTest::newRow("missing file") << false;
    }
    void releaseWritesNothing() {
        QFETCH(bool, fileExists);
        // The line before the first header would be dropped by any write-back, so any rewrite
        // would show in the bytes.
        const QByteArray original = "x=before the first header\r\n[S]\r\nk=old\r\n\r\n";
        if (fileExists) {
            writeBytes(path(), original);
            backdate(path());
        }
        // For the missing-file row this is invalid and is not compared.
        const QDateTime before = modified(path());
        try {
            TBigIniFile ini(path());
            ini.WriteString("S", "k", "new");
            ini.WriteStringList("L", {"a", "b"});
            ini.EraseSection("S");
            QVERIFY(ini.HasChanged());
            ini.WriteString("S", "k", "line\nbreak"); // refused: throws
            QFAIL("a line break was stored");
        } catch (const IoError &) {
        }
        // For the missing-file row no file was created.
        QCOMPARE(readBytes(path()), fileExists ? original : QByteArray("<missing>"));
        if (fileExists)
            QCOMPARE(modified(path()), before);
    }

    // Loading tells what a write-back would drop from the file.
    void loadLosses_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("linesBefore");
        QTest::addColumn<QByteArrayList>("repeated");
        QTest::addColumn<int>("repeatedLines");
        QTest::newRow("whole") << QByteArray("[A]\r\n\r\na=1\r\n[B]\r\n") << 0 << QByteArrayList()
                               << 0;
        // Empty lines before the first header count as no loss.
        QTest::newRow("empty lines before the first header lose nothing")
            << QByteArray("\r\n\n[A]\na=1\n") << 0 << QByteArrayList() << 0;
        // "; c", the line holding one blank and "x=1" are three lost lines.
        QTest::newRow("lines before the first header")
            << QByteArray("; c\n \nx=1\n[A]\na=1\n") << 3 << QByteArrayList() << 0;
        QTest::newRow("repeated blocks, letter case ignored")
            << QByteArray("[A]\na=1\n[B]\n[a]\na=2\nb=3\n[b]\n[A]\nc=4\n") << 0
            << QByteArrayList{"a", "A"} << 3;
        QTest::newRow("invalid UTF-8 names stay apart")
            << QByteArray("[\xFF]\na=1\n[\xFE]\na=2\n") << 0 << QByteArrayList() << 0;
    }
    void loadLosses() {
        QFETCH(QByteArray, input);
        QFETCH(int, linesBefore);
        QFETCH(QByteArrayList, repeated);
        QFETCH(int, repeatedLines);
        writeBytes(path(), input);
        TBigIniFile ini(path());
        QCOMPARE(ini.LoadLosses().linesBeforeFirstSection, linesBefore);
        QCOMPARE(ini.LoadLosses().repeatedSections, repeated);
        QCOMPARE(ini.LoadLosses().repeatedSectionLines, repeatedLines);
        // Only lost lines before the first header and repeated sections make the losses non-empty.
        QCOMPARE(ini.LoadLosses().isEmpty(), linesBefore == 0 && repeated.isEmpty());
    }

    void writeWhereNoFileCanBeCreatedThrows_data() {
        QTest::addColumn<bool>("readOnlyFolder"); // otherwise the folder is a plain file
        QTest::newRow("read-only folder") << true;
        QTest::newRow("folder is a file") << false;
    }
    void writeWhereNoFileCanBeCreatedThrows() {
        QFETCH(bool, readOnlyFolder);
        const QString folder = m_dir.filePath("locked");
        if (readOnlyFolder) {
            QVERIFY(QDir().mkpath(folder));
            // The owner may read and search the folder but not write it, so no file can be created
            // there unless permissions do not bind this user.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        } else {
            // The folder path is a plain file, so no file can be created beneath it.
            writeBytes(folder, "not a folder");
        }
        const bool creatable = canCreateFileIn(folder);
        // The test runs only where the probe failed. A refused UpdateFile must throw and keep the
        // change pending.
        if (!creatable) {
            TBigIniFile ini(folder + "/new.ini");
            ini.WriteString("S", "k", "v");
            QVERIFY_THROWS_EXCEPTION(IoError, ini.UpdateFile());
            QVERIFY(ini.HasChanged());
        }
        if (readOnlyFolder) {
            // Write permission is given back so the folder can be removed and later tests do not
            // find it.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
            QVERIFY(QDir(folder).removeRecursively());
        } else {
            QVERIFY(QFile::remove(folder));
        }
        // The skip comes after the cleanup, since QSKIP leaves the function.
        if (creatable)
            QSKIP("folder permissions do not apply to this user");
    }

    void unreadableFileThrows() {
        // Loading a folder as a file throws.
        QVERIFY_THROWS_EXCEPTION(IoError, TBigIniFile ini(m_dir.path())); // a folder
        writeBytes(path(), "[S]\nk=v\n");
        // With the owner's read permission taken away, the file can only be read by a user whom
        // permissions do not bind; the probe below tells which case this is.
        QFile::setPermissions(path(), QFileDevice::WriteOwner);
        QFile probe(path());
        const bool readable = probe.open(QIODevice::ReadOnly);
        if (!readable)
            QVERIFY_THROWS_EXCEPTION(IoError, TBigIniFile ini(path()));
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (readable)
            QSKIP("file permissions do not apply to this user");
    }

    // Told what it wrote, the engine keeps that text and lets go of the one it was loaded
    // from; a text that is not exactly what it would write changes nothing. Either way it
    // goes on writing what a fresh engine would.
    void acceptWrittenText_data() {
        QTest::addColumn<QByteArray>("damage"); // how the written text differs; empty: none
        QTest::newRow("exact") << QByteArray();
        QTest::newRow("a byte of a line") << QByteArray("line");
        QTest::newRow("one byte longer") << QByteArray("longer");
        QTest::newRow("a header") << QByteArray("header");
    }
    void acceptWrittenText() {
        QFETCH(QByteArray, damage);
        // The junk line and the empty [Empty] section are not part of Text, so Text differs from
        // the loaded bytes even before any change.
        QByteArray loaded = "junk before\r\n[A]\r\nk=v\r\nCount=2\r\n1=one\r\n2=two\r\n\r\n"
                            "[Empty]\r\n\r\n[B]\r\nx=y\r\n";
        loaded.detach();
        TBigIniFile ini(QString(), loaded);
        ini.WriteString("B", "x", "changed");
        ini.WriteStringList("A", {"uno"});
        // expected is the text an UpdateFile would write now.
        const QByteArray expected = ini.Text();
        QByteArray written = expected;
        written.detach();
        // Each kind of damage changes one byte or adds one: inside a value, at the end, or inside
        // a header name.
        if (damage == "line")
            written[written.indexOf("uno")] = 'U';
        else if (damage == "longer")
            written += 'x';
        else if (damage == "header")
            written[written.indexOf("[B]") + 1] = 'b';
        ini.AcceptAsWritten(written);
        // Accepted or not, the engine's text stays what it would write.
        QCOMPARE(ini.Text(), expected);
        if (damage.isEmpty()) {
            // On an exact match the engine now holds written's own buffer and has let go of
            // loaded.
            QCOMPARE(ini.LoadedText().constData(), written.constData());
            QVERIFY(loaded.isDetached()); // the loaded text is held by nobody else now
        } else {
            QCOMPARE(ini.LoadedText().constData(), loaded.constData());
        }
        // fill detaches written, so the engine's copy keeps its bytes.
        written.fill('#'); // the caller's copy changes: the engine's text does not
        ini.WriteString("A", "more", "1");
        ini.EraseSection("Empty");
        // fresh starts from expected, which already lacks [Empty], so the same later writes must
        // give the same text as ini.
        TBigIniFile fresh(QString(), expected);
        fresh.WriteString("A", "more", "1");
        QCOMPARE(ini.Text(), fresh.Text());
        // The list value written before the accept still reads back after it.
        QCOMPARE(ini.ReadString("A", "1", "-"), QByteArray("uno"));
    }
};

QTEST_GUILESS_MAIN(TestBigIni)
#include "tst_bigini.moc"
