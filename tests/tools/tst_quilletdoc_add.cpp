// "quillet-doc add", run as a separate process: standard input becomes an entry as the
// tray's "Add Text To File" makes it, with the program's settings as the defaults.

#include "documents/CtdCodec.h"
#include "helpers/QuilletDocRun.h"
#include "support/core/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// One section, notes, holding one line; written as it is for the .stxt row and through
// CtdCodec::deflateDocument for the .ctd rows.
const QByteArray kDocument = "[Properties]\r\nCreated=01/02/2025\r\n\r\n"
                             "[Sections]\r\nCount=1\r\n1=notes\r\n\r\n"
                             "[Section_notes]\r\nCount=1\r\n1=old\r\n\r\n";

// The program's settings: separator "~~" on, stamp off.
const QByteArray kSettings = "[Settings]\r\nAddSep=1\r\nTimeStamp=0\r\nSeperator=~~\r\n\r\n";

} // namespace

// init gives each test function and data row fresh folders: m_dir for the target files, m_exe as
// the program's folder with settings and Blackbox, m_temp for each run.
class TestQuilletDocAdd : public QObject {
    Q_OBJECT
private slots:
    void init();
    void appendsToTextFile_data();
    void appendsToTextFile();
    void stampLineMatchesTheStamp();
    void addsSectionToDocument_data();
    void addsSectionToDocument();
    void failureLeavesFileAlone_data();
    void failureLeavesFileAlone();

private:
    Run run(const QStringList &args, const QByteArray &input);
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir, m_exe, m_temp;
};

void TestQuilletDocAdd::init() {
    QVERIFY(QFileInfo::exists(QUILLET_BINARY_DIR "/quillet-doc"));
    m_dir = std::make_unique<QTemporaryDir>();
    m_exe = std::make_unique<QTemporaryDir>();
    m_temp = std::make_unique<QTemporaryDir>();
    // A "Quillet.cfg" beside the executable: the portable layout, found by the tool too.
    writeBytes(m_exe->filePath("Quillet.cfg"), kSettings);
    // The backup of a file that add changes lands here; appendsToTextFile reads it back.
    QVERIFY(QDir().mkpath(m_exe->filePath("Blackbox")));
}

// QUILLET_EXE_DIR points the tool at m_exe, where it finds Quillet.cfg and Blackbox; XDG_DATA_HOME
// sends its data folder into m_temp, away from the user's own.
Run TestQuilletDocAdd::run(const QStringList &args, const QByteArray &input) {
    return runQuilletDoc(
        args, m_temp->path(), input,
        {{"QUILLET_EXE_DIR", m_exe->path()}, {"XDG_DATA_HOME", m_temp->filePath("data")}});
}

// Input lines end in LF and come out in CR LF, other bytes unchanged. With no options the settings
// apply: a ~~ line, no stamp. A title sits between two rules of '=' one longer than it: Notes has
// 5 letters, so 6; T gets 2.
void TestQuilletDocAdd::appendsToTextFile_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("appended");
    QTest::newRow("settings' choices") << QStringList{} << QByteArray("~~\r\nline 1\r\n\xff 2\r\n");
    QTest::newRow("no separator, title")
        << QStringList{"--no-sep", "--title", "Notes"}
        << QByteArray("======\r\nNotes\r\n======\r\nline 1\r\n\xff 2\r\n");
    QTest::newRow("title joined") << QStringList{"--title=T", "--no-sep", "--no-stamp"}
                                  << QByteArray("==\r\nT\r\n==\r\nline 1\r\n\xff 2\r\n");
}

void TestQuilletDocAdd::appendsToTextFile() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, appended);
    const QString file = path("journal.txt");
    writeBytes(file, "old\n");
    const Run r = run(QStringList{"add", file} + options, "line 1\n\xff 2\n");
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QByteArray());
    // The old text's LF also became CR LF, and the entry follows it directly.
    QCOMPARE(readBytes(file), "old\r\n" + appended);
    // The old file went to the backup folder; the settings were only read.
    QCOMPARE(readBytes(m_exe->filePath("Blackbox/journal.txt")), QByteArray("old\n"));
    QCOMPARE(readBytes(m_exe->filePath("Quillet.cfg")), kSettings);
}

