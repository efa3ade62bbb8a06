// Importing files into sectioned documents: section names, the TXT, HTML and ePUB imports,
// archives refused with the document unchanged, a failure part-way, the window's hooks
// (pending section, section list, progress, cancel) and the "(Current Section)" import.

#include "documents/CtdCodec.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentSession.h"
#include "helpers/BookWords.h"
#include "helpers/ZipBuilder.h"
#include "importers/DocumentImport.h"
#include "importers/ImportError.h"
#include "support/core/FileBytes.h"
#include "support/core/TestDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A document with properties only and no Sections block.
const QByteArray kEmptyDocument = "[Properties]\r\nCreated=01/02/2025\r\n";

// Each section holds one line, "old <name>", so a test can see which sections kept their text. For
// example, {"s"} gives Count=1, 1=s and a Section_s block whose line is "old s".
QByteArray documentWith(const QByteArrayList &sections) {
    QByteArray doc =
        kEmptyDocument + "\r\n[Sections]\r\nCount=" + QByteArray::number(sections.size()) + "\r\n";
    for (int i = 0; i < sections.size(); ++i)
        doc += QByteArray::number(i + 1) + "=" + sections[i] + "\r\n";
    for (const QByteArray &name : sections)
        doc += "\r\n[Section_" + name + "]\r\nCount=1\r\n1=old " + name + "\r\n";
    return doc;
}

} // namespace

class TestDocumentImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void uniqueName_data();
    void uniqueName();
    void txtExamples();
    void htmlExample();
    void epubChaptersInOrderTwice();
    void refusedArchives_data();
    void refusedArchives();
    void encryptedArchive();
    void failurePartWay_data();
    void failurePartWay();
    void windowHooks();
    void cancelBetweenFiles();
    void importIntoSection();
    void realPrograms();
    void bookFromPandoc_data();
    void bookFromPandoc();
    void readingOrderAndNames();
    void htmlBookFromPandoc();
    void badDocument();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString makeDocument(const QString &name, const QByteArray &stxt);
    QString makeEpub(const QString &name, const QList<ZipMember> &members);
    void verifyTempFolderEmpty();
    // The files live one level down, so "../x" lands in a folder of the test's own.
    QTemporaryDir m_root, m_temp;
    // Points at m_root/files, which init() empties before each test.
    QDir m_dir;
};

void TestDocumentImport::initTestCase() {
    QVERIFY(m_root.isValid() && m_temp.isValid());
    m_dir.setPath(m_root.filePath("files"));
    // Sends the import's unpacking and working files to m_temp, so verifyTempFolderEmpty can check
    // that nothing is left behind.
    qputenv("QUILLET_TEMP_DIR", m_temp.path().toUtf8());
}

void TestDocumentImport::init() {
    // Each test starts from an empty folder of files.
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
}

QString TestDocumentImport::makeDocument(const QString &name, const QByteArray &stxt) {
    const QString p = path(name);
    // Names ending in .ctd get the deflated form. Every other name gets the text as it is.
    writeBytes(p, name.endsWith(QLatin1String(".ctd")) ? CtdCodec::deflateDocument(stxt) : stxt);
    return p;
}

QString TestDocumentImport::makeEpub(const QString &name, const QList<ZipMember> &members) {
    QString why;
    const QString p = path(name);
    // A failed build only warns and still returns the path. The test then fails on the file it
    // expected.
    if (!WriteZip(p, members, &why))
        qWarning("cannot build %s: %s", qPrintable(name), qPrintable(why));
    return p;
}

