// "quillet-doc spell", run as a separate process: what it lists, its exit status (0 nothing
// misspelled, 1 something, 2 an error), the language it takes and the personal list.

#include "helpers/QuilletDocRun.h"
#include "spelling/SpellDictionaries.h"
#include "support/core/FileBytes.h"
#include "support/core/TestDocuments.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestQuilletDocSpell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void spells_data();
    void spells();
    void personalWordsCount();

private:
    // Runs the spell command with m_home as XDG_DATA_HOME. QUILLET_DICTIONARY_PATH is set only
    // when a dictionary folder is passed.
    Run spell(const QStringList &args, const QString &dictionaries = QString());
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // m_home stands in for the data folder, which is where personalWordsCount puts the personal
    // list (Quillet/SpellWords.lst).
    QTemporaryDir m_dir, m_temp, m_home;
};

// Skips the whole test when either dictionary is missing. The documents are written once and
// shared by every row.
void TestQuilletDocSpell::initTestCase() {
    const QList<SpellDictionaries::Dictionary> installed = SpellDictionaries::installed();
    if (!SpellDictionaries::find(installed, "en-US") || !SpellDictionaries::find(installed, "fr"))
        QSKIP("the Hunspell dictionaries for en-US and fr are not installed (packages "
              "hunspell-en-us, hunspell-fr)");
    // "sentense" appears twice in section One but is expected once. The URL and "3rd" in section
    // Two are not reported.
    writeDocument(path("book.stxt"),
                  sectionedText({{"One", {"A good [B]sentense[/B] here.", "And a sentense."}},
                                 {"Two", {"All fine, see https://exmple.org/wrng 3rd"}},
                                 {"Trois", {"Bonjour"}}}));
    writeDocument(path("clean.stxt"), sectionedText({{"One", {"All words are right."}}}));
    // The document names its own language in its properties; rows without --lang check it against
    // that.
    writeDocument(path("livre.stxt"),
                  sectionedText({{"Un", {"L'été, fenetre."}}}, "Language=fr-FR\r\n"));
    writeBytes(path("notes.txt"), "first line is fine\r\nsecnd line has wurds wurds\r\n");
    // The file is Latin-1 rather than UTF-8; only its last word is expected to be reported,
    // printed back as UTF-8.
    writeBytes(path("latin1.txt"), "Le gar\xe7on a mang\xe9 une cr\xe8me br\xfbl\xe9"
                                   "e \xe0 "
                                   "c\xf4t\xe9 de la fen\xeatre wr\xf6ng\r\n");
    // An empty folder, given as the dictionary path, so that no dictionary at all is found.
    QVERIFY(QDir().mkpath(path("none")));
}

Run TestQuilletDocSpell::spell(const QStringList &args, const QString &dictionaries) {
    QList<QPair<QString, QString>> env{{"XDG_DATA_HOME", m_home.path()}};
    // isNull rather than isEmpty: only the default argument leaves the variable unset, and an
    // empty string would still be passed.
    if (!dictionaries.isNull())
        env.append({"QUILLET_DICTIONARY_PATH", dictionaries});
    QStringList full{"spell"};
    for (const QString &arg : args)
        full.append(arg.contains('.') ? path(arg) : arg);
    return runQuilletDoc(full, m_temp.path(), QByteArray(), env);
}

void TestQuilletDocSpell::spells_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("sections, each word once a section")
        << QStringList{"book.stxt", "--lang", "en-US"} << 1
        << QByteArray("One: sentense\nTrois: Bonjour\n") << QString();
    // The underscore form of the language name is accepted as well as the dash form.
    QTest::newRow("nothing misspelled")
        << QStringList{"clean.stxt", "--lang=en_US"} << 0 << QByteArray() << QString();
    QTest::newRow("the document's own language")
        << QStringList{"livre.stxt"} << 1 << QByteArray("Un: fenetre\n") << QString();
    // --lang overrides the document's fr-FR. The English dictionary then flags both French words.
    QTest::newRow("--lang wins") << QStringList{"livre.stxt", "--lang", "en-US"} << 1
                                 << QByteArray("Un: L'été\nUn: fenetre\n") << QString();
    QTest::newRow("plain file by line")
        << QStringList{"notes.txt", "--lang", "en-US"} << 1
        << QByteArray("line 2: secnd\nline 2: wurds\n") << QString();
    QTest::newRow("plain file in Latin-1") << QStringList{"latin1.txt", "--lang", "fr"} << 1
                                           << QByteArray("line 1: wröng\n") << QString();
    QTest::newRow("missing document")
        << QStringList{"gone.stxt"} << 2 << QByteArray() << "does not exist";
    // The unknown language name must appear in the error message.
    QTest::newRow("no dictionary for the language")
        << QStringList{"book.stxt", "--lang", "xx-YY"} << 2 << QByteArray() << "xx-YY";
    QTest::newRow("no document") << QStringList{} << 2 << QByteArray() << "usage: spell";
    QTest::newRow("unknown option")
        << QStringList{"book.stxt", "--fast"} << 2 << QByteArray() << "--fast";
}

void TestQuilletDocSpell::spells() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QString, err);
    const Run run = spell(args);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, status);
    // A row with an empty err accepts any standard error, because contains("") is always true.
    QVERIFY2(QString::fromLocal8Bit(run.err).contains(err), run.err.constData());
}

// Checks that having no dictionary fails with 2, and that the personal list silences words it
// contains.
void TestQuilletDocSpell::personalWordsCount() {
    // No dictionary installed at all: an error, not "all correct".
    const Run none = spell({"clean.stxt"}, path("none"));
    QCOMPARE(none.exitCode, 2);
    QVERIFY2(none.err.contains("no spelling dictionary"), none.err.constData());

    // Both words flagged in book.stxt under en-US are listed here, so the same run as the first
    // spells() row now finds nothing.
    writeBytes(m_home.filePath("Quillet/SpellWords.lst"), "sentense\r\nBonjour\r\n");
    const Run run = spell({"book.stxt", "--lang", "en-US"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
}

QTEST_GUILESS_MAIN(TestQuilletDocSpell)
#include "tst_quilletdoc_spell.moc"
