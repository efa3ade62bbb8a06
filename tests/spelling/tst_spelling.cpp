// The spelling core: which words of a text are looked at, what the dictionaries say of them
// (an 8-bit dictionary included), the personal list and the language of each text.

#include "spelling/PersonalWords.h"
#include "spelling/SpellChecker.h"
#include "spelling/SpellDictionaries.h"
#include "spelling/SpellWords.h"
#include "spelling/TextLanguages.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "support/core/FileBytes.h"
#include "support/core/TestDocuments.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Joins the text each span covers with '|', so a whole list of spans compares as one byte string;
// no spans gives an empty array.
QByteArray wordsOf(const QByteArray &text, const QList<SpellWords::Span> &spans) {
    QByteArrayList words;
    for (const SpellWords::Span &s : spans)
        words.append(text.mid(s.start, s.length));
    return words.join('|');
}

const SpellDictionaries::Dictionary *systemDictionary(const QByteArray &tag) {
    // The installed dictionaries are scanned once, at the first call, and kept; a later change to
    // QUILLET_DICTIONARY_PATH does not alter what this finds.
    static const QList<SpellDictionaries::Dictionary> installed = SpellDictionaries::installed();
    return SpellDictionaries::find(installed, tag);
}

} // namespace

class TestSpelling : public QObject {
    Q_OBJECT
private slots:
    // Each slot starts with the default dictionary search path; eightBitDictionary sets the
    // variable without clearing it, and the next init clears it.
    void init() { qunsetenv("QUILLET_DICTIONARY_PATH"); }
    void words_data();
    void words();
    void wordAt();
    void checks_data();
    void checks();
    void eightBitDictionary();
    void personalWords();
    void findsDictionaries_data();
    void findsDictionaries();
    void documentLanguage();
    void fileLanguages();
};

void TestSpelling::words_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("words");
    QTest::newRow("plain") << QByteArray("The cat, sat.") << QByteArray("The|cat|sat");
    QTest::newRow("markup tags") << QByteArray("[B]bold[/B] [H1]Head[/H1][BREAK]x[SCENE]ok")
                                 << QByteArray("bold|Head|ok");
    QTest::newRow("brackets that are no tag")
        << QByteArray("[see this] [a b]") << QByteArray("see|this");
    // Text between # signs is a field tag and is skipped along with its signs.
    QTest::newRow("field tags") << QByteArray("By #AUTHOR# on #DATE#.") << QByteArray("By|on");
    QTest::newRow("links") << QByteArray("see https://exmple.org/pth and www.foo.bar, "
                                         "(http://x.y) mail me@hoome.org or /usr/shre ok")
                           << QByteArray("see|and|mail|or|ok");
    // A token with any digit or underscore is dropped whole, so only "words" remains.
    QTest::newRow("digits and underscores")
        << QByteArray("mp3 2nd B52s foo_bar 1999 words") << QByteArray("words");
    // Quotes around a word and a trailing apostrophe are trimmed, while an apostrophe inside a
    // word, straight or typographic, is kept in it.
    QTest::newRow("apostrophes") << QByteArray("don't 'quoted' students' l'été aujourd’hui")
                                 << QByteArray("don't|quoted|students|l'été|aujourd’hui");
    QTest::newRow("accents and hyphens")
        << QByteArray("Élève peut-être naïve façade") << QByteArray("Élève|peut|être|naïve|façade");
    // One-letter words are never looked at.
    QTest::newRow("single letters") << QByteArray("a I x yes") << QByteArray("yes");
    // A byte that is not valid UTF-8, a lone lead byte included, ends the word without joining the
    // next one to it.
    QTest::newRow("invalid UTF-8 ends a word") << QByteArray("ab\xff"
                                                             "cd \xc3 ef")
                                               << QByteArray("ab|cd|ef");
    // A combining accent after a letter stays part of the word.
    QTest::newRow("combining mark")
        << QByteArray("cafe\xcc\x81 au") << QByteArray("cafe\xcc\x81|au");
    // An opening bracket never closed before the end of the text yields no word.
    QTest::newRow("tag cut at the end") << QByteArray("word [B") << QByteArray("word");
}

void TestSpelling::words() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, words);
    QCOMPARE(wordsOf(text, SpellWords::split(text)), words);
}

void TestSpelling::wordAt() {
    const QByteArray text = "first line\nsecond [B]wurd[/B] here";
    const qsizetype at = text.indexOf("wurd");
    // The offsets at the first letter, in the middle and just past the last letter all give the
    // same span of 4 bytes.
    for (const qsizetype offset : {at, at + 2, at + 4})
        QCOMPARE(SpellWords::wordAt(text, offset), (SpellWords::Span{at, 4}));
    // An offset inside a markup tag gives a zero-length span.
    QCOMPARE(SpellWords::wordAt(text, text.indexOf("[B]") + 1).length, 0);
}

