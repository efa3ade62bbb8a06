/*
 * Data-driven tests of ExpandTemplate on a list of lines. Each row gives a template, the answers a
 * stub dialog returns and whether it cancels. It also gives the expected lines, how often the
 * dialog runs, the labels it is asked and the option flags afterwards. Because the stub records
 * every label in call order, the rows fix prompt order, merging across letter case and when the
 * dialog is skipped. kVariables gives each variable a short fixed expansion so expected text can
 * be written out. Two more tests check that option state is rebuilt by every call and how the
 * date-time variable is built at midnight.
 */
#include "platform/core/Clock.h"
#include "templates/ExpandTemplate.h"

#include <QtTest>

// Templates are written in the table with "\n" between lines; ExpandTemplate sees lines.
static QByteArrayList linesOf(const QByteArray &text) {
    // Without the check, splitting an empty text would give one empty line instead of no lines.
    return text.isEmpty() ? QByteArrayList() : text.split('\n');
}

// Each slot is a separate QtTest case; expand runs once per row added by expand_data.
class TestExpandTemplate : public QObject {
    Q_OBJECT

private slots:
    void expand_data();
    void expand();
    void stateIsResetByEveryExpansion();
    void dateTimeLeavesOutMidnight();
};

// The rows rely on these values: "@DATETIME" becomes "DT", "@DATE" "D", "@TIME" "T",
// "@COMPUTERNAME" "PC" and "@USERNAME" "me".
static const TemplateVariables kVariables{"DT", "D", "T", "PC", "me"};

