// RTF import: pre-cleaning, the reader (code pages, \uN, destinations, malformed input) and
// the conversion to a section's text, over hand-written snippets and files written by real
// programs.

#include "documents/DocumentLayout.h"
#include "helpers/BookWords.h"
#include "importers/ImportError.h"
#include "importers/RtfImport.h"

#include <QFile>
#include <QtTest>

namespace {

// Converts with "r" as the section name and splits the result into lines. The first line is the
// title tag built from that name, as titleLine checks.
QByteArrayList sectionLines(const QByteArray &rtf) {
    return SplitLines(RtfToSectionText(rtf, "r"));
}

// The lines after the title line and the empty line that follows it.
QByteArrayList bodyLines(const QByteArray &rtf) {
    const QByteArrayList lines = sectionLines(rtf);
    // QList::mid returns an empty list when fewer than two lines exist, so a malformed conversion
    // compares as an empty body rather than crashing.
    return lines.mid(2);
}

QByteArray fixture(const char *name) {
    // Reads from the importers folder under the directory given by the QUILLET_TEST_DATA macro. A
    // missing file ends the whole run through qFatal instead of failing a single row.
    QFile f(QStringLiteral(QUILLET_TEST_DATA "/importers/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return f.readAll();
}

} // namespace

class TestRtfImport : public QObject {
    Q_OBJECT
private slots:
    void titleLine();
    void examples_data();
    void examples();
    void formatting_data();
    void formatting();
    void characters_data();
    void characters();
    void cleanRtfText_data();
    void cleanRtfText();
    void malformed_data();
    void malformed();
    void notRtf();
    void realPrograms_data();
    void realPrograms();
    void bookFromRealPrograms_data();
    void bookFromRealPrograms();
};

void TestRtfImport::titleLine() {
    // Checks the full line list: the title tag, an empty line, then the body. The final \par adds
    // no trailing empty line.
    const QByteArrayList lines = sectionLines("{\\rtf1 Hello \\b world\\b0 !\\par}");
    QCOMPARE(lines, (QByteArrayList{"[TITLE]r[/TITLE]", "", "Hello [B]world[/B]!"}));
}

void TestRtfImport::examples_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArrayList>("body");
    // The blank right after a control word only ends the word and is dropped. The blank before
    // "\b" is text and stays.
    QTest::newRow("blank after a control word is no text")
        << QByteArray("{\\rtf1 Hello \\b world\\b0 !\\par}")
        << QByteArrayList{"Hello [B]world[/B]!"};
    // Mended: the last paragraph without a paragraph mark is kept, not dropped.
    QTest::newRow("last paragraph without \\par is kept")
        << QByteArray("{\\rtf1 one\\par two}") << QByteArrayList{"one", "two"};
    // Each \par ends a line, so two in a row leave an empty line between "a" and "b".
    QTest::newRow("two \\par give an empty line")
        << QByteArray("{\\rtf1 a\\par\\par b\\par}") << QByteArrayList{"a", "", "b"};
    // \tab produces nothing, and its delimiting blank is dropped, so "a\tab b" gives "ab".
    QTest::newRow("tab disappears") << QByteArray("{\\rtf1 a\\tab b\\par}") << QByteArrayList{"ab"};
    QTest::newRow("italic and underline") << QByteArray("{\\rtf1 \\i i\\i0 \\ul u\\ulnone x\\par}")
                                          << QByteArrayList{"[I]i[/I][U]u[/U]x"};
    QTest::newRow("bullet item is a plain line")
        << QByteArray("{\\rtf1 \\'b7\\tab item\\par}") << QByteArrayList{"item"};
    QTest::newRow("literal angle brackets")
        << QByteArray("{\\rtf1 a <x> b\\par}") << QByteArrayList{"a <x> b"};
    // Angle brackets never form tags. Literal ones are escaped by CleanRtfText, as its
    // angle-brackets row shows, and arrive as plain brackets, just as escaped ones do.
    QTest::newRow("escaped angle bracket is not a tag")
        << QByteArray("{\\rtf1 \\'3cy\\u62?\\par}") << QByteArrayList{"<y>"};
    // The bare '85 becomes "..." even outside an escape, because CleanRtfText rewrites the raw RTF
    // before it is read.
    QTest::newRow("class of '85") << QByteArray("{\\rtf1 class of '85\\par}")
                                  << QByteArrayList{"class of ..."};
    // A group opened by "\*" is skipped whole, including any text inside it.
    QTest::newRow("star destinations skipped")
        << QByteArray("{\\rtf1 a{\\*\\bkmkstart x}b{\\*\\generator g;}\\par}")
        << QByteArrayList{"ab"};
    QTest::newRow("tables and info skipped")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                      "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}\\f0 text\\par}")
        << QByteArrayList{"text"};
    // "\bin6 " takes the next six bytes "}{\}x}" as data, so their braces do not change the group
    // depth, and the brace after them closes the picture group.
    QTest::newRow("pictures skipped, binary included")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip\\picw10 89504e47}{\\pict\\bin6 }{\\}x}}b\\par}")
        << QByteArrayList{"ab"};
    QTest::newRow("escaped symbols")
        << QByteArray("{\\rtf1 \\\\ \\{ \\}\\par}") << QByteArrayList{"\\ { }"};
    // A backslash followed by CR LF or by LF alone ends a paragraph just like \par.
    QTest::newRow("backslash and line break is a paragraph")
        << QByteArray("{\\rtf1 a\\\r\nb\\\nc\\par}") << QByteArrayList{"a", "b", "c"};
    // Bare CR and LF bytes in the source are ignored, so the four letters join on one line.
    QTest::newRow("source line ends are no text")
        << QByteArray("{\\rtf1 a\r\nb\rc\nd\\par}") << QByteArrayList{"abcd"};
}

