// The document format as files: the layout written by new/add/save, round trips of awkward
// text through both containers, opening rules, and what happens to damaged or unwritable
// files.

#include "helpers/DocFixture.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentSession.h"
#include "documents/SectionOps.h"
#include "documents/SectionedDocument.h"
#include "documents/WorkingCopy.h"
#include "platform/core/Clock.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

// Each test function and each data row gets a new DocFixture from init() and loses it in
// cleanup(), so every path from m_env->path() and the fixture's temp folder start empty, and
// tempEntries() counts only what the current test left behind.
class TestDocumentFormat : public QObject {
    Q_OBJECT
private slots:
    void init() { m_env = std::make_unique<DocFixture>(); }
    // The simulated write failure is switched off before the fixture is dropped, so a test that
    // stops at a failed check while a failure is armed cannot make the next test's writes fail.
    void cleanup() {
        AtomicFile::setFailAfterBytesForTests(-1);
        m_env.reset();
    }

    void kinds_data();
    void exampleDocument();
    void roundTrip_data();
    void roundTrip();
    void stxtAndCtdOpenAlike();
    void workingCopyNameAndLineEnds();
    // These data functions reuse kinds_data(), so each such test runs twice, once per container,
    // with the extension in the column "ext".
    void identifierAddedOnce_data() { kinds_data(); }
    void identifierAddedOnce();
    void identifierWaitsWhereTheFileCannotBeWritten_data() { kinds_data(); }
    void identifierWaitsWhereTheFileCannotBeWritten();
    void openingNeverDropsLines_data();
    void openingNeverDropsLines();
    void openingSelection_data();
    void openingSelection();
    void editorCopyNeverOverwritesUserSection_data();
    void editorCopyNeverOverwritesUserSection();
    void corruptCtdIsLeftAlone_data();
    void corruptCtdIsLeftAlone();
    void failedCtdWriteKeepsOldDocumentAndNewContent();
    void failedStxtWriteKeepsOldDocument();
    void uncommittedSessionChangesNothing_data() { kinds_data(); }
    void uncommittedSessionChangesNothing();
    void notices();

private:
    // Held through a pointer so that init() can build a fresh fixture for every run; it is null
    // between cleanup() and the next init().
    std::unique_ptr<DocFixture> m_env;
};

// The extension is the only thing that picks the container: exampleDocument shows that a "ctd"
// file starts with a zlib header while the text read back through documentText() is the same for
// both.
void TestDocumentFormat::kinds_data() {
    QTest::addColumn<QString>("ext");
    QTest::newRow("stxt") << "stxt";
    QTest::newRow("ctd") << "ctd";
}

// A new document, a first section "Chapter 1", the line "Hello" saved into it.
void TestDocumentFormat::exampleDocument() {
    // Both containers run in one fixture under different names, "Book.stxt" and "Book.ctd", so
    // neither run sees the other's file.
    for (const QString ext : {"stxt", "ctd"}) {
        const QString path = m_env->path("Book." + ext);
        // A new document holds only the Properties section with today's date from Clock; it has no
        // Header yet, so this comparison needs no withoutIdentifier().
        CreateDocument(path);
        QCOMPARE(documentText(path),
                 crlfText({"[Properties]", "Created=" + Clock::shortDateText().toUtf8()}));
        SectionedView view;
        // panelWidth 224 and caretPos 1 come back in Options as PanelWidth=224 and LastPos=1, and
        // LastSection=0 is the index of "Chapter 1", the only section.
        view.panelWidth = 224;
        QCOMPARE(AddSection(path, view, "Chapter 1"), SectionNameCheck::Ok);
        view.text = {"Hello"};
        view.caretPos = 1;
        SaveDocument(path, view);

        // The order of sections in the file is checked too: Section_Empty repeats the current
        // section's text ("1=Hello"), and withoutIdentifier() must turn the generated GUIID into
        // {ID} for the comparison to hold.
        const QByteArray expected = crlfText({"[Properties]",
                                              "Created=" + Clock::shortDateText().toUtf8(),
                                              "",
                                              "[Section_Chapter 1]",
                                              "Count=1",
                                              "1=Hello",
                                              "",
                                              "[Sections]",
                                              "Count=1",
                                              "1=Chapter 1",
                                              "",
                                              "[Options]",
                                              "LastSection=0",
                                              "LastPos=1",
                                              "PanelWidth=224",
                                              "",
                                              "[Section_Empty]",
                                              "Count=1",
                                              "1=Hello",
                                              "",
                                              "[Header]",
                                              "GUIID={ID}",
                                              ""});
        QCOMPARE(withoutIdentifier(documentText(path)), expected);
        // 0x78 0xDA is the zlib header for the highest compression level.
        if (ext == "ctd")
            QVERIFY(readBytes(path).startsWith("\x78\xDA"));
        // No working copy or temporary file may stay in the temp folder once create, add and save
        // have finished.
        QVERIFY(m_env->tempEntries().isEmpty());
    }
}

