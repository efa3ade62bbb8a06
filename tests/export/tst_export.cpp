// Exporting a book: each format against its expected output on a book that uses every
// markup tag, with non-ASCII properties and hostile section names; the outside readers
// (epubcheck, pandoc, LibreOffice) where they are installed; the document read back
// through the importers; atomic writes.

#include "documents/DocumentIni.h"
#include "documents/DocumentProperties.h"
#include "documents/DocumentSession.h"
#include "documents/SectionedDocument.h"
#include "export/BookExport.h"
#include "export/BookMarkup.h"
#include "export/EpubExporter.h"
#include "export/OdtExporter.h"
#include "importers/DocumentImport.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/IoError.h"
#include "storage/MarkupTags.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <zip.h>

namespace {

// The book every format is checked on.
ExportBook fixtureBook() {
    // The fixture is built to stress escaping: the title has a non-ASCII letter and a dash, and
    // the author has a double quote, an ampersand and angle brackets, so every format's expected
    // file shows how each is written.
    ExportBook book;
    book.title = "Les Misérables — Tome 1";
    book.author = "Zoë \"Z\" Ørsted & <Co>";
    book.language = "fr";
    // A braced, upper-case GUID; epubPackage expects it in package.opf as a lower-case urn:uuid
    // without the braces.
    book.identifier = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
    // A fixed UTC time, so every rendering is byte-identical to the expected files from run to
    // run.
    book.modified = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    // The four sections cover these cases: a name that is a script tag, with text using every
    // markup tag; a path-like name with lower-case and nested tags; a name with '&' and text that
    // Markdown would read as a heading, lists and a quote; and an empty name, which gets no
    // level-1 heading and is labelled in the EPUB table of contents.
    book.sections = {
        {"<script>alert(1)</script>",
         "[TITLE]The Beginning[BR]\n"
         "of Everything[/TITLE]\n"
         "[H1]Heading One[/H1]\n"
         "[H2]Heading Two[/H2]\n"
         "[H3]Heading Three[/H3]\n"
         "[H4]Heading Four[/H4]\n"
         "[SCENE]Paris, 1815[/SCENE]\n"
         "Plain text with [B]bold[/B], [I]italic[/I], [U]underline[/U] and [MONO]a `mono` "
         "run[/MONO].\n"
         "[SPEECH]\"Who goes there?\"[/SPEECH] [THOUGHT]Not again.[/THOUGHT]\n"
         "[CENTER]Centred line[/CENTER]\n"
         "[RIGHT]Right line[/RIGHT]\n"
         "[LEFT]Left line[/LEFT]\n"
         "[QUOTE]A quoted line,[BR]\n"
         "\n"
         "and its second line.[/QUOTE]\n"
         "[BREAK]\n"
         "Fields stay: #TITLE# by #AUTHOR#.\n"
         "Special: 1 < 2 && \"quotes\" 'apostrophes' * _ [x] `tick`  two  blanks"},
        {"../x", "Second section.\n[b]Lower-case tags[/b] work [B][I]too[/I][/B]."},
        {"Café & Crème", "# Not a heading\n- not a list\n1. not a list either\n> not a quote"},
        {"", "A section without a name."},
    };
    return book;
}

// Looks the file up under QUILLET_TEST_DATA/export. qFatal stops the whole test run when it is
// absent, rather than failing only the one row.
QByteArray expected(const QString &name) {
    // QUILLET_TEST_DATA is a string literal, so it joins the path literal at compile time.
    QFile file(QStringLiteral(QUILLET_TEST_DATA "/export/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing expected output %s", qPrintable(name));
    return file.readAll();
}

// The members of a zip archive in order, with their bytes and compression method.
struct Member {
    // name and data are the raw member name and its uncompressed bytes.
    QByteArray name, data;
    // True only when the member uses the store method, which epubPackage requires of mimetype.
    bool stored = false;
};

// Reads the archive from memory with consistency checks. If it cannot be opened, the list comes
// back empty, and epubPackage's isEmpty check turns that into a failure.
QList<Member> unzip(const QByteArray &archive) {
    QList<Member> members;
    zip_error_t error;
    zip_error_init(&error);
    // The last-but-one argument 0 tells libzip not to free the buffer, so `archive` must outlive
    // the source and the zip handle.
    zip_source_t *source =
        zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    zip_t *zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip) {
        // The source is freed here only on failure. Once zip_open_from_source succeeds, the
        // archive owns the source and zip_close releases it.
        zip_source_free(source);
        return members;
    }
    // Entries are visited by index, in the archive's directory order, which is the order
    // epubPackage compares.
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(zip, zip_uint64_t(i), 0, &st);
        Member m;
        m.name = st.name;
        m.stored = st.comp_method == ZIP_CM_STORE;
        // st.size is the uncompressed size, so the buffer holds the whole member after one read.
        m.data.resize(qsizetype(st.size));
        zip_file_t *file = zip_fopen_index(zip, zip_uint64_t(i), 0);
        zip_fread(file, m.data.data(), st.size);
        zip_fclose(file);
        members.append(m);
    }
    zip_close(zip);
    return members;
}

