// One letter-case rule for the user's text: the editor's Find, whole-document search,
// "quillet-doc grep -i" and template prompt markers all compare the same way, and the case
// commands change case by the same Unicode rule.
#include "documents/DocumentSearch.h"
#include "helpers/QuilletDocRun.h"
#include "storage/CaseRule.h"
#include "storage/StrUtils.h"
#include "storage/TextSearch.h"
#include "templates/ExpandTemplate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Each check runs the same pair through several routines, so they must all agree on which texts
// match.
class TestCaseRule : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a text and a term, and `same` is whether they should compare equal ignoring
    // case. Invalid UTF-8 must match only byte for byte.
    void comparedAlike_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("term");
        QTest::addColumn<bool>("same");
        QTest::newRow("ASCII") << QByteArray("Hello") << QByteArray("hELLO") << true;
        QTest::newRow("accented capitals")
            << QByteArray("\xC3\xA9t\xC3\xA9") << QByteArray("\xC3\x89T\xC3\x89") << true;
        QTest::newRow("Greek") << QByteArray("\xCF\x89\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1")
                               << QByteArray("\xCE\xA9\xCE\x9C\xCE\x88\xCE\x93\xCE\x91") << true;
        QTest::newRow("Cyrillic") << QByteArray("\xD0\xB4\xD0\xB0")
                                  << QByteArray("\xD0\x94\xD0\x90") << true;
        QTest::newRow("an accent is not ignored")
            << QByteArray("\xC3\xA9t\xC3\xA9") << QByteArray("ETE") << false;
        // One letter against two letters is no match, even though upper-casing gives the same
        // letters (see caseChanged).
        QTest::newRow("sharp s is a letter of its own") << QByteArray("stra\xC3\x9F"
                                                                      "e")
                                                        << QByteArray("STRASSE") << false;
        // An invalid byte matches the same byte, while the letters around it still ignore case.
        QTest::newRow("an invalid byte equals itself")
            << QByteArray("a\xFF") << QByteArray("A\xFF") << true;
        // Two different invalid bytes do not match each other.
        QTest::newRow("an invalid byte equals no letter")
            << QByteArray("a\xC3") << QByteArray("a\xE3") << false;
    }
    void comparedAlike() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, term);
        QFETCH(bool, same);

        // The folded forms are compared whole, so equality means the entire text matches.
        QCOMPARE(FoldCase(text) == FoldCase(term), same);
        QCOMPARE(FindText(text, term, 0, false).found(), same);
        QCOMPARE(SectionTextMatches({"one", text}, term, false), same);
        // Replacing every match with "*" leaves exactly "*" only when the whole text matched as
        // one piece.
        QCOMPARE(ReplaceText(text, term, "*", ReplaceAll | IgnoreCase) == "*", same);

        // Two prompt markers differing only in case ask one question, filled at both places.
        const QByteArray tmpl = "@PROMPT[" + text + "] @prompt[" + term + "]";
        // When the pair compares alike, the two markers merge into one prompt; otherwise both
        // labels are kept.
        const QList<TemplatePrompt> prompts = CollectTemplatePrompts(tmpl);
        QCOMPARE(prompts.size(), same ? 1 : 2);
        // Answers are given by prompt index. With one prompt only "x" is used and it fills both
        // places.
        QCOMPARE(FillTemplatePrompts(tmpl, prompts, {"x", "y"}), same ? "x x" : "x y");

        // grep -i, from the command line (where only valid UTF-8 can be passed).
        if (!term.isValidUtf8())
            return;
        // One folder holds the document, the other is quillet-doc's private temporary folder.
        QTemporaryDir dir, temp;
        const QString doc = dir.filePath("d.stxt");
        QFile f(doc);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A one-section STXT document whose single line is the text.
        f.write("[Sections]\r\nCount=1\r\n1=S\r\n\r\n[Section_S]\r\nCount=1\r\n1=" + text + "\r\n");
        f.close();
        const Run r = runQuilletDoc({"grep", "-i", QString::fromUtf8(term), doc}, temp.path());
        // grep exits 0 on a match and 1 when nothing matches.
        QCOMPARE(r.exitCode, same ? 0 : 1);
    }

    void caseChanged_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("upper");
        QTest::addColumn<QByteArray>("lower");
        QTest::addColumn<QByteArray>("title");
        QTest::newRow("accented") << QByteArray("\xC3\xA9lise") << QByteArray("\xC3\x89LISE")
                                  << QByteArray("\xC3\xA9lise") << QByteArray("\xC3\x89lise");
        // Upper case turns one letter into two, while lower and title case keep it.
        QTest::newRow("sharp s raised to SS") << QByteArray("stra\xC3\x9F"
                                                            "e")
                                              << QByteArray("STRASSE")
                                              << QByteArray("stra\xC3\x9F"
                                                            "e")
                                              << QByteArray("Stra\xC3\x9F"
                                                            "e");
        QTest::newRow("Greek") << QByteArray("\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1")
                               << QByteArray("\xCE\xA9\xCE\x9C\xCE\x88\xCE\x93\xCE\x91")
                               << QByteArray("\xCF\x89\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1")
                               << QByteArray("\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1");
        // Invalid bytes and line breaks survive all three changes. Title case raises the first
        // letter after a line break just like the first letter of the text.
        QTest::newRow("invalid bytes and lines kept")
            << QByteArray("a\xFF\r\nb\xC3") << QByteArray("A\xFF\r\nB\xC3")
            << QByteArray("a\xFF\r\nb\xC3") << QByteArray("A\xFF\r\nB\xC3");
    }
    void caseChanged() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, upper);
        QFETCH(QByteArray, lower);
        QFETCH(QByteArray, title);
        QCOMPARE(UpperCase(text), upper);
        QCOMPARE(LowerCase(text), lower);
        QCOMPARE(TitleCase(text), title);
    }
};

QTEST_MAIN(TestCaseRule)
#include "tst_caserule.moc"