// The rows hold text that looks like file syntax (keys, headers, Count lines, a line starting with
// '='), names with blanks, '=' or brackets, invalid UTF-8, an empty section and a long one; each
// must read back unchanged.
void TestDocumentFormat::roundTrip_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::newRow("keys, blanks, empty lines")
        << QByteArray("Chapter 1")
        << QByteArrayList{"a=b", "   leading", "", "trailing  ", "", "=x"};
    QTest::newRow("bracket lines, Count-like lines")
        << QByteArray("Notes")
        << QByteArrayList{"[Sections]", "[x", "Count=99", "1=one", "[Section_Empty]"};
    QTest::newRow("name with blanks and =") << QByteArray(" a = b ") << QByteArrayList{"x"};
    QTest::newRow("bracketed name") << QByteArray("[odd]]") << QByteArrayList{"y"};
    QTest::newRow("invalid utf-8 and tabs")
        << QByteArray("N\xc3\xa4me") << QByteArrayList{"\xff\xfe\xc3", "\tTab\t", "\xe2\x82"};
    QTest::newRow("no text") << QByteArray("Blank") << QByteArrayList{};
    QByteArrayList many;
    for (int i = 0; i < 10000; ++i)
        many.append("Line " + QByteArray::number(i) + (i % 7 == 0 ? " = with key" : ""));
    QTest::newRow("10,000 lines") << QByteArray("Long") << many;
}

void TestDocumentFormat::roundTrip() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArrayList, lines);
    for (const QString ext : {"stxt", "ctd"}) {
        const QString path = m_env->path("Doc." + ext);
        CreateDocument(path);
        SectionedView view;
        QCOMPARE(AddSection(path, view, "First"), SectionNameCheck::Ok);
        view.text = {"first text"};
        // AddSection has to store the view's current text ("first text") under "First" before it
        // makes the new section current; the switch back to section 0 below depends on that.
        QCOMPARE(AddSection(path, view, name), SectionNameCheck::Ok);
        view.text = lines;
        SaveDocument(path, view);

        // The section that was current at the save (index 1) is the one the document opens at,
        // together with its text.
        const OpenedDocument opened = OpenDocument(path);
        QCOMPARE(opened.view.sections, (QByteArrayList{"First", name}));
        QCOMPARE(opened.view.currentSection, 1);
        QCOMPARE(opened.view.text, lines);
        SectionedView back = opened.view;
        // Switching away and back reads each section's text from the file again, so both sections
        // must have been written.
        SwitchSection(path, back, 0);
        QCOMPARE(back.text, QByteArrayList{"first text"});
        SwitchSection(path, back, 1);
        QCOMPARE(back.text, lines);
    }
}

void TestDocumentFormat::stxtAndCtdOpenAlike() {
    // The fixture has LF line ends; a CTD of the same bytes opens identically.
    const QByteArray fixture = readBytes(QUILLET_TEST_DATA "/documents/sample.stxt");
    writeBytes(m_env->path("s.stxt"), fixture);
    // The CTD is the fixture compressed in one pass, so its LF line ends are inside the zlib
    // stream, and opening it has to give the same view as the plain file.
    writeBytes(m_env->path("s.ctd"), CtdCodec::deflateDocument(fixture));
    const OpenedDocument a = OpenDocument(m_env->path("s.stxt"));
    const OpenedDocument b = OpenDocument(m_env->path("s.ctd"));
    QCOMPARE(a.view.sections, (QByteArrayList{"Prologue", "Part = two", "[Notes]"}));
    QCOMPARE(a.view.currentSection, 1);
    QCOMPARE(a.view.text, (QByteArrayList{"a=b", "   indented", "[b]bold[/b]"}));
    QVERIFY(a.restoreCaret);
    QCOMPARE(a.view.caretPos, 4);
    QCOMPARE(a.view.panelWidth, 180);
    QCOMPARE(a.identifier, QByteArray("{11111111-2222-3333-4444-555555555555}"));
    // Neither file is rewritten on opening because the fixture already has an identifier (checked
    // above).
    for (const OpenedDocument *d : {&a, &b}) {
        QCOMPARE(d->view.sections, a.view.sections);
        QCOMPARE(d->view.text, a.view.text);
        QCOMPARE(d->identifier, a.identifier);
        QVERIFY(!d->rewritten);
    }
    SectionedView notes = b.view;
    SwitchSection(m_env->path("s.ctd"), notes, 2);
    QCOMPARE(notes.text, QByteArrayList{"Count=9"}); // a line, not the list's count
    // Opening the STXT and switching sections in the CTD twin never touches the STXT's bytes.
    QCOMPARE(readBytes(m_env->path("s.stxt")), fixture);
}

