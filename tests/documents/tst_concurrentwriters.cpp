// Two writers of one file: the second one writes after the first has read the file and just
// before the first replaces it (injected there through the replace's test hook, not by
// timing). Neither loses its change and both succeed, whatever the first writer does, STXT,
// CTD and plain text alike.

#include "helpers/DocFixture.h"

#include "documents/AddToFile.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentProperties.h"
#include "documents/DocumentSession.h"
#include "documents/SectionOps.h"
#include "documents/SectionedDocument.h"
#include "importers/DocumentImport.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "storage/QuickFileWrite.h"
#include "templates/TemplateFiles.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The nine writes a document window or command can make. Each one is run as the first writer in
// secondWriterBetweenReadAndReplace, and it is stored in the test row as an int.
enum class Operation {
    Switch,
    Save,
    Add,
    Import,
    ImportIntoSection,
    Rename,
    Delete,
    Properties,
    TemplateProperties
};

const QByteArray kBase = "[Properties]\r\nCreated=14/12/2026\r\nTitle=Old\r\n\r\n"
                         "[Header]\r\nGUIID={00000000-0000-0000-0000-000000000001}\r\n\r\n"
                         "[Section_A]\r\nCount=1\r\n1=text of A\r\n\r\n"
                         "[Section_B]\r\nCount=1\r\n1=text of B\r\n\r\n"
                         "[Section_C]\r\nCount=1\r\n1=text of C\r\n\r\n"
                         "[Sections]\r\nCount=3\r\n1=A\r\n2=B\r\n3=C\r\n\r\n";

// The window's state: sections A, B and C are listed, A is current, and its unsaved text differs
// from the "text of A" held in kBase. Save, Switch and Rename should therefore write "typed in A"
// into the document.
SectionedView windowView() {
    SectionedView view;
    view.sections = {"A", "B", "C"};
    view.currentSection = 0;
    view.text = {"typed in A"};
    return view;
}

AddToEntry entryTitled(const QByteArray &title, const QByteArray &text) {
    AddToEntry entry;
    entry.title = title;
    entry.addTitle = true;
    entry.text = {text};
    return entry;
}

// Passed as the last argument of AddEntryToDocument. It returns a constant, so each call sees the
// same value on every run.
qint64 noTicks() {
    return 7;
}

// The other writer: adds its own entry, as the tray or `quillet-doc add` would.
void otherWriterAdds(const QString &path) {
    // Chooses the writer by the file's kind. A sectioned document gets an "Other" section; any
    // other file gets one line appended.
    if (IsSectionedDocument(path))
        AddEntryToDocument(path, entryTitled("Other", "the other writer's text"), false, QString(),
                           noTicks);
    else
        AppendLinesToTextFile(path, {"the other writer's line"}, QString());
}

// What the document holds, read through a fresh session.
struct Seen {
    QByteArrayList sections;
    QByteArrayList textOf(const QByteArray &name) const { return texts.value(name); }
    QHash<QByteArray, QByteArrayList> texts;
    QByteArray title, author, identifier;
};

// Opens its own read-only session instead of reusing a writer's session, so the result shows what
// actually reached the disk.
Seen read(const QString &path) {
    DocumentSession session(path, DocumentSession::ReadOnly);
    Seen seen;
    seen.sections = ReadSectionNames(session.ini());
    for (const QByteArray &name : seen.sections)
        seen.texts.insert(name, ReadSectionText(session.ini(), name));
    seen.title = session.ini().ReadString("Properties", "Title", QByteArray());
    seen.author = session.ini().ReadString("Properties", "Author", QByteArray());
    seen.identifier = session.ini().ReadString("Header", "GUIID", QByteArray());
    return seen;
}

} // namespace

class TestConcurrentWriters : public QObject {
    Q_OBJECT
private slots:
    // Clears the replace hook after each test function, because each hook captures that test's
    // locals by reference.
    void cleanup() { AtomicFile::setBeforeReplaceHookForTests({}); }

    void secondWriterBetweenReadAndReplace_data() {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("op");
        const QList<QPair<const char *, Operation>> ops = {
            {"section switch", Operation::Switch},
            {"save", Operation::Save},
            {"add", Operation::Add},
            {"import", Operation::Import},
            {"import into a section", Operation::ImportIntoSection},
            {"rename", Operation::Rename},
            {"delete", Operation::Delete},
            {"properties", Operation::Properties},
            {"new from a template", Operation::TemplateProperties},
        };
        // Nine operations for each of two extensions gives 18 rows, named like "save .stxt". Plain
        // text files are covered by textFileAppendKeepsTheOtherWritersLine.
        for (const char *ext : {".stxt", ".ctd"})
            for (const auto &[name, op] : ops)
                QTest::addRow("%s %s", name, ext) << QString(ext) << int(op);
    }

