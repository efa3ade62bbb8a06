// "History..." in the editor window and its dialog, through the scripted modal seam.

#include "dialogs/TfrmDLGHistory.h"
#include "editor/ConflictCopyCommand.h"
#include "editor/HistoryCommand.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "helpers/EditorFixture.h"
#include "history/BlobStore.h"
#include "history/ConflictCopyWatch.h"
#include "history/VersionKeeping.h"
#include "history/VersionStore.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>

#include <QtTest>

// Each test gets a fresh fixture and version store from init, and cleanup drops them. Tests drive
// the window or the dialog directly, and each modal question is answered by a reply queued on
// fx->modal beforehand.
class TestEditorHistory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void restoreWholeFileFromWindow();
    void dialogShowsSectionChangesAndRestoresOne();
    void damagedVersionCannotBeRestored();
    void untitledTextHasNoHistory();
    void conflictCopyBesideOpenFileIsOfferedAndMerged();
    void declinedCopyIsLeftAloneAndNotOfferedAgain();
    void unsavedSectionIsSavedBeforeTheMergeAndOverlapsAreShown();

private:
    // The window looks at its folder, the offer is answered Yes, and the merge, which runs
    // off the window's thread, ends.
    bool acceptOfferedMerge() {
        ConflictCopyCommand *command = partOf<ConflictCopyCommand>(fx->window);
        // The spy exists before the look starts, so a merge that ends quickly is still recorded by
        // the wait.
        QSignalSpy ended(command, &ConflictCopyCommand::mergeEnded);
        // Scans the folder at once instead of waiting for the watch; the reply queued by the
        // caller answers the offer this raises.
        command->watch()->lookNow();
        // isMerging is tested first, so a declined or missing offer returns false at once instead
        // of waiting the full 20 seconds.
        return command->isMerging() && ended.wait(20000);
    }

    std::unique_ptr<EditorFixture> fx;
    // The store that VersionKeeping is pointed at, so versions kept by the window's saves can be
    // counted through it.
    std::unique_ptr<VersionStore> store;
};

void TestEditorHistory::init() {
    fx = std::make_unique<EditorFixture>();
    QVERIFY(fx->isValid());
    store = std::make_unique<VersionStore>(VersionStore::folderIn(fx->path("data")));
    // From here on, saves made by the fixture's window keep their replaced text in this store.
    VersionKeeping::install(store.get(), fx->path("data"));
}

void TestEditorHistory::cleanup() {
    // Uninstalled before the store is freed, so the installed pointer never outlives the store it
    // names.
    VersionKeeping::install(nullptr, QString());
    fx.reset();
    store.reset();
}

void TestEditorHistory::restoreWholeFileFromWindow() {
    const QString file = fx->workPath("notes.txt");
    writeBytes(file, "one\ntwo\n");
    QVERIFY(fx->window->LoadFile(file));
    EditorText::load(fx->window->editor(), "one\nTWO\n");
    fx->window->setHostIsModified(true); // unsaved text is saved first, keeping what it replaces

    QString shown;
    // The script returns Rejected unless exactly one version is listed, so the file checks below
    // fail instead of the script acting on a wrong entry.
    fx->modal.queueDialog<TfrmDLGHistory>([&shown](TfrmDLGHistory *d) {
        if (d->lvVersions->topLevelItemCount() != 1)
            return int(QDialog::Rejected);
        d->selectVersion(0);
        shown = d->changesText();
        d->btnRestoreFile->click();
        return d->result();
    });
    partOf<HistoryCommand>(fx->window)->actFileHistory->trigger();
    QVERIFY(fx->modal.allAnswered());
    QCOMPARE(shown, QStringLiteral("@@ line 1\n  one\n- two\n+ TWO\n"));
    QCOMPARE(readBytes(file), QByteArray("one\ntwo\n"));
    QCOMPARE(EditorText::bytes(fx->window->editor()), QByteArray("one\ntwo\n")); // reloaded
    QVERIFY(!fx->window->isModified());
    QCOMPARE(store->history(file).size(), 2); // the saved text is kept too
}

