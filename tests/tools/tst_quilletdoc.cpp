// The command-line companion, run as a separate process on throw-away documents.

#include "documents/CtdCodec.h"
#include "helpers/QuilletDocRun.h"
#include "support/core/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <QtTest>

#include <sys/stat.h>

namespace {

// One STXT document used by most tests: properties, two lines of notes, a header and three
// sections. Their names and lines include an "=", leading blanks, an empty line, brackets and an
// invalid byte. The name "Two = 2" puts blanks around "=", so name parsing must not split there.
const QByteArray kDocument =
    "[Properties]\r\nCreated=01/02/2025\r\nTitle=Saga\r\nAuthor=Ann\r\n\r\n"
    "[Properties_Notes]\r\nCount=2\r\n1=note\r\n2=\r\n\r\n"
    "[Header]\r\nGUIID={11111111-2222-3333-4444-555555555555}\r\n\r\n"
    "[Sections]\r\nCount=3\r\n1=One\r\n2=Two = 2\r\n3=Three\r\n\r\n"
    "[Section_One]\r\nCount=2\r\n1=a=b\r\n2=  lead\r\n\r\n"
    "[Section_Two = 2]\r\nCount=2\r\n1=\r\n2=[x]\xff\r\n\r\n"
    "[Section_Three]\r\nCount=1\r\n1=end\r\n";

} // namespace

// Every test runs quillet-doc as a separate process against files in m_dir. m_temp is passed as
// its private temporary folder, and most tests require it empty afterwards.
class TestQuilletDoc : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void errors_data();
    void errors();
    void convertRoundTrip();
    void notARegularFile();
    void damagedListsFailBeforePrinting_data();
    void damagedListsFailBeforePrinting();
    void sectionNamesAsBytes_data();
    void sectionNamesAsBytes();
    void errorsArePlainLines();
    void convertRefusesWhatCannotBeReadBack();
    void replacingSyncsTheFolder();

private:
    Run run(const QStringList &args);
    Run runShell(const QString &script, const QStringList &args);
    QByteArray contents(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes);
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir, m_temp;
};

// Writes doc.stxt, the same text compressed as doc.ctd, bad.ctd as the first 40 bytes of that
// stream, and lossy.stxt with one line before the first section.
void TestQuilletDoc::initTestCase() {
    QVERIFY(QFileInfo::exists(QUILLET_BINARY_DIR "/quillet-doc"));
    QFile stxt(path("doc.stxt")), ctd(path("doc.ctd")), bad(path("bad.ctd"));
    QVERIFY(stxt.open(QIODevice::WriteOnly) && stxt.write(kDocument) == kDocument.size());
    QVERIFY(ctd.open(QIODevice::WriteOnly));
    ctd.write(CtdCodec::deflateDocument(kDocument));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(CtdCodec::deflateDocument(kDocument).left(40));
    write("lossy.stxt", "a stray line\r\n" + kDocument);
}

Run TestQuilletDoc::run(const QStringList &args) {
    return runQuilletDoc(args, m_temp.path());
}

// Runs a shell script instead, with quillet-doc's path in QDOC. The extra "sh" fills $0, so `args`
// become $1, $2 and so on.
Run TestQuilletDoc::runShell(const QString &script, const QStringList &args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLET_TEMP_DIR", m_temp.path());
    env.insert("QDOC", QUILLET_BINARY_DIR "/quillet-doc");
    p.setProcessEnvironment(env);
    p.start("/bin/sh", QStringList{"-c", script, "sh"} + args);
    // 60 seconds, twice the limit in runQuilletDoc; a timeout aborts the test program.
    if (!p.waitForFinished(60000))
        qFatal("quillet-doc did not finish");
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// A file that cannot be read comes back as "<missing>" through readBytes.
QByteArray TestQuilletDoc::contents(const QString &name) const {
    return readBytes(path(name));
}

void TestQuilletDoc::write(const QString &name, const QByteArray &bytes) {
    writeBytes(path(name), bytes);
}

// The second argument of each row is overwritten in commands() with each document's path.
void TestQuilletDoc::commands_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    // ls prints section names one per line, in index order.
    QTest::newRow("ls") << QStringList{"ls", "DOC"} << QByteArray("One\nTwo = 2\nThree\n");
    // cat with no names prints every section's lines with no headings, empty lines and the invalid
    // byte kept.
    QTest::newRow("cat all") << QStringList{"cat", "DOC"}
                             << QByteArray("a=b\n  lead\n\n[x]\xff\nend\n");
    // Named sections print in the order asked, matched in any letter case.
    QTest::newRow("cat chosen, any case")
        << QStringList{"cat", "DOC", "three", "One"} << QByteArray("end\na=b\n  lead\n");
    // info prints every property key, empty ones included, then the notes indented, the identifier
    // and the section count.
    QTest::newRow("info") << QStringList{"info", "DOC"}
                          << QByteArray("Title: Saga\nAuthor: Ann\nWebsite: \nEMail: \nSubject: \n"
                                        "Category: \nTags: \nRating: \nGenre: \nSummary: \n"
                                        "Created: 01/02/2025\nNotes: 2 lines\n  note\n  \n"
                                        "Identifier: {11111111-2222-3333-4444-555555555555}\n"
                                        "Sections: 3\n");
}