// Returns the marker "(missing)" instead of an empty array, so a missing member shows up as a
// readable mismatch rather than matching an empty expected file.
QByteArray memberData(const QList<Member> &members, const QByteArray &name) {
    for (const Member &m : members)
        if (m.name == name)
            return m.data;
    return QByteArray("(missing)");
}

// The headings a reader should find: each named section at level 1, then the headings of
// its text at their level, as plain text.
QList<QPair<int, QString>> expectedHeadings(const ExportBook &book) {
    // For example, the first fixture section gives {1, "<script>alert(1)</script>"}, then {1,
    // "Heading One"}, {2, "Heading Two"} and so on. The fourth section has an empty name, so it
    // adds nothing at level 1.
    QList<QPair<int, QString>> headings;
    for (const ExportSection &section : book.sections) {
        // The name is tested trimmed but added untrimmed, so a name of only blanks counts as
        // nameless.
        if (!section.name.trimmed().isEmpty())
            headings.append({1, QString::fromUtf8(section.name)});
        for (const BookMarkup::Block &block : BookMarkup::parse(section.text)) {
            // headingLevel returns 0 for blocks that are not headings, which skips them.
            if (const int level = BookMarkup::headingLevel(block.kind)) {
                QByteArray text;
                // Concatenating the runs' text drops the inline markup, so a heading with [B]
                // inside compares as plain words.
                for (const BookMarkup::Run &run : block.runs)
                    text += run.text;
                headings.append({level, QString::fromUtf8(text)});
            }
        }
    }
    return headings;
}

// Flattens a pandoc JSON inline list, where "t" is the node type and "c" its content. Space and
// SoftBreak become one blank. Code content is [attributes, text], hence index 1. Other containers
// such as Emph or Strong keep their inlines as the last element of "c", which is recursed into.
// Nodes without array content add nothing.
QString inlineText(const QJsonArray &inlines) {
    QString text;
    for (const QJsonValue &value : inlines) {
        const QJsonObject node = value.toObject();
        const QString type = node[QLatin1String("t")].toString();
        if (type == QLatin1String("Str"))
            text += node[QLatin1String("c")].toString();
        else if (type == QLatin1String("Space") || type == QLatin1String("SoftBreak"))
            text += QLatin1Char(' ');
        else if (type == QLatin1String("Code"))
            text += node[QLatin1String("c")].toArray()[1].toString();
        else if (node[QLatin1String("c")].isArray())
            text += inlineText(node[QLatin1String("c")].toArray().last().toArray());
    }
    return text;
}

// Every "Header" block, in order, also inside sections (Div) and quotes.
void collectHeadings(const QJsonArray &nodes, QList<QPair<int, QString>> *headings) {
    // Nested arrays are walked as block lists. A Header's "c" is [level, attributes, inlines]; a
    // Div's is [attributes, blocks]; a BlockQuote's is the block list itself. Other blocks, such
    // as lists, are not descended into.
    for (const QJsonValue &value : nodes) {
        if (value.isArray()) {
            collectHeadings(value.toArray(), headings);
            continue;
        }
        const QJsonObject node = value.toObject();
        const QJsonArray c = node[QLatin1String("c")].toArray();
        if (node[QLatin1String("t")].toString() == QLatin1String("Header"))
            headings->append({c[0].toInt(), inlineText(c[2].toArray())});
        else if (node[QLatin1String("t")].toString() == QLatin1String("Div"))
            collectHeadings(c[1].toArray(), headings);
        else if (node[QLatin1String("t")].toString() == QLatin1String("BlockQuote"))
            collectHeadings(c, headings);
    }
}