void TestDocumentImport::verifyTempFolderEmpty() {
    // The unpacking folder is gone, and no working copy stays behind.
    const QStringList left =
        QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

void TestDocumentImport::uniqueName_data() {
    QTest::addColumn<QByteArrayList>("sections");
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("free") << QByteArrayList{"a"} << QByteArray("notes") << QByteArray("notes");
    // The number starts at the count of sections and rises until the name is free: three sections
    // give "notes - 3".
    QTest::newRow("taken, three sections")
        << QByteArrayList{"a", "notes", "b"} << QByteArray("notes") << QByteArray("notes - 3");
    QTest::newRow("letter case ignored")
        << QByteArrayList{"NOTES"} << QByteArray("notes") << QByteArray("notes - 1");
    // Mended: the longer name was never looked up, so two sections could share one text.
    QTest::newRow("longer name taken as well")
        << QByteArrayList{"notes", "notes - 2"} << QByteArray("notes") << QByteArray("notes - 3");
}

void TestDocumentImport::uniqueName() {
    QFETCH(QByteArrayList, sections);
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, name);
    QCOMPARE(UniqueImportName(sections, base), name);
}

void TestDocumentImport::txtExamples() {
    const QString doc = makeDocument("d.ctd", documentWith({"notes", "a", "b"}));
    const QString txt = path("notes.txt");
    // LF and CRLF line ends are mixed, and there is a "* * *" line, which becomes [BREAK].
    writeBytes(txt, "first\n* * *\r\nlast");
    ImportRequest request;
    request.document = doc;
    // The same file twice gives two sections. The document's three sections make the first name
    // "notes - 3", and with it added, the next is "notes - 4".
    request.files = {txt, txt};
    const ImportResult result = ImportFiles(request);
    QVERIFY(result.failedFile.isEmpty());
    QCOMPARE(result.added, (QByteArrayList{"notes - 3", "notes - 4"}));
    QCOMPARE(sectionNamesOf(doc), (QByteArrayList{"notes", "a", "b", "notes - 3", "notes - 4"}));
    QCOMPARE(sectionTextOf(doc, "notes - 3"),
             (QByteArrayList{"[TITLE]notes - 3[/TITLE]", "", "first", "[BREAK]", "last"}));
    QCOMPARE(sectionTextOf(doc, "notes"), QByteArrayList{"old notes"});

    // A window whose list misses "notes" (added by another program since): the import names
    // against the document's list too, so that section keeps its text and its place.
    request.sections = QByteArrayList{"a", "b"};
    request.files = {txt};
    // The names counted are a, b, notes, notes - 3 and notes - 4. Five names give "notes - 5".
    QCOMPARE(ImportFiles(request).added, QByteArrayList{"notes - 5"});
    QCOMPARE(sectionTextOf(doc, "notes"), QByteArrayList{"old notes"});
    // The window's order comes first, then the document's sections that the window's list lacked,
    // then the new one.
    QCOMPARE(sectionNamesOf(doc),
             (QByteArrayList{"a", "b", "notes", "notes - 3", "notes - 4", "notes - 5"}));
    verifyTempFolderEmpty();
}

void TestDocumentImport::htmlExample() {
    const QString doc = makeDocument("d.stxt", kEmptyDocument);
    const QString html = path("page.HTM");
    // An upper-case .HTM extension is still taken as HTML, and the section is named after the
    // file's base name.
    writeBytes(html, "<p>One</p><p>Two</p>");
    ImportRequest request;
    request.document = doc;
    request.files = {html};
    QCOMPARE(ImportFiles(request).added, QByteArrayList{"page"});
    // Only the first eight lines are compared. Each paragraph ends in [BR] and is followed by an
    // empty line, a [BR] line and another empty line.
    QCOMPARE(sectionTextOf(doc, "page").mid(0, 8),
             (QByteArrayList{"One[BR]", "", "[BR]", "", "Two[BR]", "", "[BR]", ""}));
}

