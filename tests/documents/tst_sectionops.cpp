// Section commands on a real document: switching writes the section left, Add, rename,
// Delete and the name rules.

#include "helpers/DocFixture.h"

#include "documents/Bookmarks.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentSession.h"
#include "documents/SectionOps.h"
#include "documents/SectionedDocument.h"
#include "storage/BigIniFile.h"
#include "storage/IoError.h"

#include <QtTest>

// Runs the section commands against a real document file. Before each test function, init builds
// three sections, A, b and C, with A current. Each test then calls SwitchSection, AddSection,
// RenameSection, DeleteSections, MoveSection or SaveDocument. It checks the returned code or count
// against what ReadSectionNames, ReadSectionText and OpenDocument read back from disk. Every
// command changes both the view and the file, so a refused command is checked on both: the view
// must equal m_view and the document text must equal its text from before.
class TestSectionOps : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_env.reset(); }

    void switchWritesTheSectionLeft_data();
    void switchWritesTheSectionLeft();
    void nameRules_data();
    void nameRules();
    void renameKeepsTextAndDropsOldSection();
    void namesAreBytes();
    void deleteSelected();
    void moveSection_data();
    void moveSection();
    void sectionsAddedOutsideSurvive_data();
    void sectionsAddedOutsideSurvive();

private:
    // Created in init and destroyed in cleanup, so no document outlives one test function.
    std::unique_ptr<DocFixture> m_env;
    QString m_path;
    SectionedView m_view; // A, b, C; A current with its text
};

// AddSection makes the new section current, and the next Add writes the text left in the view.
// That is how every section ends up holding "text of " plus its name.
void TestSectionOps::init() {
    m_env = std::make_unique<DocFixture>();
    m_path = m_env->path("Ops.ctd");
    m_view = SectionedView();
    CreateDocument(m_path);
    // The lower-case b lets nameRules show that names differing only in ASCII case collide: "B" is
    // a duplicate of b.
    for (const QByteArray name : {"A", "b", "C"}) {
        QCOMPARE(AddSection(m_path, m_view, name), SectionNameCheck::Ok);
        m_view.text = {"text of " + name};
    }
    // Leaving C writes its text, which until now was only in the view, and every test starts on A.
    SwitchSection(m_path, m_view, 0);
}

void TestSectionOps::switchWritesTheSectionLeft_data() {
    QTest::addColumn<int>("entering");
    QTest::newRow("another section") << 2;
    // Re-entering the current section must still write the edited text before reading it back;
    // otherwise the next read of A would give "text of A".
    QTest::newRow("the same section again") << 0;
}

void TestSectionOps::switchWritesTheSectionLeft() {
    QFETCH(int, entering);
    QCOMPARE(m_view.text, QByteArrayList{"text of A"});
    // The trailing empty line must survive the write and the read back.
    m_view.text = {"edited A", ""};
    SwitchSection(m_path, m_view, entering);
    QCOMPARE(m_view.currentSection, entering);
    // Coming back to A reads from the file, so the edited lines show only if leaving A wrote them.
    SwitchSection(m_path, m_view, 0);
    QCOMPARE(m_view.text, (QByteArrayList{"edited A", ""}));
    SwitchSection(m_path, m_view, 2);
    QCOMPARE(m_view.text, QByteArrayList{"text of C"});

    // Out of range: refused before anything is opened; the view stays.
    QVERIFY_THROWS_EXCEPTION(IoError, SwitchSection(m_path, m_view, 3));
    // Index 3 is one past the last of three sections, and C (index 2) stays current.
    QCOMPARE(m_view.currentSection, 2);
}

// Each row gives the result of adding the name and of renaming A to it. The results differ only
// for "A", which is a duplicate when added but Unchanged as A's own name.
void TestSectionOps::nameRules_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<SectionNameCheck>("add");
    QTest::addColumn<SectionNameCheck>("rename"); // renaming A
    QTest::newRow("new") << QByteArray("D") << SectionNameCheck::Ok << SectionNameCheck::Ok;
    QTest::newRow("other case of another")
        << QByteArray("B") << SectionNameCheck::Duplicate << SectionNameCheck::Duplicate;
    // "a" matches A only after folding, so renaming A to it gives Duplicate, not Unchanged; only
    // the exact same bytes count as Unchanged.
    QTest::newRow("case change only")
        << QByteArray("a") << SectionNameCheck::Duplicate << SectionNameCheck::Duplicate;
    QTest::newRow("same") << QByteArray("A") << SectionNameCheck::Duplicate
                          << SectionNameCheck::Unchanged;
    QTest::newRow("blank") << QByteArray() << SectionNameCheck::Blank << SectionNameCheck::Blank;
    QTest::newRow("line break") << QByteArray("x\ny") << SectionNameCheck::LineBreak
                                << SectionNameCheck::LineBreak;
}

