// "quillet-doc import", run as a separate process on throw-away documents.

#include "documents/CtdCodec.h"
#include "helpers/QuilletDocRun.h"
#include "support/core/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QtTest>

namespace {

// A sectioned document with one section, "notes", holding "old". The .ctd rows write it deflated
// through CtdCodec and the .stxt rows write it unchanged, so both formats start with the same text
// and the same taken section name.
const QByteArray kDocument = "[Properties]\r\nCreated=01/02/2025\r\n\r\n"
                             "[Sections]\r\nCount=1\r\n1=notes\r\n\r\n"
                             "[Section_notes]\r\nCount=1\r\n1=old\r\n";

} // namespace

class TestQuilletDocImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void importsAndPrintsNames_data();
    void importsAndPrintsNames();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void createsMissingDocument_data();
    void createsMissingDocument();

private:
    Run run(const QStringList &args);
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &content);
    // m_dir holds the inputs and the documents, and paths are built in it by path(). m_temp's path
    // goes to every runQuilletDoc call. Both folders and everything in them are removed when the
    // test object is destroyed.
    QTemporaryDir m_dir, m_temp;
};

// Runs once, before any row, so every row shares these inputs. bad.rtf has an .rtf name but no RTF
// content, and other.doc has an extension that import rejects.
void TestQuilletDocImport::initTestCase() {
    QVERIFY(QFileInfo::exists(QUILLET_BINARY_DIR "/quillet-doc"));
    // The "* * *" line of notes.txt comes out of cat as a [BREAK] line.
    write("notes.txt", "a\r\n* * *\r\nb");
    write("page.html", "<p>P</p>");
    write("r.rtf", "{\\rtf1 R\\par}");
    write("bad.rtf", "plain");
    write("other.doc", "x");
}

void TestQuilletDocImport::write(const QString &name, const QByteArray &content) {
    writeBytes(path(name), content);
}

Run TestQuilletDocImport::run(const QStringList &args) {
    return runQuilletDoc(args, m_temp.path());
}

void TestQuilletDocImport::importsAndPrintsNames_data() {
    QTest::addColumn<QString>("document");
    QTest::newRow("stxt") << QStringLiteral("doc.stxt");
    QTest::newRow("ctd") << QStringLiteral("doc.ctd");
}

void TestQuilletDocImport::importsAndPrintsNames() {
    QFETCH(QString, document);
    write(document, document.endsWith(QLatin1String(".ctd")) ? CtdCodec::deflateDocument(kDocument)
                                                             : kDocument);
    // One call imports three files. The output lists one section name per file, in order, each
    // taken from the file's base name.
    const Run r =
        run({"import", path(document), path("notes.txt"), path("page.html"), path("r.rtf")});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.exitCode, 0);
    // The document already has a section named "notes", so the imported one gets " - 1" added;
    // "page" and "r" are free and stay as they are.
    QCOMPARE(r.out, QByteArray("notes - 1\npage\nr\n"));
    const Run cat = run({"cat", path(document), "notes - 1", "page", "r"});
    QCOMPARE(cat.out, QByteArray("[TITLE]notes - 1[/TITLE]\n\na\n[BREAK]\nb\n"
                                 "P[BR]\n\n[BR]\n\n\n" // each file line ends with CR LF
                                 "[TITLE]r[/TITLE]\n\nR\n"));
}

// Columns are the files given after the document, the expected exit status, and a piece of text
// that standard error must contain. A missing file list is bad usage (2); every other row fails
// with 1.
void TestQuilletDocImport::failureChangesNothing_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // notes.txt would import on its own, but the later bad.rtf fails the whole command, so nothing
    // from notes.txt may reach the document.
    QTest::newRow("a bad file after a good one")
        << QStringList{"notes.txt", "bad.rtf"} << 1 << QStringLiteral("bad.rtf");
    QTest::newRow("missing file") << QStringList{"missing.txt"} << 1
                                  << QStringLiteral("does not exist");
    QTest::newRow("unknown extension")
        << QStringList{"other.doc"} << 1 << QStringLiteral("can be imported");
    QTest::newRow("no file") << QStringList{} << 2 << QStringLiteral("usage: import");
}

void TestQuilletDocImport::failureChangesNothing() {
    QFETCH(QStringList, files);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Rewritten for every row, so no row depends on what an earlier one did.
    write("same.ctd", CtdCodec::deflateDocument(kDocument));
    const QByteArray before = readBytes(path("same.ctd"));
    QStringList args{"import", path("same.ctd")};
    for (const QString &f : files)
        args << path(f);
    const Run r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(QString::fromLocal8Bit(r.err).contains(message), r.err.constData());
    // A byte-for-byte comparison shows the failed command did not rewrite the document at all.
    QCOMPARE(readBytes(path("same.ctd")), before);
}

void TestQuilletDocImport::createsMissingDocument_data() {
    QTest::addColumn<QString>("document");
    QTest::newRow("stxt") << QStringLiteral("new.stxt");
    QTest::newRow("ctd") << QStringLiteral("new.ctd");
}

void TestQuilletDocImport::createsMissingDocument() {
    // Mended: importing into a document that did not exist failed. It is made as a new
    // blank document is, with an identifier of its own; a failed import leaves no file.
    QFETCH(QString, document);
    QFile::remove(path(document));
    // The import fails on bad.rtf, and no document file is left behind even though notes.txt was
    // read first.
    const Run failed = run({"import", path(document), path("notes.txt"), path("bad.rtf")});
    QCOMPARE(failed.exitCode, 1);
    QVERIFY(!QFileInfo::exists(path(document)));

    const Run r = run({"import", path(document), path("notes.txt"), path("r.rtf")});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.exitCode, 0);
    // The new document has no sections yet, so neither name gets a suffix.
    QCOMPARE(r.out, QByteArray("notes\nr\n"));
    QCOMPARE(run({"ls", path(document)}).out, QByteArray("notes\nr\n"));
    // A fresh identifier each time, as New Blank gives.
    const QString other = path("other") + document.mid(3);
    // "other" plus the row's name from its fourth character on: for "new.ctd", mid(3) is ".ctd",
    // giving "other.ctd" of the same format.
    QCOMPARE(run({"import", other, path("page.html")}).exitCode, 0);
    // Braces around 36 characters of upper-case hex digits and dashes, on a line of info's output.
    const QRegularExpression idLine(QStringLiteral("Identifier: (\\{[0-9A-F-]{36}\\})\n"));
    const QRegularExpressionMatch first =
        idLine.match(QString::fromLatin1(run({"info", path(document)}).out));
    const QRegularExpressionMatch second =
        idLine.match(QString::fromLatin1(run({"info", other}).out));
    QVERIFY(first.hasMatch() && second.hasMatch());
    // Two documents created by import must not share an identifier.
    QVERIFY(first.captured(1) != second.captured(1));
    QFile::remove(path(document));
    QFile::remove(other);
}

QTEST_GUILESS_MAIN(TestQuilletDocImport)
#include "tst_quilletdoc_import.moc"
