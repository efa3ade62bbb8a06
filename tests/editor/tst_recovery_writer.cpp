#include "editor/NotepadFileCommands.h"
#include "editor/RecoveryWriter.h"
#include "editor/TfrmNotepad.h"
#include "storage/AtomicFile.h"
#include "storage/RecoveryStore.h"
#include "support/FakeEditorShell.h"
#include "support/ScriptedModal.h"
#include "support/WindowParts.h"
#include "support/core/FileBytes.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

class RecoveringShell : public FakeEditorShell {
public:
    RecoveringShell(const QString &data, RecoveryStore *store)
        : FakeEditorShell(data), store(store) {}
    RecoveryStore *shellRecoveryStore() override { return store; }
    RecoveryStore *store;
};

QStringList copiesIn(const QString &folder) {
    return QDir(folder).entryList({"*.qrc"}, QDir::Files);
}

} // namespace

// A window's recovery copy: written once typing pauses, holding the exact bytes, gone when the
// text is saved, replaced or closed, kept when the window dies with its process.
class TestRecoveryWriter : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<RecoveryStore> store;
    std::unique_ptr<RecoveringShell> shell;
    ScriptedModal modal;
    std::unique_ptr<ModalSeamGuard> guard;

    QString file(const QString &name) const { return root->filePath(name); }
    // Types as a user does: key events into the editor.
    static void type(TfrmNotepad *w, const QString &text) {
        w->editor()->setFocus();
        QTest::keyClicks(w->editor(), text);
    }
    static bool waitForCopy(TfrmNotepad *w) {
        QSignalSpy written(partOf<RecoveryWriter>(w), &RecoveryWriter::copyWritten);
        return written.wait(5000) && written.first().first().toBool();
    }

