// HTML to bracket tags: the fixed series of replacements, its order, and the two repeated
// steps (blocks removed, opening tags with attributes replaced).

#include "importers/HtmlToTags.h"

#include <QtTest>

class TestHtmlToTags : public QObject {
    Q_OBJECT
private slots:
    void full_data();
    void full();
    void shortVariant_data();
    void shortVariant();
    void entities_data();
    void entities();
    void removeBlocks_data();
    void removeBlocks();
    void longInputIsLinear();
};

// Each row pairs an input with the exact bytes HtmlToTags must return in the Full variant.
// QCOMPARE matches byte for byte, so a stray blank or line end fails the row.
void TestHtmlToTags::full_data() {
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("tags");
    // The opening paragraph tag vanishes and each closing one becomes two [BR] marks, each
    // followed by LF then CR in that order.
    QTest::newRow("paragraphs give two [BR] line ends each")
        << QByteArray("<p>One</p><p>Two</p>")
        << QByteArray("One[BR]\n\r[BR]\n\rTwo[BR]\n\r[BR]\n\r");
    QTest::newRow("heading with attributes")
        << QByteArray("<h1 class=\"x\">Head</h1>") << QByteArray("[H1]Head[/H1]");
    // Only the bare form becomes [BR], in any letter case. The self-closed form falls to the
    // general tag stripping and leaves nothing.
    QTest::newRow("<br/> is not <BR>") << QByteArray("a<br/>b") << QByteArray("ab");
    QTest::newRow("<BR> any case") << QByteArray("a<Br>b") << QByteArray("a[BR]\n\rb");
    QTest::newRow("&amp; decoded, &lt;b&gt; is text")
        << QByteArray("AT&amp;T &lt;b&gt;") << QByteArray("AT&T <b>");
    QTest::newRow("entities") << QByteArray("a&nbsp;b&quot;c&QUOT;") << QByteArray("a b\"c\"");
    QTest::newRow("bold, italic, underline")
        << QByteArray("<B>b</B><strong>s</strong><i>i</I><em>e</em><emphasis>m</emphasis>"
                      "<u>u</u>")
        << QByteArray("[B]b[/B][B]s[/B][I]i[/I][I]e[/I][I]m[/I][U]u[/U]");
    // An opening bold tag with an attribute is stripped like an unknown tag, while its closing tag
    // still maps to [/B].
    QTest::newRow("tag with attribute loses its markup")
        << QByteArray("<b class=\"c\">x</b>") << QByteArray("x[/B]");
    QTest::newRow("xml declaration")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>x") << QByteArray("x");
    // Four forms, separated by "|", each become [BREAK]: the OoOoO run, three spaced asterisks, a
    // self-closed hr and an uppercase hr with an attribute.
    QTest::newRow("breaks") << QByteArray("OoOoO|* * *|<hr/>|<HR class=\"a\">")
                            << QByteArray("[BREAK]|[BREAK]|[BREAK]|[BREAK]");
    QTest::newRow("title") << QByteArray("<title>T</title>") << QByteArray("[TITLE]T[/TITLE]");
    // Each block from an opening with attributes up to the first closing tag is dropped with its
    // content, whatever the letter case. That is why the "<" inside the script never starts a tag.
    QTest::newRow("style and script blocks removed")
        << QByteArray("a<style type=\"t\">p{}</style>b<SCRIPT>x<y</script>c") << QByteArray("abc");
    // With no closing tag, the block step leaves it alone and the opening is stripped as an
    // ordinary tag, so the content stays.
    QTest::newRow("unclosed style keeps the text after it")
        << QByteArray("a<style>p { color: red } b") << QByteArray("ap { color: red } b");
    // Headings h2 to h4, blockquote and pre map to their bracket tags even with attributes, and an
    // h3 with a class gives the same result as a bare h3.
    QTest::newRow("headings, quote, mono")
        << QByteArray("<h2 id=\"a\">2</h2><h3 class=\"fff_chapter_title\">3</h3><h3>t</h3>"
                      "<h4 x>4</h4><blockquote cite=\"c\">q</blockquote><pre class=\"p\">m</pre>")
        << QByteArray("[H2]2[/H2][H3]3[/H3][H3]t[/H3][H4]4[/H4][QUOTE]q[/QUOTE][MONO]m[/MONO]");
    QTest::newRow("other tags stripped")
        << QByteArray("<div><span a=\"1\">x</span></div>") << QByteArray("x");
    // A "<" with no ">" after it is not a tag, so it stays as text.
    QTest::newRow("unclosed < kept") << QByteArray("a < b") << QByteArray("a < b");
    // Non-ASCII bytes, including one that is not valid UTF-8, pass through unchanged because the
    // conversion works on bytes.
    QTest::newRow("non-ASCII bytes untouched")
        << QByteArray("<p>caf\xc3\xa9 \xff</p>") << QByteArray("caf\xc3\xa9 \xff[BR]\n\r[BR]\n\r");
    // Order matters: "&lt;" is decoded after the tags are stripped, so it survives as text;
    // "<BR>" is replaced before step 36 would have removed it.
    QTest::newRow("decoded tags are not stripped")
        << QByteArray("&lt;i&gt;x") << QByteArray("<i>x");
}