void TestDocumentFormat::workingCopyNameAndLineEnds() {
    const QString path = m_env->path("Saga.ctd");
    // The compressed text mixes LF, a lone CR and CRLF; the working copy is expected with CRLF
    // after every line.
    writeBytes(path, CtdCodec::deflateDocument("[Sections]\nCount=1\r1=x\r\n"));
    // A file already has the working copy's name in the temp folder; decompressing replaces it
    // without a notice.
    writeBytes(m_env->tempFolder() + "/Saga.~ctd", "leftover");
    // The working copy goes to the fixture's temp folder under the document's base name with the
    // extension ".~ctd".
    const WorkingCopyResult wc = DecompressDocument(path);
    QVERIFY(wc.done);
    QVERIFY(wc.notice.isEmpty());
    QCOMPARE(QFileInfo(wc.fileName).fileName(), QString("Saga.~ctd"));
    QCOMPARE(QFileInfo(wc.fileName).absolutePath(),
             QFileInfo(m_env->tempFolder()).absoluteFilePath());
    QCOMPARE(readBytes(wc.fileName), crlfText({"[Sections]", "Count=1", "1=x"}));

    // Compressing writes the working copy back to the document and removes it, so only the CTD
    // holds the text afterwards.
    const WorkingCopyResult back = CompressDocument(wc.fileName, path);
    QVERIFY(back.done);
    QCOMPARE(back.fileName, path);
    QVERIFY(!QFileInfo::exists(wc.fileName));
    QCOMPARE(documentText(path), crlfText({"[Sections]", "Count=1", "1=x"}));

    // An STXT is its own working copy; nothing is written for it.
    writeBytes(m_env->path("Plain.stxt"), "[A]\nk=v\n");
    // For an STXT both calls return the document's own path and leave its LF text untouched.
    QCOMPARE(DecompressDocument(m_env->path("Plain.stxt")).fileName, m_env->path("Plain.stxt"));
    QCOMPARE(CompressDocument(m_env->path("Plain.stxt"), m_env->path("Plain.stxt")).fileName,
             m_env->path("Plain.stxt"));
    QCOMPARE(readBytes(m_env->path("Plain.stxt")), QByteArray("[A]\nk=v\n"));
}

// A document without a Header gets an identifier on its first opening; 38 characters is a GUID of
// 36 characters plus its two braces, as in "{11111111-2222-3333-4444-555555555555}".
void TestDocumentFormat::identifierAddedOnce() {
    QFETCH(QString, ext);
    const QString path = m_env->path("NoId." + ext);
    writeDocument(
        path, crlfText({"[Sections]", "Count=1", "1=A", "", "[Section_A]", "Count=1", "1=text"}));
    const OpenedDocument first = OpenDocument(path);
    QVERIFY(first.identifierAdded);
    QVERIFY(first.rewritten);
    QCOMPARE(first.identifier.size(), 38);
    QCOMPARE(first.view.text, QByteArrayList{"text"});

    // The second opening must not write at all: the same bytes and the same modification time rule
    // out even a rewrite of identical content.
    const QByteArray bytes = readBytes(path);
    const QDateTime stamp = QFileInfo(path).lastModified();
    const OpenedDocument second = OpenDocument(path);
    QCOMPARE(second.identifier, first.identifier);
    QVERIFY(!second.identifierAdded);
    QVERIFY(!second.rewritten); // an unchanged document is not rewritten, CTD included
    QCOMPARE(readBytes(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), stamp);
    QVERIFY(m_env->tempEntries().isEmpty());
}