void TestQuilletDoc::commands() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    // Each expectation must hold for both the STXT and the compressed form of the same document.
    for (const QString name : {"doc.stxt", "doc.ctd"}) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        // The bytes and modification time are taken before the run so an untouched file can be
        // proved.
        const QDateTime stamp = QFileInfo(path(name)).lastModified();
        QStringList withDoc = args;
        withDoc.replace(1, path(name));
        const Run r = run(withDoc);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, out);
        QVERIFY(r.err.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes); // reading never changes the document
        QCOMPARE(QFileInfo(path(name)).lastModified(), stamp);
    }
    // No private copies are left in the temporary folder.
    QVERIFY(QDir(m_temp.path()).isEmpty());
}

void TestQuilletDoc::errors_data() {
    // Exit code 2 marks a usage error and 1 a failure on a document; `message` need only be part
    // of standard error.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no command") << QStringList{} << 2 << QByteArray("no command");
    QTest::newRow("unknown command") << QStringList{"frob"} << 2 << QByteArray("unknown command");
    QTest::newRow("ls without doc") << QStringList{"ls"} << 2 << QByteArray("usage: ls DOC");
    QTest::newRow("convert one arg")
        << QStringList{"convert", "@doc.stxt"} << 2 << QByteArray("usage: convert");
    QTest::newRow("convert to txt")
        << QStringList{"convert", "@doc.stxt", "@x.txt"} << 2 << QByteArray(".stxt or .ctd");
    QTest::newRow("convert onto itself")
        << QStringList{"convert", "@doc.ctd", "@doc.ctd"} << 2 << QByteArray("same file");
    QTest::newRow("missing file") << QStringList{"ls", "@nope.ctd"} << 1
                                  << QByteArray("does not exist");
    // bad.ctd is cut short, so inflating it reports truncation.
    QTest::newRow("corrupt ctd") << QStringList{"cat", "@bad.ctd"} << 1 << QByteArray("truncated");
    QTest::newRow("not a document")
        << QStringList{"info", "@doc.txt"} << 1 << QByteArray("does not exist");
    QTest::newRow("unknown section")
        << QStringList{"cat", "@doc.ctd", "One", "Four"} << 1 << QByteArray("no section \"Four\"");
    // Nothing is written from a source that could not be read back, nor into a document
    // whose write would drop text.
    QTest::newRow("convert a damaged ctd as it is")
        << QStringList{"convert", "@bad.ctd", "@copy.ctd"} << 1 << QByteArray("truncated");
    // The message counts the lines that a rewrite of lossy.stxt's text would lose.
    QTest::newRow("import into a document that would lose a line")
        << QStringList{"import", "@lossy.stxt", "@doc.ctd"} << 1
        << QByteArray("1 line before the first section");
}

void TestQuilletDoc::errors() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);
    // An argument starting with "@" names a file in the test folder.
    for (QString &a : args)
        if (a.startsWith('@'))
            a = path(a.mid(1));
    // bad.ctd and lossy.stxt are read before the run so any change the command makes is caught.
    const QByteArray bad = [&] {
        QFile f(path("bad.ctd"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QByteArray lossy = contents("lossy.stxt");
    const Run r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), r.err.constData());
    QVERIFY(r.out.isEmpty()); // nothing half-printed
    // copy.ctd is only ever a convert target and must never appear.
    QVERIFY(!QFileInfo::exists(path("copy.ctd")));
    QCOMPARE(contents("lossy.stxt"), lossy);
    QFile f(path("bad.ctd"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bad);
    QVERIFY(QDir(m_temp.path()).isEmpty());
}

void TestQuilletDoc::convertRoundTrip() {
    // STXT to CTD and back must give the starting bytes exactly.
    Run r = run({"convert", path("doc.stxt"), path("c.ctd")});
    QCOMPARE(r.exitCode, 0);
    r = run({"convert", path("c.ctd"), path("back.stxt")});
    QCOMPARE(r.exitCode, 0);
    QFile back(path("back.stxt")), ctd(path("c.ctd"));
    QVERIFY(back.open(QIODevice::ReadOnly) && ctd.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), kDocument);
    QVERIFY(ctd.readAll().startsWith("\x78\xDA"));

    // --help must list each command's usage line and exit 0.
    const Run help = run({"--help"});
    QCOMPARE(help.exitCode, 0);
    for (const char *command : {"ls DOC", "cat DOC", "info DOC", "convert IN OUT", "--version"})
        QVERIFY2(help.out.contains(command), command);
    const Run version = run({"--version"});
    QCOMPARE(version.exitCode, 0);
    // The version line is the program name, a blank, QUILLET_VERSION and a newline.
    QCOMPARE(version.out, QByteArray("quillet-doc " QUILLET_VERSION "\n"));
}

