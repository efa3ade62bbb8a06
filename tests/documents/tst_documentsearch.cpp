// Searching and replacing across all sections of a document.
#include "documents/DocumentSearch.h"
#include "helpers/DocFixture.h"
#include "storage/IoError.h"

#include <QFileInfo>
#include <QtTest>

namespace {

// Three sections; "Cats" holds the term three times and at its very start.
const QByteArray kText = "[Sections]\r\nCount=3\r\n1=Cats\r\n2=Dogs\r\n3=Birds\r\n\r\n"
                         "[Section_Cats]\r\nCount=2\r\n1=cat and CAT\r\n2=Cat\r\n\r\n"
                         "[Section_Dogs]\r\nCount=1\r\n1=no felines \xc3\xa9t\xc3\xa9\r\n\r\n"
                         "[Section_Birds]\r\nCount=2\r\n1=a bobcat\r\n2=\r\n";

} // namespace

class TestDocumentSearch : public QObject {
    Q_OBJECT

private slots:
    // Each row hands a section's lines straight to SectionTextMatches, so matching is tested
    // without any file. The term is searched in those lines, with case folded unless matchCase is
    // set.
    void matching_data() {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QByteArray>("term");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("matches");
        const QByteArrayList cat{"CAT at the start"};
        QTest::newRow("upper text, any case") << cat << QByteArray("cat") << false << true;
        QTest::newRow("upper text, match case") << cat << QByteArray("cat") << true << false;
        QTest::newRow("at the very start") << cat << QByteArray("CAT") << true << true;
        // An empty term matches nothing, even though every text trivially contains it.
        QTest::newRow("empty term") << cat << QByteArray() << false << false;
        // A term holding CR LF is found across the boundary between "one" and "two", so the lines
        // are searched as if joined by CR LF.
        QTest::newRow("across a line end")
            << QByteArrayList{"one", "two"} << QByteArray("e\r\nt") << true << true;
        // Letters beyond ASCII fold as the editor's Find folds them: "É" finds "é".
        QTest::newRow("non-ASCII letters fold") << QByteArrayList{"\xc3\xa9t\xc3\xa9"}
                                                << QByteArray("\xc3\x89T\xc3\x89") << false << true;
        // Bytes that are not valid UTF-8 still compare byte for byte, and the ASCII letter after
        // them still folds, so "z" meets "Z".
        QTest::newRow("invalid UTF-8 bytes")
            << QByteArrayList{"a\xff\xfe z"} << QByteArray("\xff\xfe Z") << false << true;
        // With no lines at all nothing matches, whatever the term.
        QTest::newRow("no section text") << QByteArrayList() << QByteArray("x") << false << false;
    }
    void matching() {
        QFETCH(QByteArrayList, lines);
        QFETCH(QByteArray, term);
        QFETCH(bool, matchCase);
        QFETCH(bool, matches);
        QCOMPARE(SectionTextMatches(lines, term, matchCase), matches);
    }

