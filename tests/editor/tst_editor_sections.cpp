// The editor window in sectioned mode: opening and saving STXT and CTD documents through the
// section controller, Save As into and out of sectioned mode, the New Blank commands.
#include "helpers/EditorFixture.h"

#include "documents/AddToFile.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentSession.h"
#include "documents/OpenDocumentCache.h"
#include "editor/BackgroundJob.h"
#include "editor/NotepadFileCommands.h"
#include "editor/NotepadTemplateCommands.h"
#include "editor/SectionController.h"
#include "editor/SectionPanel.h"
#include "editor/TfrmNotepad.h"
#include "platform/gui/Ribbon.h"
#include "shell/TfrmMain.h"
#include "storage/AtomicFile.h"
#include "storage/BlackboxCopy.h"
#include "support/WindowParts.h"
#include "widgets/ChangeMarks.h"
#include "widgets/EditorText.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTimer>
#include <QtTest>

namespace {

// Typing as the user would: an undoable edit at the end of the text.
void type(QsciScintilla *editor, const QByteArray &bytes) {
    const long end = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(end));
    editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, static_cast<unsigned long>(bytes.size()),
                          bytes.constData());
}

QByteArray text(TfrmNotepad *w) {
    return EditorText::bytes(w->editor());
}

const QByteArray kInvalidUtf8("caf\xc3\xa9 \xff\xfe \xc0\xaf end");

} // namespace