void TestHtmlToTags::full() {
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, tags);
    QCOMPARE(HtmlToTags(html, HtmlVariant::Full), tags);
}

// Each row gives the output of both variants for the same input, so it shows where Short differs
// from Full and where it agrees.
void TestHtmlToTags::shortVariant_data() {
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("full");
    QTest::addColumn<QByteArray>("shortText");
    // The short variant keeps the declaration to step 36 (stripped as a tag there) and
    // leaves "OoOoO" alone.
    QTest::newRow("OoOoO") << QByteArray("OoOoO") << QByteArray("[BREAK]") << QByteArray("OoOoO");
    QTest::newRow("declaration") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>x")
                                 << QByteArray("x") << QByteArray("x");
    QTest::newRow("same otherwise")
        << QByteArray("<p>a</p>* * *") << QByteArray("a[BR]\n\r[BR]\n\r[BREAK]")
        << QByteArray("a[BR]\n\r[BR]\n\r[BREAK]");
}

void TestHtmlToTags::shortVariant() {
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, full);
    QFETCH(QByteArray, shortText);
    QCOMPARE(HtmlToTags(html, HtmlVariant::Full), full);
    QCOMPARE(HtmlToTags(html, HtmlVariant::Short), shortText);
}

// Each row must give the same bytes under both variants, so entity decoding does not depend on the
// variant.
void TestHtmlToTags::entities_data() {
    // Mended: only four entities were decoded, so "&amp;" and "&eacute;" reached the text.
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("named") << QByteArray("caf&eacute; &copy; &rarr; &hellip; &Omega;&apos;")
                           << QByteArray(
                                  "caf\xc3\xa9 \xc2\xa9 \xe2\x86\x92 \xe2\x80\xa6 \xce\xa9'");
    // Names are matched with their letter case, and upper- and lowercase forms of one name may
    // give different characters.
    QTest::newRow("longest name, case kept")
        << QByteArray("&CounterClockwiseContourIntegral;&QUOT;&ETH;&eth;")
        << QByteArray("\xe2\x88\xb3\"\xc3\x90\xc3\xb0");
    QTest::newRow("two code points") << QByteArray("&NotEqualTilde;&fjlig;")
                                     << QByteArray("\xe2\x89\x82\xcc\xb8"
                                                   "fj");
    // Decimal references and hex references with x or X decode, and the last one decodes even
    // without a semicolon.
    QTest::newRow("decimal and hex") << QByteArray("&#233;&#x00E9;&#X1F600;&#65")
                                     << QByteArray("\xc3\xa9\xc3\xa9\xf0\x9f\x98\x80"
                                                   "A");
    // A zero, a surrogate, a value beyond the Unicode range and a number too long for any integer
    // all give the same replacement bytes.
    QTest::newRow("numbers that name no character")
        << QByteArray("&#0;|&#xD800;|&#x110000;|&#99999999999999999999;")
        << QByteArray("\xef\xbf\xbd|\xef\xbf\xbd|\xef\xbf\xbd|\xef\xbf\xbd");
    // Numbers 128 to 159 are looked up in the Windows-1252 table rather than taken as code points.
    QTest::newRow("128 to 159 as Windows-1252")
        << QByteArray("&#150;&#x92;&#128;") << QByteArray("\xe2\x80\x93\xe2\x80\x99\xe2\x82\xac");
    // Some legacy names decode without a semicolon even when letters follow, so "&notit" keeps
    // "it". Names outside that set, such as "&rarr" in the next row, stay as text.
    QTest::newRow("legacy names without ;") << QByteArray("&copy 2024 &amp me &notit")
                                            << QByteArray("\xc2\xa9 2024 & me \xc2\xac"
                                                          "it");
    // None of these is a complete reference, so each passes through unchanged. "&Amp;" stays
    // because names keep their letter case.
    QTest::newRow("not references") << QByteArray("AT&T & &; &# &#x; &bogus; &Amp; &rarr")
                                    << QByteArray("AT&T & &; &# &#x; &bogus; &Amp; &rarr");
    // Output of one decoding is never decoded again, so "&amp;lt;" becomes "&lt;" and not "<".
    QTest::newRow("decoded once") << QByteArray("&amp;lt;&amp;amp;") << QByteArray("&lt;&amp;");
    // Brackets produced by decoding are neither stripped nor turned into tags, because decoding
    // runs after tag handling.
    QTest::newRow("decoded brackets are text, not tags")
        << QByteArray("<p>&lt;i&gt;x&#60;/i&#x3E;</p>") << QByteArray("<i>x</i>[BR]\n\r[BR]\n\r");
    // The named reference becomes an ASCII blank, but the numeric reference 160 gives two UTF-8
    // bytes instead.
    QTest::newRow("&nbsp; stays a plain blank") << QByteArray("a&nbsp;b&#160;c")
                                                << QByteArray("a b\xc2\xa0"
                                                              "c");
    QTest::newRow("invalid UTF-8 around") << QByteArray("\xff&amp;\xc3") << QByteArray("\xff&\xc3");
}