void TestSpelling::checks_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("flagged");
    QTest::newRow("en: misspelled")
        << QByteArray("en-US") << QByteArray("The speling is rong.") << QByteArray("speling|rong");
    // Both apostrophe kinds are accepted in known contractions; only the unknown form is flagged.
    QTest::newRow("en: apostrophes of both kinds")
        << QByteArray("en-US") << QByteArray("don't, don’t, isn't, dont'x") << QByteArray("dont'x");
    QTest::newRow("en: tags, links, digits")
        << QByteArray("en-US")
        << QByteArray("[I]Hello[/I] #AUTHOR# https://wrng.exmple/qqq 3rd mp3 wrld")
        << QByteArray("wrld");
    QTest::newRow("fr: accents") << QByteArray("fr") << QByteArray("L'élève a lu à la fenêtre.")
                                 << QByteArray();
    QTest::newRow("fr: elisions") << QByteArray("fr")
                                  << QByteArray("l'été, d'abord, qu'il, jusqu'à, aujourd'hui, "
                                                "l’hiver, c'est")
                                  << QByteArray();
    QTest::newRow("fr: misspelled")
        << QByteArray("fr") << QByteArray("une fenetre, l'étée, la maisonn")
        << QByteArray("fenetre|l'étée|maisonn");
}

void TestSpelling::checks() {
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, flagged);
    const SpellDictionaries::Dictionary *d = systemDictionary(language);
    // Results rest on the system's Hunspell dictionaries, so a row is skipped rather than failed
    // when its language is not installed.
    if (!d)
        QSKIP(qPrintable("no Hunspell dictionary for " + language +
                         " is installed (packages hunspell-en-us, hunspell-fr)"));
    SpellChecker checker(*d);
    QCOMPARE(wordsOf(text, checker.misspellings(text)), flagged);
}

// A dictionary in ISO-8859-1, as many are: words go to it in its encoding and suggestions
// come back as UTF-8; a word it cannot hold is simply unknown.
void TestSpelling::eightBitDictionary() {
    QTemporaryDir dir;
    writeBytes(dir.filePath("xx_LATIN.aff"), "SET ISO8859-1\nTRY aeiouéèçï\n");
    // The word count comes first, as a Hunspell .dic file needs, then three words in the
    // dictionary's own 8-bit encoding.
    writeBytes(dir.filePath("xx_LATIN.dic"), "3\ncaf\xe9\nna\xefve\nfa\xe7"
                                             "ade\n");
    const SpellDictionaries::Dictionary d{"xx_LATIN", dir.filePath("xx_LATIN.aff"),
                                          dir.filePath("xx_LATIN.dic")};
    SpellChecker checker(d);
    // The name from the .aff line is normalised to the iconv spelling, the mapping iconvName shows
    // below.
    QCOMPARE(checker.encoding(), QByteArray("ISO-8859-1"));
    QVERIFY(checker.isCorrect("café"));
    QVERIFY(checker.isCorrect("naïve"));
    QVERIFY(!checker.isCorrect("cafe"));
    QVERIFY(!checker.isCorrect("café€")); // not in the encoding: unknown, no crash
    QVERIFY(checker.suggestions("cafè").contains("café"));
    QVERIFY(checker.suggestions("facade").contains("façade"));
    // A word the dictionary's encoding cannot hold is still counted as correct once accepted.
    checker.accept("€uro");
    QVERIFY(checker.isCorrect("€uro"));
    QCOMPARE(SpellChecker::iconvName("microsoft-cp1251"), QByteArray("CP1251"));
    QCOMPARE(SpellChecker::iconvName("ISO8859-15"), QByteArray("ISO-8859-15"));

    qputenv("QUILLET_DICTIONARY_PATH", QFile::encodeName(dir.path()));
    const QList<SpellDictionaries::Dictionary> found = SpellDictionaries::installed();
    // With the path set, installed() finds exactly the one .aff/.dic pair in the temporary folder.
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].name, QByteArray("xx_LATIN"));
}