// A FIFO named like a document used to hang every command until a writer came along.
void TestQuilletDoc::notARegularFile() {
    // mkfifo makes a named pipe, which a plain open for reading waits on until a writer appears.
    QCOMPARE(mkfifo(QFile::encodeName(path("pipe.ctd")).constData(), 0600), 0);
    // A folder carrying a document's extension.
    QVERIFY(QDir().mkpath(path("folder.stxt")));
    for (const QString name : {"pipe.ctd", "folder.stxt"}) {
        for (const QStringList &args :
             {QStringList{"ls", path(name)}, QStringList{"convert", path(name), path("p.stxt")}}) {
            const Run r = run(args);
            QCOMPARE(r.exitCode, 1);
            // Either wording is accepted as the reason.
            QVERIFY2(r.err.contains("regular file") || r.err.contains("folder"), r.err.constData());
            QVERIFY(r.out.isEmpty());
        }
    }
    // The convert target is never created.
    QVERIFY(!QFileInfo::exists(path("p.stxt")));
}

void TestQuilletDoc::damagedListsFailBeforePrinting_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("document");
    // 56 bytes whose lists claim a million lines each (a million sections of a million empty
    // lines) used to print about 10^12 empty lines.
    const QByteArray amplifier = "[Sections]\r\nCount=1000000\r\n[Section_]\r\nCount=1000000\r\n";
    QTest::newRow("cat, a million lists of a million lines")
        << QStringList{"cat", "DOC"} << amplifier;
    // The first section is complete, but its line must still not be printed before the second is
    // found damaged.
    QTest::newRow("cat, one section then a damaged one")
        << QStringList{"cat", "DOC"}
        << QByteArray("[Sections]\r\nCount=2\r\n1=a\r\n2=b\r\n[Section_a]\r\nCount=1\r\n"
                      "1=printed too early\r\n[Section_b]\r\nCount=2000000\r\n");
    // info must check the notes list before printing any property.
    QTest::newRow("info, damaged notes after the properties")
        << QStringList{"info", "DOC"}
        << QByteArray("[Properties]\r\nTitle=Saga\r\n[Properties_Notes]\r\nCount=2000000\r\n");
    // info must also check the section list before printing anything.
    QTest::newRow("info, damaged section list")
        << QStringList{"info", "DOC"}
        << QByteArray("[Properties]\r\nTitle=Saga\r\n[Sections]\r\nCount=1500000\r\n");
}

// A damaged document fails the command with nothing printed, the message naming the user's
// document (not the private copy it was read through).
void TestQuilletDoc::damagedListsFailBeforePrinting() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, document);
    for (const QString name : {"damaged.stxt", "damaged.ctd"}) {
        // Each document is tried both as written and compressed.
        write(name, name.endsWith(".ctd") ? CtdCodec::deflateDocument(document) : document);
        const QByteArray before = contents(name);
        QStringList withDoc = args;
        withDoc.replace(1, path(name));
        const Run r = run(withDoc);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.out.isEmpty(), r.out.left(200).constData());
        // The message must say "damaged" and carry the path exactly as the user gave it.
        QVERIFY2(r.err.contains("damaged") && r.err.contains(path(name).toUtf8()),
                 r.err.constData());
        QVERIFY2(!r.err.contains("read-") && !r.err.contains(".~ctd"), r.err.constData());
        QCOMPARE(contents(name), before);
        QVERIFY(QDir(m_temp.path()).isEmpty());
    }
}

void TestQuilletDoc::sectionNamesAsBytes_data() {
    QTest::addColumn<QString>("name"); // printf(1) escapes
    QTest::addColumn<QByteArray>("out");
    // Each name goes through printf in runShell, so the argument reaches quillet-doc as raw bytes.
    QTest::newRow("\\377") << "\\377" << QByteArray("first\n");
    QTest::newRow("\\376") << "\\376" << QByteArray("second\n");
    // Invalid bytes get no case folding, so this name matches no section and cat fails.
    QTest::newRow("A\\377 in another case") << "a\\377" << QByteArray();
    // A valid UTF-8 name still matches in any letter case.
    QTest::newRow("valid name, any case") << "\\303\\251T\\303\\251" << QByteArray("summer\n");
}