// Runs a tool to completion. Merged channels put stderr into `output`, so a failure message shows
// the tool's complaints.
bool runTool(const QString &program, const QStringList &args, QByteArray *output,
             int timeoutMs = 120000) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs)) {
        // After a timeout, the process is killed and waited for, so no child outlives the test.
        process.kill();
        process.waitForFinished();
        *output = "timed out";
        return false;
    }
    *output = process.readAll();
    // Success needs both a normal exit and exit code 0, so a crash with code 0 still fails.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Text as the HTML importer gives it back, and as the export wrote it, reduced to what the
// importer maps: the tags it makes ([B], [I], [U], [H1]-[H4], [QUOTE], [BREAK]), the words,
// and single blanks between them.
QByteArray comparable(QByteArray text, bool imported) {
    // [BR] becomes a blank on both sides because the importer reads a line break as no break.
    text.replace("[BR]", " ");
    // Padding the brackets separates tags from words, so simplified() leaves one blank between
    // each token. For example, "It wasn't [B]dark[/B]" becomes "It wasn't [B] dark [/B]".
    text.replace('[', " [").replace(']', "] ");
    // Only the exported side drops the tags the importer never produces, so those tags do not
    // count as differences.
    if (!imported) {
        for (const char *tag :
             {"TITLE", "SCENE", "CENTER", "RIGHT", "LEFT", "SPEECH", "THOUGHT", "MONO", "/TITLE",
              "/SCENE", "/CENTER", "/RIGHT", "/LEFT", "/SPEECH", "/THOUGHT", "/MONO"})
            text.replace('[' + QByteArray(tag) + ']', " ");
        text.replace("[ b] ", "[B]").replace("[/b] ", "[/B]");
    }
    // simplified() trims and collapses every whitespace run, newlines included, into a single
    // blank.
    return text.simplified();
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name.
class tst_Export : public QObject {
    Q_OBJECT

private slots:
    void renders_data();
    void renders();
    void epubPackage();
    void wellFormedWhateverTheTags_data();
    void wellFormedWhateverTheTags();
    void epubcheckAccepts_data();
    void epubcheckAccepts();
    void pandocReadsHeadings_data();
    void pandocReadsHeadings();
    void libreOfficeOpensOdt();
    void importedBack_data();
    void importedBack();
    void readsDocument();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
};

// Each row pairs an expected file name with bytes rendered here, once per format. The EPUB package
// and nav are taken from the unzipped archive, so their rows compare XML and not compressed bytes.
// Chapter index 0 is the file chapter-0001.xhtml.
void tst_Export::renders_data() {
    QTest::addColumn<QString>("expectedFile");
    QTest::addColumn<QByteArray>("actual");
    const ExportBook book = fixtureBook();
    QTest::newRow("html") << "book.html" << RenderBookExport(book, ExportFormat::Html);
    QTest::newRow("markdown") << "book.md" << RenderBookExport(book, ExportFormat::Markdown);
    QTest::newRow("text") << "book.txt" << RenderBookExport(book, ExportFormat::Text);
    // EpubExporter::chapter(book, 0) renders the first section alone, the one that uses every tag.
    QTest::newRow("epub chapter") << "chapter-0001.xhtml" << EpubExporter::chapter(book, 0);
    const QList<Member> epub = unzip(RenderBookExport(book, ExportFormat::Epub));
    QTest::newRow("epub package") << "package.opf" << memberData(epub, "EPUB/package.opf");
    QTest::newRow("epub nav") << "nav.xhtml" << memberData(epub, "EPUB/nav.xhtml");
    QTest::newRow("odt content") << "content.xml" << OdtExporter::content(book);
}

void tst_Export::renders() {
    QFETCH(QString, expectedFile);
    QFETCH(QByteArray, actual);
    // After a deliberate change of the output, QUILLET_WRITE_EXPECTED=1 rewrites the expected
    // files; read the difference before committing them.
    if (qEnvironmentVariableIsSet("QUILLET_WRITE_EXPECTED"))
        AtomicFile::write(QStringLiteral(QUILLET_TEST_DATA "/export/") + expectedFile, actual);
    // The comparison runs after any rewrite, so a rewriting run passes and the new files must be
    // checked by reading their difference.
    QCOMPARE(QString::fromUtf8(actual), QString::fromUtf8(expected(expectedFile)));
}

void tst_Export::epubPackage() {
    const ExportBook book = fixtureBook();
    const QList<Member> members = unzip(RenderBookExport(book, ExportFormat::Epub));
    // An empty list means unzip could not open the archive.
    QVERIFY(!members.isEmpty());
    // Readers find the type in the first member's bytes: stored, never compressed.
    QCOMPARE(members[0].name, QByteArray("mimetype"));
    QVERIFY(members[0].stored);
    QCOMPARE(members[0].data, QByteArray("application/epub+zip"));
    QByteArrayList names;
    for (const Member &m : members)
        names.append(m.name);
    // Members come in a fixed order: container, package, nav, ncx and stylesheet, then one chapter
    // per section, numbered from 0001 with four digits. The four fixture sections give four
    // chapters.
    QCOMPARE(names,
             (QByteArrayList{"mimetype", "META-INF/container.xml", "EPUB/package.opf",
                             "EPUB/nav.xhtml", "EPUB/toc.ncx", "EPUB/style.css",
                             "EPUB/text/chapter-0001.xhtml", "EPUB/text/chapter-0002.xhtml",
                             "EPUB/text/chapter-0003.xhtml", "EPUB/text/chapter-0004.xhtml"}));
    // The document's identifier is the book's.
    QVERIFY(memberData(members, "EPUB/package.opf")
                .contains("<dc:identifier id=\"bookid\">urn:uuid:6f9619ff-8b86-d011-b42d-"
                          "00c04fc964ff</dc:identifier>"));
    // The table of contents is in document order, the nameless section labelled.
    const QByteArray ncx = memberData(members, "EPUB/toc.ncx");
    // The first name appears escaped in the NCX, so searching for "&lt;script&gt;" also checks
    // that the tag was not written raw.
    QVERIFY(ncx.indexOf("&lt;script&gt;") < ncx.indexOf("../x"));
    QVERIFY(ncx.indexOf("../x") < ncx.indexOf("Café &amp; Crème"));
    // The nameless fourth section is labelled by its 1-based position.
    QVERIFY(ncx.contains("<text>Section 4</text>"));
}

void tst_Export::wellFormedWhateverTheTags_data() {
    QTest::addColumn<QByteArray>("text");
    // Each row becomes both the name and the text of the book's only section, so names and bodies
    // face the same broken markup.
    QTest::newRow("crossed") << QByteArray("[B]a[I]b[/B]c[/I]d");
    QTest::newRow("closing only") << QByteArray("[/B][/QUOTE]x[/H1]");
    QTest::newRow("never closed") << QByteArray("[QUOTE][CENTER][B]open\nto the end");
    QTest::newRow("blocks crossed") << QByteArray("[QUOTE]a[CENTER]b[/QUOTE]c[/CENTER]");
    QTest::newRow("lower case, odd brackets")
        << QByteArray("[h1]x[/h1] [ B] [B [/] [] [[I]]y[/i]] ]]> <![CDATA[");
    QTest::newRow("invalid UTF-8 and controls") << QByteArray("a\xff\xfe b\x01\x1f c\xef\xbf\xbf");
    QTest::newRow("only breaks") << QByteArray("[BR][BR]\n[BR]\n\n[BREAK][BREAK]");
}

void tst_Export::wellFormedWhateverTheTags() {
    QFETCH(QByteArray, text);
    ExportBook book = fixtureBook();
    // Replaces all four fixture sections, so chapter 0 is the row's section.
    book.sections = {{text, text}};
    // Both XML outputs are parsed to the end. Any error fails the row and prints the message with
    // the offending XML.
    for (const QByteArray &xml : {EpubExporter::chapter(book, 0), OdtExporter::content(book)}) {
        QXmlStreamReader reader(xml);
        while (!reader.atEnd())
            reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString() + "\n" + xml));
    }
}