// A document without identifier that cannot be written opens all the same, leaves nothing
// behind, and gets its identifier at the next save that succeeds.
void TestDocumentFormat::identifierWaitsWhereTheFileCannotBeWritten() {
    QFETCH(QString, ext);
    const QString folder = m_env->path("locked");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/NoId." + ext;
    writeDocument(path, crlfText({"[Sections]", "Count=1", "1=A", "", "[Section_A]", "Count=1",
                                  "1=text", ""}));
    const QByteArray bytes = readBytes(path);

    SectionedView view;
    auto openUnwritable = [&] {
        const OpenedDocument opened = OpenDocument(path);
        view = opened.view;
        QCOMPARE(opened.view.text, QByteArrayList{"text"});
        QVERIFY(!opened.identifierAdded);
        QVERIFY(!opened.rewritten);
        QVERIFY(opened.identifierPending);
        QVERIFY(opened.identifier.isEmpty());
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(m_env->tempEntries(), QStringList());
    };
    // A read-only file in a read-only folder (where permissions apply to this user).
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Where this user can still create a file in the read-only folder, the permissions do not bite
    // and the permission case is skipped; the simulated failure below covers it either way.
    QFile probe(folder + "/probe");
    if (!probe.open(QIODevice::WriteOnly))
        openUnwritable();
    else
        probe.remove();
    // Write rights come back before the simulated run, so the later save can write and the fixture
    // can remove the folder.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    AtomicFile::setFailAfterBytesForTests(0); // every write fails
    openUnwritable();
    AtomicFile::setFailAfterBytesForTests(-1);
    view.text = {"saved"};
    // With writes working again, the pending identifier is added by this save.
    SaveDocument(path, view);
    QCOMPARE(OpenDocument(path).identifier.size(), 38);
}

// The expected notices count only content lines: for "; written by hand", "x=1", "" it is 2 lines,
// and for a repeated "[section_a]" with Count=1 and 1=other it is 2 lines; section names match
// without regard to case.
void TestDocumentFormat::openingNeverDropsLines_data() {
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QString>("drops");
    const QByteArrayList body = {"[Sections]",  "Count=1", "1=A",    "",
                                 "[Section_A]", "Count=1", "1=text", ""};
    for (const QString ext : {"stxt", "ctd"}) {
        QTest::newRow(qPrintable(ext + ": lines before the first section"))
            << ext << QByteArrayList{"; written by hand", "x=1", ""} + body
            << "2 lines before the first section";
        QTest::newRow(qPrintable(ext + ": a repeated section"))
            << ext << body + QByteArrayList{"[section_a]", "Count=1", "1=other", ""}
            << "a repeated section \"section_a\" (2 lines)";
        // Here "lost?" is the 1 line before the first section, and the repeated "[Sections]" (1=B)
        // and "[section_a]" (1=x, 2=y) together hold 3 lines; their header lines are not counted.
        QTest::newRow(qPrintable(ext + ": both"))
            << ext
            << QByteArrayList{"lost?"} + body +
                   QByteArrayList{"[Sections]", "1=B", "[section_a]", "1=x", "2=y"}
            << "1 line before the first section and 2 repeated sections (\"Sections\", "
               "\"section_a\"; 3 lines)";
    }
}

// Opening a document without identifier never rewrites it when the rewrite would drop
// lines: the identifier waits, and the window learns what the next save will drop.
void TestDocumentFormat::openingNeverDropsLines() {
    QFETCH(QString, ext);
    QFETCH(QByteArrayList, lines);
    QFETCH(QString, drops);
    const QString path = m_env->path("Hand." + ext);
    writeDocument(path, crlfText(lines));
    const QByteArray bytes = readBytes(path);
    // The opening must leave the file byte for byte as it was, even though the document has no
    // identifier.
    const OpenedDocument opened = OpenDocument(path);
    QCOMPARE(readBytes(path), bytes);
    QVERIFY(!opened.rewritten);
    QVERIFY(opened.identifierPending);
    QCOMPARE(opened.view.text, QByteArrayList{"text"});
    QCOMPARE(opened.dropsOnSave, drops);
    // The same loss notice can be had from the path alone, without opening the document.
    QCOMPARE(DescribeSaveLosses(path), drops);
    QCOMPARE(m_env->tempEntries(), QStringList());

    SaveDocument(path, opened.view); // after the window's notice
    // After that save the dropped lines are gone, so there is nothing left to lose, and the
    // identifier has been written.
    QCOMPARE(DescribeSaveLosses(path), QString());
    QCOMPARE(OpenDocument(path).identifier.size(), 38);
}