private slots:
    void init() {
        root = std::make_unique<QTemporaryDir>();
        store = std::make_unique<RecoveryStore>(file("data/Recovery"));
        QVERIFY(store->open());
        shell = std::make_unique<RecoveringShell>(file("data"), store.get());
        modal.clear();
        guard = std::make_unique<ModalSeamGuard>(&modal);
        RecoveryWriter::DelayMs = 30;
    }
    void cleanup() {
        guard.reset();
        shell.reset();
        store.reset();
        RecoveryWriter::DelayMs = 2000;
    }

    void aCopyHoldsTheExactBytesOnceTypingPauses() {
        const QByteArray original("caf\xe9 \xff\r\nsecond\r\n", 17);
        writeBytes(file("notes.txt"), original);
        auto *w = new TfrmNotepad(*shell);
        QVERIFY(w->LoadFile(file("notes.txt")));
        // Loading is no change: nothing waits, nothing is written.
        QVERIFY(!partOf<RecoveryWriter>(w)->isPending());
        type(w, "typed ");
        QVERIFY(w->isModified());
        QVERIFY(partOf<RecoveryWriter>(w)->isPending());
        QVERIFY(copiesIn(store->instanceFolder()).isEmpty()); // not on every keystroke
        QVERIFY(waitForCopy(w));
        QVERIFY(!partOf<RecoveryWriter>(w)->isPending()); // idle again: no timer left running
        const RecoveryStore::Found found =
            RecoveryStore::readCopy(partOf<RecoveryWriter>(w)->copyFile());
        QVERIFY2(found.readable, qPrintable(found.error));
        QCOMPARE(found.copy.text, "typed " + original);
        QCOMPARE(found.copy.text, EditorText::bytes(w->editor()));
        QCOMPARE(found.copy.path, file("notes.txt"));
        QCOMPARE(found.copy.mode, QByteArray("plain"));
        QCOMPARE(found.copy.fileStamp, w->document().stamp());
        // The file as the text diverged from it, for a merge after a restore.
        QVERIFY(found.copy.hasBase && found.copy.hasBaseText);
        QCOMPARE(found.copy.baseText, w->document().base().text);
        QCOMPARE(found.copy.baseStamp, w->document().base().stamp);
        QCOMPARE(found.copy.baseSize, original.size());
        QCOMPARE(QFile(file("notes.txt")).size(), original.size()); // the file untouched

        // Destroyed without a close (the process ends, the desktop goes): the copy stays.
        const QString copy = partOf<RecoveryWriter>(w)->copyFile();
        delete w;
        QVERIFY(QFileInfo::exists(copy));
    }

    // Every way the text stops being unsaved takes the copy with it.
    void theCopyGoesWhenTheTextIsSavedReplacedOrClosed_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("save") << "save";
        QTest::newRow("undo to the saved text") << "undo";
        QTest::newRow("new, not saved") << "new";
        QTest::newRow("close, not saved") << "close";
        QTest::newRow("reload") << "reload";
    }
    void theCopyGoesWhenTheTextIsSavedReplacedOrClosed() {
        QFETCH(QString, how);
        writeBytes(file("a.txt"), "text\r\n");
        QPointer<TfrmNotepad> w = new TfrmNotepad(*shell);
        QVERIFY(w->LoadFile(file("a.txt")));
        type(w, "more ");
        QVERIFY(waitForCopy(w));
        const QString copy = partOf<RecoveryWriter>(w)->copyFile();
        QVERIFY(QFileInfo::exists(copy));
        if (how == "save") {
            QVERIFY(w->SaveFile(w->fileName()));
        } else if (how == "undo") {
            actionOf(w, "actEditUndo")->trigger();
            QVERIFY(!w->isModified());
        } else if (how == "new") {
            modal.queueNo();
            actionOf(w, "actFileNew")->trigger();
        } else if (how == "close") {
            modal.queueNo();
            QVERIFY(w->close());
        } else if (how == "reload") {
            QVERIFY(w->LoadFile(file("a.txt")));
        }
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(copiesIn(store->instanceFolder()).isEmpty());
        delete w;
    }

    // Typing that never pauses longer than the wait still gets a copy.
    void typingWithoutPauseStillGetsACopy() {
        auto *w = new TfrmNotepad(*shell);
        QSignalSpy written(partOf<RecoveryWriter>(w), &RecoveryWriter::copyWritten);
        QElapsedTimer t;
        t.start();
        while (written.isEmpty() && t.elapsed() < 3000) {
            type(w, "a");
            QTest::qWait(RecoveryWriter::DelayMs / 3);
        }
        QVERIFY(!written.isEmpty());
        w->setHostIsModified(false);
        delete w;
    }

    // A big text is copied only once typing pauses: taking it mid-typing would stall the keys.
    void aBigTextWaitsForAPauseInTyping() {
        auto *w = new TfrmNotepad(*shell);
        QByteArray big;
        while (big.size() < RecoveryWriter::kLargeTextBytes)
            big += "a line of a big text\r\n";
        EditorText::load(w->editor(), big);
        const auto release = qScopeGuard([w] {
            w->setHostIsModified(false);
            delete w;
        });
        QSignalSpy written(partOf<RecoveryWriter>(w), &RecoveryWriter::copyWritten);
        QElapsedTimer t, sinceKey;
        t.start();
        qint64 longestGap = 0;
        while (t.elapsed() < RecoveryWriter::DelayMs * 12) {
            type(w, "a");
            sinceKey.start();
            QTest::qWait(RecoveryWriter::DelayMs / 3);
            longestGap = qMax(longestGap, sinceKey.elapsed());
        }
        // A machine too busy to type without a pause as long as the wait gives a pause.
        if (!written.isEmpty() && longestGap >= RecoveryWriter::DelayMs)
            QSKIP("the machine was too busy: typing paused for as long as the wait");
        QVERIFY(written.isEmpty());
        QVERIFY(waitForCopy(w));
    }

    // A copy being written while the text is saved does not come back afterwards.
    void aSaveDuringAWriteLeavesNoCopy() {
        auto *w = new TfrmNotepad(*shell);
        w->editor()->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL,
                                   QByteArray(8 << 20, 'x').constData());
        QVERIFY(w->isModified());
        partOf<RecoveryWriter>(w)->writeNow();
        QVERIFY(partOf<RecoveryWriter>(w)->isWriting());
        modal.queueFileName(file("saved.txt"));
        partOf<NotepadFileCommands>(w)->actFileSaveAsExecute();
        QVERIFY(!w->isModified());
        QSignalSpy done(partOf<RecoveryWriter>(w), &RecoveryWriter::copyWritten);
        QVERIFY(done.wait(10000));
        QVERIFY(copiesIn(store->instanceFolder()).isEmpty());
        delete w;
    }

    // A failing disk is said once, not at every pause, and the window goes on editing.
    void aFailedCopyIsReportedOnce() {
        auto *w = new TfrmNotepad(*shell);
        AtomicFile::setFailAfterBytesForTests(0);
        for (int round = 0; round < 3; ++round) {
            type(w, "x");
            QVERIFY(!waitForCopy(w));
        }
        AtomicFile::setFailAfterBytesForTests(-1);
        QCOMPARE(shell->Balloons.size(), 1);
        QVERIFY(shell->LastBalloonWarning);
        QVERIFY(shell->LastBalloonText.contains("Untitled"));
        QCOMPARE(EditorText::bytes(w->editor()), QByteArray("xxx"));
        type(w, "y");
        QVERIFY(waitForCopy(w)); // the disk is back
        QCOMPARE(RecoveryStore::readCopy(partOf<RecoveryWriter>(w)->copyFile()).copy.text,
                 QByteArray("xxxy"));
        w->setHostIsModified(false);
        delete w;
    }
};

QTEST_MAIN(TestRecoveryWriter)
#include "tst_recovery_writer.moc"