void tst_Export::epubcheckAccepts_data() {
    QTest::addColumn<int>("sections");
    // -1 keeps the fixture's sections. 0 exports a book with no sections, which epubcheck must
    // also accept.
    QTest::newRow("the fixture book") << -1;
    QTest::newRow("no sections") << 0;
}

void tst_Export::epubcheckAccepts() {
    QFETCH(int, sections);
    const QString epubcheck = QStandardPaths::findExecutable(QStringLiteral("epubcheck"));
    if (epubcheck.isEmpty())
        QSKIP("epubcheck is not installed (Debian package epubcheck)");
    ExportBook book = fixtureBook();
    if (sections >= 0)
        book.sections.resize(sections);
    // Debian installs it as an executable jar, which runs only where the kernel knows jars.
    QString program = epubcheck;
    QStringList args;
    QFile jar(epubcheck);
    // A file starting with "PK" is a zip archive, that is a jar. It is then run as `java -jar
    // <path>`; otherwise it is run directly with no extra arguments.
    if (jar.open(QIODevice::ReadOnly) && jar.read(2) == "PK") {
        program = QStandardPaths::findExecutable(QStringLiteral("java"));
        if (program.isEmpty())
            QSKIP("epubcheck needs Java, which is not installed");
        args = QStringList{QStringLiteral("-jar"), epubcheck};
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.epub"));
    // The file is written into a temporary directory that is removed when `dir` goes out of scope.
    WriteBookExport(book, path, ExportFormat::Epub);
    QByteArray output;
    // Allows 240 seconds instead of runTool's default of 120. The path is appended after any -jar
    // arguments.
    const bool ok = runTool(program, args << path, &output, 240000);
    // The report is printed even when the check passes.
    qDebug().noquote() << QString::fromUtf8(output).trimmed();
    QVERIFY2(ok, output.constData());
    // A zero exit is not enough: any WARNING or ERROR in the report fails the test.
    QVERIFY2(!output.contains("WARNING") && !output.contains("ERROR"), output.constData());
}

void tst_Export::pandocReadsHeadings_data() {
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QString>("reader");
    // The exported Markdown is read as CommonMark and the HTML with pandoc's HTML reader.
    QTest::newRow("markdown") << ExportFormat::Markdown << "commonmark";
    QTest::newRow("html") << ExportFormat::Html << "html";
}

// Converts the export to pandoc's JSON tree and compares every heading, with its level, to
// expectedHeadings. Section names and heading tags must become headings, and no other text may.
void tst_Export::pandocReadsHeadings() {
    QFETCH(ExportFormat, format);
    QFETCH(QString, reader);
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty())
        QSKIP("pandoc is not installed");
    const ExportBook book = fixtureBook();
    QTemporaryDir dir;
    // The suffix comes from ExportExtension; pandoc is told the input format with -f in any case.
    const QString path = dir.filePath(QStringLiteral("book.") + ExportExtension(format));
    WriteBookExport(book, path, format);
    QByteArray json;
    QVERIFY2(
        runTool(pandoc,
                {QStringLiteral("-f"), reader, QStringLiteral("-t"), QStringLiteral("json"), path},
                &json),
        json.constData());
    QList<QPair<int, QString>> headings;
    // Output that is not JSON gives an empty block list, so the comparison below then fails.
    collectHeadings(QJsonDocument::fromJson(json)[QLatin1String("blocks")].toArray(), &headings);
    QCOMPARE(headings, expectedHeadings(book));
    if (format == ExportFormat::Markdown) {
        // The escaped text is read back as written: no list, quote or heading made of it.
        QVERIFY(!json.contains("\"BulletList\"") && !json.contains("\"OrderedList\""));
        // The third section begins with "# Not a heading". A Str node holding just "#" shows the
        // hash came back as text, not as heading syntax.
        QVERIFY(json.contains("\"Str\",\"c\":\"#\""));
    }
}