void TestDocumentImport::epubChaptersInOrderTwice() {
    const QString doc = makeDocument("book.ctd", kEmptyDocument);
    // Without a package document (container.xml) the pages are read in the order of the
    // unpacked folder's listing, not the archive's, and named "Chapter N" when they have no
    // heading or title.
    const QString epub = makeEpub("book.epub", {{"mimetype", "application/epub+zip", false},
                                                {"OEBPS/text/ch2.xhtml", "<p>Two</p>", true},
                                                {"OEBPS/text/ch1.xhtml", "<b>One</b>", false},
                                                {"OEBPS/styles/s.css", "p {}", true},
                                                {"OEBPS/content.opf", "<package/>", true}});
    ImportRequest request;
    request.document = doc;
    request.files = {epub};
    QList<QPair<int, int>> progress;
    request.progress = [&](int done, int total) { progress.append({done, total}); };
    ImportResult first = ImportFiles(request);
    QVERIFY2(first.failedFile.isEmpty(), qPrintable(first.error));
    QCOMPARE(first.added, (QByteArrayList{"Chapter 1", "Chapter 2"}));
    // One progress call per page, with the number done and the number of pages found.
    QCOMPARE(progress, (QList<QPair<int, int>>{{1, 2}, {2, 2}}));
    const ImportResult second = ImportFiles(request);
    // Two sections exist, so the first repeat is "Chapter 1 - 2". With three, the next is "Chapter
    // 2 - 3".
    QCOMPARE(second.added, (QByteArrayList{"Chapter 1 - 2", "Chapter 2 - 3"}));
    QCOMPARE(sectionNamesOf(doc),
             (QByteArrayList{"Chapter 1", "Chapter 2", "Chapter 1 - 2", "Chapter 2 - 3"}));
    // The bold markup becomes [B]...[/B].
    QCOMPARE(sectionTextOf(doc, "Chapter 1"), QByteArrayList{"[B]One[/B]"});
    QCOMPARE(sectionTextOf(doc, "Chapter 2 - 3").first(), QByteArray("Two[BR]"));
    verifyTempFolderEmpty();
}

void TestDocumentImport::refusedArchives_data() {
    QTest::addColumn<QList<ZipMember>>("members");
    QTest::addColumn<int>("cutTo"); // > 0: the archive file is truncated to this many bytes
    QTest::addColumn<QString>("reason");
    // A valid page that sits next to the bad member, so a refusal cannot be put down to an empty
    // archive.
    const ZipMember chapter{"ch1.xhtml", "<p>One</p>"};
    QTest::newRow("../x") << QList<ZipMember>{chapter, {"../x", "evil"}} << 0
                          << QStringLiteral("\"..\"");
    QTest::newRow("a/../../x.html")
        << QList<ZipMember>{{"a/../../x.html", "evil"}, chapter} << 0 << QStringLiteral("\"..\"");
    QTest::newRow("backslash ..") << QList<ZipMember>{{"..\\x.html", "evil"}} << 0
                                  << QStringLiteral("\"..\"");
    QTest::newRow("absolute") << QList<ZipMember>{{"/tmp/x.html", "evil"}} << 0
                              << QStringLiteral("absolute");
    QTest::newRow("drive") << QList<ZipMember>{{"C:/x.html", "evil"}} << 0
                           << QStringLiteral("drive");
    // The member is stored uncompressed and marked as a Unix link, with its data as the target.
    QTest::newRow("link") << QList<ZipMember>{{"l.html", "/etc/passwd", false, true}, chapter} << 0
                          << QStringLiteral("link");
    // Cut to 200 bytes, the archive keeps its start but loses the 3000-byte member and the
    // directory.
    QTest::newRow("truncated") << QList<ZipMember>{chapter, {"ch2.xhtml", QByteArray(3000, 'x')}}
                               << 200 << QStringLiteral("truncated");
    // -1 writes bytes that start like a zip entry but are not an archive.
    QTest::newRow("not a zip") << QList<ZipMember>{} << -1 << QStringLiteral("not a readable");
    // A member of 3 << 20 bytes (3 MB), against the 2 MB limit the test sets.
    QTest::newRow("zip bomb") << QList<ZipMember>{chapter, {"big.html", QByteArray(3 << 20, 'a')}}
                              << 0 << QStringLiteral("more than 2 MB");
    // Six members, against the limit of five that the test sets.
    QTest::newRow("too many members")
        << QList<ZipMember>{{"1.html", "1"}, {"2.html", "2"}, {"3.html", "3"},
                            {"4.html", "4"}, {"5.html", "5"}, {"6.html", "6"}}
        << 0 << QStringLiteral("more than 5 members");
}

