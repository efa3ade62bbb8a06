/*
 * Tests TemplateFiles in a fresh temporary folder per test. The tests cover listing text and CTD
 * templates, reading a template's bytes as document text, copying a CTD template into a new
 * document, naming new documents and saving templates. Files are written through AtomicFile and
 * checked through AtomicFile and CtdCodec. The failing cases check both the exception type and
 * that no file was changed or created.
 */
#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentSession.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/FileUtils.h"
#include "templates/TemplateFiles.h"

#include <QTemporaryDir>
#include <QtTest>

class TestTemplateFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void listings();
    void documentText_data();
    void documentText();
    void copyCtdTemplate_data();
    void copyCtdTemplate();
    void damagedTemplateWritesNothing();
    void failedCopyNamesTheFile();
    void newDocumentName_data();
    void newDocumentName();
    void savedTemplates();

private:
    QString write(const QString &name, const QByteArray &bytes);
    // Rebuilt by init before each test. Replacing it removes the previous folder, so every test
    // starts empty.
    std::unique_ptr<QTemporaryDir> dir;
};

// One section of one line whose bytes include an invalid byte, so any re-encoding would show in a
// comparison.
static const QByteArray kStxt = "[Sections]\r\nCount=1\r\n1=One\r\n[Section_One]\r\nCount=1\r\n"
                                "1=caf\xC3\xA9 \xFF\r\n";

void TestTemplateFiles::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

QString TestTemplateFiles::write(const QString &name, const QByteArray &bytes) {
    const QString path = dir->filePath(name);
    AtomicFile::write(path, bytes);
    return path;
}

void TestTemplateFiles::listings() {
    // The names cover each extension rule, including lookalikes (".temp", ".c", no extension) and
    // a case variant.
    for (const char *name : {"b.template", "A.template", "notes.temp", "Doc.CTDtemplate", "old.ctd",
                             "x.c", "plain.txt", "noext"})
        write(QString::fromLatin1(name), "x");
    // A folder named like a template, holding one, shows that listings take neither folders nor
    // their contents.
    QDir(dir->path()).mkdir(QStringLiteral("sub.template"));
    write(QStringLiteral("sub.template/inner.template"), "x");

    auto names = [](const QStringList &paths) {
        QStringList out;
        for (const QString &path : paths)
            out << ExtractFileName(path);
        return out;
    };
    // Sorted case-insensitively for the tray; substring matching as FindFiles does it; no
    // subfolders.
    QCOMPARE(names(TemplateFiles::TextTemplates(dir->path(), true)),
             (QStringList{"A.template", "b.template", "notes.temp"}));
    // Per the expectations, a file is listed when its extension is contained in the template
    // extension. ".temp" is in ".template", and ".ctd" and ".c" are in ".CTDtemplate"; "noext" and
    // ".txt" are not.
    QCOMPARE(names(TemplateFiles::CtdTemplates(dir->path(), true)),
             (QStringList{"Doc.CTDtemplate", "old.ctd", "x.c"}));
    // Unsorted: the same files, in the folder's order, full paths.
    QStringList unsorted = TemplateFiles::TextTemplates(dir->path(), false);
    // Unsorted listings give full paths; they are sorted here only so the names can be compared.
    QCOMPARE(unsorted.size(), 3);
    QVERIFY(unsorted.first().startsWith(dir->path()));
    unsorted.sort(Qt::CaseInsensitive);
    QCOMPARE(names(unsorted), (QStringList{"A.template", "b.template", "notes.temp"}));

    // The caption drops the extension as well as the folder.
    QCOMPARE(TemplateFiles::CaptionWithoutExtension(dir->filePath("Doc.CTDtemplate")),
             QStringLiteral("Doc"));
}

void TestTemplateFiles::documentText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text"); // empty: refused as damaged
    QTest::newRow("compressed") << CtdCodec::deflateDocument(kStxt) << kStxt;
    QTest::newRow("plain document text") << kStxt << kStxt;
    // A byte-order mark before plain text is kept, not stripped.
    QTest::newRow("plain after a byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Sections]\r\n") << QByteArray("\xEF\xBB\xBF[Sections]\r\n");
    // An empty file gives empty text instead of throwing.
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    // "x^" happens to be a valid zlib header; text that starts so is still no document.
    QTest::newRow("zlib-like header that is text") << QByteArray("x^ hello") << QByteArray();
    // Only the first 12 bytes of a valid compressed document, so the stream ends early.
    QTest::newRow("truncated stream") << CtdCodec::deflateDocument(kStxt).left(12) << QByteArray();
    // Built with an explicit length because the bytes contain a zero.
    QTest::newRow("binary") << QByteArray("\x01\x02\x00\x03", 4) << QByteArray();
}

void TestTemplateFiles::documentText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    // An empty expected text marks a row that must throw CorruptDocument, except the empty-file
    // row, which returns empty.
    if (text.isEmpty() && !bytes.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(CorruptDocument, TemplateFiles::TemplateDocumentText(bytes));
        return;
    }
    QCOMPARE(TemplateFiles::TemplateDocumentText(bytes), text);
}

