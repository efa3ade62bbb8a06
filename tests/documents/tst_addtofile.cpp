// Appending an entry to a file: the exact bytes a text target and a sectioned target get,
// the name of a repeated section, the paste entry, and targets that cannot be written.

#include "helpers/DocFixture.h"

#include "documents/AddToFile.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// A fixed stamp text lets the expected bytes be spelled out; the hyphen line written under it is
// one byte longer than it.
const QByteArray kStamp = "14/12/2026 09:05:03";

// The tick handed to the naming code; its digits, 4711, are appended to a section name once for
// each collision.
qint64 fixedTick() {
    return 4711;
}

// A sectioned document with one section, notes, whose second line holds a byte that is not valid
// UTF-8; the tests check that such bytes come out unchanged.
const QByteArray kDocument = "[Properties]\r\nCreated=14/12/2026\r\n\r\n"
                             "[Section_notes]\r\nCount=2\r\n1=old a\r\n2=\xff old b\r\n\r\n"
                             "[Sections]\r\nCount=1\r\n1=notes\r\n\r\n"
                             "[Options]\r\nLastSection=0\r\nLastPos=1\r\nPanelWidth=225\r\n\r\n";

// Fixes the separator and the stamp; a title line is added only when the title is non-empty.
AddToEntry entry(bool sep, bool stamp, const QByteArray &title, const QByteArrayList &text) {
    AddToEntry e;
    e.addSeparator = sep;
    e.separator = "* * *";
    e.addStamp = stamp;
    e.stamp = kStamp;
    e.addTitle = !title.isEmpty();
    e.title = title;
    e.text = text;
    return e;
}

} // namespace

class TestAddToFile : public QObject {
    Q_OBJECT
private slots:
    void textTarget_data();
    void textTarget();
    void anyLineEndsComeOutAsCrLf();
    void sectionedTarget_data();
    void sectionedTarget();
    void repeatedSectionName_data();
    void repeatedSectionName();
    void pasteEntry_data();
    void pasteEntry();
    void unwritableTargetIsLeftAlone_data();
    void unwritableTargetIsLeftAlone();
    void backupCopyHoldsTheOldFile();
    void lossyDocumentIsRefused_data();
    void lossyDocumentIsRefused();
};

// The separator column overrides the fixed one, so an empty value can show that the separator line
// is still written.
void TestAddToFile::textTarget_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("sep");
    QTest::addColumn<bool>("stamp");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("after");

    // The separator, the stamp and a hyphen line one byte longer, six "=", Notes, six "=",
    // hello; the old lines end with CR LF, their bytes (invalid UTF-8 too) unchanged.
    QTest::newRow("all three, LF file without last end")
        << QByteArray("first\nsecond \xfe\xff") << true << true << QByteArray("Notes")
        << QByteArray("* * *")
        << QByteArray("first\r\nsecond \xfe\xff\r\n* * *\r\n" + kStamp + "\r\n" +
                      QByteArray(kStamp.size() + 1, '-') +
                      "\r\n======\r\nNotes\r\n======\r\nhello\r\n");
    // With all framing off, only the text follows the old lines.
    QTest::newRow("all off: only the text") << QByteArray("a\r\n") << false << false << QByteArray()
                                            << QByteArray("* * *") << QByteArray("a\r\nhello\r\n");
    // Lone CRs count as line ends and become CR LF; an enabled but empty separator still yields an
    // empty line.
    QTest::newRow("empty separator still a line")
        << QByteArray("a\rb\r") << true << false << QByteArray() << QByteArray()
        << QByteArray("a\r\nb\r\n\r\nhello\r\n");
    // An empty file gets no leading line end, and each "=" line is one longer than the title: "T"
    // gives "==" and "Notes" gives six.
    QTest::newRow("empty file") << QByteArray() << false << false << QByteArray("T") << QByteArray()
                                << QByteArray("==\r\nT\r\n==\r\nhello\r\n");
    // The file is copied in pieces of 4 MB: a line end cut between two pieces stays one.
    const QByteArray filler(4 * 1024 * 1024 - 1, 'a');
    // filler is one byte short of 4 MB, so the CR is the first piece's last byte and its LF opens
    // the next piece; the pair must stay one line end.
    QTest::newRow("CR LF cut between pieces")
        << QByteArray(filler + "\r\nb") << false << false << QByteArray() << QByteArray()
        << QByteArray(filler + "\r\nb\r\nhello\r\n");
    // The CR ending the first piece is followed by b, so it is a lone CR and gets an LF added.
    QTest::newRow("lone CR ending a piece")
        << QByteArray(filler + "\rb\n") << false << false << QByteArray() << QByteArray()
        << QByteArray(filler + "\r\nb\r\nhello\r\n");
    // A file already ending every line with CR LF is copied whole by the system; one LF
    // without its CR, even at the start of a piece, is converted like any other.
    QTest::newRow("LF starting a piece")
        << QByteArray(filler + "a\nb\r\n") << false << false << QByteArray() << QByteArray()
        << QByteArray(filler + "a\r\nb\r\nhello\r\n");
    // The lone CR at the end means not every line ends with CR LF, so this file is converted
    // rather than copied whole.
    QTest::newRow("CR LF file, a lone CR at its end")
        << QByteArray("a\r\nb\r") << false << false << QByteArray() << QByteArray()
        << QByteArray("a\r\nb\r\nhello\r\n");
    // The CR LF pair across the boundary stays one line end, and the lone LF after it becomes its
    // own CR LF.
    QTest::newRow("CR ending a piece, then LF LF")
        << QByteArray(filler + "\r\n\n") << false << false << QByteArray() << QByteArray()
        << QByteArray(filler + "\r\n\r\nhello\r\n");
}