// Two different names that are not valid UTF-8 used to compare equal, so a command could
// print another section than the one named.
void TestQuilletDoc::sectionNamesAsBytes() {
    QFETCH(QString, name);
    QFETCH(QByteArray, out);
    // Four sections whose names differ only in bytes; the third differs from one row's name only
    // in letter case.
    write("bytes.stxt", "[Sections]\r\nCount=4\r\n1=\xff\r\n2=\xfe\r\n3=A\xff\r\n"
                        "4=\xc3\xa9t\xc3\xa9\r\n"
                        "[Section_\xff]\r\nCount=1\r\n1=first\r\n"
                        "[Section_\xfe]\r\nCount=1\r\n1=second\r\n"
                        "[Section_A\xff]\r\nCount=1\r\n1=third\r\n"
                        "[Section_\xc3\xa9t\xc3\xa9]\r\nCount=1\r\n1=summer\r\n");
    const Run r =
        runShell("exec \"$QDOC\" cat \"$1\" \"$(printf \"$2\")\"", {path("bytes.stxt"), name});
    QCOMPARE(r.out, out);
    // An empty expected output means the name matched nothing and cat must exit 1.
    QCOMPARE(r.exitCode, out.isEmpty() ? 1 : 0);
}

// The notices' line breaks are "\n\r"; a terminal or a log gets plain lines.
void TestQuilletDoc::errorsArePlainLines() {
    // Saving into a missing folder makes quillet-doc print a notice of several lines.
    const Run r = run({"convert", path("doc.stxt"), path("no folder/x.ctd")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(!r.err.contains('\r'), r.err.constData());
    const QByteArrayList lines = r.err.split('\n');
    // At least two message lines plus the empty piece after the final newline.
    QVERIFY(lines.size() >= 3 && lines.last().isEmpty());
    // Every line must carry the "quillet-doc: " prefix (13 characters) and some text after it.
    for (const QByteArray &line : lines.mid(0, lines.size() - 1))
        QVERIFY2(line.startsWith("quillet-doc: ") && line.size() > 13, r.err.constData());
    QVERIFY(r.err.contains("There was a problem saving that file"));
}

// A text larger than a reader will inflate used to become a CTD nothing could open again.
void TestQuilletDoc::convertRefusesWhatCannotBeReadBack() {
    // The STXT source is one byte over CtdCodec::kDefaultMaxInflatedBytes.
    QFile huge(path("huge.stxt"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(CtdCodec::kDefaultMaxInflatedBytes + 1)); // sparse: no disk used
    huge.close();
    write("kept.ctd", "old book");
    const Run r = run({"convert", path("huge.stxt"), path("kept.ctd")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("too large for a .ctd"), r.err.constData());
    QCOMPARE(contents("kept.ctd"), QByteArray("old book"));
    // No temporary or backup file is left beside kept.ctd, hidden ones included.
    QCOMPARE(QDir(m_dir.path()).entryList({"kept.ctd*"}, QDir::Files | QDir::Hidden),
             QStringList{"kept.ctd"});
    QFile::remove(path("huge.stxt"));
}

// After the rename that replaces a document the folder is synced, so a power loss right
// after a save cannot bring the old document back.
void TestQuilletDoc::replacingSyncsTheFolder() {
    // The test needs strace to watch system calls and is skipped where it is missing.
    if (QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed");
    write("synced.ctd", "old");
    // strace follows child processes (-f) and writes the traced calls to standard error, which
    // runShell collects.
    const Run r = runShell("exec strace -f -qq -o /dev/stderr -e trace=rename,renameat,renameat2,"
                           "linkat,openat,fsync,fdatasync \"$QDOC\" convert \"$1\" \"$2\"",
                           {path("doc.stxt"), path("synced.ctd")});
    // A nonzero exit that mentions ptrace means tracing was refused, not that the save failed.
    if (r.exitCode != 0 && r.err.contains("ptrace"))
        QSKIP("tracing is not permitted here");
    QCOMPARE(r.exitCode, 0);
    // The calls after the one that put the new file in place: the folder opened and synced.
    const QByteArrayList calls = r.err.split('\n');
    qsizetype i = 0;
    // Finds, in order, the rename onto synced.ctd, then a later open of a folder, then a later
    // fsync. Each search starts where the previous one stopped.
    while (i < calls.size() && !(calls[i].contains("rename") && calls[i].contains("synced.ctd\"")))
        ++i;
    QVERIFY2(i < calls.size(), r.err.constData());
    while (i < calls.size() && !calls[i].contains("O_DIRECTORY"))
        ++i;
    QVERIFY2(i < calls.size(), r.err.constData());
    while (i < calls.size() && !calls[i].contains("fsync("))
        ++i;
    QVERIFY2(i < calls.size(), r.err.constData());
}

QTEST_GUILESS_MAIN(TestQuilletDoc)
#include "tst_quilletdoc.moc"