// The document text is compared before and after, so a refusal is shown to write nothing, not
// merely to return a code.
void TestSectionOps::nameRules() {
    QFETCH(QByteArray, name);
    QFETCH(SectionNameCheck, add);
    QFETCH(SectionNameCheck, rename);
    const QByteArray before = documentText(m_path);
    // A copy is used so that m_view stays the reference for the unchanged list and for the rename
    // below.
    SectionedView view = m_view;
    QCOMPARE(AddSection(m_path, view, name), add);
    if (add != SectionNameCheck::Ok) {
        QCOMPARE(view.sections, m_view.sections);
        QCOMPARE(documentText(m_path), before);
    }
    // The rename starts from the document without the added section, as the view does.
    writeDocument(m_path, before);
    // Starting again from m_view keeps D, added in the "new" row, out of the rename's list.
    view = m_view;
    QCOMPARE(RenameSection(m_path, view, name), rename);
    if (rename != SectionNameCheck::Ok)
        QCOMPARE(documentText(m_path), before);
    // Only Ok may map to an empty message; every refusal needs text to show.
    QVERIFY(!RenameSectionMessage(rename).isEmpty() || rename == SectionNameCheck::Ok);
}

// Names are bytes compared as the INI engine compares them (ASCII letters folded): names
// that are not valid UTF-8, or differ beyond ASCII, are different sections with their own
// texts, and bookmarks of one do not keep the other alive.
void TestSectionOps::namesAreBytes() {
    const QByteArrayList names = {"\xFF(", "\xC3(", "\xC3\x84", "\xC3\xA4"}; // "Ä", "ä"
    for (const QByteArray &name : names) {
        QCOMPARE(AddSection(m_path, m_view, name), SectionNameCheck::Ok);
        m_view.text = {"text of " + name};
    }
    // The very same bytes are still caught as a duplicate.
    QCOMPARE(AddSection(m_path, m_view, "\xFF("), SectionNameCheck::Duplicate);
    // Folding reaches only ASCII letters: the bytes before them may be anything, and "a" still
    // matches "A".
    QVERIFY(!SameSectionName("\xFF(", "\xC3("));
    QVERIFY(SameSectionName("\xFF"
                            "a",
                            "\xFF"
                            "A"));
    // Index 3 is the first of the four names added here; each one is switched to and read back
    // from the file.
    for (int i = 3; i < m_view.sections.size(); ++i) {
        SwitchSection(m_path, m_view, i);
        QCOMPARE(m_view.text, QByteArrayList{"text of " + m_view.sections[i]});
    }
    // Reopening gives the same seven names in the same order, so the Sections list kept the bytes
    // as they were.
    QCOMPARE(OpenDocument(m_path).view.sections, m_view.sections);

    DocumentSession session(m_path, DocumentSession::ReadWrite);
    // Only the bookmark naming an existing section is kept; the look-alike name that matches no
    // section is dropped.
    QByteArrayList bookmarks = {"\xFF(", "\xFE("};
    QCOMPARE(CheckBookmarks(session.ini(), bookmarks), 1);
    QCOMPARE(bookmarks, QByteArrayList{"\xFF("});
}

void TestSectionOps::renameKeepsTextAndDropsOldSection() {
    // Unsaved text set before the rename must end up under the new name.
    m_view.text = {"renamed text"};
    // A name with spaces and " = " must come back intact from the Sections list.
    QCOMPARE(RenameSection(m_path, m_view, "Alpha = 1"), SectionNameCheck::Ok);
    QCOMPARE(m_view.sections, (QByteArrayList{"Alpha = 1", "b", "C"}));
    QCOMPARE(m_view.currentSection, 0);
    DocumentSession session(m_path, DocumentSession::ReadOnly);
    QCOMPARE(ReadSectionNames(session.ini()), m_view.sections);
    QCOMPARE(ReadSectionText(session.ini(), "Alpha = 1"), QByteArrayList{"renamed text"});
    QByteArrayList all;
    session.ini().ReadSections(all);
    // Texts live under "Section_" plus the name, so the old "Section_A" must be gone after the
    // rename.
    QVERIFY(!all.contains("Section_A"));

    SectionedView none = m_view;
    // -1 means no section is current, and renaming must refuse.
    none.currentSection = -1;
    QCOMPARE(RenameSection(m_path, none, "Z"), SectionNameCheck::NoSelection);
    QCOMPARE(RenameSectionMessage(SectionNameCheck::NoSelection),
             QString("Please select a section first!"));
}

void TestSectionOps::deleteSelected() {
    QCOMPARE(AddSection(m_path, m_view, "D"), SectionNameCheck::Ok);
    QCOMPARE(AddSection(m_path, m_view, "E"), SectionNameCheck::Ok);
    // E is current and survives the delete, yet the view ends with no current section and no text.
    m_view.text = {"unsaved, discarded"};
    QCOMPARE(DeleteSectionsQuestion(3), QString("Are you sure?\n\r3 sections will be deleted!"));
    QCOMPARE(DeleteSectionsQuestion(1), QString("Are you sure?\n\r1 section will be deleted!"));
    // In 3, 0, 2, 3, 9 the repeated 3 counts once and 9 lies past the five sections. So A, C and D
    // go, giving 3.
    QCOMPARE(DeleteSections(m_path, m_view, {3, 0, 2, 3, 9}), 3);
    QCOMPARE(m_view.sections, (QByteArrayList{"b", "E"}));
    QCOMPARE(m_view.currentSection, -1);
    QVERIFY(m_view.text.isEmpty());

    DocumentSession session(m_path, DocumentSession::ReadOnly);
    QCOMPARE(ReadSectionNames(session.ini()), m_view.sections);
    QCOMPARE(ReadSectionText(session.ini(), "b"), QByteArrayList{"text of b"});
    QByteArrayList all;
    session.ini().ReadSections(all);
    for (const QByteArray gone : {"Section_A", "Section_C", "Section_D"})
        QVERIFY2(!all.contains(gone), gone.constData());
    // LastSection still points past the shortened list; opening copes.
    QCOMPARE(OpenDocument(m_path).view.currentSection, 0);
}

