// "quillet-doc export", run as a separate process on throw-away documents.

#include "helpers/QuilletDocRun.h"
#include "support/core/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// Two sections: One has a line with [B] tags, and Two's name holds angle brackets, which each
// output format escapes or keeps in its own way.
const QByteArray kDocument = "[Properties]\r\nCreated=01/02/2025\r\nTitle=Tale\r\n\r\n"
                             "[Header]\r\nGUIID={11111111-2222-3333-4444-555555555555}\r\n\r\n"
                             "[Sections]\r\nCount=2\r\n1=One\r\n2=<b>Two</b>\r\n\r\n"
                             "[Section_One]\r\nCount=1\r\n1=[B]bold[/B] start\r\n\r\n"
                             "[Section_<b>Two</b>]\r\nCount=1\r\n1=end\r\n";

// In the tables file names have an extension; options and format names do not.
bool isFile(const QString &arg) {
    // So tale.md becomes a path in m_dir while --format, txt and --format=html pass unchanged.
    return arg.contains('.') && !arg.startsWith("--");
}

} // namespace

// initTestCase writes the two documents once, and m_dir keeps them and every file exported into it
// across all rows of both tests.
class TestQuilletDocExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exports_data();
    void exports();
    void refuses_data();
    void refuses();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir, m_temp;
};

void TestQuilletDocExport::initTestCase() {
    QVERIFY(QFileInfo::exists(QUILLET_BINARY_DIR "/quillet-doc"));
    write("tale.stxt", kDocument);
    write("notes.txt", "plain [I]line[/I]\r\nsecond <line>\r\n");
}

void TestQuilletDocExport::write(const QString &name, const QByteArray &content) {
    writeBytes(path(name), content);
}

// The format follows the output's extension unless --format names it, before or after the files.
// Text drops the tags and section titles and ends lines in CR LF; Markdown turns [B] into ** and
// puts a backslash before < and >.
void TestQuilletDocExport::exports_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("markdown by extension")
        << QStringList{"tale.stxt", "tale.md"} << "tale.md"
        << QByteArray("# One\n\n**bold** start\n\n# \\<b\\>Two\\</b\\>\n\nend\n");
    QTest::newRow("text by --format, odd extension")
        << QStringList{"tale.stxt", "tale.out", "--format", "txt"} << "tale.out"
        << QByteArray("bold start\r\n\r\nend\r\n");
    QTest::newRow("html with --format=")
        << QStringList{"--format=html", "tale.stxt", "tale.page"} << "tale.page"
        << QByteArray("<h1 class=\"section\">&lt;b&gt;Two&lt;/b&gt;</h1>");
    // A plain text file becomes one section named after the file, notes, and its [I] turns into *.
    QTest::newRow("plain text as one section")
        << QStringList{"notes.txt", "notes.md"} << "notes.md"
        << QByteArray("# notes\n\nplain *line*\n\nsecond \\<line\\>\n");
    QTest::newRow("epub") << QStringList{"tale.stxt", "tale.epub"} << "tale.epub"
                          << QByteArray("mimetypeapplication/epub+zip");
    // Laid out by Qt's printing in the quillet-pdf module, without a display.
    QTest::newRow("pdf") << QStringList{"tale.stxt", "tale.pdf"} << "tale.pdf"
                         << QByteArray("%PDF-");
}

// Only a fragment is checked for HTML and EPUB, the start and the %%EOF end for PDF, and the whole
// file otherwise; the choice rests on the expected bytes' first characters.
void TestQuilletDocExport::exports() {
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QByteArray, expected);
    QStringList full{"export"};
    for (const QString &arg : args)
        full.append(isFile(arg) ? path(arg) : arg);
    const Run run = runQuilletDoc(full, m_temp.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QByteArray written = readBytes(path(out));
    if (expected.startsWith("<h1") || expected.startsWith("mimetype"))
        QVERIFY2(written.contains(expected), written.constData());
    else if (expected.startsWith("%PDF"))
        QVERIFY(written.startsWith(expected) && written.trimmed().endsWith("%%EOF"));
    else
        QCOMPARE(written, expected);
    QCOMPARE(readBytes(path("tale.stxt")), kDocument); // reading changed nothing
}

// Exit status 2 is for a command line the tool rejects, 1 for a file it cannot read or write; the
// message is a piece of standard error. folder.md and folder.pdf are folders made by refuses.
void TestQuilletDocExport::refuses_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no format") << QStringList{"tale.stxt", "tale.doc"} << 2 << "cannot tell";
    QTest::newRow("unknown format")
        << QStringList{"tale.stxt", "x.md", "--format", "docx"} << 2 << "unknown format";
    QTest::newRow("pdf into a folder")
        << QStringList{"tale.stxt", "folder.pdf"} << 1 << "folder.pdf";
    QTest::newRow("too few") << QStringList{"tale.stxt"} << 2 << "usage: export";
    QTest::newRow("same file") << QStringList{"notes.txt", "notes.txt"} << 2 << "same file";
    QTest::newRow("missing document") << QStringList{"gone.stxt", "x.md"} << 1 << "does not exist";
    QTest::newRow("folder as output") << QStringList{"tale.stxt", "folder.md"} << 1 << "folder.md";
}

void TestQuilletDocExport::refuses() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // mkpath also succeeds when the folder is there from an earlier row.
    QVERIFY(QDir(m_dir.path()).mkpath("folder.md"));
    QVERIFY(QDir(m_dir.path()).mkpath("folder.pdf"));
    // Hidden entries are listed too, so a temporary file with a leading dot would show up in the
    // comparison.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
    QStringList full{"export"};
    for (const QString &arg : args)
        full.append(isFile(arg) ? path(arg) : arg);
    const Run run = runQuilletDoc(full, m_temp.path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    // Nothing was written, not even a temporary file.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    // The same-file row must leave notes.txt whole.
    QCOMPARE(readBytes(path("notes.txt")), QByteArray("plain [I]line[/I]\r\nsecond <line>\r\n"));
}

QTEST_GUILESS_MAIN(TestQuilletDocExport)
#include "tst_quilletdoc_export.moc"
