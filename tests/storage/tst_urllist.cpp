/*
 * Drives UrlList through Qt data-driven tests. ExtractURL pulls a URL that starts at a given
 * prefix out of clipboard text. FindURL tries several prefixes in a fixed order. Read, Write and
 * Add handle the list file on disk. Each list lives in a temporary folder owned by the test
 * object, and cleanup resets AtomicFile's byte limit after every test so an injected write failure
 * cannot reach the next one. The storage tests check that line ends become CRLF, that Add skips a
 * URL already listed, ignoring ASCII case, and that a failed write leaves the old bytes untouched.
 */
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "storage/UrlList.h"
#include "support/core/FileBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// URLs found in clipboard text, and the list file they are collected in.
class TestUrlList : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // All tests share the one QTemporaryDir, which lives as long as the object, so each test uses
    // its own file name to keep its list apart.
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
private slots:
    // Runs after every test function, even a failed one; -1 turns the write limit off, so a
    // failure set up by one test never affects the next.
    void cleanup() { AtomicFile::setFailAfterBytesForTests(-1); }

    void extractUrl_data() {
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("url");
        // Each row gives the prefix, the text and the expected URL. The prefix matches the text in
        // any case, while the URL keeps the text's own case. The URL ends at a blank, quote,
        // apostrophe, angle bracket, closing bracket or line end, but not at a tab.
        QTest::newRow("ends at a blank")
            << QByteArray("HTTP:") << QByteArray("see http://x.y z") << QByteArray("http://x.y");
        QTest::newRow("the whole text") << QByteArray("HTTP:") << QByteArray("http://x.y/a?b=c")
                                        << QByteArray("http://x.y/a?b=c");
        QTest::newRow("in brackets")
            << QByteArray("FTP:") << QByteArray("[ftp://h/f.txt]") << QByteArray("ftp://h/f.txt");
        QTest::newRow("a tab does not end it")
            << QByteArray("HTTP:") << QByteArray("go http://a\tb c") << QByteArray("http://a\tb");
        QTest::newRow("quotes, apostrophes and angle brackets end it")
            << QByteArray("HTTPS:") << QByteArray("<a href=\"https://q.r/s\">'x'</a>")
            << QByteArray("https://q.r/s");
        QTest::newRow("line ends end it")
            << QByteArray("MAILTO:") << QByteArray("mailto:me@x.y\r\nnext")
            << QByteArray("mailto:me@x.y");
        QTest::newRow("case kept from the text")
            << QByteArray("http:") << QByteArray("Go HTTP://X.Y/Path")
            << QByteArray("HTTP://X.Y/Path");
        // Control bytes after the URL are cut away once its end is found: here both 0x01 and the
        // tab go, though a tab inside a URL is kept.
        QTest::newRow("control bytes trimmed")
            << QByteArray("FILE:") << QByteArray("file:///tmp/a\x01\t")
            << QByteArray("file:///tmp/a");
        QTest::newRow("UTF-8 kept") << QByteArray("HTTP:") << QByteArray("http://d\xc3\xa9.fr ok")
                                    << QByteArray("http://d\xc3\xa9.fr");
        // No match gives an empty array.
        QTest::newRow("prefix absent")
            << QByteArray("FTP:") << QByteArray("http://x.y") << QByteArray();
        // The prefix alone, written in lower case in the text, still counts as a URL, ended by the
        // blank after it.
        QTest::newRow("prefix alone")
            << QByteArray("HTTP:") << QByteArray("http: ") << QByteArray("http:");
    }
    void extractUrl() {
        QFETCH(QByteArray, prefix);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, url);
        QCOMPARE(UrlList::ExtractURL(prefix, text), url);
    }

    // The prefixes are tried in a fixed order, whatever their place in the text.
    void findUrl_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("url");
        QTest::newRow("https before a later http")
            << QByteArray("https://a.b then http://c.d") << QByteArray("http://c.d");
        // With no http in the text, https is found; the trailing full stop stays part of the URL,
        // since no end rule stops at it.
        QTest::newRow("https alone") << QByteArray("at https://a.b.") << QByteArray("https://a.b.");
        QTest::newRow("ftp before a later http")
            << QByteArray("ftp://f/x http://h/y") << QByteArray("http://h/y");
        // The prefix is matched in any case, and the URL keeps MailTo as written.
        QTest::newRow("mailto") << QByteArray("write to MailTo:x@y.z")
                                << QByteArray("MailTo:x@y.z");
        // Without a scheme prefix nothing is found, even for text that looks like an address.
        QTest::newRow("no scheme") << QByteArray("www.example.com") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void findUrl() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, url);
        QCOMPARE(UrlList::FindURL(text), url);
    }

    void readAndWrite() {
        // A missing file reads as an empty list, not an error.
        QVERIFY(UrlList::Read(path("absent.lst")).isEmpty());
        const QString file = path("ends.lst");
        // CRLF, LF and a lone CR each end one line. The blank line between two ends survives as an
        // empty entry, and a last line with no end is still read. Bytes pass through without
        // decoding.
        writeBytes(file, "a\r\nb\nc\rd\r\n\r\ne\xff");
        QCOMPARE(UrlList::Read(file), QByteArrayList({"a", "b", "c", "d", "", "e\xff"}));
        // Write puts CRLF after every entry, the last one included, and keeps an empty entry as a
        // blank line.
        UrlList::Write(file, {"x", "", "y\xfe"});
        QCOMPARE(readBytes(file), QByteArray("x\r\n\r\ny\xfe\r\n"));
    }

    void addAppendsOnlyNewUrls() {
        const QString file = path("add.lst");
        // Add returns true when it appended the URL and false when the URL was already listed, in
        // which case the file stays byte for byte the same.
        QVERIFY(UrlList::Add(file, "http://x.y")); // created by the first URL
        QVERIFY(UrlList::Add(file, "ftp://h"));
        QCOMPARE(readBytes(file), QByteArray("http://x.y\r\nftp://h\r\n"));
        QVERIFY(!UrlList::Add(file, "HTTP://X.Y")); // listed, ignoring case
        QVERIFY(!UrlList::Add(file, "FTP://H"));
        QCOMPARE(readBytes(file), QByteArray("http://x.y\r\nftp://h\r\n"));
        QVERIFY(UrlList::Add(file, "http://x.yz")); // a longer URL is another one
        // Letters beyond ASCII are compared exactly.
        QVERIFY(UrlList::Add(file, "http://\xc3\xa9"));
        QVERIFY(UrlList::Add(file, "http://\xc3\x89"));
    }

    // A list edited by hand keeps every line and gets the list's line ends.
    void addRewritesOtherLineEnds() {
        const QString file = path("edited.lst");
        // Starting from "a", "b", an empty line and an unended "c", Add appends the URL and writes
        // all five lines back, each ended by CRLF.
        writeBytes(file, "a\nb\r\n\rc");
        QVERIFY(UrlList::Add(file, "http://n"));
        QCOMPARE(readBytes(file), QByteArray("a\r\nb\r\n\r\nc\r\nhttp://n\r\n"));
    }

    void failedWriteLeavesTheList() {
        const QString file = path("fail.lst");
        writeBytes(file, "http://old\r\n");
        // The atomic write now fails after 3 bytes, so Add throws IoError; the unchanged bytes
        // afterwards show the partial write never replaced the list.
        AtomicFile::setFailAfterBytesForTests(3);
        QVERIFY_THROWS_EXCEPTION(IoError, UrlList::Add(file, "http://new"));
        AtomicFile::setFailAfterBytesForTests(-1);
        QCOMPARE(readBytes(file), QByteArray("http://old\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestUrlList)
#include "tst_urllist.moc"