void TestExpandTemplate::expand_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArrayList>("answers"); // empty list with `cancel` false: OK
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<QByteArrayList>("labels");
    // Found, UseSep, UseTimeStamp, UseTitle as "1" and "0".
    QTest::addColumn<QByteArray>("state");

    const QByteArrayList none;
    // No option found, with separators, time stamps and titles on. This is the state a template
    // without option lines leaves.
    const QByteArray defaults = "0111";

    // Options: whole lines only, any letter case, topmost wins, removed from the text.
    QTest::newRow("no option") << QByteArray("hello") << none << false << QByteArray("hello")
                               << true << none << defaults;
    // A matched option line is dropped from the lines and turns Found on, so USESEP-FALSE gives
    // "1011".
    QTest::newRow("option in lower case")
        << QByteArray("@option:usesep-false\nbody") << none << false << QByteArray("body") << true
        << none << QByteArray("1011");
    // Option lines count anywhere, not only at the top. Three FALSE options leave only Found on:
    // "1000".
    QTest::newRow("every option") << QByteArray(
                                         "a\n@OPTION:USESEP-FALSE\n@OPTION:USETIMESTAMP-FALSE\n"
                                         "@OPTION:USETITLE-FALSE\nb")
                                  << none << false << QByteArray("a\nb") << true << none
                                  << QByteArray("1000");
    // A TRUE option still counts as found and is removed, though its flag stays on.
    QTest::newRow("true options are found too")
        << QByteArray("@OPTION:USETIMESTAMP-TRUE\nx") << none << false << QByteArray("x") << true
        << none << QByteArray("1111");
    // Blanks before or after an option make it ordinary text, kept as written, with the state left
    // at defaults.
    QTest::newRow("leading blank is no option")
        << QByteArray(" @OPTION:USESEP-FALSE\nx") << none << false
        << QByteArray(" @OPTION:USESEP-FALSE\nx") << true << none << defaults;
    QTest::newRow("trailing blank is no option")
        << QByteArray("@OPTION:USESEP-FALSE \nx") << none << false
        << QByteArray("@OPTION:USESEP-FALSE \nx") << true << none << defaults;
    QTest::newRow("option inside a line stays")
        << QByteArray("see @OPTION:USESEP-FALSE") << none << false
        << QByteArray("see @OPTION:USESEP-FALSE") << true << none << defaults;
    // With the same option twice, the upper line decides and both lines are removed.
    QTest::newRow("topmost wins: true above false")
        << QByteArray("@OPTION:USETITLE-TRUE\nx\n@OPTION:USETITLE-FALSE") << none << false
        << QByteArray("x") << true << none << QByteArray("1111");
    QTest::newRow("topmost wins: false above true")
        << QByteArray("@OPTION:USETITLE-FALSE\nx\n@OPTION:USETITLE-TRUE") << none << false
        << QByteArray("x") << true << none << QByteArray("1110");

    // The stop on an empty text: options still counted, no dialog, nothing else changes.
    QTest::newRow("empty template")
        << QByteArray() << none << false << QByteArray() << false << none << defaults;
    // One non-blank line is enough for the dialog to be called, here with no prompts. Every row
    // that expects a dialog but no labels relies on this.
    QTest::newRow("blank template with an option")
        << QByteArray("@OPTION:USESEP-FALSE\n  \n\t@DATE") << none << false << QByteArray("  \n\tD")
        << true << none << QByteArray("1011");
    // Once the option is gone only blanks remain, which count as empty: no dialog, and the blank
    // lines are kept as they are.
    QTest::newRow("only blanks and an option")
        << QByteArray("@OPTION:USESEP-FALSE\n  \n\t") << none << false << QByteArray("  \n\t")
        << false << none << QByteArray("1011");
    // A template of option lines only is left with no lines at all and no dialog.
    QTest::newRow("only options") << QByteArray("@OPTION:USETITLE-FALSE") << none << false
                                  << QByteArray() << false << none << QByteArray("1110");

    // Variables in their order, any letter case, then "@@".
    QTest::newRow("variables") << QByteArray("@DATETIME|@DATE|@TIME|@COMPUTERNAME|@USERNAME")
                               << none << false << QByteArray("DT|D|T|PC|me") << true << none
                               << defaults;
    // Variable names are matched in any letter case.
    QTest::newRow("variables in any case")
        << QByteArray("@datetime @Date @tImE @computername @UserName") << none << false
        << QByteArray("DT D T PC me") << true << none << defaults;
    // "DTD" shows the longer name is taken whole rather than as @DATE followed by "TIME".
    QTest::newRow("@DATETIME is not @DATE and TIME")
        << QByteArray("@DATETIME@DATE") << none << false << QByteArray("DTD") << true << none
        << defaults;
    // "@@" gives one literal "@", and the letters after it are not read as a variable.
    QTest::newRow("@@ between letters")
        << QByteArray("a@@b") << none << false << QByteArray("a@b") << true << none << defaults;
    QTest::newRow("@@ before a variable") << QByteArray("@@USERNAME @@DATE") << none << false
                                          << QByteArray("@me @D") << true << none << defaults;
    // Each pair collapses on its own, so four at signs give two.
    QTest::newRow("four at signs")
        << QByteArray("@@@@") << none << false << QByteArray("@@") << true << none << defaults;

    // Prompts.
    QTest::newRow("prompt twice in mixed case asked once")
        << QByteArray("Hi @PROMPT[Name],\nbye @prompt[NAME].") << QByteArrayList{"Ann"} << false
        << QByteArray("Hi Ann,\nbye Ann.") << true << QByteArrayList{"Name"} << defaults;
    // Labels reach the dialog in first-appearance order and answers come back by that index: "b"
    // gets "2", "a" gets "1".
    QTest::newRow("prompts in order of appearance")
        << QByteArray("@PROMPT[b] @PROMPT[a] @PROMPT[b]") << QByteArrayList{"2", "1"} << false
        << QByteArray("2 1 2") << true << QByteArrayList{"b", "a"} << defaults;
    // An answer goes in as given; a variable or "@@" inside it is not expanded.
    QTest::newRow("answer holding a variable stays literal")
        << QByteArray("[@PROMPT[When]]") << QByteArrayList{"@TIME @@"} << false
        << QByteArray("[@TIME @@]") << true << QByteArrayList{"When"} << defaults;
    // A marker text inside an answer is not filled either, even when that prompt exists.
    QTest::newRow("answer holding another marker stays literal")
        << QByteArray("@PROMPT[a] @PROMPT[b]") << QByteArrayList{"@PROMPT[b]", "B"} << false
        << QByteArray("@PROMPT[b] B") << true << QByteArrayList{"a", "b"} << defaults;
    // On cancel the call returns false and the prompt markers stay, while variables and options
    // are already applied.
    QTest::newRow("cancel keeps markers, variables expanded")
        << QByteArray("@PROMPT[Name] on @DATE\n@OPTION:USESEP-FALSE") << none << true
        << QByteArray("@PROMPT[Name] on D") << true << QByteArrayList{"Name"} << QByteArray("1011");
    // An empty answer is still an answer: the marker is replaced by nothing.
    QTest::newRow("empty answer removes the marker")
        << QByteArray("a@PROMPT[x]b") << QByteArrayList{""} << false << QByteArray("ab") << true
        << QByteArrayList{"x"} << defaults;
    // A marker missing its "]" runs to the end of its line. The label is trimmed, and the blanks
    // after it stay in the text after the answer.
    QTest::newRow("marker without ] is filled")
        << QByteArray("Dear @PROMPT[Name  \nnext") << QByteArrayList{"Ann"} << false
        << QByteArray("Dear Ann  \nnext") << true << QByteArrayList{"Name"} << defaults;
    QTest::newRow("marker without ] at the end is filled")
        << QByteArray("Dear @PROMPT[Name") << QByteArrayList{"Ann"} << false
        << QByteArray("Dear Ann") << true << QByteArrayList{"Name"} << defaults;
    // The open and closed forms of a label, in any letter case, share one answer.
    QTest::newRow("open and closed marker are one prompt")
        << QByteArray("@PROMPT[Name\n@prompt[name]") << QByteArrayList{"Ann"} << false
        << QByteArray("Ann\nAnn") << true << QByteArrayList{"Name"} << defaults;
    // Because an open marker ends at its line end, "ab" and "abc" are two separate prompts.
    QTest::newRow("open marker is not a prefix of a longer one")
        << QByteArray("@PROMPT[ab\n@PROMPT[abc]") << QByteArrayList{"1", "2"} << false
        << QByteArray("1\n2") << true << QByteArrayList{"ab", "abc"} << defaults;
    QTest::newRow("@@PROMPT gives the answer") // variables and "@@" go before the answers
        << QByteArray("@@PROMPT[x]") << QByteArrayList{"v"} << false << QByteArray("v") << true
        << QByteArrayList{"x"} << defaults;
    // Text, labels and answers pass through byte for byte, including bytes that are not valid
    // UTF-8.
    QTest::newRow("utf-8 and invalid bytes survive")
        << QByteArray("caf\xC3\xA9 \xFF\xFE @PROMPT[n\xC3\xA4me]") << QByteArrayList{"\xE2\x82\xAC"}
        << false << QByteArray("caf\xC3\xA9 \xFF\xFE \xE2\x82\xAC") << true
        << QByteArrayList{"n\xC3\xA4me"} << defaults;
}

