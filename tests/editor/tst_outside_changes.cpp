// A window with unsaved text and changes made to its plain file outside Quillet: merged in
// without a question, asked about only where both changed the same lines, and then both
// versions kept.
#include "helpers/EditorFixture.h"

#include "documents/AddToFile.h"
#include "editor/NotepadDiskMerge.h"
#include "editor/RecoveryWriter.h"
#include "editor/TfrmNotepad.h"
#include "storage/RecoveryStore.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The windows opened besides the fixture's, freed with the test.
class OtherWindows {
public:
    explicit OtherWindows(EditorFixture &fx) : fx(fx) {}
    ~OtherWindows() { qDeleteAll(list()); }
    QList<TfrmNotepad *> list() const {
        QList<TfrmNotepad *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *n = qobject_cast<TfrmNotepad *>(w); n && n != fx.window)
                out << n;
        return out;
    }

private:
    EditorFixture &fx;
};

// The three lines of the file, in a line-end style.
QByteArray lines(const QByteArrayList &list, const QByteArray &eol) {
    QByteArray out;
    for (const QByteArray &line : list)
        out += line + eol;
    return out;
}

// Types at the start of the second line, as a user does.
void typeOnSecondLine(TfrmNotepad *w, const QString &text) {
    w->editor()->setCursorPosition(1, 0);
    QTest::keyClicks(w->editor(), text);
}

class RecoveringShell : public FakeEditorShell {
public:
    RecoveringShell(const QString &data, RecoveryStore *store)
        : FakeEditorShell(data), store(store) {}
    RecoveryStore *shellRecoveryStore() override { return store; }
    RecoveryStore *store;
};

} // namespace

class TestOutsideChanges : public QObject {
    Q_OBJECT

private slots:
    // Tray's Add Text To File appends to a file the window holds with unsaved edits: the
    // entry is merged in when the watch reports it (or, with the watch off, at Save), nothing
    // is asked, and Save writes both, in the file's own line ends.
    void appendedEntryIsMergedAndSaved_data() {
        QTest::addColumn<QByteArray>("eol");
        QTest::addColumn<bool>("watched");
        QTest::newRow("CR LF file, watched") << QByteArray("\r\n") << true;
        QTest::newRow("CR LF file, at save") << QByteArray("\r\n") << false;
        // The appender rewrites every line in CR LF: only its entry counts as a change.
        QTest::newRow("LF file, watched") << QByteArray("\n") << true;
        QTest::newRow("LF file, at save") << QByteArray("\n") << false;
    }
    void appendedEntryIsMergedAndSaved() {
        QFETCH(QByteArray, eol);
        QFETCH(bool, watched);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        fx.shell.MonitorFiles = watched;
        const QString notes = fx.workPath("notes.txt");
        writeBytes(notes, lines({"one", "two", "three"}, eol));
        TfrmNotepad *w = fx.window;
        QVERIFY(w->LoadFile(notes));
        typeOnSecondLine(w, "typed ");

        AppendLinesToTextFile(notes, {"entry"}, QString());
        fx.touch(notes, 10);
        if (watched) {
            partOf<NotepadDiskMerge>(w)->checkFileOnDisk();
            QCOMPARE(EditorText::bytes(w->editor()),
                     lines({"one", "typed two", "three"}, eol) + "entry\r\n");
            QVERIFY(w->isModified());
            QVERIFY(
                w->statusText(3).endsWith(" - Merged a change made outside Quillet (notes.txt)"));
            // The caret stays where the user was typing.
            int line = 0, index = 0;
            w->editor()->getCursorPosition(&line, &index);
            QCOMPARE(line, 1);
            QCOMPARE(index, 6);
            partOf<NotepadDiskMerge>(w)->checkFileOnDisk(); // the same change is not taken twice
        }
        QVERIFY(w->SaveFile(notes));
        QCOMPARE(readBytes(notes), lines({"one", "typed two", "three", "entry"}, eol));
        QVERIFY(!w->isModified());
        QVERIFY(fx.modal.interactions().isEmpty());
        QCOMPARE(OtherWindows(fx).list().size(), 0);
        if (!watched)
            QVERIFY(w->statusText(3).endsWith(
                " - File Saved (notes.txt), with a change made outside Quillet merged in"));
        // Saved since: the next outside change is merged against what was written.
        AppendLinesToTextFile(notes, {"second entry"}, QString());
        fx.touch(notes, 20);
        typeOnSecondLine(w, "again ");
        QVERIFY(w->SaveFile(notes));
        QCOMPARE(readBytes(notes),
                 lines({"one", "again typed two", "three", "entry", "second entry"}, eol));
        QVERIFY(fx.modal.interactions().isEmpty());
    }