class TestEditorSections : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { AtomicFile::setFailAfterBytesForTests(-1); }

    // Either extension, in any letter case, opens in sectioned mode: the list filled, the
    // last-used section shown with its caption, the sectioned commands and ribbon parts on.
    void opensInSectionedMode_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<int>("shown");
        QTest::newRow("notes.Stxt, last used")
            << "notes.Stxt" << QByteArray("LastSection=1\r\n") << 1;
        QTest::newRow("x.CTD, last used") << "x.CTD" << QByteArray("LastSection=2\r\n") << 2;
        QTest::newRow("ctd, none used: first") << "y.ctd" << QByteArray() << 0;
    }
    void opensInSectionedMode() {
        QFETCH(QString, name);
        QFETCH(QByteArray, options);
        QFETCH(int, shown);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString file = fx.workPath(name);
        fx.writeDocument(file, {{"One", {"first"}}, {"Two & more", {"second", ""}}, {"Three", {}}},
                         options);
        const QByteArray before = readBytes(file);

        QVERIFY(w->LoadFile(file));
        QVERIFY(w->isSectioned());
        QCOMPARE(w->document().mode(), DocumentMode::Sectioned);
        QCOMPARE(w->highlighter()->objectName(), QString("synHLCTD"));
        QCOMPARE(w->sections()->sections(), (QByteArrayList{"One", "Two & more", "Three"}));
        QCOMPARE(w->sections()->CurrentSection(), shown);
        QCOMPARE(w->sections()->selectedIndex(), shown);
        const QByteArray expected[] = {"first", "second\r\n", ""};
        QCOMPARE(text(w), expected[shown]);
        QVERIFY(!w->isModified());
        QCOMPARE(partOf<QLabel>(w, "stCTDSection")->text(),
                 "&Section: " + w->sections()->selectedName().replace("&", "&&"));
        QVERIFY(!partOf<QLabel>(w, "stCTDSection")->isHidden());
        QVERIFY(!partOf<QWidget>(w, "pnlCTD")->isHidden() &&
                partOf<QWidget>(w, "pnlCTD")->isEnabled());
        QVERIFY(!partOf<RibbonPane>(w, "pnlCTDStuff")->isHidden());
        QVERIFY(partOf<Ribbon>(w, "tbNotepad")
                    ->isTabVisible(
                        partOf<Ribbon>(w, "tbNotepad")->indexOf(partOf<RibbonTab>(w, "tabCTD"))));
        QVERIFY(w->sections()->actCTDAddSection->isEnabled());
        QVERIFY(w->sections()->actCTDProperties->isEnabled());
        QCOMPARE(w->fileName(), file);
        QVERIFY(fx.modal.interactions().isEmpty());
        QCOMPARE(readBytes(file), before); // opening an unchanged document writes nothing

        // Back to a plain file: every sectioned part goes away, the list is emptied.
        const QString plain = fx.workPath("plain.txt");
        writeBytes(plain, "p\r\n");
        QVERIFY(w->LoadFile(plain));
        QVERIFY(!w->isSectioned());
        QVERIFY(w->sections()->sections().isEmpty());
        QCOMPARE(w->sections()->CurrentSection(), -1);
        QVERIFY(partOf<QWidget>(w, "pnlCTD")->isHidden() &&
                partOf<QLabel>(w, "stCTDSection")->isHidden());
        QVERIFY(!partOf<Ribbon>(w, "tbNotepad")
                     ->isTabVisible(
                         partOf<Ribbon>(w, "tbNotepad")->indexOf(partOf<RibbonTab>(w, "tabCTD"))));
        QVERIFY(!w->sections()->actCTDAddSection->isEnabled());
        QVERIFY(!w->sections()->actCTDProperties->isEnabled());
    }

    void ribbonAndMenus() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        QStringList panes;
        for (auto *p : partOf<RibbonTab>(w, "tabCTD")->findChildren<RibbonPane *>())
            panes << p->title();
        QCOMPARE(panes, (QStringList{"File", "Section", "Pane"}));
        QStringList newItems;
        for (QAction *a : partOf<QMenu>(w, "popNew")->actions())
            newItems << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(newItems, (QStringList{"New", "New from Template", "-",
                                        "New Blank Sectioned Text Document", "-", "CTD Files"}));
        QMenu *ctdFiles = partOf<QMenu>(w, "popNew")->actions().last()->menu();
        QVERIFY(ctdFiles);
        QCOMPARE(ctdFiles->actions(),
                 (QList<QAction *>{actionOf(w, "actFileNewCTD"),
                                   partOf<NotepadTemplateCommands>(w)->actFileNewCTDFromTemplate}));
        QCOMPARE(actionOf(w, "actFileNewCTD")->text(),
                 QString("New Blank Compressed Text Document File"));

        // The tray shell's Open dialog offers sectioned documents too.
        fx.modal.queueFileName(QString());
        TfrmMain shell;
        shell.actFileOpenExecute();
        QVERIFY(fx.modal.last().filter.contains("*.stxt"));
        QVERIFY(fx.modal.last().filter.contains("*.ctd"));
    }

    // Open, edit, switch, edit, save; a new window finds both texts byte for byte.
    void roundTripThroughTheWindow() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("saga.ctd");
        fx.writeDocument(file, {{"A", {"alpha"}}, {"B", {"beta"}}});
        TfrmNotepad *w = fx.window;
        QVERIFY(w->LoadFile(file));
        QCOMPARE(text(w), QByteArray("alpha"));

        type(w->editor(), "\r\n" + kInvalidUtf8 + "\r\n= [tag] ");
        w->sections()->selectSection(1);
        QCOMPARE(text(w), QByteArray("beta"));
        QVERIFY(w->isModified());
        QVERIFY(!w->changeMarks()->isModifiedLine(0)); // a section loaded is no edit
        // A click in the editor keeps the window marked modified after the switch.
        QTest::mouseClick(w->editor()->viewport(), Qt::LeftButton);
        QCoreApplication::processEvents();
        w->tmrUpdateTimer();
        QVERIFY(w->windowTitle().endsWith(" - MODIFIED"));
        QCOMPARE(partOf<QLabel>(w, "stCTDSection")->text(), QString("&Section: B"));

        type(w->editor(), "\r\nmore");
        QVERIFY(w->changeMarks()->isModifiedLine(1));
        partOf<NotepadFileCommands>(w)->actFileSaveExecute();
        QVERIFY(!w->isModified());
        QVERIFY(fx.modal.interactions().isEmpty());
        QVERIFY(readBytes(file).startsWith("\x78\xda"));

        TfrmNotepad other(fx.shell);
        QVERIFY(other.LoadFile(file));
        QCOMPARE(other.sections()->CurrentSection(), 1); // the section shown at the save
        QCOMPARE(text(&other), QByteArray("beta\r\nmore"));
        other.sections()->selectSection(0);
        QCOMPARE(text(&other), "alpha\r\n" + kInvalidUtf8 + "\r\n= [tag] ");
        QCOMPARE(sectionTextOf(file, "A"), (QByteArrayList{"alpha", kInvalidUtf8, "= [tag] "}));
        other.setHostIsModified(false);
    }

    // Another writer adds a section while the window has unsaved text: Save writes the typed
    // text into the document as it is now, the list takes the new section in, nothing is
    // asked, and the typed text keeps its undo history. When the other writer changed the
    // shown section too, its text is kept as "<name> (other copy)" and a notice says so.
    void outsideChangesAreTakenInOnSave_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sameSection");
        QTest::newRow("stxt, outside add") << "merge.stxt" << false;
        QTest::newRow("ctd, outside add") << "merge.ctd" << false;
        QTest::newRow("ctd, same section changed") << "merge.ctd" << true;
    }
    void outsideChangesAreTakenInOnSave() {
        QFETCH(QString, name);
        QFETCH(bool, sameSection);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath(name);
        fx.writeDocument(file, {{"A", {"alpha"}}, {"B", {"beta"}}});
        TfrmNotepad *w = fx.window;
        QVERIFY(w->LoadFile(file));
        type(w->editor(), " typed");
        AddToEntry entry;
        entry.title = "Outside";
        entry.text = {"from the tray"};
        AddEntryToDocument(file, entry, false, QString(), [] { return qint64(1); });
        if (sameSection)
            UpdateDocument(file, [](DocumentSession &session) {
                WriteSectionText(session.ini(), "A", {"alpha changed outside"});
                return true;
            });
        partOf<NotepadFileCommands>(w)->actFileSaveExecute();
        QVERIFY(!w->isModified());
        QVERIFY(fx.modal.interactions().isEmpty());
        QCOMPARE(sectionTextOf(file, "A"), QByteArrayList{"alpha typed"});
        QCOMPARE(sectionTextOf(file, "Outside").last(), QByteArray("from the tray"));
        QByteArrayList expected{"A", "B", "Outside"};
        if (sameSection) {
            expected << "A (other copy)";
            QCOMPARE(sectionTextOf(file, "A (other copy)"),
                     QByteArrayList{"alpha changed outside"});
            QVERIFY2(fx.shell.LastBalloonText.contains("A (other copy)"),
                     qPrintable(fx.shell.LastBalloonText));
        }
        QCOMPARE(w->sections()->panel()->lbCTD->count(), int(expected.size()));
        QCOMPARE(w->sections()->panel()->lbCTD->item(int(expected.size()) - 1)->text(),
                 QString::fromUtf8(expected.last()));
        QVERIFY(w->editor()->isUndoAvailable());
        w->editor()->undo();
        QCOMPARE(text(w), QByteArray("alpha"));
        w->setHostIsModified(false);
    }

    // Leaving sectioned mode by Save As to a plain name: the notice, an empty text file, the
    // window plain; the section being left was written back into the document first.
    void saveAsFromCtdToText() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString file = fx.workPath("book.ctd");
        fx.writeDocument(file, {{"A", {"alpha"}}, {"B", {"beta"}}});
        QVERIFY(w->LoadFile(file));
        type(w->editor(), " edited");

        fx.modal.queueFileName(fx.workPath("out.txt"));
        partOf<NotepadFileCommands>(w)->actFileSaveAsExecute();
        QCOMPARE(fx.shell.LastBalloonText,
                 QString("Switching from CTD/STXT mode, so editor is being cleared!"));
        QCOMPARE(readBytes(fx.workPath("out.txt")), QByteArray());
        QCOMPARE(w->fileName(), fx.workPath("out.txt"));
        QVERIFY(!w->isSectioned());
        QCOMPARE(w->document().mode(), DocumentMode::PlainText);
        QCOMPARE(text(w), QByteArray());
        QVERIFY(w->sections()->sections().isEmpty());
        QVERIFY(partOf<QWidget>(w, "pnlCTD")->isHidden() &&
                partOf<QLabel>(w, "stCTDSection")->isHidden());
        QCOMPARE(sectionTextOf(file, "A"), QByteArrayList{"alpha edited"});
        QCOMPARE(sectionNamesOf(file), (QByteArrayList{"A", "B"}));
        QVERIFY(fx.modal.allAnswered());
    }

    // When the plain file cannot be written the window goes back to the document it left.
    void failedSaveAsToTextKeepsDocument() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString file = fx.workPath("book.stxt");
        fx.writeDocument(file, {{"A", {"alpha"}}});
        QVERIFY(w->LoadFile(file));
        fx.modal.queueFileName(fx.workPath("no/such/folder/out.txt"));
        partOf<NotepadFileCommands>(w)->actFileSaveAsExecute();
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Warning), 1);
        QCOMPARE(w->fileName(), file);
        QVERIFY(w->isSectioned());
        QCOMPARE(w->sections()->sections(), QByteArrayList{"A"});
        QCOMPARE(text(w), QByteArray("alpha"));
    }

    // Save As between the two forms keeps the sections; a CTD is one zlib stream (78 DA).
    void saveAsBetweenForms_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("stxt to ctd") << "a.stxt"
                                     << "b.ctd";
        QTest::newRow("ctd to stxt") << "a.ctd"
                                     << "b.stxt";
    }
    void saveAsBetweenForms() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        fx.writeDocument(fx.workPath(from), {{"A", {"alpha"}}, {"B", {"beta", kInvalidUtf8}}});
        QVERIFY(w->LoadFile(fx.workPath(from)));
        type(w->editor(), "!");
        fx.modal.queueFileName(fx.workPath(to));
        partOf<NotepadFileCommands>(w)->actFileSaveAsExecute();

        const QString target = fx.workPath(to);
        QCOMPARE(w->fileName(), target);
        QVERIFY(w->isSectioned());
        QVERIFY(fx.shell.LastBalloonText.isEmpty());
        const QByteArray bytes = readBytes(target);
        QCOMPARE(bytes.startsWith("\x78\xda"), to.endsWith(".ctd"));
        QCOMPARE(sectionNamesOf(target), (QByteArrayList{"A", "B"}));
        QCOMPARE(sectionTextOf(target, "A"), QByteArrayList{"alpha!"});
        QCOMPARE(sectionTextOf(target, "B"), (QByteArrayList{"beta", kInvalidUtf8}));
        QCOMPARE(sectionTextOf(fx.workPath(from), "A"), QByteArrayList{"alpha"});
        QVERIFY(fx.modal.allAnswered());
    }

    // A sectioned save that cannot be written says so and keeps name, text and the flag.
    void failedSectionedSave() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        fx.shell.BlackBox = false;
        const QString file = fx.workPath("keep.stxt");
        fx.writeDocument(file, {{"A", {"alpha"}}});
        QVERIFY(w->LoadFile(file));
        const QByteArray before = readBytes(file);
        type(w->editor(), " typed");
        AtomicFile::setFailAfterBytesForTests(4);
        QVERIFY(!w->SaveFile(file));
        AtomicFile::setFailAfterBytesForTests(-1);
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Warning), 1);
        QCOMPARE(readBytes(file), before);
        QCOMPARE(w->fileName(), file);
        QVERIFY(w->isModified());
        QCOMPARE(text(w), QByteArray("alpha typed"));
        QVERIFY(!w->statusText(3).contains("File Saved"));
    }

    // New Blank: the document is created (an existing file replaced, after a backup copy)
    // and the first section is asked for at once.
    void newBlankDocument_data() {
        QTest::addColumn<bool>("compressed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("created");
        QTest::addColumn<bool>("existing");
        QTest::newRow("stxt, extension added") << false << "novel"
                                               << "novel.stxt" << false;
        QTest::newRow("ctd") << true << "novel.ctd"
                             << "novel.ctd" << false;
        QTest::newRow("stxt over an existing document") << false << "old.stxt"
                                                        << "old.stxt" << true;
    }
    void newBlankDocument() {
        QFETCH(bool, compressed);
        QFETCH(QString, chosen);
        QFETCH(QString, created);
        QFETCH(bool, existing);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        fx.shell.BlackBox = true;
        const QString file = fx.workPath(created);
        if (existing)
            fx.writeDocument(file, {{"Old", {"old text"}}});
        const QByteArray old = readBytes(file);
        type(w->editor(), "scratch");
        w->setHostIsModified(false); // nothing to ask about

        fx.modal.queueFileName(fx.workPath(chosen));
        fx.modal.queueInput("Chapter 1");
        (compressed ? actionOf(w, "actFileNewCTD") : actionOf(w, "actFileNewSTXT"))->trigger();

        QCOMPARE(fx.modal.interactions().first().filter,
                 compressed ? QString("Compressed TXT Document (*.ctd)")
                            : QString("Sectioned TXT Document (*.stxt)"));
        QCOMPARE(fx.modal.last().text, QString("Enter Section Title"));
        QVERIFY(fx.modal.allAnswered());
        QCOMPARE(w->fileName(), file);
        QVERIFY(w->isSectioned());
        QCOMPARE(w->sections()->sections(), QByteArrayList{"Chapter 1"});
        QCOMPARE(w->sections()->CurrentSection(), 0);
        QCOMPARE(text(w), QByteArray());
        QVERIFY(!w->isModified());
        QCOMPARE(readBytes(file).startsWith("\x78\xda"), compressed);
        QCOMPARE(sectionNamesOf(file), QByteArrayList{"Chapter 1"});
        QCOMPARE(sectionTextOf(file, "Chapter 1"), QByteArrayList{});
        if (existing) {
            QVERIFY(!readBytes(file).contains("Section_Old"));
            QCOMPARE(readBytes(BlackboxCopyPath(file, fx.shell.BlackboxDir)), old);
        }
    }

    // With no section shown there is nowhere to keep typed text, so none is taken (a save
    // would otherwise report it saved and lose it); a section, or a plain file, takes it.
    // Lines the document cannot keep (before the first header, a repeated section) are not
    // dropped by opening, and the user is told before the first write leaves them out.
    void openingNamesWhatTheNextWriteDrops() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("old.stxt");
        const QByteArray content = "stray line\r\n[Sections]\r\nCount=1\r\n1=A\r\n"
                                   "[Section_A]\r\nCount=1\r\n1=text\r\n";
        writeBytes(file, content);
        QVERIFY(fx.window->LoadFile(file));
        QCOMPARE(readBytes(file), content);
        const QStringList warnings = fx.modal.warnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains("old.stxt") &&
                     warnings.first().contains("before the first section"),
                 qPrintable(warnings.first()));
    }

    void typingNeedsASection() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString doc = fx.workPath("bare.stxt"), plain = fx.workPath("p.txt");
        fx.writeDocument(doc, {});
        writeBytes(plain, "p");
        QVERIFY(w->LoadFile(doc));
        QCOMPARE(w->sections()->CurrentSection(), -1);
        type(w->editor(), "stray");
        QCOMPARE(text(w), QByteArray());

        fx.modal.queueInput("First");
        w->sections()->actCTDAddSectionExecute();
        type(w->editor(), "kept");
        partOf<NotepadFileCommands>(w)->actFileSaveExecute();
        QCOMPARE(sectionTextOf(doc, "First"), QByteArrayList{"kept"});

        QVERIFY(w->LoadFile(plain));
        type(w->editor(), "+");
        QCOMPARE(text(w), QByteArray("p+"));
    }

    // New in a document that shows no section leaves the document: the new text is the
    // user's to type.
    void newAfterADocumentWithoutASectionIsEditable() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString doc = fx.workPath("bare.stxt");
        fx.writeDocument(doc, {});
        QVERIFY(w->LoadFile(doc));
        QVERIFY(w->editor()->isReadOnly());
        partOf<NotepadFileCommands>(w)->actFileNewExecute();
        QVERIFY(w->fileName().isEmpty());
        type(w->editor(), "fresh");
        QCOMPARE(text(w), QByteArray("fresh"));
        QVERIFY(w->isModified());
    }

    // After Delete, list and editor never disagree: no entry is current and the editor is
    // empty and takes no text; moving in the list afterwards shows the entry moved to.
    void afterDeleteListAndEditorAgree() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString doc = fx.workPath("three.stxt");
        fx.writeDocument(doc, {{"A", {"a"}}, {"B", {"b"}}, {"C", {"c"}}});
        w->show();
        QVERIFY(w->LoadFile(doc));
        w->sections()->selectSection(1);
        QListWidget *list = w->sections()->panel()->lbCTD;
        fx.modal.queueYes();
        w->sections()->actCTDDeleteSectionExecute();
        QCOMPARE(sectionNamesOf(doc), (QByteArrayList{"A", "C"}));
        QCOMPARE(w->sections()->CurrentSection(), -1);
        QCOMPARE(w->sections()->selectedIndex(), -1);
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(text(w), QByteArray());
        type(w->editor(), "stray");
        QCOMPARE(text(w), QByteArray());
        w->tmrUpdateTimer(); // the refresh that follows a burst of changes
        QVERIFY(partOf<QLabel>(w, "stCTDSection")->isHidden());

        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(w->sections()->selectedIndex(), w->sections()->CurrentSection());
        QVERIFY(w->sections()->CurrentSection() >= 0);
        const QByteArray shown = w->sections()->sections().value(w->sections()->CurrentSection());
        QCOMPARE(text(w), QByteArray(shown == "A" ? "a" : "c"));
    }

    // Section names that are not valid UTF-8 stay bytes in the window: each entry keeps the
    // stored name, and text saved into such a section lands under that name.
    void sectionNamesStayBytes() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString doc = fx.workPath("bytes.stxt");
        const QByteArray first("a\xff"), second("b\xfe\xff");
        fx.writeDocument(doc, {{first, {"1"}}, {second, {"2"}}});
        QVERIFY(w->LoadFile(doc));
        QListWidget *list = w->sections()->panel()->lbCTD;
        QCOMPARE(list->item(0)->data(Qt::UserRole).toByteArray(), first);
        QCOMPARE(list->item(1)->data(Qt::UserRole).toByteArray(), second);
        w->sections()->selectSection(1);
        type(w->editor(), "two");
        partOf<NotepadFileCommands>(w)->actFileSaveExecute();
        QCOMPARE(sectionNamesOf(doc), (QByteArrayList{first, second}));
        QCOMPARE(sectionTextOf(doc, second), QByteArrayList{"2two"});
        QCOMPARE(sectionTextOf(doc, first), QByteArrayList{"1"});
    }

    // A section moved just before the window closes keeps its new place.
    void closeSavesPendingMove() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        const QString file = fx.workPath("order.ctd");
        fx.writeDocument(file, {{"A", {"a"}}, {"B", {"b"}}, {"C", {"c"}}});
        QVERIFY(w->LoadFile(file));
        w->sections()->actCTDDownExecute();
        QVERIFY(w->sections()->tmrDelayedWrite->isActive());
        QVERIFY(w->close());
        QCOMPARE(sectionNamesOf(file), (QByteArrayList{"B", "A", "C"}));
        QVERIFY(fx.modal.interactions().isEmpty());
    }

    // What the process keeps of a document between steps goes when its window closes: the
    // next reader reads the file the full way, also when the pieces being prepared in the
    // background after opening are ready only after the close.
    void closedWindowLeavesNothingKept_data() {
        QTest::addColumn<bool>("preparedFirst");
        QTest::newRow("pieces prepared before closing") << true;
        QTest::newRow("closed while preparing") << false;
    }
    void closedWindowLeavesNothingKept() {
        QFETCH(bool, preparedFirst);
        auto preparing = [] { return !qApp->findChildren<BackgroundJob *>().isEmpty(); };
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("kept.ctd");
        fx.writeDocument(file, {{"A", {"a"}}, {"B", {"b"}}});
        auto *w = new TfrmNotepad(fx.shell);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->LoadFile(file));
        auto fullLoadsOfARead = [&file] {
            const qint64 before = OpenDocumentCache::fullLoadsForTests();
            DocumentSession(file, DocumentSession::ReadOnly);
            return OpenDocumentCache::fullLoadsForTests() - before;
        };
        if (preparedFirst)
            QTRY_VERIFY(!preparing());
        QCOMPARE(fullLoadsOfARead(), 0); // kept while the window is open
        QVERIFY(w->close());
        delete w;
        QTRY_VERIFY(!preparing());
        QCOMPARE(fullLoadsOfARead(), 1);
    }

    // The panel takes the document's width.
    void panelWidthFromDocument() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        TfrmNotepad *w = fx.window;
        w->resize(1000, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString file = fx.workPath("wide.stxt");
        fx.writeDocument(file, {{"A", {"a"}}}, "LastSection=0\r\nPanelWidth=300\r\n");
        QVERIFY(w->LoadFile(file));
        QCOMPARE(partOf<QSplitter>(w, "spltCTD")->sizes().first(), 300);
        QCOMPARE(w->sections()->panelWidth(), 300);
        w->hide();
    }
};

QTEST_MAIN(TestEditorSections)
#include "tst_editor_sections.moc"