void TestRtfImport::examples() {
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArrayList, body);
    QCOMPARE(bodyLines(rtf), body);
}

void TestRtfImport::formatting_data() {
    // Mended: "\\b0" switched bold over instead of off, a group's end kept its formatting, and
    // styles ending out of order left crossed tags.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArrayList>("body");
    // "\b0" when bold is already off emits nothing, and "\b c\b0" wraps only c.
    QTest::newRow("\\b0 ends bold") << QByteArray("{\\rtf1 a\\b0 b \\b c\\b0 d\\par e\\par}")
                                    << QByteArrayList{"ab [B]c[/B]d", "e"};
    QTest::newRow("\\i0, \\ul0 and \\strike0 end theirs")
        << QByteArray("{\\rtf1 \\i i\\i0 \\ul u\\ul0 \\strike s\\strike0 x\\i0\\ul0 y\\par}")
        << QByteArrayList{"[I]i[/I][U]u[/U]sxy"};
    // A repeated \b1 does not reopen bold, so a and b share one pair.
    QTest::newRow("\\b1 and \\i1 switch on") << QByteArray("{\\rtf1 \\b1 a\\b1 b\\b0 \\i1 c\\par}")
                                             << QByteArrayList{"[B]ab[/B][I]c[/I]"};
    QTest::newRow("a group's end restores the format before it")
        << QByteArray("{\\rtf1 {\\b bold} plain\\par next\\par}")
        << QByteArrayList{"[B]bold[/B] plain", "next"};
    // Trace: inside the bold group, \i0 ends italic, which was opened earlier. The writer closes
    // [/B] then [/I] and reopens [B], so the tags stay nested; the group's end reverses this.
    QTest::newRow("nested groups") << QByteArray("{\\rtf1 \\i a{\\b b{\\i0 c}d}e\\par}")
                                   << QByteArrayList{"[I]a[B]b[/B][/I][B]c[I]d[/I][/B][I]e[/I]"};
    // Each paragraph end closes the open tags, and the next line reopens them, so every line is
    // balanced.
    QTest::newRow("a group across paragraphs") << QByteArray("{\\rtf1 {\\b a\\par b}\\par c\\par}")
                                               << QByteArrayList{"[B]a[/B]", "[B]b[/B]", "c"};
    // Ending bold while italic is open closes italic with it and reopens italic alone after [/B].
    QTest::newRow("outer style ending first leaves nested tags")
        << QByteArray("{\\rtf1 \\b a\\i b\\b0 c\\i0 d\\par}")
        << QByteArrayList{"[B]a[I]b[/I][/B][I]c[/I]d"};
    // \plain closes every open style in the reverse order of opening.
    QTest::newRow("\\plain ends every style") << QByteArray("{\\rtf1 \\b\\i\\ul x\\plain y\\par}")
                                              << QByteArrayList{"[B][I][U]x[/U][/I][/B]y"};
    QTest::newRow("\\ulnone and other underlines")
        << QByteArray("{\\rtf1 \\uldb d\\ulnone \\ulw w\\ulw0 x\\par}")
        << QByteArrayList{"[U]dw[/U]x"};
    // A style switched on and off with no text between emits nothing, and two adjacent groups with
    // the same style merge into one pair.
    QTest::newRow("no empty pairs, runs joined")
        << QByteArray("{\\rtf1 a\\b\\b0 b{\\i c}{\\i d}\\par}") << QByteArrayList{"ab[I]cd[/I]"};
    // The surplus brace does not stop reading: the brace ends bold and " b" still arrives.
    QTest::newRow("a closing brace too many")
        << QByteArray("{\\rtf1 \\b a}} b\\par") << QByteArrayList{"[B]a[/B] b"};
}