void TestQuilletDocAdd::stampLineMatchesTheStamp() {
    const QString file = path("log.txt");
    writeBytes(file, "");
    // --stamp turns on what the settings leave off; the file starts empty, so the stamp is its
    // first line, and x without a newline still gets CR LF.
    QCOMPARE(run({"add", file, "--stamp", "--no-sep"}, "x").exitCode, 0);
    const QList<QByteArray> lines = readBytes(file).split('\n');
    QCOMPARE(lines.size(), 4); // stamp, rule, x, and nothing after the last CR LF
    const QByteArray stamp = lines[0].chopped(1);
    QVERIFY(!stamp.isEmpty());
    // The rule is one dash longer than the stamp: a 16-character stamp gets 17 dashes.
    QCOMPARE(lines[1], QByteArray(stamp.size() + 1, '-') + '\r');
    QCOMPARE(lines[2], QByteArray("x\r"));
}

void TestQuilletDocAdd::addsSectionToDocument_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("ctd") << "book.ctd";
    QTest::newRow("stxt") << "book.stxt";
}

// Same steps for a compressed .ctd and a plain .stxt. add prints the new section's name on
// standard output.
void TestQuilletDocAdd::addsSectionToDocument() {
    QFETCH(QString, name);
    const QString doc = path(name);
    writeBytes(doc, name.endsWith(".ctd") ? CtdCodec::deflateDocument(kDocument) : kDocument);
    Run r = run({"add", doc, "--title", "Notes", "--no-sep"}, "hello\n");
    QCOMPARE(r.exitCode, 0);
    const QByteArray first = r.out;
    // first keeps its trailing newline so it can be joined into the expected ls output below as it
    // is.
    QVERIFY(first.startsWith("Notes") && first.endsWith('\n'));
    // "Notes" is taken now (letter case aside): the second entry gets a name of its own.
    r = run({"add", doc, "--title", "notes", "--no-sep"}, "again");
    QCOMPARE(r.exitCode, 0);
    const QByteArray second = r.out.trimmed();
    // More than five characters: the name begins with notes but is not notes alone.
    QVERIFY(second.startsWith("notes") && second.size() > 5);

    r = run({"ls", doc}, QByteArray());
    QCOMPARE(r.out, "notes\n" + first + second + '\n');
    r = run({"cat", doc, first.trimmed()}, QByteArray());
    QCOMPARE(r.out, QByteArray("======\nNotes\n======\nhello\n"));
    if (name.endsWith(".ctd"))
        QVERIFY(readBytes(doc).startsWith("\x78\xda"));
}

void TestQuilletDocAdd::failureLeavesFileAlone_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("status");
    QTest::newRow("read-only text") << "r.txt" << QStringList{} << true << 1;
    QTest::newRow("read-only ctd") << "r.ctd" << QStringList{} << true << 1;
    QTest::newRow("unknown option") << "r.txt" << QStringList{"--frobnicate"} << false << 2;
    QTest::newRow("title missing") << "r.txt" << QStringList{"--title"} << false << 2;
    QTest::newRow("no such file") << "gone.txt" << QStringList{} << false << 1;
}

// Each row checks the exit status, the tool's prefix on standard error, empty standard output, and
// the file as before or still absent.
void TestQuilletDocAdd::failureLeavesFileAlone() {
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(bool, readOnly);
    QFETCH(int, status);
    const QString file = path(name);
    const QByteArray before =
        name.endsWith(".ctd") ? CtdCodec::deflateDocument(kDocument) : QByteArray("old\n");
    // gone.txt is never written, so add must not create it.
    const bool missing = name.startsWith("gone");
    if (!missing)
        writeBytes(file, before);
    if (readOnly)
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
    const Run r = run(QStringList{"add", file} + options, "entry\n");
    // Write permission returns before any check can end the function early, so the folder can
    // still be removed; for gone.txt the call just fails.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(r.exitCode, status);
    QVERIFY(r.err.startsWith("quillet-doc: "));
    QVERIFY(r.out.isEmpty());
    if (missing)
        QVERIFY(!QFileInfo::exists(file));
    else
        QCOMPARE(readBytes(file), before);
    // No temporary file is left in m_temp; only files are counted, so folders the run made there
    // don't count.
    QVERIFY(QDir(m_temp->path()).entryList(QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestQuilletDocAdd)
#include "tst_quilletdoc_add.moc"