void TestDocumentImport::refusedArchives() {
    QFETCH(QList<ZipMember>, members);
    QFETCH(int, cutTo);
    QFETCH(QString, reason);
    const QString doc = makeDocument("d.ctd", documentWith({"keep"}));
    const QByteArray before = readBytes(doc);
    // path("../x") is in the test's own root. Recording it first lets the last check tell a new
    // file from one that was already there.
    const bool outsideBefore = QFileInfo::exists(path("../x"));
    QString epub = path("x.epub");
    if (cutTo < 0) {
        writeBytes(epub, "PK\x03\x04 this is no archive at all");
    } else {
        makeEpub("x.epub", members);
        QVERIFY(QFileInfo(epub).size() > 0);
        if (cutTo > 0)
            writeBytes(epub, readBytes(epub).left(cutTo));
    }
    ImportRequest request;
    request.document = doc;
    request.files = {epub};
    // The limits are small, so the "zip bomb" and "too many members" rows trip them with little
    // data.
    request.limits.maxArchiveBytes = 2 << 20;
    request.limits.maxArchiveMembers = 5;
    const ImportResult result = ImportFiles(request);
    // The refusal names the archive as the failed file, and the error holds both the reason and
    // the path.
    QCOMPARE(result.failedFile, epub);
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    QVERIFY(result.error.contains(epub));
    QVERIFY(result.added.isEmpty());
    QVERIFY(!result.written);
    // The document is byte for byte what it was, and nothing was unpacked beside or above the
    // archive.
    QCOMPARE(readBytes(doc), before);
    QVERIFY(!QFileInfo::exists(m_dir.filePath("x")));
    QCOMPARE(QFileInfo::exists(path("../x")), outsideBefore); // another program's may be there
    verifyTempFolderEmpty();
}

void TestDocumentImport::encryptedArchive() {
    QString why;
    const QString epub = path("secret.epub");
    // The fields are positional: name, data, deflate, symlink, encrypted.
    if (!WriteZip(epub, {{"ch1.xhtml", "<p>One</p>", true, false, true}}, &why))
        QSKIP(qPrintable("libzip cannot write encrypted members here: " + why));
    const QString doc = makeDocument("d.stxt", kEmptyDocument);
    ImportRequest request;
    request.document = doc;
    request.files = {epub};
    const ImportResult result = ImportFiles(request);
    QVERIFY2(result.error.contains(QLatin1String("encrypted")), qPrintable(result.error));
    // The refused archive left the document untouched.
    QCOMPARE(readBytes(doc), kEmptyDocument);
    verifyTempFolderEmpty();
}

void TestDocumentImport::failurePartWay_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("keep");
    QTest::newRow("CTD, keep what was imported") << QStringLiteral("d.ctd") << true;
    QTest::newRow("STXT, keep what was imported") << QStringLiteral("d.stxt") << true;
    QTest::newRow("CTD, all or nothing") << QStringLiteral("d.ctd") << false;
    QTest::newRow("STXT, all or nothing") << QStringLiteral("d.stxt") << false;
}

void TestDocumentImport::failurePartWay() {
    QFETCH(QString, document);
    QFETCH(bool, keep);
    const QString doc = makeDocument(document, documentWith({"s"}));
    const QByteArray before = readBytes(doc);
    writeBytes(path("a.txt"), "A");
    // The content is not RTF, so the import fails on the second file after "a" has been imported.
    writeBytes(path("bad.rtf"), "not rtf");
    writeBytes(path("c.txt"), "C");
    ImportRequest request;
    request.document = doc;
    request.files = {path("a.txt"), path("bad.rtf"), path("c.txt")};
    // keepImportedOnFailure chooses between writing what came before the failure and leaving the
    // document as it was.
    request.keepImportedOnFailure = keep;
    const ImportResult result = ImportFiles(request);
    QCOMPARE(result.failedFile, path("bad.rtf"));
    QVERIFY(result.error.contains(path("bad.rtf")) && result.error.contains(QLatin1String("RTF")));
    if (keep) {
        // Only "a" is added. c.txt comes after the failure and is never imported.
        QCOMPARE(result.added, QByteArrayList{"a"});
        QCOMPARE(sectionNamesOf(doc), (QByteArrayList{"s", "a"}));
        QCOMPARE(sectionTextOf(doc, "a").last(), QByteArray("A"));
    } else {
        QVERIFY(result.added.isEmpty());
        // All or nothing: the whole file is unchanged, for CTD and STXT alike.
        QCOMPARE(readBytes(doc), before);
    }
    verifyTempFolderEmpty();
}