// A move that would leave the list, or that has no current section, reports false and keeps the
// order.
void TestSectionOps::moveSection_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QByteArrayList>("order");
    QTest::newRow("first up") << 0 << -1 << false << QByteArrayList{"A", "b", "C"};
    QTest::newRow("last down") << 2 << 1 << false << QByteArrayList{"A", "b", "C"};
    QTest::newRow("first down") << 0 << 1 << true << QByteArrayList{"b", "A", "C"};
    QTest::newRow("last up") << 2 << -1 << true << QByteArrayList{"A", "C", "b"};
    QTest::newRow("none current") << -1 << 1 << false << QByteArrayList{"A", "b", "C"};
}

void TestSectionOps::moveSection() {
    QFETCH(int, current);
    QFETCH(int, delta);
    QFETCH(bool, moved);
    QFETCH(QByteArrayList, order);
    SectionedView view = m_view;
    view.currentSection = current;
    // MoveSection takes no path: only the view changes until SaveDocument writes it.
    QCOMPARE(MoveSection(view, delta), moved);
    QCOMPARE(view.sections, order);
    if (moved) {
        // The moved section stays current at its new index, for example 0 + 1 = 1 for "first
        // down".
        QCOMPARE(view.currentSection, current + delta);
        SaveDocument(m_path, view); // what the delayed write does
        QCOMPARE(OpenDocument(m_path).view.sections, order);
    }
}

QTEST_GUILESS_MAIN(TestSectionOps)
void TestSectionOps::sectionsAddedOutsideSurvive_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArrayList>("sections");
    for (const char *op : {"save", "order", "add", "rename", "delete"})
        QTest::newRow(op) << QString(op) << QByteArrayList();
    QTest::newRow("add under the outside name") << "add clash" << QByteArrayList{"A", "b", "C", "Journal"};
    QTest::newRow("rename to the outside name")
        << "rename clash" << QByteArrayList{"A", "b", "C", "Journal"};
}

// Another program (the tray's Add Text To File, quillet-doc add) appends a section while the
// window holds the document: whatever the window writes next keeps that section listed, and
// a name the window picks never takes over its text.
void TestSectionOps::sectionsAddedOutsideSurvive() {
    QFETCH(QString, operation);
    QFETCH(QByteArrayList, sections);
    {
        // A separate session writes Journal and the four-name Sections list and commits before the
        // window acts.
        DocumentSession outside(m_path, DocumentSession::ReadWrite);
        WriteSectionText(outside.ini(), "Journal", {"written elsewhere"});
        outside.ini().WriteStringList("Sections", {"A", "b", "C", "Journal"});
        outside.commit();
    }
    m_view.text = {"edited A"};
    SectionedView view = m_view; // the window still lists A, b, C
    QByteArrayList expected;
    if (operation == "save") {
        SaveDocument(m_path, view);
        expected = {"A", "b", "C", "Journal"};
    } else if (operation == "order") {
        MoveSection(view, 1);
        SaveSectionOrder(m_path, view);
        expected = {"b", "A", "C", "Journal"};
    } else if (operation == "add") {
        QCOMPARE(AddSection(m_path, view, "New"), SectionNameCheck::Ok);
        // The window's new name goes after its own sections, and Journal stays last.
        expected = {"A", "b", "C", "New", "Journal"};
    } else if (operation == "add clash") {
        // "journal" folds to Journal, so the window's name can never take over that text.
        QCOMPARE(AddSection(m_path, view, "journal"), SectionNameCheck::Duplicate);
    } else if (operation == "rename") {
        QCOMPARE(RenameSection(m_path, view, "Alpha"), SectionNameCheck::Ok);
        expected = {"Alpha", "b", "C", "Journal"};
    } else if (operation == "rename clash") {
        QCOMPARE(RenameSection(m_path, view, "JOURNAL"), SectionNameCheck::Duplicate);
    } else if (operation == "delete") {
        DeleteSections(m_path, view, {0});
        expected = {"b", "C", "Journal"};
    }
    if (!sections.isEmpty())
        expected = sections; // refused: nothing written
    DocumentSession check(m_path, DocumentSession::ReadOnly);
    QCOMPARE(ReadSectionNames(check.ini()), expected);
    // Every row, refused or not, must leave Journal's text as the outside writer left it.
    QCOMPARE(ReadSectionText(check.ini(), "Journal"), QByteArrayList{"written elsewhere"});
}

#include "tst_sectionops.moc"