// Without a valid LastSection the first section is opened with no caret restore, and the panel
// width falls back to 225: with 3 sections only 0 to 2 are accepted, so 3, -5 and "two" fall back
// to 0, and with no sections the current index is -1.
void TestDocumentFormat::openingSelection_data() {
    QTest::addColumn<QByteArrayList>("options");
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("restoreCaret");
    QTest::addColumn<int>("panelWidth");
    QTest::newRow("no options") << QByteArrayList{} << 3 << 0 << false << 225;
    QTest::newRow("-1") << QByteArrayList{"LastSection=-1", "LastPos=9"} << 3 << 0 << false << 225;
    QTest::newRow("valid") << QByteArrayList{"LastSection=2", "LastPos=9", "PanelWidth=300"} << 3
                           << 2 << true << 300;
    QTest::newRow("past the end") << QByteArrayList{"LastSection=3", "LastPos=9"} << 3 << 0 << false
                                  << 225;
    QTest::newRow("below -1") << QByteArrayList{"LastSection=-5"} << 3 << 0 << false << 225;
    QTest::newRow("not a number") << QByteArrayList{"LastSection=two"} << 3 << 0 << false << 225;
    QTest::newRow("no sections") << QByteArrayList{"LastSection=0"} << 0 << -1 << false << 225;
}

void TestDocumentFormat::openingSelection() {
    QFETCH(QByteArrayList, options);
    QFETCH(int, sectionCount);
    QFETCH(int, current);
    QFETCH(bool, restoreCaret);
    QFETCH(int, panelWidth);
    // The document lists sections S0 to S(n-1), each holding "text i", then the Options under
    // test, then a Header with an identifier, so the opening never rewrites it.
    QByteArrayList lines{"[Sections]", "Count=" + QByteArray::number(sectionCount)};
    for (int i = 0; i < sectionCount; ++i)
        lines.append(QByteArray::number(i + 1) + "=S" + QByteArray::number(i));
    for (int i = 0; i < sectionCount; ++i)
        lines << "[Section_S" + QByteArray::number(i) + "]"
              << "Count=1"
              << "1=text " + QByteArray::number(i);
    lines << "[Options]" << options << "[Header]"
          << "GUIID={11111111-2222-3333-4444-555555555555}";
    writeDocument(m_env->path("d.ctd"), crlfText(lines));

    const OpenedDocument d = OpenDocument(m_env->path("d.ctd"));
    QCOMPARE(d.view.currentSection, current);
    QCOMPARE(d.restoreCaret, restoreCaret);
    if (restoreCaret)
        QCOMPARE(d.view.caretPos, 9);
    QCOMPARE(d.view.panelWidth, panelWidth);
    // With no current section (-1) the view has no text.
    QCOMPARE(d.view.text, current < 0 ? QByteArrayList{}
                                      : QByteArrayList{"text " + QByteArray::number(current)});
    QVERIFY(!d.rewritten);
}

// "EMPTY" checks that a user's section matching Section_Empty without regard to case counts as the
// user's section too.
void TestDocumentFormat::editorCopyNeverOverwritesUserSection_data() {
    QTest::addColumn<QByteArray>("userSection");
    QTest::newRow("no section Empty") << QByteArray();
    QTest::newRow("Empty") << QByteArray("Empty");
    QTest::newRow("EMPTY") << QByteArray("EMPTY");
}

void TestDocumentFormat::editorCopyNeverOverwritesUserSection() {
    QFETCH(QByteArray, userSection);
    const QString path = m_env->path("e.stxt");
    CreateDocument(path);
    SectionedView view;
    if (!userSection.isEmpty()) {
        AddSection(path, view, userSection);
        view.text = {"the user's own text"};
    }
    AddSection(path, view, "Other");
    view.text = {"editor text"};
    SaveDocument(path, view);
    // Switching to index 0 must load the user's own text, not the editor's copy that was saved
    // with the "Other" section.
    SwitchSection(path, view, 0);

    DocumentSession session(path, DocumentSession::ReadOnly);
    const QByteArrayList stored = ReadList(session.ini(), "Section_Empty");
    QCOMPARE(stored, userSection.isEmpty() ? QByteArrayList{"editor text"}
                                           : QByteArrayList{"the user's own text"});
    if (!userSection.isEmpty())
        QCOMPARE(view.text, QByteArrayList{"the user's own text"});
}