// Runs one row. The callback counts its calls, records each label it is asked and fills `given` by
// index from the row's answers.
void TestExpandTemplate::expand() {
    QFETCH(QByteArray, source);
    QFETCH(QByteArrayList, answers);
    QFETCH(bool, cancel);
    QFETCH(QByteArray, expected);
    QFETCH(bool, dialogShown);
    QFETCH(QByteArrayList, labels);
    QFETCH(QByteArray, state);

    QByteArrayList lines = linesOf(source);
    // Found and UseSep are set against their defaults first, so rows expecting "0111" show that
    // ExpandTemplate resets every flag.
    TemplateOptionState options;
    options.TemplateUseSep = false; // whatever the last expansion left
    options.TemplateOptionsFound = true;
    int shown = 0;
    QByteArrayList askedLabels;
    const bool ok = ExpandTemplate(
        lines, options,
        [&](const QList<TemplatePrompt> &prompts, QByteArrayList *given) {
            ++shown;
            for (const TemplatePrompt &prompt : prompts)
                askedLabels << prompt.label;
            if (cancel)
                return false;
            if (given->size() != prompts.size())
                return false; // one row per prompt, or the test fails below
            // This loop runs over the row's answers, so each row gives as many answers as it
            // expects labels.
            for (qsizetype i = 0; i < answers.size(); ++i)
                (*given)[i] = answers[i];
            return true;
        },
        kVariables);

    // Compared as lines, with the expected text split the same way as the source.
    QCOMPARE(lines, linesOf(expected));
    QCOMPARE(shown, dialogShown ? 1 : 0);
    QCOMPARE(askedLabels, labels);
    // The call returns false only when the dialog cancels; rows without a dialog still expect
    // true.
    QCOMPARE(ok, !cancel);
    // Rebuilds the flags in the column's order, Found first; for example, USESEP-FALSE alone gives
    // "1011".
    const QByteArray got = QByteArray(options.TemplateOptionsFound ? "1" : "0") +
                           (options.TemplateUseSep ? "1" : "0") +
                           (options.TemplateUseTimeStamp ? "1" : "0") +
                           (options.TemplateUseTitle ? "1" : "0");
    QCOMPARE(got, state);
}

// Uses the same options object for two calls.
void TestExpandTemplate::stateIsResetByEveryExpansion() {
    TemplateOptionState options;
    QByteArrayList first{"@OPTION:USESEP-FALSE", "@OPTION:USETITLE-FALSE", "x"};
    // This template has no prompts, so it is expanded with no dialog callback.
    ExpandTemplate(first, options, nullptr, kVariables);
    QVERIFY(options.TemplateOptionsFound);
    QVERIFY(!options.TemplateUseSep);

    // The next template has no options: the choices of the previous one are gone.
    QByteArrayList second{"plain"};
    ExpandTemplate(
        second, options, [](auto &, auto *) { return true; }, kVariables);
    // After a template without options, every field equals a default-built state.
    QCOMPARE(options, TemplateOptionState());
}

void TestExpandTemplate::dateTimeLeavesOutMidnight() {
    // CurrentTemplateVariables reads the time fixed through Clock::setNowForTests.
    Clock::setNowForTests(QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    TemplateVariables midnight = CurrentTemplateVariables();
    // At exactly midnight the date-time is the date alone.
    QCOMPARE(midnight.dateTime, midnight.date);
    Clock::setNowForTests(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)));
    TemplateVariables morning = CurrentTemplateVariables();
    // At any other time it is the date, a blank and the time. "05" shows the minutes are printed
    // with two digits.
    QCOMPARE(morning.dateTime, morning.date + ' ' + morning.time);
    QVERIFY(morning.time.contains("05"));
    // The fixed time is cleared with a null QDateTime before the test ends.
    Clock::setNowForTests(QDateTime());
}

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(TestExpandTemplate)
#include "tst_expandtemplate.moc"