void TestDocumentImport::windowHooks() {
    // The window hands in its section list (a pending move not yet saved) and the text of
    // the section it shows; both reach the document with the new sections, in one write.
    const QString doc = makeDocument("d.ctd", documentWith({"one", "two"}));
    writeBytes(path("new.txt"), "N");
    ImportRequest request;
    request.document = doc;
    request.files = {path("new.txt")};
    request.sections = QByteArrayList{"two", "one"};
    // The section shown in the window, with text not yet saved. It replaces "old one" in the same
    // write.
    request.currentSection = PendingSection{"one", {"edited", "text"}};
    const ImportResult result = ImportFiles(request);
    // The window's order "two", "one" replaces the document's order, and the new section follows.
    QCOMPARE(result.sections, (QByteArrayList{"two", "one", "new"}));
    QCOMPARE(sectionNamesOf(doc), (QByteArrayList{"two", "one", "new"}));
    QCOMPARE(sectionTextOf(doc, "one"), (QByteArrayList{"edited", "text"}));
    QVERIFY(result.written);
}

void TestDocumentImport::cancelBetweenFiles() {
    const QString doc = makeDocument("d.stxt", kEmptyDocument);
    writeBytes(path("a.txt"), "A");
    writeBytes(path("b.txt"), "B");
    std::atomic<bool> cancel = false;
    ImportRequest request;
    request.document = doc;
    request.files = {path("a.txt"), path("b.txt")};
    request.cancel = &cancel;
    // The first progress call sets the flag. The import checks it before the next file, so b.txt
    // is never read.
    request.progress = [&](int, int) { cancel = true; };
    const ImportResult result = ImportFiles(request);
    QVERIFY(result.cancelled);
    QCOMPARE(result.added, QByteArrayList{"a"});
    // What was imported before the cancel is written to the document.
    QCOMPARE(sectionNamesOf(doc), QByteArrayList{"a"});
}

void TestDocumentImport::importIntoSection() {
    const QString doc = makeDocument("d.ctd", documentWith({"one", "two"}));
    writeBytes(path("x.html"), "OoOoO<b>b</b>");
    writeBytes(path("y.txt"), "line");
    SectionImportRequest request;
    request.document = doc;
    request.section = "two";
    request.file = path("x.html");
    // The short HTML variant leaves "OoOoO" alone.
    QCOMPARE(ImportIntoSection(request), QByteArrayList{"OoOoO[B]b[/B]"});
    QCOMPARE(sectionTextOf(doc, "two"), QByteArrayList{"OoOoO[B]b[/B]"});
    request.file = path("y.txt");
    // A TXT import into a section is titled with the section's name, not the file's.
    QCOMPARE(ImportIntoSection(request), (QByteArrayList{"[TITLE]two[/TITLE]", "", "line"}));
    QCOMPARE(sectionTextOf(doc, "one"), QByteArrayList{"old one"});
    QCOMPARE(sectionNamesOf(doc), (QByteArrayList{"one", "two"}));

    // Taken after the two successful imports, so the three failures below must leave exactly this.
    const QByteArray before = readBytes(doc);
    request.file = path("missing.txt");
    QVERIFY_THROWS_EXCEPTION(ImportError, ImportIntoSection(request));
    // An ePUB cannot be imported into one section.
    request.file = makeEpub("b.epub", {{"a.html", "x"}});
    QVERIFY_THROWS_EXCEPTION(ImportError, ImportIntoSection(request));
    request.file = path("y.txt");
    // A section the document lacks.
    request.section = "gone";
    QVERIFY_THROWS_EXCEPTION(ImportError, ImportIntoSection(request));
    QCOMPARE(readBytes(doc), before);
}