void TestRtfImport::formatting() {
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArrayList, body);
    QCOMPARE(bodyLines(rtf), body);
}

void TestRtfImport::characters_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArray>("text");
    // With \ansi and no \ansicpg, hex escapes are decoded through Windows-1252.
    QTest::newRow("cp1252 when no code page is named")
        << QByteArray("{\\rtf1\\ansi It\\'92s \\'93q\\'94 \\'96 caf\\'e9\\par}")
        << QByteArray("It\xe2\x80\x99s \xe2\x80\x9cq\xe2\x80\x9d \xe2\x80\x93 caf\xc3\xa9");
    QTest::newRow("\\ansicpg1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'e0\\'c1\\par}")
                                   << QByteArray("\xd0\xb0\xd0\x91");
    // The \fcharset of the active font overrides \ansicpg. Inside the group, \f0 falls back to the
    // document code page, so the same byte decodes two ways.
    QTest::newRow("font character set wins")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 A;}{\\f1\\fcharset161 G;}}"
                      "\\f1 \\'e1{\\f0 \\'e1}\\par}")
        << QByteArray("\xce\xb1\xc3\xa1");
    QTest::newRow("\\uN skips one fallback")
        << QByteArray("{\\rtf1 \\u8217\\'92s \\u233?t\\'e9\\par}")
        << QByteArray("\xe2\x80\x99s \xc3\xa9t\xc3\xa9");
    // A negative N is read as N + 65536, so -26215 stands for 39321.
    QTest::newRow("negative \\uN")
        << QByteArray("{\\rtf1 \\u-26215?\\par}") << QByteArray("\xe9\xa6\x99");
    QTest::newRow("\\ucN fallbacks, group scoped")
        << QByteArray("{\\rtf1 {\\uc2\\u233\\'65\\'65x}\\u233?y{\\uc0\\u233 z}\\par}")
        << QByteArray("\xc3\xa9x\xc3\xa9y\xc3\xa9z");
    // -10179 + 65536 = 55357 is a high surrogate and -8704 + 65536 = 56832 a low one, so the pair
    // combines into one four-byte character.
    QTest::newRow("surrogate pair")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?\\par}") << QByteArray("\xf0\x9f\x98\x80");
    // A high surrogate followed by a plain letter, and 70000, which needs more than 16 bits, each
    // give the replacement bytes.
    QTest::newRow("lone surrogate and out of range")
        << QByteArray("{\\rtf1 \\u-10179?x\\u70000?\\par}")
        << QByteArray("\xef\xbf\xbdx\xef\xbf\xbd");
    QTest::newRow("ellipsis fallback after cleaning")
        << QByteArray("{\\rtf1 a\\u8230\\'85 b\\'85\\par}") << QByteArray("a\xe2\x80\xa6 b...");
    QTest::newRow("symbol words") << QByteArray("{\\rtf1 a\\emdash b\\~c\\bullet\\par}")
                                  << QByteArray("a\xe2\x80\x94"
                                                "b\xc2\xa0"
                                                "c\xe2\x80\xa2");
    // CleanRtfText turns the quote words into ASCII quotes and eats one blank after each, so of
    // the two blanks after \rdblquote one remains.
    QTest::newRow("quote words are cleaned to ASCII")
        << QByteArray("{\\rtf1 \\ldblquote x\\rdblquote  it\\rquote s\\par}")
        << QByteArray("\"x\" it's");
    QTest::newRow("Mac Roman") << QByteArray("{\\rtf1\\mac \\'8e\\par}") << QByteArray("\xc3\xa9");
}

void TestRtfImport::characters() {
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArray, text);
    QCOMPARE(bodyLines(rtf), QByteArrayList{text});
}