void TestAddToFile::textTarget() {
    QFETCH(QByteArray, before);
    QFETCH(bool, sep);
    QFETCH(bool, stamp);
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, after);
    DocFixture fx;
    const QString path = fx.path("journal.txt");
    writeBytes(path, before);
    AddToEntry e = entry(sep, stamp, title, {"hello"});
    e.separator = separator;
    // An empty QString means no backup folder; backupCopyHoldsTheOldFile passes a folder here
    // instead.
    AppendLinesToTextFile(path, AddToEntryLines(e), QString());
    QCOMPARE(readBytes(path), after);
}

// Whether a file's line ends are copied by the system or converted, the result is the same:
// every mix of CR, LF and text, against the one conversion the documents use.
void TestAddToFile::anyLineEndsComeOutAsCrLf() {
    DocFixture fx;
    const QString path = fx.path("journal.txt");
    // A fixed seed keeps the 150 random files the same on every run.
    QRandomGenerator rng(20261216);
    for (int round = 0; round < 150; ++round) {
        QByteArray before;
        const int size = int(rng.bounded(12));
        for (int i = 0; i < size; ++i)
            before += "a\r\n"[rng.bounded(3)];
        // Every fourth round is forced to pure CR LF, to exercise the whole-file copy.
        if (round % 4 == 0)
            before = before.replace("\r", "").replace("\n", "\r\n"); // CR LF only
        writeBytes(path, before);
        AppendLinesToTextFile(path, {"hello"}, QString());
        // WithCrLfLineEnds gives the reference conversion; a last line without an end gets CR LF
        // before the appended text, and an empty file gets none.
        QByteArray expected = WithCrLfLineEnds(before);
        if (!expected.isEmpty() && !expected.endsWith("\r\n"))
            expected += "\r\n";
        QCOMPARE(readBytes(path), expected + "hello\r\n");
    }
}

// Both sectioned formats must give the same document text for the same entry.
void TestAddToFile::sectionedTarget_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("stxt") << "book.stxt";
    QTest::newRow("ctd") << "book.ctd";
}