void tst_Export::libreOfficeOpensOdt() {
    // Tries the libreoffice launcher first, then soffice.
    QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        QSKIP("LibreOffice is not installed");
    const ExportBook book = fixtureBook();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.odt"));
    WriteBookExport(book, path, ExportFormat::Odt);
    QByteArray output;
    // A profile of its own, so a running LibreOffice of the user is neither used nor hurt.
    const bool ok = runTool(
        office,
        {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt"),
         QStringLiteral("--outdir"), dir.path(), path},
        &output, 240000);
    QVERIFY2(ok, output.constData());
    QFile text(dir.filePath(QStringLiteral("book.txt")));
    // If the conversion produced no file, the tool's output is shown as the reason.
    QVERIFY2(text.open(QIODevice::ReadOnly), output.constData());
    const QString converted = QString::fromUtf8(text.readAll());
    // The converted text must hold: the names unescaped, the deepest heading, the inline-markup
    // sentence with its tags gone, the field placeholders kept literally, and the nameless
    // section's text.
    for (const char *expectedText :
         {"<script>alert(1)</script>", "Café & Crème", "Heading Four",
          "Plain text with bold, "
          "italic, underline and a "
          "`mono` run.",
          "Fields stay: #TITLE# by #AUTHOR#.", "A section without a name."})
        QVERIFY2(converted.contains(QString::fromUtf8(expectedText)), expectedText);
}

