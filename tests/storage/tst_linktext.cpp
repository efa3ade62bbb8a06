// Which strings of a text are links, where each ends, and that nothing but a well-formed web
// or mail address comes out as one.
#include "storage/LinkText.h"

#include <QtTest>

class TestLinkText : public QObject {
    Q_OBJECT

private slots:
    void links_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected"); // the links in brackets

        // In each expected string, the links the row should find are marked with brackets.
        auto row = [](const char *name, const QByteArray &text, const QByteArray &expected) {
            QTest::newRow(name) << text << expected;
        };
        // A trailing full stop is sentence punctuation and is left out of the link, while the
        // query inside is kept.
        row("sentence end", "see https://example.com/a?b=c.", "see [https://example.com/a?b=c].");
        // The link's own balanced parentheses stay in it; the closing one that belongs to the
        // sentence does not.
        row("brackets of the link kept, the sentence's left out",
            "(see https://en.wikipedia.org/wiki/Foo_(bar))",
            "(see [https://en.wikipedia.org/wiki/Foo_(bar)])");
        row("angle brackets", "<http://a.example/>", "<[http://a.example/]>");
        row("quotes end it", "\"https://a.example/x\"onclick", "\"[https://a.example/x]\"onclick");
        row("mail", "mail mailto:ann@example.org, or", "mail [mailto:ann@example.org], or");
        row("ftp and upper case", "FTP://files.example.net/x HTTP://EXAMPLE.COM",
            "[FTP://files.example.net/x] [HTTP://EXAMPLE.COM]");
        row("two in a row", "http://a.example\nhttp://b.example",
            "[http://a.example]\n[http://b.example]");
        // A non-ASCII host and path stay part of the link, and the ideographic space ends it.
        // Spans are counted in bytes of the UTF-8 text.
        row("non-ASCII address", "→http://例え.jp/パス　next", "→[http://例え.jp/パス]　next");
        row("stray byte ends it",
            "http://a.example/\xff"
            "x",
            "[http://a.example/]\xff"
            "x");
        // A scheme glued to the end of a word is not taken as a link.
        row("glued to a word", "xhttp://a.example", "xhttp://a.example");
        row("no host", "http:// nothing, http:///path", "http:// nothing, http:///path");
        // None of these schemes is found. In this test, only http, https, ftp and mailto produce
        // links.
        row("not an address of ours",
            "file:///etc/passwd javascript:alert(1) data:text/html,x smb://h/s",
            "file:///etc/passwd javascript:alert(1) data:text/html,x smb://h/s");
        row("mail without name or host", "mailto:@x mailto:a@ mailto:a@b@c",
            "mailto:@x mailto:a@ mailto:a@b@c");
        // A percent sign followed by anything but two hex digits means the address is not taken as
        // a link at all.
        row("bad escape", "http://a.example/%zz", "http://a.example/%zz");
    }

    void links() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QByteArray out;
        qsizetype at = 0;
        for (const LinkSpan &s : FindLinks(text)) {
            // Copies the gap before each span, then the span in brackets. This relies on FindLinks
            // returning spans in order, without overlaps.
            out += text.mid(at, s.start - at) + '[' + text.mid(s.start, s.length) + ']';
            at = s.start + s.length;
            // Every link found opens as the address it reads.
            QVERIFY(!LinkUrl(text.mid(s.start, s.length)).isEmpty());
        }
        // The tail after the last span is added before the comparison.
        QCOMPARE(out + text.mid(at), expected);
    }

    void urlIsTheAddressOnly_data() {
        QTest::addColumn<QByteArray>("text");
        // For text that is not a single well-formed address, LinkUrl gives an empty URL. Its
        // encoded string then equals the null QString in these rows.
        QTest::addColumn<QString>("url"); // empty: not a link
        QTest::newRow("web") << QByteArray("https://a.example/p?q=1#f")
                             << "https://a.example/p?q=1#f";
        QTest::newRow("mail") << QByteArray("mailto:ann@example.org") << "mailto:ann@example.org";
        QTest::newRow("blank inside") << QByteArray("https://a.example/x y") << QString();
        QTest::newRow("line break inside") << QByteArray("https://a.example/x\ny") << QString();
        QTest::newRow("other scheme") << QByteArray("file:///bin/sh") << QString();
        // Text that looks like a command-line option must not become a URL.
        QTest::newRow("option-looking") << QByteArray("--help") << QString();
        QTest::newRow("stray byte") << QByteArray("https://a.example/\xff") << QString();
    }
    void urlIsTheAddressOnly() {
        QFETCH(QByteArray, text);
        QFETCH(QString, url);
        QCOMPARE(LinkUrl(text).toString(QUrl::FullyEncoded), url);
    }
};

QTEST_GUILESS_MAIN(TestLinkText)
#include "tst_linktext.moc"