    // Both document kinds, chosen only by extension, must behave the same.
    void searchingNeverWrites_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("stxt") << "book.stxt";
        QTest::newRow("ctd") << "book.ctd";
    }
    void searchingNeverWrites() {
        QFETCH(QString, name);
        DocFixture fx;
        const QString doc = fx.path(name);
        writeDocument(doc, kText);
        // The timestamp is set an hour back, so a rewrite would show as a changed modification
        // time even within the same second.
        const QDateTime stamp = QDateTime::currentDateTime().addSecs(-3600);
        {
            // The block closes the file before its bytes are read and the search opens it.
            QFile f(doc);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        const QByteArray before = readBytes(doc);
        // One row per section, however often the term occurs in it.
        QCOMPARE(SearchDocument(doc, "cat", false), (QByteArrayList{"Cats", "Birds"}));
        // With case kept, only "CAT" in Cats counts; "bobcat" in Birds is lower case, so Birds
        // drops out.
        QCOMPARE(SearchDocument(doc, "CAT", true), QByteArrayList{"Cats"});
        QCOMPARE(SearchDocument(doc, "horse", false), QByteArrayList());
        // Equal bytes, an untouched timestamp and no leftover temporary entries together show that
        // searching only reads.
        QCOMPARE(readBytes(doc), before);
        QCOMPARE(QFileInfo(doc).lastModified(), stamp);
        QCOMPARE(fx.tempEntries(), QStringList());
    }

    // Any case replaces cat, CAT and Cat in Cats and the cat inside "bobcat", giving two sections.
    // Match case with "CAT" changes only the one upper-case word, so only one section counts.
    void replaceCountsSectionsAndHonoursCase_data() {
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<int>("sections");
        QTest::addColumn<QByteArray>("cats");
        QTest::addColumn<QByteArray>("birds");
        QTest::newRow("any case") << false << 2 << QByteArray("dog and dog\r\ndog")
                                  << QByteArray("a bobdog\r\n");
        QTest::newRow("match case")
            << true << 1 << QByteArray("cat and dog\r\nCat") << QByteArray("a bobcat\r\n");
    }
    void replaceCountsSectionsAndHonoursCase() {
        QFETCH(bool, matchCase);
        QFETCH(int, sections);
        QFETCH(QByteArray, cats);
        QFETCH(QByteArray, birds);
        // Each kind gets a fresh fixture, so the second pass starts from kText too.
        for (const QString name : {"book.stxt", "book.ctd"}) {
            DocFixture fx;
            const QString doc = fx.path(name);
            writeDocument(doc, kText);
            const DocumentReplaceResult result =
                ReplaceInDocument(doc, matchCase ? "CAT" : "cat", "dog", matchCase);
            QCOMPARE(result.sections, sections);
            QVERIFY(result.written);
            const QByteArray text = documentText(doc);
            // The Cats section must still carry its Count line after the rewrite; on failure the
            // whole text is printed.
            QVERIFY2(text.contains("[Section_Cats]\r\nCount="), text.constData());
            QCOMPARE(section(text, "Cats"), cats);
            QCOMPARE(section(text, "Birds"), birds);
            // Dogs holds no match and must come back unchanged, non-ASCII bytes included.
            QCOMPARE(section(text, "Dogs"), QByteArray("no felines \xc3\xa9t\xc3\xa9"));
            QCOMPARE(fx.tempEntries(), QStringList());
        }
    }

    // A replace with no hits reports zero sections and written false, and leaves the file
    // byte-identical.
    void replaceFindingNothingWritesNothing() {
        DocFixture fx;
        const QString doc = fx.path("book.ctd");
        writeDocument(doc, kText);
        const QByteArray before = readBytes(doc);
        const DocumentReplaceResult result = ReplaceInDocument(doc, "horse", "x", false);
        QCOMPARE(result.sections, 0);
        QVERIFY(!result.written);
        QCOMPARE(readBytes(doc), before);
        QCOMPARE(fx.tempEntries(), QStringList());
    }

    // A missing file on search and a ctd that is not compressed data on replace both raise
    // IoError, and the damaged file is left as it was.
    void aMissingOrDamagedDocumentIsAnError() {
        DocFixture fx;
        QVERIFY_THROWS_EXCEPTION(IoError, SearchDocument(fx.path("none.stxt"), "a", false));
        writeBytes(fx.path("bad.ctd"), "not zlib");
        QVERIFY_THROWS_EXCEPTION(IoError, ReplaceInDocument(fx.path("bad.ctd"), "a", "b", false));
        QCOMPARE(readBytes(fx.path("bad.ctd")), QByteArray("not zlib"));
    }

private:
    // A section's lines as the document holds them, joined with CR LF.
    static QByteArray section(const QByteArray &text, const QByteArray &name) {
        QByteArrayList lines;
        // Returns "(missing)" when the header is absent, so a failed comparison names the absent
        // section.
        const qsizetype head = text.indexOf("[Section_" + name + "]\r\n");
        if (head < 0)
            return "(missing)";
        // mid(2) drops the header and Count lines. Splitting on '\n' leaves a trailing '\r' on
        // each line, which the next line strips.
        for (const QByteArray &line : text.mid(head).split('\n').mid(2)) {
            const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
            if (l.isEmpty() || l.startsWith('['))
                break;
            // Takes the value after the first '='. For Birds, "2=" yields an empty value, so the
            // result is "a bobcat\r\n". A line without '=' gets index -1 and is kept whole.
            lines.append(l.mid(l.indexOf('=') + 1));
        }
        return lines.join("\r\n");
    }
};

QTEST_MAIN(TestDocumentSearch)
#include "tst_documentsearch.moc"