void tst_Export::importedBack_data() {
    QTest::addColumn<ExportFormat>("format");
    QTest::newRow("epub") << ExportFormat::Epub;
    QTest::newRow("html") << ExportFormat::Html;
}

// Exports a two-chapter book, imports the export into a new empty document, and compares the
// imported text, reduced by comparable(), with what was written.
void tst_Export::importedBack() {
    QFETCH(ExportFormat, format);
    // Text the importer reads as it was written: no '&' (the importer keeps "&amp;") and no
    // line breaks inside a paragraph (it reads "<br/>" as no break); quotes and apostrophes
    // are not escaped, so they come back.
    ExportBook book = fixtureBook();
    book.sections = {
        {"Chapter One", "[H1]The Start[/H1]\nIt wasn't [B]dark[/B] and [I]\"cold\"[/I].\n"
                        "[QUOTE]Never again.[/QUOTE]\n[BREAK]\nThe [U]end[/U] of it."},
        {"Chapter Two", "Morning came."},
    };
    QTemporaryDir dir;
    // The file suffix selects the importer, so it must match the format.
    const QString exported = dir.filePath(QStringLiteral("book.") + ExportExtension(format));
    WriteBookExport(book, exported, format);
    const QString document = dir.filePath(QStringLiteral("back.stxt"));
    CreateDocument(document);
    ImportRequest request;
    request.document = document;
    request.files = {exported};
    const ImportResult result = ImportFiles(request);
    // An empty failedFile means every requested file was imported; otherwise the importer's error
    // is shown.
    QVERIFY2(result.failedFile.isEmpty(), qPrintable(result.error));

    // The session is opened read-only because the document is only read here.
    DocumentSession session(document, DocumentSession::ReadOnly);
    if (format == ExportFormat::Html) {
        // A web page is one section holding every chapter in order.
        QCOMPARE(result.added.size(), 1);
        // The expected text is every chapter as an H1 of its name, followed by its text, in book
        // order.
        QByteArray all;
        for (const ExportSection &section : book.sections)
            all += "[H1]" + section.name + "[/H1] " + section.text + ' ';
        // A section is read as a list of lines; joining them with '\n' gives text that
        // comparable() then flattens.
        QByteArray text = ReadSectionText(session.ini(), result.added[0]).join('\n');
        // The page's title comes back as a TITLE tag, which the exported text does not hold, so it
        // is removed.
        text.replace("[TITLE]" + book.title + "[/TITLE]", "");
        // Cuts whatever the importer put before the first chapter's heading.
        text = text.mid(text.indexOf("[H1]Chapter One"));
        QCOMPARE(comparable(text, true), comparable(all, false));
        return;
    }
    QByteArrayList names;
    for (const ExportSection &section : book.sections)
        names.append(section.name);
    // The importer follows the spine and names each chapter from the table of contents.
    QCOMPARE(result.added, names);
    // Takes the last as many added sections as the book has. Since `added` equals `names`, that is
    // all of them.
    const QByteArrayList chapters = result.added.mid(result.added.size() - book.sections.size());
    for (int i = 0; i < chapters.size(); ++i) {
        QByteArray text = ReadSectionText(session.ini(), chapters[i]).join('\n');
        // Each chapter's own name comes back as a TITLE or an H1 in its text. Both are removed,
        // since the book's section text holds neither.
        text.replace("[TITLE]" + book.sections[i].name + "[/TITLE]", "");
        text.replace("[H1]" + book.sections[i].name + "[/H1]", "");
        QCOMPARE(comparable(text, true), comparable(book.sections[i].text, false));
    }
}