void TestTemplateFiles::copyCtdTemplate_data() {
    QTest::addColumn<QByteArray>("templateBytes");
    QTest::newRow("compressed template") << CtdCodec::deflateDocument(kStxt);
    QTest::newRow("plain STXT template") << kStxt;
}

// Run once for a compressed and once for a plain STXT template; either way the copy must come out
// compressed.
void TestTemplateFiles::copyCtdTemplate() {
    QFETCH(QByteArray, templateBytes);
    const QString source = write(QStringLiteral("Journal.CTDtemplate"), templateBytes);
    // An existing file of the new name is replaced.
    const QString target = write(QStringLiteral("new.ctd"), "old content");

    TemplateFiles::CopyCtdTemplate(source, target);

    const QByteArray written = AtomicFile::read(target);
    QVERIFY(CtdCodec::hasZlibHeader(written));
    QCOMPARE(CtdCodec::inflateDocument(written), kStxt);
    // Only a compressed template must come out identical; a plain one is compressed on copy.
    if (CtdCodec::hasZlibHeader(templateBytes))
        QCOMPARE(written, templateBytes); // a compressed template is copied byte for byte
    // The copy opens as a document.
    DocumentSession session(target, DocumentSession::ReadOnly);
    QByteArrayList sections;
    // Reading the Sections list through a session shows the copy opens as a document.
    session.ini().ReadStringList("Sections", sections, QByteArray());
    QCOMPARE(sections, QByteArrayList{"One"});
}

void TestTemplateFiles::damagedTemplateWritesNothing() {
    // The first 20 bytes of a compressed document, so inflating it fails.
    const QString source =
        write(QStringLiteral("Bad.CTDtemplate"), CtdCodec::deflateDocument(kStxt).left(20));
    const QString target = write(QStringLiteral("keep.ctd"), "old content");
    try {
        TemplateFiles::CopyCtdTemplate(source, target);
        QFAIL("a damaged template was copied");
    } catch (const CorruptDocument &e) {
        // The message names the template, not the target.
        QVERIFY2(e.message().contains(source), qPrintable(e.message()));
    }
    // The existing target keeps its bytes.
    QCOMPARE(AtomicFile::read(target), QByteArray("old content"));
}

void TestTemplateFiles::failedCopyNamesTheFile() {
    const QString source = write(QStringLiteral("T.CTDtemplate"), kStxt);
    // The target's folder does not exist, so the write fails with IoError.
    const QString target = dir->filePath(QStringLiteral("no such folder/new.ctd"));
    try {
        TemplateFiles::CopyCtdTemplate(source, target);
        QFAIL("the copy into a missing folder succeeded");
    } catch (const IoError &e) {
        // The message names the new file.
        QVERIFY2(e.message().contains(QStringLiteral("new.ctd")), qPrintable(e.message()));
    }
    QVERIFY(!QFileInfo::exists(target));
}

void TestTemplateFiles::newDocumentName_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    // The extension becomes ".ctd" unless it already is one in any letter case; a dot in a folder
    // name is not an extension.
    QTest::newRow("no extension") << "/d/notes"
                                  << "/d/notes.ctd";
    QTest::newRow("other extension") << "/d/notes.txt"
                                     << "/d/notes.ctd";
    QTest::newRow("ctd in upper case kept") << "/d/notes.CTD"
                                            << "/d/notes.CTD";
    QTest::newRow("dot in folder") << "/d.x/notes"
                                   << "/d.x/notes.ctd";
}

void TestTemplateFiles::newDocumentName() {
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    QCOMPARE(TemplateFiles::NewDocumentName(chosen), expected);
}

void TestTemplateFiles::savedTemplates() {
    // The text is saved as given, CRLF and invalid byte included, under the name plus ".template".
    const QString text = TemplateFiles::SaveTextTemplate(dir->path(), "Note", "a\r\n\xFF");
    QCOMPARE(ExtractFileName(text), QStringLiteral("Note.template"));
    QCOMPARE(AtomicFile::read(text), QByteArray("a\r\n\xFF"));

    const QByteArray ctd = CtdCodec::deflateDocument(kStxt);
    const QString document = write(QStringLiteral("doc.ctd"), ctd);
    // An older template of the same name is replaced by the document's bytes as they are.
    write(QStringLiteral("Doc.CTDtemplate"), "older template");
    const QString saved = TemplateFiles::SaveCtdTemplate(dir->path(), "Doc", document);
    QCOMPARE(ExtractFileName(saved), QStringLiteral("Doc.CTDtemplate"));
    QCOMPARE(AtomicFile::read(saved), ctd);

    // A missing source document throws IoError, and no template file is created.
    QVERIFY_THROWS_EXCEPTION(
        IoError, TemplateFiles::SaveCtdTemplate(dir->path(), "Gone", dir->filePath("none.ctd")));
    QVERIFY(!QFileInfo::exists(dir->filePath("Gone.CTDtemplate")));
}

QTEST_GUILESS_MAIN(TestTemplateFiles)
#include "tst_templatefiles.moc"