    void secondWriterBetweenReadAndReplace() {
        QFETCH(QString, ext);
        QFETCH(int, op);
        DocFixture fx;
        const QString path = fx.path("Book" + ext);
        writeDocument(path, kBase);
        const QString imported = fx.path("Chapter.txt");
        writeBytes(imported, "imported line\r\n");

        bool injected = false;
        // AtomicFile calls this with the target path after the first writer has read the file and
        // just before it replaces it. The other writer's whole add therefore lands inside that
        // gap.
        AtomicFile::setBeforeReplaceHookForTests([&](const QString &target) {
            injected = true;
            otherWriterAdds(target);
        });
        SectionedView view = windowView();
        switch (Operation(op)) {
        case Operation::Switch:
            SwitchSection(path, view, 1);
            // Index 1 is B, so the switch saves A's typed text and loads B's text from the file
            // into the view.
            QCOMPARE(view.text, QByteArrayList{"text of B"});
            break;
        case Operation::Save:
            SaveDocument(path, view);
            break;
        case Operation::Add:
            AddEntryToDocument(path, entryTitled("Mine", "my text"), false, QString(), noTicks);
            break;
        case Operation::Import: {
            ImportRequest request;
            request.document = path;
            request.files = {imported};
            QVERIFY(ImportFiles(request).written);
            break;
        }
        case Operation::ImportIntoSection: {
            SectionImportRequest request;
            request.document = path;
            request.file = imported;
            request.section = "B";
            ImportIntoSection(request);
            break;
        }
        case Operation::Rename:
            // Renames the current section, index 0 (A), to A2.
            QCOMPARE(RenameSection(path, view, "A2"), SectionNameCheck::Ok);
            break;
        case Operation::Delete:
            // Deletes index 2 (C) and expects a count of one deleted section.
            QCOMPARE(DeleteSections(path, view, {2}), 1);
            break;
        case Operation::Properties: {
            DocumentProperties props = ReadProperties(path, "user");
            props.title = "New";
            WriteProperties(path, props);
            break;
        }
        case Operation::TemplateProperties:
            TemplateFiles::WriteNewDocumentProperties(path, {"me", {}, {}, {}, {}, {}});
            break;
        }
        // Fails if the operation never reached AtomicFile's replace. In that case the race under
        // test was never staged.
        QVERIFY(injected);

        const Seen seen = read(path);
        // The other writer's entry is there, text and all...
        QVERIFY2(seen.sections.contains("Other"), seen.sections.join(", ").constData());
        // The other writer's section keeps its text, so the first writer merged into the file as
        // it stood at replace time rather than as it was first read.
        QCOMPARE(seen.textOf("Other").last(), QByteArray("the other writer's text"));
        // ...and so is this writer's change.
        switch (Operation(op)) {
        case Operation::Switch:
        case Operation::Save:
            QCOMPARE(seen.textOf("A"), QByteArrayList{"typed in A"});
            break;
        case Operation::Add:
            QVERIFY(seen.sections.contains("Mine"));
            QCOMPARE(seen.textOf("Mine").last(), QByteArray("my text"));
            break;
        case Operation::Import:
            QVERIFY(seen.sections.contains("Chapter"));
            QVERIFY(seen.textOf("Chapter").contains("imported line"));
            break;
        case Operation::ImportIntoSection:
            // After the import, B holds a title line, a blank line and the imported file's line;
            // B's earlier "text of B" is not part of the expected list.
            QCOMPARE(seen.textOf("B"), (QByteArrayList{"[TITLE]B[/TITLE]", "", "imported line"}));
            break;
        case Operation::Rename:
            // The other writer's section comes after the window's sections, and the rename applies
            // only to A.
            QCOMPARE(seen.sections, (QByteArrayList{"A2", "B", "C", "Other"}));
            QCOMPARE(seen.textOf("A2"), QByteArrayList{"typed in A"});
            break;
        case Operation::Delete:
            QCOMPARE(seen.sections, (QByteArrayList{"A", "B", "Other"}));
            break;
        case Operation::Properties:
            QCOMPARE(seen.title, QByteArray("New"));
            break;
        case Operation::TemplateProperties:
            // The title comes from the file's base name "Book", and the author comes from the
            // first field passed at 177.
            QCOMPARE(seen.title, QByteArray("Book"));
            QCOMPARE(seen.author, QByteArray("me"));
            // The template write gives the document a new identifier, one that differs from the
            // identifier in kBase.
            QVERIFY(seen.identifier != "{00000000-0000-0000-0000-000000000001}");
            break;
        }
        // Neither writer leaves a temporary file in the fixture's directory.
        QCOMPARE(fx.tempEntries(), QStringList());
    }