void tst_Export::readsDocument() {
    QTemporaryDir dir;
    // The same checks run for an STXT and a CTD document.
    for (const QString &name : {QStringLiteral("book.stxt"), QStringLiteral("book.ctd")}) {
        const QString path = dir.filePath(name);
        CreateDocument(path);
        {
            // The inner scope ends the session before ReadProperties and WriteProperties open the
            // file again. commit() writes the sections and the list.
            DocumentSession session(path, DocumentSession::ReadWrite);
            WriteSectionText(session.ini(), "One", {"first", "[B]text[/B]"});
            WriteSectionText(session.ini(), "Two", {"second"});
            WriteSectionList(session.ini(), {"One", "Two"});
            // Stored with an underscore; the book is expected to carry "de-AT", and the "en"
            // passed below does not replace it.
            session.ini().WriteString("Properties", "Language", "de_AT");
            session.commit();
        }
        DocumentProperties props = ReadProperties(path, QByteArray());
        props.title = "Straße";
        props.author = "Jürgen";
        props.identifier = "{11111111-2222-3333-4444-555555555555}";
        WriteProperties(path, props);
        // A snapshot of the file's bytes, used to prove that the reads below change nothing.
        const QByteArray before = AtomicFile::read(path);

        // Title and author are read back from the properties, and the identifier exactly as
        // written, braces included.
        ExportBook book = ReadBookFromDocument(path, "en");
        QCOMPARE(book.title, QByteArray("Straße"));
        QCOMPARE(book.author, QByteArray("Jürgen"));
        QCOMPARE(book.language, QByteArray("de-AT"));
        QCOMPARE(book.identifier, QByteArray("{11111111-2222-3333-4444-555555555555}"));
        QCOMPARE(book.sections.size(), 2);
        QCOMPARE(book.sections[0].text, QByteArray("first\n[B]text[/B]"));

        // The window's order and its unsaved text of the current section win.
        book = ReadBookFromDocument(path, "en", QByteArrayList{"Two", "One"},
                                    UnsavedSection{"one", "edited"});
        QCOMPARE(book.sections[0].name, QByteArray("Two"));
        QCOMPARE(book.sections[1].text, QByteArray("edited"));
        QCOMPARE(AtomicFile::read(path), before); // reading changed nothing
    }
    // A plain text is a book of one section named after the file, its identifier stable.
    const ExportBook plain = BookFromPlainText(QStringLiteral("/x/Notes.txt"), "a\r\nb\r\n", "fr");
    QCOMPARE(plain.sections.size(), 1);
    QCOMPARE(plain.sections[0].name, QByteArray("Notes"));
    QCOMPARE(plain.sections[0].text, QByteArray("a\nb"));
    QCOMPARE(plain.identifier,
             BookFromPlainText(QStringLiteral("/y/Notes.txt"), "a\nb", "fr").identifier);
}

void tst_Export::failedWriteLeavesNothing_data() {
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<bool>("existing");
    // One row per case: a new EPUB, an existing EPUB, an existing Markdown file.
    QTest::newRow("new epub") << ExportFormat::Epub << false;
    QTest::newRow("existing epub") << ExportFormat::Epub << true;
    QTest::newRow("existing markdown") << ExportFormat::Markdown << true;
}

void tst_Export::failedWriteLeavesNothing() {
    QFETCH(ExportFormat, format);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.") + ExportExtension(format));
    if (existing)
        AtomicFile::write(path, "old export");
    // Arms AtomicFile's test hook so the write fails partway. It is disarmed with -1 before any
    // check, because a failing QVERIFY returns early and would leave it armed for later tests.
    AtomicFile::setFailAfterBytesForTests(100);
    QString message;
    // If WriteBookExport does not throw, `message` stays empty and the next check fails.
    try {
        WriteBookExport(fixtureBook(), path, format);
    } catch (const IoError &e) {
        message = e.message();
    }
    AtomicFile::setFailAfterBytesForTests(-1);
    QVERIFY2(message.contains(path), qPrintable(message));
    // QDir::Hidden is included so a hidden leftover file counts. Only the old export may remain,
    // or nothing at all.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             existing ? QStringList{QFileInfo(path).fileName()} : QStringList{});
    if (existing)
        QCOMPARE(AtomicFile::read(path), QByteArray("old export"));
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(tst_Export)
#include "tst_export.moc"