void TestDocumentImport::realPrograms() {
    // Files written by pandoc: the text arrives with its quotes, dashes and accents.
    const QString data = QStringLiteral(QUILLET_TEST_DATA "/importers/");
    const QString doc = makeDocument("d.stxt", kEmptyDocument);
    ImportRequest request;
    request.document = doc;
    // The HTML is named after its file. The ePUB adds its sections from its spine, as the comment
    // below says.
    request.files = {data + "pandoc.html", data + "pandoc.epub"};
    const ImportResult result = ImportFiles(request);
    QVERIFY2(result.failedFile.isEmpty(), qPrintable(result.error));
    // The spine: the title page (named by its heading), then the chapter (named by the table
    // of contents); the navigation document is left out.
    QCOMPARE(result.added, (QByteArrayList{"pandoc", "Sample", "Caf\xc3\xa9"}));
    // The HTML section and the ePUB's chapter must both hold each expected line.
    for (const QByteArray &section : {QByteArray("pandoc"), QByteArray("Caf\xc3\xa9")}) {
        const QByteArray text = sectionTextOf(doc, section).join('\n');
        for (const char *expected :
             {"[H1]Caf\xc3\xa9[/H1]",
              "\xe2\x80\x9c"
              "D\xc3\xa9j\xc3\xa0 vu,\xe2\x80\x9d she said \xe2\x80\x94 it\xe2\x80\x99s "
              "the na\xc3\xafve fa\xc3\xa7"
              "ade.[BR]",
              "Prices rose 10\xe2\x80\x93"
              "20 % in Z\xc3\xbcrich\xe2\x80\xa6 [I]quietly[/I].[BR]",
              "[H2]Second[/H2]",
              "\xc3\x85ngstr\xc3\xb6m and \xc5\x93uvre: \xc2\xab"
              "fin\xc2\xbb.[BR]"})
            QVERIFY2(text.contains(expected), expected);
        // No stylesheet text and no markup from the page may reach the section.
        QVERIFY(!text.contains("stylesheet") && !text.contains('<'));
    }
    verifyTempFolderEmpty();
}

void TestDocumentImport::bookFromPandoc_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("ePUB 3 (navigation document)") << QStringLiteral("pandoc-book.epub");
    QTest::newRow("ePUB 2 (toc.ncx)") << QStringLiteral("pandoc-book-epub2.epub");
}

void TestDocumentImport::bookFromPandoc() {
    // Mended: chapters were named "Chapter N", began with "[TITLE]ch001.xhtml[/TITLE]" and
    // blank lines, and the table of contents was imported as a chapter.
    QFETCH(QString, file);
    const QString doc = makeDocument("d.ctd", kEmptyDocument);
    ImportRequest request;
    request.document = doc;
    // Each row imports one fixture of a different ePUB form. Both must give the same sections.
    request.files = {QStringLiteral(QUILLET_TEST_DATA "/importers/") + file};
    const ImportResult result = ImportFiles(request);
    QVERIFY2(result.failedFile.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.added, (QByteArrayList{"The Small Book", "The First Chapter",
                                           "The Second Chapter", "Chapter Ten Comes Third"}));
    // BookWords() lists the title first and then the chapters, in the same order as result.added.
    const QList<QByteArrayList> book = BookWords();
    for (int i = 0; i < result.added.size(); ++i) {
        const QByteArrayList lines = sectionTextOf(doc, result.added[i]);
        const QByteArray text = lines.join('\n');
        QCOMPARE(WordsOf(text), book[i]);
        QVERIFY2(CrossedTags(text).isEmpty(), qPrintable(CrossedTags(text)));
        // Neither the first nor the last line of a section may be blank.
        QVERIFY(!lines.first().trimmed().isEmpty() && !lines.last().trimmed().isEmpty());
        QVERIFY(!text.contains("xhtml") && !text.contains("[TITLE]") && !text.contains("&amp;"));
    }
    QCOMPARE(sectionTextOf(doc, "The First Chapter").first(),
             QByteArray("[H1]The First Chapter[/H1]"));
    QVERIFY(sectionTextOf(doc, "The Second Chapter")
                .join(' ')
                .contains("Tom & Jerry\xe2\x80\x99s AT&T bill"));
    verifyTempFolderEmpty();
}