void TestAddToFile::sectionedTarget() {
    QFETCH(QString, name);
    DocFixture fx;
    const QString path = fx.path(name);
    writeDocument(path, kDocument);
    // The entry's second text line is empty and its third holds a non-UTF-8 byte; both must reach
    // the section as written.
    const AddedSection added =
        AddEntryToDocument(path, entry(true, true, "Notes 2", {"hello", "", "\xfe world"}), false,
                           QString(), fixedTick);
    // "Notes 2" is not yet taken, so it is used unchanged as the section name.
    QCOMPARE(added.name, QByteArray("Notes 2"));
    // The other section, properties and options are kept as they were; the new section is
    // last in the list and holds the framing lines and the text.
    const QByteArray expected =
        "[Properties]\r\nCreated=14/12/2026\r\n\r\n"
        "[Section_notes]\r\nCount=2\r\n1=old a\r\n2=\xff old b\r\n\r\n"
        "[Sections]\r\nCount=2\r\n1=notes\r\n2=Notes 2\r\n\r\n"
        "[Options]\r\nLastSection=0\r\nLastPos=1\r\nPanelWidth=225\r\n\r\n"
        "[Section_Notes 2]\r\nCount=9\r\n1=* * *\r\n2=" +
        kStamp + "\r\n3=" + QByteArray(kStamp.size() + 1, '-') + "\r\n4=" + QByteArray(8, '=') +
        "\r\n5=Notes 2\r\n6=" + QByteArray(8, '=') + "\r\n7=hello\r\n8=\r\n9=\xfe world\r\n\r\n";
    // Count=9 covers the separator, the stamp, the hyphen line, three title lines and three text
    // lines; the "=" lines are eight long, one more than "Notes 2".
    QCOMPARE(documentText(path), expected);
    // A .ctd file must also start with these two fixed bytes.
    if (name.endsWith(".ctd"))
        QVERIFY(readBytes(path).startsWith("\x78\xda"));
    QVERIFY(fx.tempEntries().isEmpty()); // no working copy left behind
}

void TestAddToFile::repeatedSectionName_data() {
    QTest::addColumn<QByteArrayList>("sections");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("new name") << QByteArrayList{"a"} << QByteArray("Notes") << false
                              << QByteArray("Notes");
    // Names are compared ignoring case, so notes blocks Notes and 4711 is appended.
    QTest::newRow("repeated in other case")
        << QByteArrayList{"notes"} << QByteArray("Notes") << false << QByteArray("Notes4711");
    // Each collision appends the tick again: Notes4711 is taken as NOTES4711, which gives
    // Notes47114711.
    QTest::newRow("suffixed name taken too")
        << QByteArrayList{"notes", "NOTES4711"} << QByteArray("Notes") << false
        << QByteArray("Notes47114711");
    QTest::newRow("suffix never collides")
        << QByteArrayList{"x", "x4711", "x47114711"} << QByteArray("x") << false
        << QByteArray("x471147114711");
    // With no title, the stamp becomes the name.
    QTest::newRow("empty title takes the stamp")
        << QByteArrayList{} << QByteArray() << false << kStamp;
    QTest::newRow("stamp taken") << QByteArrayList{kStamp} << QByteArray() << false
                                 << QByteArray(kStamp + "4711");
    QTest::newRow("untrimmed") << QByteArrayList{} << QByteArray("  T ") << false
                               << QByteArray("  T ");
    // Trimming strips spaces and tabs at both ends; without trim the title is used as typed.
    QTest::newRow("trimmed") << QByteArrayList{} << QByteArray("  T \t") << true << QByteArray("T");
    // A title that trims to nothing falls back to the stamp.
    QTest::newRow("blank trimmed to the stamp")
        << QByteArrayList{} << QByteArray("   ") << true << kStamp;
}

void TestAddToFile::repeatedSectionName() {
    QFETCH(QByteArrayList, sections);
    QFETCH(QByteArray, title);
    QFETCH(bool, trim);
    QFETCH(QByteArray, name);
    QCOMPARE(NewEntrySectionName(sections, title, kStamp, trim, fixedTick), name);
}

void TestAddToFile::pasteEntry_data() {
    QTest::addColumn<QByteArray>("clipboard");
    QTest::addColumn<bool>("sep");
    QTest::addColumn<bool>("stamp");
    QTest::addColumn<QByteArrayList>("lines");
    // With the stamp on, a hyphen line goes above and below it, and the clipboard text is trimmed.
    QTest::newRow("stamp, blanks trimmed")
        << QByteArray("  abc  ") << false << true
        << QByteArrayList{"------------", kStamp, "------------", "abc"};
    // The whole clipboard text is trimmed before it is split, so the first line loses its tab and
    // the last its trailing space, while the space leading " two" stays.
    QTest::newRow("separator only, inner breaks kept")
        << QByteArray("\r\n\tone\n two \r\n") << true << false
        << QByteArrayList{"* * *", "one", " two"};
    QTest::newRow("both off") << QByteArray("x") << false << false << QByteArrayList{"x"};
}

void TestAddToFile::pasteEntry() {
    QFETCH(QByteArray, clipboard);
    QFETCH(bool, sep);
    QFETCH(bool, stamp);
    QFETCH(QByteArrayList, lines);
    QCOMPARE(PasteEntryLines(clipboard, sep, "* * *", stamp, kStamp), lines);
}