    // The window and another writer changed the same section: the window's text is saved,
    // the other text kept as a new section, and the window learns both names.
    void sameSectionChangedOnBothSidesKeepsBoth_data() {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("switching");
        for (const char *ext : {".stxt", ".ctd"}) {
            QTest::addRow("save %s", ext) << QString(ext) << false;
            QTest::addRow("section switch %s", ext) << QString(ext) << true;
        }
    }
    void sameSectionChangedOnBothSidesKeepsBoth() {
        QFETCH(QString, ext);
        QFETCH(bool, switching);
        DocFixture fx;
        const QString path = fx.path("Book" + ext);
        writeDocument(path, kBase);
        // Here the other writer changes the same section, A, that the window is saving, instead of
        // adding a section.
        AtomicFile::setBeforeReplaceHookForTests([&](const QString &target) {
            UpdateDocument(target, [](DocumentSession &session) {
                WriteSectionText(session.ini(), "A", {"the other writer's A"});
                return true;
            });
        });
        SectionedView view = windowView();
        // loadedText is what the window loaded for A. The other writer's A differs from it, which
        // is how a change on both sides is told apart from a change on one side only.
        view.loadedText = {"text of A"};
        view.loadedSection = "A";
        QByteArray copy;
        QByteArrayList listed;
        if (switching) {
            SwitchSection(path, view, 1, &copy);
            listed = view.sections;
        } else {
            const SaveOutcome outcome = SaveDocument(path, view);
            copy = outcome.otherCopy;
            listed = outcome.sections;
        }
        // The other writer's version is kept under A's name with " (other copy)" added. That new
        // name is reported to the caller, through copy or SaveOutcome.
        QCOMPARE(copy, QByteArray("A (other copy)"));
        // The copy is appended after the existing sections. The list the window gets matches the
        // file exactly, as checked at 260.
        QCOMPARE(listed, (QByteArrayList{"A", "B", "C", "A (other copy)"}));
        const Seen seen = read(path);
        QCOMPARE(seen.sections, listed);
        QCOMPARE(seen.textOf("A"), QByteArrayList{"typed in A"});
        QCOMPARE(seen.textOf("A (other copy)"), QByteArrayList{"the other writer's A"});

        // Nothing changed on the other side: no copy.
        SectionedView again = windowView();
        // loadedText now equals what the first save left in A.
        again.loadedText = {"typed in A"};
        again.loadedSection = "A";
        again.text = {"typed again"};
        QCOMPARE(SaveDocument(path, again).otherCopy, QByteArray());
    }