void TestEditorHistory::dialogShowsSectionChangesAndRestoresOne() {
    const QString file = fx->workPath("book.stxt");
    EditorFixture::writeDocument(file, {{"One", {"old one"}}, {"Two", {"old two"}}});
    // The only kept version holds sections One and Two; the rewrite below changes One, drops Two
    // and adds Three.
    store->keep(file, readBytes(file));
    EditorFixture::writeDocument(file, {{"One", {"new one"}}, {"Three", {"three"}}});

    TfrmDLGHistory dialog(*store, file);
    QCOMPARE(dialog.versions().size(), 1);
    const QString changes = dialog.changesText();
    QVERIFY2(changes.contains("Section added since: Three") &&
                 changes.contains("Section removed since: Two") &&
                 changes.contains("Section changed: One\n@@ line 1\n- old one\n+ new one"),
             qPrintable(changes));
    // The combo lists the sections of the version, One and Two, not those of the document now.
    QCOMPARE(dialog.cbSection->count(), 2);
    dialog.cbSection->setCurrentIndex(1); // "Two", gone from the document: added back
    dialog.btnRestoreSection->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // A restored section missing from the document is appended after the existing ones, and One
    // keeps its newer text.
    QCOMPARE(sectionNamesOf(file), (QByteArrayList{"One", "Three", "Two"}));
    QCOMPARE(sectionTextOf(file, "Two"), QByteArrayList{"old two"});
    QCOMPARE(sectionTextOf(file, "One"), QByteArrayList{"new one"});
}

void TestEditorHistory::damagedVersionCannotBeRestored() {
    const QString file = fx->workPath("notes.txt");
    writeBytes(file, "now\n");
    store->keep(file, "kept\n");
    const VersionEntry v = store->history(file).first();
    // Deleting the version's manifest blob leaves its entry in the history but its contents
    // unreadable.
    QVERIFY(QFile::remove(
        BlobStore(store->folder() + "/blobs").pathOf(QByteArray::fromHex(v.manifest))));
    TfrmDLGHistory dialog(*store, file);
    QVERIFY(dialog.changesText().contains("damaged"));
    QVERIFY(!dialog.btnRestoreFile->isEnabled());
    // The handler is called directly because clicking a disabled button does nothing; this checks
    // that the handler itself leaves the file unchanged.
    dialog.btnRestoreFileClick();
    QCOMPARE(readBytes(file), QByteArray("now\n"));
}

void TestEditorHistory::untitledTextHasNoHistory() {
    // No file is loaded, so the command opens no dialog and only reports on the status bar; all
    // four panels are searched for the message.
    partOf<HistoryCommand>(fx->window)->actFileHistory->trigger();
    QCOMPARE(fx->modal.count(ScriptedModal::Kind::ExecDialog), 0);
    QVERIFY(fx->window->statusText(0).contains("save it first") ||
            fx->window->statusText(1).contains("save it first") ||
            fx->window->statusText(2).contains("save it first") ||
            fx->window->statusText(3).contains("save it first"));
}

namespace {
// The name of a conflict copy of notes.txt, used by two tests; the question must name it and carry
// its suffix.
const char *const kCopyName = "notes.sync-conflict-20261215-101010-ABCDEFG.txt";
}

void TestEditorHistory::conflictCopyBesideOpenFileIsOfferedAndMerged() {
    const QString file = fx->workPath("notes.txt");
    store->keep(file, "one\ntwo\nthree\n"); // what both machines had
    writeBytes(file, "ONE\ntwo\nthree\n");
    QVERIFY(fx->window->LoadFile(file));
    const QString copy = fx->workPath(kCopyName);
    writeBytes(copy, "one\ntwo\nTHREE\n");
    // A conflict copy of a different file in the same folder, which must not be offered for
    // notes.txt.
    writeBytes(fx->workPath("notes2.sync-conflict-20261215-101010-ABCDEFG.txt"), "other file");

    fx->modal.queueYes();
    QVERIFY(acceptOfferedMerge());
    QCOMPARE(fx->modal.questions().size(), 1); // the other file's copy is not this file's
    QVERIFY2(fx->modal.questions().first().contains(kCopyName) &&
                 fx->modal.questions().first().contains("ABCDEFG"),
             qPrintable(fx->modal.questions().first()));
    // A three-way merge against the kept ancestor takes ONE from the local text and THREE from the
    // copy.
    QCOMPARE(readBytes(file), QByteArray("ONE\ntwo\nTHREE\n"));
    QCOMPARE(EditorText::bytes(fx->window->editor()), QByteArray("ONE\ntwo\nTHREE\n"));
    QVERIFY(!fx->window->isModified());
    QVERIFY(!QFile::exists(copy));                              // kept in the history instead
    QCOMPARE(fx->modal.count(ScriptedModal::Kind::Message), 0); // clean: the status says it
    QCOMPARE(store->history(file).size(), 3); // the ancestor, the copy, the text before
}