    // The merge is one step of the undo history, and the history before it survives.
    void undoAfterMergeGivesBackTheTextBeforeIt() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString notes = fx.workPath("notes.txt");
        writeBytes(notes, "one\ntwo\nthree\n");
        TfrmNotepad *w = fx.window;
        QVERIFY(w->LoadFile(notes));
        typeOnSecondLine(w, "typed ");
        const QByteArray typed = EditorText::bytes(w->editor());
        writeBytes(notes, "zero\none\ntwo\nthree\nfour\n");
        fx.touch(notes, 10);
        partOf<NotepadDiskMerge>(w)->checkFileOnDisk();
        const QByteArray merged = "zero\none\ntyped two\nthree\nfour\n";
        QCOMPARE(EditorText::bytes(w->editor()), merged);

        actionOf(w, "actEditUndo")->trigger();
        QCOMPARE(EditorText::bytes(w->editor()), typed);
        QVERIFY(w->isModified());
        actionOf(w, "actEditRedo")->trigger();
        QCOMPARE(EditorText::bytes(w->editor()), merged);
        while (w->editor()->isUndoAvailable())
            actionOf(w, "actEditUndo")->trigger();
        QCOMPARE(EditorText::bytes(w->editor()), QByteArray("one\ntwo\nthree\n"));
        QVERIFY(fx.modal.interactions().isEmpty());
    }

    // Both changed the same line: the question offers to keep both, and no answer throws
    // a text away. Esc (Cancel) changes nothing, and a later Save asks again rather than
    // overwrite the other version.
    void overlapAsksToKeepBoth_data() {
        QTest::addColumn<bool>("watched");
        QTest::addColumn<int>("answer");
        QTest::newRow("watched, Yes: keep mine here") << true << int(ModalSeam::Yes);
        QTest::newRow("watched, No: take theirs here") << true << int(ModalSeam::No);
        QTest::newRow("watched, Cancel") << true << int(ModalSeam::Cancel);
        QTest::newRow("at save, Yes: save mine") << false << int(ModalSeam::Yes);
        QTest::newRow("at save, No: take theirs here") << false << int(ModalSeam::No);
        QTest::newRow("at save, Cancel") << false << int(ModalSeam::Cancel);
    }
    void overlapAsksToKeepBoth() {
        QFETCH(bool, watched);
        QFETCH(int, answer);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        OtherWindows others(fx);
        const QString notes = fx.workPath("notes.txt");
        writeBytes(notes, "one\r\ntwo\r\nthree\r\n");
        TfrmNotepad *w = fx.window;
        QVERIFY(w->LoadFile(notes));
        typeOnSecondLine(w, "mine ");
        const QByteArray mine = "one\r\nmine two\r\nthree\r\n";
        const QByteArray theirs = "one\r\ntheir two\r\nthree\r\n";
        writeBytes(notes, theirs);
        fx.touch(notes, 10);

        fx.modal.queueAsk(answer);
        const bool saved =
            watched ? (partOf<NotepadDiskMerge>(w)->checkFileOnDisk(), false) : w->SaveFile(notes);
        QCOMPARE(fx.modal.count(ScriptedModal::Kind::Ask), 1);
        const ScriptedModal::Interaction &asked = fx.modal.last();
        QVERIFY(asked.offersCancel);
        QVERIFY(asked.text.startsWith("notes.txt\n\rThe file was changed outside Quillet on the "
                                      "same lines as your unsaved changes."));
        QVERIFY(asked.text.contains("new window"));

        const QList<TfrmNotepad *> opened = others.list();
        switch (answer) {
        case ModalSeam::Yes:
            QCOMPARE(EditorText::bytes(w->editor()), mine);
            QCOMPARE(opened.size(), 1);
            QCOMPARE(EditorText::bytes(opened[0]->editor()), theirs);
            QVERIFY(opened[0]->isModified());
            QVERIFY(opened[0]->fileName().isEmpty());
            QCOMPARE(saved, !watched);
            if (watched) {
                // The other version is in front of the user: Save now writes the window's.
                QVERIFY(w->isModified());
                QVERIFY(w->SaveFile(notes));
            }
            QCOMPARE(readBytes(notes), mine);
            break;
        case ModalSeam::No:
            QVERIFY(!saved);
            QCOMPARE(EditorText::bytes(w->editor()), theirs);
            QVERIFY(!w->isModified());
            QCOMPARE(opened.size(), 1);
            QCOMPARE(EditorText::bytes(opened[0]->editor()), mine);
            QVERIFY(opened[0]->isModified());
            QCOMPARE(readBytes(notes), theirs);
            break;
        default:
            QVERIFY(!saved);
            QCOMPARE(EditorText::bytes(w->editor()), mine);
            QVERIFY(w->isModified());
            QCOMPARE(opened.size(), 0);
            QCOMPARE(readBytes(notes), theirs);
            // Not merged, not overwritten: Save asks again.
            fx.modal.queueCancel();
            QVERIFY(!w->SaveFile(notes));
            QCOMPARE(fx.modal.count(ScriptedModal::Kind::Ask), 2);
            QCOMPARE(readBytes(notes), theirs);
            break;
        }
        QVERIFY(fx.modal.allAnswered());
    }

    // Without unsaved edits an outside change is still offered as a reload, as always.
    void unmodifiedWindowIsAskedToReload() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString notes = fx.workPath("notes.txt");
        writeBytes(notes, "one\r\n");
        TfrmNotepad *w = fx.window;
        QVERIFY(w->LoadFile(notes));
        AppendLinesToTextFile(notes, {"entry"}, QString());
        fx.touch(notes, 10);
        fx.modal.queueYes();
        partOf<NotepadDiskMerge>(w)->checkFileOnDisk();
        QCOMPARE(fx.modal.questions(), QStringList{"notes.txt\n\rFile has changed, reload?"});
        QCOMPARE(EditorText::bytes(w->editor()), QByteArray("one\r\nentry\r\n"));
        QVERIFY(!w->isModified());
        QVERIFY(!w->editor()->isUndoAvailable());
    }

    // The recovery copy of the unsaved text outlives a merge (the text is still unsaved), and
    // the windows a keep-both answer opens keep copies of their own at once.
    void recoveryCopiesSurviveAndFollow() {
        QTemporaryDir root;
        RecoveryStore store(root.filePath("data/Recovery"));
        QVERIFY(store.open());
        RecoveringShell shell(root.filePath("data"), &store);
        ScriptedModal modal;
        ModalSeamGuard guard(&modal);
        const int delay = std::exchange(RecoveryWriter::DelayMs, 30);
        const auto restore = qScopeGuard([delay] { RecoveryWriter::DelayMs = delay; });
        const QString notes = root.filePath("notes.txt");
        writeBytes(notes, "one\ntwo\n");

        auto *w = new TfrmNotepad(shell);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        const auto free = qScopeGuard([w] { delete w; });
        QVERIFY(w->LoadFile(notes));
        typeOnSecondLine(w, "typed ");
        QSignalSpy written(partOf<RecoveryWriter>(w), &RecoveryWriter::copyWritten);
        partOf<RecoveryWriter>(w)->writeNow();
        QVERIFY(written.wait(5000));
        QVERIFY(partOf<RecoveryWriter>(w)->hasCopy());

        writeBytes(notes, "one\ntwo\nthree\n");
        EditorFixture::touch(notes, 10);
        partOf<NotepadDiskMerge>(w)->checkFileOnDisk();
        QCOMPARE(EditorText::bytes(w->editor()), QByteArray("one\ntyped two\nthree\n"));
        QVERIFY(partOf<RecoveryWriter>(w)->hasCopy());

        // Overlap, No: this window reloads (its copy goes), the typed text moves to a new
        // window, which keeps a copy of it.
        typeOnSecondLine(w, "more ");
        writeBytes(notes, "one\nother two\nthree\n");
        EditorFixture::touch(notes, 20);
        modal.queueNo();
        partOf<NotepadDiskMerge>(w)->checkFileOnDisk();
        QVERIFY(!w->isModified());
        TfrmNotepad *moved = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *n = qobject_cast<TfrmNotepad *>(top); n && n != w)
                moved = n;
        QVERIFY(moved);
        const auto freeMoved = qScopeGuard([moved] { delete moved; });
        if (partOf<RecoveryWriter>(moved)->isWriting()) {
            QSignalSpy movedWritten(partOf<RecoveryWriter>(moved), &RecoveryWriter::copyWritten);
            QVERIFY(movedWritten.wait(5000));
        }
        QVERIFY(partOf<RecoveryWriter>(moved)->hasCopy());
        QCOMPARE(RecoveryStore::readCopy(partOf<RecoveryWriter>(moved)->copyFile()).copy.text,
                 QByteArray("one\nmore typed two\nthree\n"));
    }
};

QTEST_MAIN(TestOutsideChanges)
#include "tst_outside_changes.moc"
