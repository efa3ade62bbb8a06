// Spell checking in the editor window: misspelled words on screen are underlined, the
// context menu replaces, adds to the personal list or ignores, each text keeps its language,
// and without a dictionary the toggle is off and says why.

#include "helpers/EditorFixture.h"

#include "editor/SpellCommands.h"
#include "editor/TfrmNotepad.h"
#include "spelling/PersonalWords.h"
#include "spelling/SpellDictionaries.h"
#include "spelling/TextLanguages.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Finds the word's first byte offset in text, which must equal the editor's bytes, and reads the
// spell indicator one byte past that start. If the word is absent, indexOf gives -1 and the probe
// lands on position 0.
bool marked(QsciScintilla *e, const QByteArray &text, const QByteArray &word) {
    const qsizetype at = text.indexOf(word);
    return e->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, SpellCommands::Indicator,
                            long(at + 1)) != 0;
}

// Matches the exact text and returns the first hit, or nullptr, which callers check with QVERIFY.
QAction *entry(QMenu *menu, const QString &text) {
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// The tests need both: en_US for the English checks and fr for the per-text language checks.
bool hasDictionaries() {
    const auto installed = SpellDictionaries::installed();
    return SpellDictionaries::find(installed, "en-US") && SpellDictionaries::find(installed, "fr");
}

} // namespace

class TestSpellWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test. noDictionary points the dictionary path at an empty directory and
    // never restores it, so it is cleared here before the installed dictionaries are looked up.
    void init() {
        qunsetenv("QUILLET_DICTIONARY_PATH");
        if (!hasDictionaries())
            QSKIP("the Hunspell dictionaries for en-US and fr are not installed (packages "
                  "hunspell-en-us, hunspell-fr)");
    }
    void underlinesAndMenu();
    void languagePerText();
    void noDictionary();
};

void TestSpellWindow::underlinesAndMenu() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    // Shown at a real size so the text is on screen when checkVisibleLines runs.
    w->resize(800, 600);
    w->show();
    const QString file = fx.workPath("notes.txt");
    // One line mixing a misspelling, markup tags, an unknown name, a vowel-less word, a web
    // address and an ordinal. Only "smple", "Zorglub" and "qwrty" end up marked; tagged text, the
    // address and "3rd" stay clean.
    const QByteArray text = "This smple [B]text[/B] has Zorglub and qwrty, see www.wrng.org 3rd\n";
    writeBytes(file, text);
    QVERIFY(w->LoadFile(file));
    auto *spelling = partOf<SpellCommands>(w);
    // Set explicitly so the marks do not depend on which dictionary is preferred.
    spelling->setLanguage("en_US");
    spelling->checkVisibleLines();
    QsciScintilla *e = w->editor();
    QVERIFY(marked(e, text, "smple"));
    QVERIFY(marked(e, text, "Zorglub"));
    QVERIFY(!marked(e, text, "This"));
    QVERIFY(!marked(e, text, "text"));
    QVERIFY(!marked(e, text, "wrng"));
    QVERIFY(!marked(e, text, "3rd"));

    QMenu *popEditor = partOf<QMenu>(w, "popEditor");
    // A correct word: the editor's menu alone.
    std::unique_ptr<QMenu> plain(spelling->contextMenu(int(text.indexOf("This")), popEditor, w));
    QCOMPARE(plain->actions(), popEditor->actions());

    std::unique_ptr<QMenu> menu(
        spelling->contextMenu(int(text.indexOf("smple") + 2), popEditor, w));
    QAction *simple = entry(menu.get(), "simple");
    QVERIFY(simple);
    QVERIFY(entry(menu.get(), "Cut")); // the editor's entries follow
    simple->trigger();
    // Copied first, because QByteArray::replace changes the array in place and text is const.
    const QByteArray fixed = QByteArray(text).replace("smple", "simple");
    QCOMPARE(EditorText::bytes(e), fixed);
    QVERIFY(w->isModified());

    // Add to Dictionary: the personal list, and no mark any more.
    menu.reset(spelling->contextMenu(int(fixed.indexOf("Zorglub")), popEditor, w));
    partOf<QAction>(menu.get(), "actSpellAdd")->trigger();
    QCOMPARE(PersonalWords::read(PersonalWords::defaultPath()), QByteArrayList{"Zorglub"});
    QVERIFY(!marked(e, fixed, "Zorglub"));

    // Ignore: this window only.
    QVERIFY(marked(e, fixed, "qwrty"));
    menu.reset(spelling->contextMenu(int(fixed.indexOf("qwrty")), popEditor, w));
    partOf<QAction>(menu.get(), "actSpellIgnore")->trigger();
    QVERIFY(!marked(e, fixed, "qwrty"));
    QVERIFY(spelling->isIgnored("qwrty"));
    // Ignoring is per window: a second window's spelling part does not know the word.
    TfrmNotepad *other = fx.newWindow();
    QVERIFY(!partOf<SpellCommands>(other)->isIgnored("qwrty"));

    // The toggle takes the marks away and brings them back.
    QAction *toggle = actionOf(w, "actToolsSpelling");
    QVERIFY(toggle->isEnabled());
    toggle->setChecked(false);
    // "and" is correct in any case, so its check only confirms that the ignored word still has no
    // mark.
    QVERIFY(!marked(e, fixed, "qwrty") && !marked(e, fixed, "and"));
    e->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, SpellCommands::Indicator);
    // An end of 0 from position 0 means no range of the spell indicator is left anywhere in the
    // text.
    QCOMPARE(e->SendScintilla(QsciScintillaBase::SCI_INDICATOREND, SpellCommands::Indicator, 0L),
             0L);
    toggle->setChecked(true);
    // New text after switching back on: fresh words are checked again, not just the old marks
    // restored.
    e->SendScintilla(QsciScintillaBase::SCI_SETTEXT, "a wurd\n");
    spelling->checkVisibleLines();
    QVERIFY(marked(e, "a wurd\n", "wurd"));
}