void TestEditorHistory::declinedCopyIsLeftAloneAndNotOfferedAgain() {
    const QString file = fx->workPath("notes.txt");
    writeBytes(file, "mine\n");
    QVERIFY(fx->window->LoadFile(file));
    const QString copy = fx->workPath(kCopyName);
    writeBytes(copy, "theirs\n");
    ConflictCopyWatch *watch = partOf<ConflictCopyCommand>(fx->window)->watch();

    fx->modal.queueNo();
    watch->lookNow();
    // A second look while the same declined copy is still present asks nothing more; the count
    // below stays at 1.
    watch->lookNow();
    QCOMPARE(fx->modal.questions().size(), 1);
    QCOMPARE(readBytes(file), QByteArray("mine\n"));
    QCOMPARE(readBytes(copy), QByteArray("theirs\n"));

    // Gone and back (the engine wrote it again): offered again.
    QVERIFY(QFile::remove(copy));
    // Looking while the copy is gone makes the watch forget the decline, so the copy written next
    // is offered again.
    watch->lookNow();
    writeBytes(copy, "theirs again\n");
    fx->modal.queueNo();
    watch->lookNow();
    QCOMPARE(fx->modal.questions().size(), 2);
    QVERIFY(fx->modal.allAnswered());
}

void TestEditorHistory::unsavedSectionIsSavedBeforeTheMergeAndOverlapsAreShown() {
    const QString file = fx->workPath("book.stxt");
    EditorFixture::writeDocument(file, {{"One", {"one"}}, {"Two", {"two"}}});
    store->keep(file, readBytes(file));
    QVERIFY(fx->window->LoadFile(file));
    QVERIFY(fx->window->isSectioned());
    fx->window->sections()->selectSection(0);
    // Unsaved text for section One; the merge must save it first so that it counts as the local
    // side.
    EditorText::load(fx->window->editor(), "one here");
    fx->window->setHostIsModified(true);
    // A copy named in a different conflict pattern, whose name supplies the suffix in "One (from
    // Anna)".
    const QString copy = fx->workPath("book (Anna's conflicted copy 2026-12-15).stxt");
    EditorFixture::writeDocument(copy, {{"One", {"one there"}}, {"Two", {"two there"}}});

    fx->modal.queueYes();
    QVERIFY(acceptOfferedMerge());
    // Both sides changed One away from "one", so the local text keeps the name and the copy's text
    // goes into a new section. Two changed only in the copy and is taken over as it stands.
    QCOMPARE(sectionTextOf(file, "One"), QByteArrayList{"one here"}); // saved, then merged
    QCOMPARE(sectionTextOf(file, "Two"), QByteArrayList{"two there"});
    QCOMPARE(sectionTextOf(file, "One (from Anna)"), QByteArrayList{"one there"});
    // The overlap is reported in one message box, unlike the clean merge, which reports only on
    // the status bar.
    QCOMPARE(fx->modal.count(ScriptedModal::Kind::Message), 1);
    QVERIFY2(fx->modal.messages().last().contains("One (from Anna)"),
             qPrintable(fx->modal.messages().last()));
    QVERIFY(!fx->window->isModified());
    QVERIFY(fx->window->sections()->sections().contains("One (from Anna)"));
}

QTEST_MAIN(TestEditorHistory)
#include "tst_editor_history.moc"