void TestDocumentImport::readingOrderAndNames() {
    // A book whose file names do not sort in reading order (ch10 before ch2), a navigation
    // document in another folder, a non-linear page, a spine entry the archive lacks, and
    // chapters the table of contents does not name.
    const QByteArray container =
        "<?xml version=\"1.0\"?><container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:"
        "container\"><rootfiles><rootfile full-path=\"OEBPS/book.opf\" media-type=\"application/"
        "oebps-package+xml\"/></rootfiles></container>";
    // The spine order is nav, c2, non-linear notes, c10, an image, an entry with no member, c3 and
    // c4. Only c2, c10, c3 and c4 become sections. "ch%203" names the member "ch 3.xhtml", since
    // %20 encodes a blank.
    const QByteArray opf =
        "<?xml version=\"1.0\"?><opf:package xmlns:opf=\"http://www.idpf.org/2007/opf\" "
        "version=\"3.0\"><opf:manifest>"
        "<opf:item id=\"nav\" href=\"nav/toc.xhtml\" media-type=\"application/xhtml+xml\" "
        "properties=\"nav\"/>"
        "<opf:item id=\"c2\" href=\"Text/ch2.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<opf:item id=\"c10\" href=\"Text/ch10.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<opf:item id=\"notes\" href=\"Text/notes.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<opf:item id=\"c3\" href=\"Text/ch%203.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<opf:item id=\"c4\" href=\"Text/ch4.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<opf:item id=\"img\" href=\"Images/p.svg\" media-type=\"image/svg+xml\"/>"
        "<opf:item id=\"gone\" href=\"Text/gone.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "</opf:manifest><opf:spine><opf:itemref idref=\"nav\"/><opf:itemref idref=\"c2\"/>"
        "<opf:itemref idref=\"notes\" linear=\"no\"/><opf:itemref idref=\"c10\"/>"
        "<opf:itemref idref=\"img\"/><opf:itemref idref=\"gone\"/><opf:itemref idref=\"c3\"/>"
        "<opf:itemref idref=\"c4\"/></opf:spine></opf:package>";
    // Only the "toc" nav names chapters. The landmarks link to ch10 is not used as a name. The ch2
    // entry's text, with its entity, newline and span, becomes "Two & a Half". The nested link to
    // ch2#s1 does not rename ch2.
    const QByteArray nav =
        "<html><head><title>Contents</title></head><body>"
        "<nav epub:type=\"landmarks\"><a href=\"../Text/ch10.xhtml\">Start here</a></nav>"
        "<nav epub:type=\"toc\"><h1>Contents</h1><ol>"
        "<li><a href=\"../Text/ch2.xhtml#top\">Two &amp;\n  <span>a Half</span></a>"
        "<ol><li><a href=\"../Text/ch2.xhtml#s1\">Scene</a></li></ol></li>"
        "<li><a href=\"../Text/notes.xhtml\">Notes</a></li></ol></nav></body></html>";
    // Wraps a body in an XHTML page with a title and a style block in its head, like the files in
    // made ePUBs.
    auto page = [](const QByteArray &head, const QByteArray &body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html><head>\n<title>" + head +
               "</title>\n<style>p{}</style>\n</head>\n<body>\n\n" + body + "\n</body></html>\n";
    };
    const QString epub = makeEpub(
        "made.epub", {{"mimetype", "application/epub+zip", false},
                      {"META-INF/container.xml", container},
                      {"OEBPS/book.opf", opf},
                      {"OEBPS/nav/toc.xhtml", nav},
                      {"OEBPS/Text/ch10.xhtml",
                       page("ch10.xhtml", "<p>x</p><h2 id=\"t\">Ten <i>it</i> is</h2><p>ten</p>")},
                      {"OEBPS/Text/ch2.xhtml", page("ch2.xhtml", "<h1>Heading Two</h1><p>two</p>")},
                      {"OEBPS/Text/notes.xhtml", page("Notes", "<p>notes</p>")},
                      {"OEBPS/Text/ch 3.xhtml", page("Three &amp; More", "<p>three</p>")},
                      {"OEBPS/Text/ch4.xhtml", page("ch4.xhtml", "<p>four</p>")},
                      {"OEBPS/Images/p.svg", "<svg/>"}});
    // The document already holds "Ten it is", so the name taken from ch10's heading collides. With
    // "Two & a Half" added there are two sections, which gives "Ten it is - 2".
    const QString doc = makeDocument("d.stxt", documentWith({"Ten it is"}));
    ImportRequest request;
    request.document = doc;
    request.files = {epub};
    const ImportResult result = ImportFiles(request);
    QVERIFY2(result.failedFile.isEmpty(), qPrintable(result.error));
    // The table of contents names ch2; ch10 by its first heading (its name taken, so
    // numbered); ch 3 by its title; ch4's title is only its file name: "Chapter N".
    QCOMPARE(result.added,
             (QByteArrayList{"Two & a Half", "Ten it is - 2", "Three & More", "Chapter 4"}));
    QCOMPARE(sectionTextOf(doc, "Two & a Half"),
             (QByteArrayList{"[H1]Heading Two[/H1]two[BR]", "", "[BR]"}));
    // ch10's section still starts with the paragraph before its heading. The heading only names
    // it.
    QCOMPARE(sectionTextOf(doc, "Ten it is - 2").first(), QByteArray("x[BR]"));
    QCOMPARE(sectionTextOf(doc, "Chapter 4"), (QByteArrayList{"four[BR]", "", "[BR]"}));
    verifyTempFolderEmpty();
}