// Cutting the last 5 bytes removes the 4-byte Adler-32 checksum and one more byte of the stream;
// each reason text must appear in the exception's message.
void TestDocumentFormat::corruptCtdIsLeftAlone_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = CtdCodec::deflateDocument(crlfText({"[Sections]", "Count=1", "1=A"}));
    QTest::newRow("plain text") << QByteArray("[Sections]\r\nCount=0\r\n") << "not a zlib stream";
    QTest::newRow("truncated") << good.left(good.size() - 5) << "truncated";
}

void TestDocumentFormat::corruptCtdIsLeftAlone() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = m_env->path("Broken.ctd");
    writeBytes(path, bytes);
    const QDateTime stamp = QFileInfo(path).lastModified();
    SectionedView view;
    view.sections = {"A"};
    view.currentSection = 0;
    view.text = {"would overwrite"};

    // Each entry point that reads the document must throw CorruptDocument naming the path and the
    // reason; the session is built as a temporary only to be opened.
    const std::function<void()> operations[] = {
        [&] { OpenDocument(path); },
        [&] { SaveDocument(path, view); },
        [&] { SwitchSection(path, view, 0); },
        [&] { DocumentSession(path, DocumentSession::ReadOnly); },
    };
    for (const auto &operation : operations) {
        try {
            operation();
            QFAIL("a corrupt document was opened");
        } catch (const CorruptDocument &e) {
            QVERIFY2(e.message().contains(path) && e.message().contains(reason),
                     qPrintable(e.message()));
        }
        // After every failed operation the file keeps its bytes and time stamp, and no temporary
        // file is left.
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(QFileInfo(path).lastModified(), stamp);
        QVERIFY(m_env->tempEntries().isEmpty());
    }
    // The failed switch and save must not replace the view's text with anything read from the
    // damaged file.
    QCOMPARE(view.text, QByteArrayList{"would overwrite"});
}

// A CTD save whose final write fails keeps the new content under a recovery name of its
// own, named in the message; neither the retry nor a later operation on a CTD of the same
// name overwrites it.
void TestDocumentFormat::failedCtdWriteKeepsOldDocumentAndNewContent() {
    const QString path = m_env->path("Safe.ctd");
    CreateDocument(path);
    SectionedView view;
    AddSection(path, view, "A");
    view.text = {"old text"};
    SaveDocument(path, view);
    const QByteArray oldBytes = readBytes(path);

    // The failure is always switched off before returning; the message stays empty if commit() did
    // not throw.
    auto failingCommit = [&](DocumentSession &session) {
        AtomicFile::setFailAfterBytesForTests(8); // the CTD is not written
        QString message;
        try {
            session.commit();
        } catch (const IoError &e) {
            message = e.message();
        }
        AtomicFile::setFailAfterBytesForTests(-1);
        return message;
    };
    QString first, second;
    {
        DocumentSession session(path, DocumentSession::ReadWrite);
        WriteSectionText(session.ini(), "A", {"new text"});
        const QString message = failingCommit(session);
        // A failed commit leaves the new content in a recovery copy in the temp folder, apart from
        // the session's working copy, and its path appears in the error message.
        first = session.recoveryCopyPath();
        QVERIFY2(!first.isEmpty() && message.contains(first), qPrintable(message));
        QVERIFY(first.startsWith(m_env->tempFolder()));
        QVERIFY(first != session.workingCopyPath());
        QCOMPARE(readBytes(path), oldBytes); // the old CTD is whole and opens
        QCOMPARE(OpenDocument(path).view.text, QByteArrayList{"old text"});
        QVERIFY(readBytes(first).contains("1=new text"));

        // Each failed attempt gets its own recovery copy, so the first one is not overwritten by
        // the retry.
        QVERIFY(!failingCommit(session).isEmpty()); // a retry that fails again
        second = session.recoveryCopyPath();
        QVERIFY(second != first);
        QVERIFY(session.commit()); // a retry puts it in place
    }
    QCOMPARE(OpenDocument(path).view.text, QByteArrayList{"new text"});

    // Later operations on a document of the same name leave the recovery copies alone.
    const QString twin = m_env->path("Safe.stxt").replace("Safe.stxt", "Twin/Safe.ctd");
    QVERIFY(QDir().mkpath(QFileInfo(twin).path()));
    CreateDocument(twin);
    SectionedView twinView;
    AddSection(twin, twinView, "T");
    view.text = {"newest text"};
    SaveDocument(path, view);
    QVERIFY(readBytes(first).contains("1=new text"));
    QVERIFY(readBytes(second).contains("1=new text"));
    // Only the two recovery copies remain in the temp folder: the twin's operations and the later
    // save left nothing there and removed neither copy.
    QCOMPARE(m_env->tempEntries().size(), 2);

    // Through a save: the error reaches the caller, the document stays as it was.
    view.text = {"lost text"};
    AtomicFile::setFailAfterBytesForTests(8);
    try {
        SaveDocument(path, view);
        QFAIL("a failed write was reported as saved");
    } catch (const IoError &e) {
        // The failure raised by AtomicFile's test switch carries the word "simulated" in its
        // message.
        QVERIFY2(e.message().contains("simulated"), qPrintable(e.message()));
    }
    AtomicFile::setFailAfterBytesForTests(-1);
    QCOMPARE(OpenDocument(path).view.text, QByteArrayList{"newest text"});
}