    // A plain file: the entry is appended to what the file holds when it is replaced.
    void textFileAppendKeepsTheOtherWritersLine() {
        DocFixture fx;
        const QString path = fx.path("notes.txt");
        writeBytes(path, "first\nsecond\n");
        bool injected = false;
        AtomicFile::setBeforeReplaceHookForTests([&](const QString &target) {
            injected = true;
            otherWriterAdds(target);
        });
        AppendLinesToTextFile(path, {"my line"}, QString());
        QVERIFY(injected);
        // The file's LF ends become CRLF. The other writer's line comes before "my line" because
        // the append is applied to the file's contents at replace time.
        QCOMPARE(readBytes(path),
                 QByteArray("first\r\nsecond\r\nthe other writer's line\r\nmy line\r\n"));
    }
    // Quick File: a note never replaces a file another writer made meanwhile unless the user
    // agreed to replace that name, and every text it replaces reaches the version keeper.
    void quickFileAgainstAnotherWriter_data() {
        QTest::addColumn<bool>("existed");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArrayList>("kept");
        // Row one: the name was free when checked, but the other writer created it meanwhile.
        // Without permission to replace, the result is Exists, their text stays, and nothing is
        // passed to the callback.
        QTest::newRow("new name, made meanwhile") << false << false << int(QuickFileWrite::Exists)
                                                  << QByteArray("theirs\n") << QByteArrayList{};
        // Row two: the same race, but replacing is allowed. The note is written and their text
        // goes to the callback first.
        QTest::newRow("new name, may replace")
            << false << true << int(QuickFileWrite::Written) << QByteArray("my note")
            << QByteArrayList{"theirs\n"};
        // Row three: an existing file is changed during the write. Both the text read at first and
        // the changed text reach the callback, in that order.
        QTest::newRow("replacing, changed meanwhile")
            << true << true << int(QuickFileWrite::Written) << QByteArray("my note")
            << QByteArrayList{"old\n", "old\ntheirs\n"};
    }
    void quickFileAgainstAnotherWriter() {
        QFETCH(bool, existed);
        QFETCH(bool, replace);
        QFETCH(int, expected);
        QFETCH(QByteArray, after);
        QFETCH(QByteArrayList, kept);
        DocFixture fx;
        const QString path = fx.path("Untitled - 15 Dec.txt");
        if (existed)
            writeBytes(path, "old\n");
        bool injected = false;
        AtomicFile::setBeforeReplaceHookForTests([&](const QString &target) {
            injected = true;
            // Simulates another writer creating or extending the file just before the Quick File
            // write replaces it.
            writeBytes(target, existed ? "old\ntheirs\n" : "theirs\n");
        });
        QByteArrayList replaced;
        const QuickFileWrite done = WriteQuickFile(path, "my note", replace,
                                                   [&](const QByteArray &old) { replaced << old; });
        QVERIFY(injected);
        QCOMPARE(int(done), expected);
        QCOMPARE(readBytes(path), after);
        QCOMPARE(replaced, kept);
        // Exactly one file remains in the directory, so no temporary file is left behind in any
        // row.
        QVERIFY(QDir(QFileInfo(path).path()).entryList(QDir::Files).size() == 1);
        // A name that is taken, seen before writing: nothing written, nothing kept.
        if (done == QuickFileWrite::Exists) {
            // Called without a callback. The name is already taken before writing starts, and the
            // file keeps its contents.
            QCOMPARE(WriteQuickFile(path, "my note", false), QuickFileWrite::Exists);
            QCOMPARE(readBytes(path), after);
        }
    }

    // An import reads and converts its files before it takes the document's lock, so a
    // long import does not make another writer give up waiting.
    void importConvertsWithoutTheLock_data() {
        QTest::addColumn<QString>("ext");
        QTest::newRow("stxt") << QStringLiteral(".stxt");
        QTest::newRow("ctd") << QStringLiteral(".ctd");
    }
    void importConvertsWithoutTheLock() {
        QFETCH(QString, ext);
        DocFixture fx;
        const QString path = fx.path("Book" + ext);
        writeDocument(path, kBase);
        writeBytes(fx.path("one.txt"), "first\r\n");
        writeBytes(fx.path("two.txt"), "second\r\n");
        ImportRequest request;
        request.document = path;
        request.files = {fx.path("one.txt"), fx.path("two.txt")};
        int converted = 0;
        // While a file is converted, a writer of another process (its own open file
        // description) gets the lock at once, and its change is kept.
        request.progress = [&](int, int) {
            ++converted;
            // A separate open() makes a new open file description. flock locks belong to that
            // description, so this descriptor contends for the lock as another process would, even
            // inside this process.
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            // LOCK_NB returns failure at once instead of blocking, so a lock held by the import
            // fails the check and does not hang the test.
            const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            ::close(fd);
            QVERIFY2(free, "the document is locked while its import converts");
            otherWriterAdds(path);
        };
        const ImportResult result = ImportFiles(request);
        QCOMPARE(converted, 2);
        QVERIFY(result.written);
        QCOMPARE(result.added, (QByteArrayList{"one", "two"}));
        const Seen seen = read(path);
        // Both progress calls add a section named Other. The second one gets the name Other7. The
        // imported sections come after both, so the import was applied to the document as it stood
        // after conversion.
        QCOMPARE(seen.sections, (QByteArrayList{"A", "B", "C", "Other", "Other7", "one", "two"}));
        QCOMPARE(seen.textOf("two"), (QByteArrayList{"[TITLE]two[/TITLE]", "", "second"}));
    }
};

QTEST_GUILESS_MAIN(TestConcurrentWriters)
#include "tst_concurrentwriters.moc"