void TestSpellWindow::languagePerText() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    const QString doc = fx.workPath("livre.stxt");
    fx.writeDocument(doc, {{"Un", {"la fenêtre"}}});
    QVERIFY(fx.window->LoadFile(doc));
    // The language is stored for this document's path, which TextLanguages reports back.
    partOf<SpellCommands>(fx.window)->setLanguage("fr");
    QCOMPARE(TextLanguages::documentLanguage(doc), QByteArray("fr"));
    QVERIFY(fx.modal.allAnswered()); // no question about a file changed outside
    const QString file = fx.workPath("notes.txt");
    writeBytes(file, "texte\r\n");
    QVERIFY(fx.window->LoadFile(file));
    // A plain file opened next starts with the preferred installed dictionary, not the French
    // chosen for the previous document.
    QCOMPARE(partOf<SpellCommands>(fx.window)->language(),
             SpellDictionaries::preferred(SpellDictionaries::installed())->name);
    partOf<SpellCommands>(fx.window)->setLanguage("fr");

    // Opened again, each text has its language back.
    TfrmNotepad *again = fx.newWindow();
    QVERIFY(again->LoadFile(doc));
    QCOMPARE(partOf<SpellCommands>(again)->language(), QByteArray("fr"));
    QVERIFY(again->LoadFile(file));
    QCOMPARE(partOf<SpellCommands>(again)->language(), QByteArray("fr"));
}

void TestSpellWindow::noDictionary() {
    QTemporaryDir empty;
    // Set before the fixture builds the window, so the window finds no dictionary; init clears the
    // variable for the next test.
    qputenv("QUILLET_DICTIONARY_PATH", QFile::encodeName(empty.path()));
    EditorFixture fx;
    QVERIFY(fx.isValid());
    QAction *toggle = actionOf(fx.window, "actToolsSpelling");
    QVERIFY(!toggle->isEnabled());
    QVERIFY(!toggle->isChecked());
    QVERIFY2(toggle->toolTip().contains("No spelling dictionary is installed"),
             qPrintable(toggle->toolTip()));
    EditorText::load(fx.window->editor(), "a wurd\n");
    auto *spelling = partOf<SpellCommands>(fx.window);
    spelling->checkVisibleLines();
    QVERIFY(!marked(fx.window->editor(), "a wurd\n", "wurd"));
    std::unique_ptr<QMenu> menu(
        spelling->contextMenu(3, partOf<QMenu>(fx.window, "popEditor"), fx.window));
    QCOMPARE(menu->actions(), partOf<QMenu>(fx.window, "popEditor")->actions());
}

QTEST_MAIN(TestSpellWindow)
#include "tst_spell_window.moc"