void TestDocumentFormat::failedStxtWriteKeepsOldDocument() {
    const QString path = m_env->path("Safe.stxt");
    CreateDocument(path);
    SectionedView view;
    AddSection(path, view, "A");
    const QByteArray oldBytes = readBytes(path);
    view.text = {"new"};
    // After 4 bytes every write fails, so neither the save nor the add can replace the file.
    AtomicFile::setFailAfterBytesForTests(4);
    QVERIFY_THROWS_EXCEPTION(IoError, SaveDocument(path, view));
    QVERIFY_THROWS_EXCEPTION(IoError, AddSection(path, view, "B"));
    AtomicFile::setFailAfterBytesForTests(-1);
    QCOMPARE(readBytes(path), oldBytes);
    QCOMPARE(view.sections, QByteArrayList{"A"}); // the failed Add changed nothing
}

// A session ends without writing: only commit() puts changes in the document.
void TestDocumentFormat::uncommittedSessionChangesNothing() {
    QFETCH(QString, ext);
    const QString path = m_env->path("Open." + ext);
    CreateDocument(path);
    const QByteArray bytes = readBytes(path);
    const QDateTime stamp = QFileInfo(path).lastModified();
    {
        DocumentSession session(path, DocumentSession::ReadWrite);
        WriteSectionText(session.ini(), "A", {"never committed"});
        session.ini().WriteString("Properties", "Title", "dropped");
    }
    QCOMPARE(readBytes(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), stamp);
    QVERIFY(m_env->tempEntries().isEmpty());
}

void TestDocumentFormat::notices() {
    const QString gone = m_env->path("Gone.ctd");
    const WorkingCopyResult d = DecompressDocument(gone);
    // A missing document gives the notice text, keeps its own path as the file name and reports
    // nothing done.
    QCOMPARE(d.notice, QString("Unable to find file! - Save"));
    QCOMPARE(d.fileName, gone);
    QVERIFY(!d.done);
    // Compressing a working copy that does not exist gives its own notice and creates no document.
    const WorkingCopyResult c = CompressDocument(m_env->tempFolder() + "/Gone.~ctd", gone);
    QCOMPARE(c.notice, QString("Unable to find file! - Compress"));
    QVERIFY(!c.done);
    QVERIFY(!QFileInfo::exists(gone));
    try {
        // Opening a missing document throws DocumentMissing carrying the same notice as the failed
        // decompression.
        OpenDocument(gone);
        QFAIL("a missing document was opened");
    } catch (const DocumentMissing &e) {
        QCOMPARE(e.notice(), QString("Unable to find file! - Save"));
    }
    QVERIFY(DecompressDocument(m_env->path("x.txt")).fileName.isEmpty() ||
            !QFileInfo::exists(m_env->path("x.txt")));
}

QTEST_GUILESS_MAIN(TestDocumentFormat)
#include "tst_documentformat.moc"