void TestSpelling::personalWords() {
    QTemporaryDir dir;
    const QString list = dir.filePath("data/SpellWords.lst");
    QCOMPARE(PersonalWords::read(list), QByteArrayList());
    // The list and its data folder are created at the first add.
    QVERIFY(PersonalWords::add(list, "Quillet"));
    QVERIFY(PersonalWords::add(list, "Zorglub"));
    // A duplicate, a word with a space or a line break, and the empty word are each refused with
    // false, leaving the file untouched.
    QVERIFY(!PersonalWords::add(list, "Quillet"));
    QVERIFY(!PersonalWords::add(list, "two words"));
    QVERIFY(!PersonalWords::add(list, "line\r\nbreak"));
    QVERIFY(!PersonalWords::add(list, ""));
    QCOMPARE(readBytes(list), QByteArray("Quillet\r\nZorglub\r\n"));
    QCOMPARE(PersonalWords::read(list), (QByteArrayList{"Quillet", "Zorglub"}));

    // A failed write leaves the list as it was and says so.
    AtomicFile::setFailAfterBytesForTests(3);
    // The atomic write is made to fail after 3 bytes; add throws IoError, and -1 afterwards
    // restores normal writes.
    QVERIFY_THROWS_EXCEPTION(IoError, PersonalWords::add(list, "More"));
    AtomicFile::setFailAfterBytesForTests(-1);
    QCOMPARE(readBytes(list), QByteArray("Quillet\r\nZorglub\r\n"));
}

void TestSpelling::findsDictionaries_data() {
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QByteArray>("found");
    QTest::newRow("exact") << QByteArray("fr_CA") << QByteArray("fr_CA");
    QTest::newRow("BCP 47") << QByteArray("fr-CA") << QByteArray("fr_CA");
    QTest::newRow("language alone") << QByteArray("fr") << QByteArray("fr");
    QTest::newRow("unknown country") << QByteArray("fr-BE") << QByteArray("fr");
    // A language with no file of its own falls back to a dictionary with a country of that
    // language.
    QTest::newRow("language without its own file") << QByteArray("en") << QByteArray("en_GB");
    QTest::newRow("case") << QByteArray("EN-gb") << QByteArray("en_GB");
    QTest::newRow("none") << QByteArray("de") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestSpelling::findsDictionaries() {
    QFETCH(QByteArray, tag);
    QFETCH(QByteArray, found);
    const QList<SpellDictionaries::Dictionary> dictionaries{
        {"en_GB", {}, {}}, {"fr", {}, {}}, {"fr_CA", {}, {}}};
    const SpellDictionaries::Dictionary *d = SpellDictionaries::find(dictionaries, tag);
    QCOMPARE(d ? d->name : QByteArray(), found);
}

void TestSpelling::documentLanguage() {
    QTemporaryDir dir;
    for (const QString &name : {QStringLiteral("book.stxt"), QStringLiteral("book.ctd")}) {
        const QString path = dir.filePath(name);
        writeDocument(path, sectionedText({{"One", {"text"}}}));
        QCOMPARE(TextLanguages::documentLanguage(path), QByteArray());
        // The language is stored inside the document itself, in both formats, and its section text
        // must stay as it was.
        TextLanguages::setDocumentLanguage(path, "fr-CA");
        QCOMPARE(TextLanguages::documentLanguage(path), QByteArray("fr-CA"));
        QCOMPARE(sectionTextOf(path, "One"), QByteArrayList{"text"});
        const QByteArray before = readBytes(path);
        // A tag holding a line break is refused with IoError before anything is written, so the
        // file's bytes are identical.
        QVERIFY_THROWS_EXCEPTION(IoError, TextLanguages::setDocumentLanguage(path, "fr\r\nX=1"));
        QCOMPARE(readBytes(path), before);
    }
}

void TestSpelling::fileLanguages() {
    QTemporaryDir dir;
    const QString list = dir.filePath("data/SpellLanguages.lst");
    const QString a = dir.filePath("a.txt"), b = dir.filePath("b b.txt");
    QCOMPARE(TextLanguages::fileLanguage(list, a), QByteArray());
    // A second setting for the same file replaces the first rather than adding a line.
    TextLanguages::setFileLanguage(list, a, "fr");
    TextLanguages::setFileLanguage(list, b, "en-US");
    TextLanguages::setFileLanguage(list, a, "de-DE");
    QCOMPARE(TextLanguages::fileLanguage(list, a), QByteArray("de-DE"));
    QCOMPARE(TextLanguages::fileLanguage(list, b), QByteArray("en-US"));
    // An empty tag removes the file's entry.
    TextLanguages::setFileLanguage(list, a, QByteArray());
    QCOMPARE(TextLanguages::fileLanguage(list, a), QByteArray());
    // One line per file: tag, tab, path in file-name encoding, CRLF; a path with a space is stored
    // as it is.
    QCOMPARE(readBytes(list), "en-US\t" + QFile::encodeName(b) + "\r\n");
    // A tag containing a tab, the field separator, is refused.
    QVERIFY_THROWS_EXCEPTION(IoError, TextLanguages::setFileLanguage(list, a, "x\ty"));
}

QTEST_GUILESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