void TestRtfImport::cleanRtfText_data() {
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("cleaned");
    // Each quote word consumes one following blank if there is one. The control words are matched
    // in any letter case, as \LQUOTE shows.
    QTest::newRow("quotes with blank")
        << QByteArray("\\rquote a\\LQUOTE b\\ldblquote c\\rdblquote d") << QByteArray("'a'b\"c\"d");
    QTest::newRow("quotes without blank") << QByteArray("\\rquote1x") << QByteArray("'1x");
    // \endash followed by a blank becomes a bare "-", while one directly followed by a digit
    // becomes " - ".
    QTest::newRow("endash") << QByteArray("a\\endash b\\endash1") << QByteArray("a-b - 1");
    // Each "|"-separated form, including those with a doubled backslash, becomes three dots.
    QTest::newRow("ellipses") << QByteArray("\\\\'85 |\\\\'85|'85|\\'81\\'63|\\'63")
                              << QByteArray("...|...|...|...|...");
    QTest::newRow("angle brackets") << QByteArray("<a>") << QByteArray("&lt;a&gt;");
}

void TestRtfImport::cleanRtfText() {
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, cleaned);
    QCOMPARE(CleanRtfText(raw), cleaned);
}

// Each row checks only the title line and the last line. A result of two lines or fewer counts as
// an empty last line.
void TestRtfImport::malformed_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArray>("lastLine");
    QTest::newRow("closing braces too many")
        << QByteArray("{\\rtf1 a}}}} b\\par") << QByteArray("a b");
    QTest::newRow("closing braces missing") << QByteArray("{\\rtf1 {{{a\\par") << QByteArray("a");
    // A 10 MB control word is passed over as one word, and the blank after it still ends the word.
    QTest::newRow("10 MB control word")
        << QByteArray("{\\rtf1 \\" + QByteArray(10 * 1024 * 1024, 'a') + " x\\par}")
        << QByteArray("x");
    QTest::newRow("endless parameter")
        << QByteArray("{\\rtf1 \\fs" + QByteArray(1024 * 1024, '9') + " y\\par}")
        << QByteArray("y");
    QTest::newRow("truncated hex escape") << QByteArray("{\\rtf1 ab\\'") << QByteArray("ab");
    // A lone hex digit at the end of the input decodes as that single value.
    QTest::newRow("hex escape with one digit")
        << QByteArray("{\\rtf1 ab\\'4") << QByteArray("ab\x04");
    // An escape with no hex digits is dropped, and the letters after it stay as text.
    QTest::newRow("hex escape with no digit")
        << QByteArray("{\\rtf1 ab\\'zz\\par}") << QByteArray("abzz");
    QTest::newRow("100,000 groups deep") << QByteArray("{\\rtf1 " + QByteArray(100000, '{') +
                                                       "deep\\par" + QByteArray(100000, '}') + "}")
                                         << QByteArray("deep");
    QTest::newRow("100,000 groups deep, each with its own state")
        << QByteArray("{\\rtf1 " + QByteArray("{\\f1\\uc0 ").repeated(100000) + "x\\par")
        << QByteArray("x");
    QTest::newRow("100,000 groups never closed")
        << QByteArray("{\\rtf1 " + QByteArray(100000, '{') + "open") << QByteArray("open");
    // A \bin count beyond the input ends reading, and the paragraph before it is kept.
    QTest::newRow("\\bin beyond the end")
        << QByteArray("{\\rtf1 a\\par\\bin999999999 zz") << QByteArray("a");
    QTest::newRow("\\bin negative") << QByteArray("{\\rtf1 \\bin-5 c\\par}") << QByteArray("c");
    QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 z\\") << QByteArray("z");
    QTest::newRow("NUL bytes") << QByteArray("{\\rtf1 a\0b\\u0?\\par}", 20) << QByteArray("ab");
    QTest::newRow("\\uc huge") << QByteArray("{\\rtf1 \\uc2147483647\\u233 abc\\par d\\par}")
                               << QByteArray("\xc3\xa9"); // skipping ends with the group
    QTest::newRow("unterminated font table")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 " + QByteArray(100000, 'n') + "\\f1") << QByteArray();
}

void TestRtfImport::malformed() {
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArray, lastLine);
    const QByteArrayList lines = sectionLines(rtf);
    QCOMPARE(lines.first(), QByteArray("[TITLE]r[/TITLE]"));
    QCOMPARE(lines.size() > 2 ? lines.last() : QByteArray(), lastLine);
}