void TestHtmlToTags::entities() {
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, text);
    QCOMPARE(HtmlToTags(html, HtmlVariant::Full), text);
    QCOMPARE(HtmlToTags(html, HtmlVariant::Short), text);
}

// RemoveBlocks is called directly with "<S" and "</S>" as the open and close markers. The
// "several" row shows that a lowercase "<s>…</s>" block is removed too.
void TestHtmlToTags::removeBlocks_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("several") << QByteArray("1<S>a</S>2<s>b</s>3") << QByteArray("123");
    // A close that comes before any open is kept. Each removal runs from an opening to the first
    // close after it.
    QTest::newRow("first close after the open")
        << QByteArray("</S>1<S>a</S>b</S>2") << QByteArray("</S>1b</S>2");
    // Removing a block can join the text around it into a new opening, which the repeated
    // step removes as well.
    QTest::newRow("opening formed across the removed block")
        << QByteArray("x<<S>y</S>S>z</S>w") << QByteArray("xw");
    QTest::newRow("unclosed stays") << QByteArray("a<S>b</S>c<S>d") << QByteArray("ac<S>d");
    // The open marker needs no ">" of its own, so "<S" followed directly by the close is one block
    // and only "x" remains.
    QTest::newRow("open inside its own close") << QByteArray("<S</S>x") << QByteArray("x");
}

void TestHtmlToTags::removeBlocks() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, result);
    QCOMPARE(RemoveBlocks(text, "<S", "</S>"), result);
}

void TestHtmlToTags::longInputIsLinear() {
    // Many blocks and many headings: a step that rescanned from the start for each would
    // take minutes here.
    QByteArray html;
    // Each of the 100,000 repetitions needs one block removed and one h1 with an attribute
    // replaced, so the result stays exactly 100,000 heading pairs.
    for (int i = 0; i < 100000; ++i)
        html += "<style>a</style><h1 c>x</h1>";
    QByteArray expected;
    for (int i = 0; i < 100000; ++i)
        expected += "[H1]x[/H1]";
    QCOMPARE(HtmlToTags(html), expected);
    // No "<" has a ">" after it, and the single "<style" opening at the end has no close, so the
    // whole 200,000-byte input must come back unchanged.
    const QByteArray unclosed = QByteArray(200000, '<') + "style";
    QCOMPARE(HtmlToTags(unclosed), unclosed);
}

// QTEST_GUILESS_MAIN builds a main that uses only QCoreApplication. The .moc include supplies the
// meta-object code for the Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestHtmlToTags)
#include "tst_htmltotags.moc"