void TestAddToFile::unwritableTargetIsLeftAlone_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly"); // else every write fails as on a full disk
    QTest::newRow("read-only txt") << "j.txt" << true;
    QTest::newRow("read-only ctd") << "j.ctd" << true;
    QTest::newRow("read-only stxt") << "j.stxt" << true;
    QTest::newRow("full disk txt") << "j.txt" << false;
    QTest::newRow("full disk ctd") << "j.ctd" << false;
    QTest::newRow("full disk stxt") << "j.stxt" << false;
}

void TestAddToFile::unwritableTargetIsLeftAlone() {
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    DocFixture fx;
    const QString path = fx.path(name);
    if (name.endsWith(".txt"))
        writeBytes(path, "old\n\xff");
    else
        writeDocument(path, kDocument);
    const QByteArray before = readBytes(path);
    // Read-only permissions refuse the write up front; otherwise AtomicFile is made to fail after
    // zero bytes.
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    else
        AtomicFile::setFailAfterBytesForTests(0);
    QString message;
    // Both operations report failure by throwing IoError; if nothing is thrown, message stays
    // empty and the check below fails.
    try {
        const AddToEntry e = entry(true, true, "Notes", {"hello"});
        if (name.endsWith(".txt"))
            AppendLinesToTextFile(path, AddToEntryLines(e), QString());
        else
            AddEntryToDocument(path, e, false, QString(), fixedTick);
    } catch (const IoError &error) {
        message = error.message();
    }
    // Failure injection and write permission are reset before any check, so a failed check leaves
    // neither set for later tests or for removing the folder.
    AtomicFile::setFailAfterBytesForTests(-1);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY2(message.contains(path), qPrintable(message)); // the user learns which file
    // The target's bytes are unchanged in every case.
    QCOMPARE(readBytes(path), before);
    if (readOnly)
        QVERIFY(fx.tempEntries().isEmpty()); // refused before a working copy was made
}

void TestAddToFile::backupCopyHoldsTheOldFile() {
    DocFixture fx;
    const QString box = fx.path("Blackbox");
    // Blackbox is created and passed to both operations as the backup folder.
    QVERIFY(QDir().mkpath(box));
    const QString text = fx.path("j.txt");
    const QString doc = fx.path("j.ctd");
    writeBytes(text, "old\r\n");
    writeDocument(doc, kDocument);
    const QByteArray docBefore = readBytes(doc);
    AppendLinesToTextFile(text, {"new"}, box);
    AddEntryToDocument(doc, entry(false, false, "T", {"x"}), false, box, fixedTick);
    // Each backup, under the target's own file name, holds the bytes from before the write.
    QCOMPARE(readBytes(box + "/j.txt"), QByteArray("old\r\n"));
    QCOMPARE(readBytes(box + "/j.ctd"), docBefore);
}

void TestAddToFile::lossyDocumentIsRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("named");
    // Text before the first section header and a second [Section_notes] block are the two shapes
    // tested; named is the phrase the error must contain.
    const QByteArray before = "a note above the first section\r\n" + kDocument;
    const QByteArray repeated = kDocument + "[Section_notes]\r\nCount=1\r\n1=second copy\r\n";
    // Each shape is tried in both sectioned formats.
    for (const char *ext : {"stxt", "ctd"}) {
        QTest::addRow("line before the first section, %s", ext)
            << QString("j.%1").arg(ext) << before << "1 line before the first section";
        QTest::addRow("repeated section, %s", ext)
            << QString("j.%1").arg(ext) << repeated << "repeated section";
    }
}

// Writing such a document back would drop text the engine cannot keep: the entry is
// refused, saying what would be lost, and the document stays as it was.
void TestAddToFile::lossyDocumentIsRefused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, named);
    DocFixture fx;
    const QString path = fx.path(name);
    writeDocument(path, text);
    const QByteArray before = readBytes(path);
    QString message;
    try {
        AddEntryToDocument(path, entry(false, false, "T", {"x"}), false, QString(), fixedTick);
    } catch (const IoError &error) {
        message = error.message();
    }
    // The message must name both the file and what would be lost.
    QVERIFY2(message.contains(path) && message.contains(named), qPrintable(message));
    QCOMPARE(readBytes(path), before);
}

// No widgets are used, so only a core application is created.
QTEST_GUILESS_MAIN(TestAddToFile)
#include "tst_addtofile.moc"