void TestRtfImport::notRtf() {
    // Plain text and empty input both throw ImportError rather than producing a section.
    QVERIFY_THROWS_EXCEPTION(ImportError, RtfToSectionText("plain text\r\n", "r"));
    QVERIFY_THROWS_EXCEPTION(ImportError, RtfToSectionText(QByteArray(), "r"));
    // Three leading bytes and blanks before the header are skipped, and the input is read as RTF.
    QCOMPARE(sectionLines("\xEF\xBB\xBF  {\\rtf1 ok\\par}").last(), QByteArray("ok"));
}

void TestRtfImport::realPrograms_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("LibreOffice Writer") << QByteArray("libreoffice.rtf");
    QTest::newRow("pandoc") << QByteArray("pandoc.rtf");
}

void TestRtfImport::realPrograms() {
    QFETCH(QByteArray, file);
    // Each expected fragment must appear somewhere in the text, and the fragments are checked
    // independently of their order.
    const QByteArray text = RtfToSectionText(fixture(file.constData()), "r");
    // Quotes, dashes, the ellipsis and accented letters arrive as the writer meant them.
    for (const char *expected : {"Caf\xc3\xa9",
                                 "\xe2\x80\x9c"
                                 "D\xc3\xa9j\xc3\xa0 vu,\xe2\x80\x9d she said "
                                 "\xe2\x80\x94 it\xe2\x80\x99s the na\xc3\xafve fa\xc3\xa7"
                                 "ade.",
                                 "Prices rose 10\xe2\x80\x93"
                                 "20 % in Z\xc3\xbcrich\xe2\x80\xa6 ",
                                 "quietly", "Second",
                                 "\xc3\x85ngstr\xc3\xb6m and \xc5\x93uvre: \xc2\xab"
                                 "fin\xc2\xbb."})
        QVERIFY2(text.contains(expected), expected);
    // Nothing of the font table, style sheet, information or list tables leaks into the text.
    for (const char *leak :
         {"Liberation", "Helvetica", "Default Page Style", "LibreOffice", "Heading", "\\"})
        QVERIFY2(!text.contains(leak), leak);
}

void TestRtfImport::bookFromRealPrograms_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("LibreOffice Writer") << QByteArray("libreoffice-book.rtf");
    QTest::newRow("pandoc") << QByteArray("pandoc-book.rtf");
}

void TestRtfImport::bookFromRealPrograms() {
    // The sample book as two programs write RTF: styles in groups (pandoc), "\plain" and
    // groups per run (LibreOffice). Every word arrives, in order, and bold and italic sit
    // where the writer put them, properly nested.
    QFETCH(QByteArray, file);
    // ImporterFixture, WordsOf and CrossedTags come from the BookWords helper. CrossedTags returns
    // the badly nested tags it finds, and that text becomes the failure message.
    const QByteArrayList lines = bodyLines(ImporterFixture(file.constData()));
    const QByteArray text = lines.join('\n');
    QByteArrayList bookWords;
    // BookWords returns the book in parts, and they are joined into one flat word list to compare
    // with the text.
    for (const QByteArrayList &part : BookWords())
        bookWords += part;
    // LibreOffice's page footer (a page number) comes first: footers are read as text.
    QCOMPARE(WordsOf(text.mid(text.indexOf("[B]The Small Book"))), bookWords);
    QVERIFY2(CrossedTags(text).isEmpty(), qPrintable(CrossedTags(text)));
    for (const char *line :
         {"[B]The First Chapter[/B]",
          "It was a [I]quiet[/I] morning in [B]Z\xc3\xbcrich[/B], and the caf\xc3\xa9 was full "
          "of \xe2\x80\x9c"
          "friends\xe2\x80\x9d & strangers.",
          "Profits rose from 5 < 6 to 7 > 4 \xe2\x80\x94 a [B]bold and [I]both[/I] words[/B] "
          "ending [I]here[/I].",
          "[B][I]Bold italic[/I][/B] then [B]bold [I]italic[/I] bold[/B] then plain.",
          "Last words, [I]emphasised[/I] and [B]strong[/B]."})
        QVERIFY2(lines.contains(line), line);
}

QTEST_GUILESS_MAIN(TestRtfImport)
#include "tst_rtfimport.moc"