void TestDocumentImport::htmlBookFromPandoc() {
    // Mended: "&amp;", "&lt;" and "&gt;" of the text arrived as written.
    const QString doc = makeDocument("d.stxt", kEmptyDocument);
    ImportRequest request;
    request.document = doc;
    request.files = {QStringLiteral(QUILLET_TEST_DATA "/importers/pandoc-book.html")};
    QCOMPARE(ImportFiles(request).added, QByteArrayList{"pandoc-book"});
    const QByteArray text = sectionTextOf(doc, "pandoc-book").join('\n');
    // The <title> and the title block both name the book.
    QByteArrayList expected = BookWords().first();
    for (const QByteArrayList &part : BookWords())
        expected += part;
    QCOMPARE(WordsOf(text), expected);
    QVERIFY2(CrossedTags(text).isEmpty(), qPrintable(CrossedTags(text)));
    // The entities for "<", ">" and "&" arrive as the characters themselves.
    QVERIFY(text.contains("5 < 6 to 7 > 4"));
    QVERIFY(text.contains("Tom & Jerry\xe2\x80\x99s AT&T bill"));
}

void TestDocumentImport::badDocument() {
    writeBytes(path("a.txt"), "A");
    ImportRequest request;
    request.files = {path("a.txt")};
    request.document = path("missing.ctd");
    // A missing document.
    QVERIFY_THROWS_EXCEPTION(IoError, ImportFiles(request));
    request.document = path("a.txt");
    // A plain text file given as the document.
    QVERIFY_THROWS_EXCEPTION(IoError, ImportFiles(request));
    // makeDocument only supplies the path here. The next line writes bytes that do not inflate.
    request.document = makeDocument("broken.ctd", QByteArray());
    writeBytes(request.document, "not zlib");
    QVERIFY_THROWS_EXCEPTION(IoError, ImportFiles(request));
    // The failed import left the broken file exactly as it was.
    QCOMPARE(readBytes(request.document), QByteArray("not zlib"));
}

// Runs the tests with a core application and no GUI. The class is declared in this file, so its
// moc output is included below.
QTEST_GUILESS_MAIN(TestDocumentImport)
#include "tst_documentimport.moc"
