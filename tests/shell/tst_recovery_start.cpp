#include "dialogs/TfrmDLGRecovery.h"
#include "editor/RecoveryWriter.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "editor/WindowDocument.h"
#include "shell/RecoveryAtStart.h"
#include "shell/TfrmMain.h"
#include "shell/TrayMenu.h"
#include "storage/RecoveryStore.h"
#include "support/ScriptedModal.h"
#include "support/ThrowAwayHome.h"
#include "support/WindowParts.h"
#include "support/core/FileBytes.h"
#include "support/core/TestDocuments.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

const QByteArray kDocument = "[Properties]\r\nCreated=1/1/26\r\n\r\n[Header]\r\n"
                             "GUIID={11111111-2222-3333-4444-555555555555}\r\n\r\n"
                             "[Sections]\r\nCount=2\r\n1=One\r\n2=Two\r\n\r\n"
                             "[Section_One]\r\nCount=1\r\n1=first\r\n\r\n"
                             "[Section_Two]\r\nCount=1\r\n1=second\r\n\r\n"
                             "[Options]\r\nLastSection=0\r\nLastPos=1\r\nPanelWidth=225\r\n\r\n";

} // namespace

// The offer at start: what an ended run left is shown, restored into windows without writing
// the user's files, discarded after a question, or kept for later.
class TestRecoveryStart : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    ScriptedModal modal;
    std::unique_ptr<ModalSeamGuard> guard;
    QString deadFolder;

    QString path(const QString &name) const { return root->filePath(name); }

    // A copy left by a killed instance.
    void leave(const QString &name, const QString &file, const QByteArray &mode,
               const QByteArray &section, const QByteArray &text, int minutesAgo,
               const QByteArray &encoding = QByteArray()) {
        RecoveryCopy c;
        c.encoding = encoding;
        c.path = file;
        c.mode = mode;
        c.section = section;
        c.fileStamp = WindowDocument::stampOf(file);
        c.written = QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo);
        c.text = text;
        QVERIFY(RecoveryStore::writeCopy(deadFolder + "/" + name, c));
    }
    static void closeAll() {
        for (TfrmNotepad *w : openEditorWindows()) {
            w->setHostIsModified(false);
            delete w;
        }
    }

private slots:
    void init() {
        root = std::make_unique<QTemporaryDir>();
        qputenv("QUILLET_EXE_DIR", path("exe").toUtf8());
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        qputenv("HOME", path("home").toUtf8());
        qputenv("QUILLET_TEMP_DIR", path("tmp").toUtf8());
        QDir().mkpath(path("exe"));
        deadFolder = path("data/Quillet/Recovery/999999-0badf00d");
        QVERIFY(QDir().mkpath(deadFolder));
        writeBytes(deadFolder + ".lock",
                   "999999\nquillet\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        writeBytes(path("docs/plain.txt"), QByteArray("old \xff\r\n", 7));
        writeBytes(path("docs/book.stxt"), kDocument);
        leave("1.qrc", path("docs/plain.txt"), "plain", {}, QByteArray("new \xff\xfe\r\n", 8), 3);
        leave("2.qrc", path("docs/book.stxt"), "sectioned", "Two", "second, edited\r\n", 2);
        leave("3.qrc", {}, "plain", {}, "untitled text", 1);
        modal.clear();
        guard = std::make_unique<ModalSeamGuard>(&modal);
    }
    void cleanup() {
        closeAll();
        guard.reset();
    }

    void restoreOpensEachTextModifiedWithoutWritingTheFiles() {
        TfrmMain shell;
        QStringList rows;
        modal.queueDialog<TfrmDLGRecovery>([&](TfrmDLGRecovery *d) {
            for (int i = 0; i < d->lvCopies->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *item = d->lvCopies->topLevelItem(i);
                rows << item->text(0) + "|" + item->text(1) + "|" + item->text(3);
            }
            return int(TfrmDLGRecovery::Restore);
        });
        const RecoveryAtStart::Outcome outcome = RecoveryAtStart::offer(shell);
        QVERIFY(modal.allAnswered());
        QCOMPARE(rows, QStringList({"plain.txt||new \uFFFD\uFFFD", "book.stxt|Two|second, edited",
                                    "Untitled||untitled text"}));
        QCOMPARE(outcome.offered, 3);
        QCOMPARE(outcome.restored, 3);

        QHash<QString, TfrmNotepad *> byName;
        for (TfrmNotepad *w : shell.editorWindows())
            byName[w->fileName()] = w;
        QCOMPARE(byName.size(), 3);
        TfrmNotepad *plain = byName[path("docs/plain.txt")];
        TfrmNotepad *book = byName[path("docs/book.stxt")];
        TfrmNotepad *untitled = byName[QString()];
        QVERIFY(plain && book && untitled);
        QCOMPARE(EditorText::bytes(plain->editor()), QByteArray("new \xff\xfe\r\n", 8));
        QCOMPARE(book->sections()->selectedName(), QString("Two"));
        QCOMPARE(EditorText::bytes(book->editor()), QByteArray("second, edited\r\n"));
        QCOMPARE(EditorText::bytes(untitled->editor()), QByteArray("untitled text"));
        for (TfrmNotepad *w : {plain, book, untitled}) {
            QVERIFY(w->isModified());
            QVERIFY2(w->windowTitle().endsWith(" (recovered)"), qPrintable(w->windowTitle()));
            QVERIFY(partOf<RecoveryWriter>(w)
                        ->hasCopy()); // adopted: a second crash still finds the text
        }
        // Nothing reached the user's files.
        QCOMPARE(readBytes(path("docs/plain.txt")), QByteArray("old \xff\r\n", 7));
        QCOMPARE(readBytes(path("docs/book.stxt")), kDocument);
        QVERIFY(!QFileInfo::exists(deadFolder));
        QVERIFY(!QFileInfo::exists(deadFolder + ".lock"));

        // Saving writes the recovered text and takes the copy away.
        const QString copy = partOf<RecoveryWriter>(plain)->copyFile();
        QVERIFY(plain->SaveFile(plain->fileName()));
        QCOMPARE(readBytes(path("docs/plain.txt")), QByteArray("new \xff\xfe\r\n", 8));
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!plain->windowTitle().contains("recovered"));
    }

    // A copy names the encoding its window wrote in, and the restored window writes the same,
    // whatever the file on disk now reads as. The copies above come from before encodings
    // (none named): their text is written as the bytes it is, though plain.txt, with no valid
    // UTF-8 character, now opens as legacy text.
    void aRestoredWindowWritesInTheCopysEncoding() {
        writeBytes(path("docs/legacy.txt"), "caf\xc3\xa9\r\n"); // reads as UTF-8
        leave("4.qrc", path("docs/legacy.txt"), "plain", {}, "caf\xc3\xa9 cr\xc3\xa8me\r\n", 0,
              "WINDOWS-1252");
        TfrmMain shell;
        modal.queueDialog<TfrmDLGRecovery>([](TfrmDLGRecovery *d) {
            for (int i = 0; i < 3; ++i)
                d->setChecked(i, false); // the oldest three; the new copy is last
            return int(TfrmDLGRecovery::Restore);
        });
        RecoveryAtStart::offer(shell);
        QVERIFY(modal.allAnswered());
        QCOMPARE(shell.editorWindows().size(), 1);
        TfrmNotepad *w = shell.editorWindows().first();
        QCOMPARE(EditorText::bytes(w->editor()), QByteArray("caf\xc3\xa9 cr\xc3\xa8me\r\n"));
        QCOMPARE(w->statusText(4), QString("Windows-1252"));
        QVERIFY(w->SaveFile(w->fileName()));
        QCOMPARE(readBytes(path("docs/legacy.txt")), QByteArray("caf\xe9 cr\xe8me\r\n"));
    }

    // Discard asks first, No being the default; No goes back to the list (answered Later
    // here). Whatever is kept waits behind the tray's "Recover Unsaved Text..." entry.
    void discardAsksFirstAndLaterKeeps_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("answer"); // to the question, when one is asked
        QTest::addColumn<int>("copiesLeft");
        QTest::newRow("discard, yes") << int(TfrmDLGRecovery::Discard) << int(ModalSeam::Yes) << 0;
        QTest::newRow("discard, no") << int(TfrmDLGRecovery::Discard) << int(ModalSeam::No) << 3;
        QTest::newRow("later") << int(TfrmDLGRecovery::Later) << -1 << 3;
    }
    void discardAsksFirstAndLaterKeeps() {
        QFETCH(int, button);
        QFETCH(int, answer);
        QFETCH(int, copiesLeft);
        TfrmMain shell;
        modal.queueDialog(ScriptedModal::DialogHandler([button](QDialog *) { return button; }));
        if (answer >= 0)
            modal.queueAsk(answer);
        if (answer == ModalSeam::No)
            modal.queueDialog(ScriptedModal::rejecting()); // the list again: Later
        RecoveryAtStart::offer(shell);
        QVERIFY(modal.allAnswered());
        QCOMPARE(modal.pendingAnswers(), 0);
        if (answer >= 0) {
            const auto asks = modal.interactions(ScriptedModal::Kind::Ask);
            QCOMPARE(asks.size(), 1);
            QVERIFY(asks[0].text.endsWith("3 items will be deleted."));
            QVERIFY(asks[0].noIsDefault);
        }
        QCOMPARE(modal.count(ScriptedModal::Kind::ExecDialog), answer == ModalSeam::No ? 2 : 1);
        QVERIFY(shell.editorWindows().isEmpty());
        QCOMPARE(QDir(deadFolder).entryList({"*.qrc"}, QDir::Files).size(), copiesLeft);
        QCOMPARE(shell.tray().actFileRecover->isVisible(), copiesLeft > 0);
        // What is kept is offered again from the tray, and at the next start.
        if (copiesLeft) {
            modal.clear();
            modal.queueDialog(ScriptedModal::rejecting());
            shell.tray().actFileRecover->trigger();
            QCOMPARE(modal.count(ScriptedModal::Kind::ExecDialog), 1);
            TfrmMain next;
            modal.queueDialog(ScriptedModal::rejecting());
            QCOMPARE(RecoveryAtStart::offer(next).offered, 3);
        }
    }

    // The file changed on disk after the copy: the user picks which text to keep.
    void aFileChangedSinceTheCopyAsksWhichToKeep_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("shown"); // the plain window's text; empty: no window
        QTest::addColumn<bool>("copyKept");
        QTest::newRow("recovered text")
            << int(ModalSeam::Yes) << QByteArray("new \xff\xfe\r\n", 8) << true;
        QTest::newRow("file on disk") << int(ModalSeam::No) << QByteArray() << false;
        QTest::newRow("decide later") << int(ModalSeam::Cancel) << QByteArray() << true;
    }
    void aFileChangedSinceTheCopyAsksWhichToKeep() {
        QFETCH(int, answer);
        QFETCH(QByteArray, shown);
        QFETCH(bool, copyKept);
        writeBytes(path("docs/plain.txt"), "changed by another program\r\n");
        QFile(path("docs/plain.txt"))
            .setFileTime(QDateTime::currentDateTime().addSecs(5),
                         QFileDevice::FileModificationTime);
        TfrmMain shell;
        modal.queueDialog<TfrmDLGRecovery>([](TfrmDLGRecovery *d) {
            d->setChecked(1, false);
            d->setChecked(2, false);
            return int(TfrmDLGRecovery::Restore);
        });
        modal.queueAsk(answer);
        RecoveryAtStart::offer(shell);
        QVERIFY(modal.allAnswered());
        QVERIFY(modal.questions().last().contains("changed on disk"));
        const QList<TfrmNotepad *> windows = shell.editorWindows();
        QCOMPARE(windows.size(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty())
            QCOMPARE(EditorText::bytes(windows.first()->editor()), shown);
        QCOMPARE(readBytes(path("docs/plain.txt")), QByteArray("changed by another program\r\n"));
        const int left = QDir(deadFolder).entryList({"*.qrc"}, QDir::Files).size();
        // The other two were not ticked and stay; the plain one is adopted or kept or gone.
        QCOMPARE(left, 2 + (copyKept && shown.isEmpty() ? 1 : 0));
    }

    // A copy that kept the file as the text diverged from it: a change made to the file
    // after the crash is merged into the restored text at its save, not written over, and
    // the restore asks nothing about it. (The copies above, made before copies kept a base,
    // still ask.)
    void anOutsideChangeAfterTheCopyIsMergedAtSave() {
        const QString journal = path("docs/journal.txt");
        const QByteArray base = "one\r\ntwo\r\n";
        writeBytes(journal, base);
        RecoveryCopy c;
        c.path = journal;
        c.mode = "plain";
        c.fileStamp = WindowDocument::stampOf(journal);
        c.written = QDateTime::currentDateTimeUtc();
        c.text = "ONE, edited\r\ntwo\r\n";
        c.encoding = "UTF-8";
        c.hasBase = c.hasBaseText = true;
        c.baseStamp = c.fileStamp;
        c.baseSize = base.size();
        c.baseText = base;
        QVERIFY(RecoveryStore::writeCopy(deadFolder + "/4.qrc", c));
        // Another program adds an entry before the restart.
        writeBytes(journal, base + "three, added outside\r\n");
        QFile(journal).setFileTime(QDateTime::currentDateTime().addSecs(5),
                                   QFileDevice::FileModificationTime);

        TfrmMain shell;
        modal.queueDialog<TfrmDLGRecovery>([](TfrmDLGRecovery *d) {
            for (int i = 0; i < 3; ++i)
                d->setChecked(i, false); // the new copy is last
            return int(TfrmDLGRecovery::Restore);
        });
        RecoveryAtStart::offer(shell);
        QVERIFY(modal.allAnswered());
        QVERIFY(modal.questions().isEmpty());
        QCOMPARE(shell.editorWindows().size(), 1);
        TfrmNotepad *w = shell.editorWindows().first();
        QCOMPARE(EditorText::bytes(w->editor()), c.text);

        QVERIFY(w->SaveFile(journal));
        QCOMPARE(readBytes(journal), QByteArray("ONE, edited\r\ntwo\r\nthree, added outside\r\n"));
        QVERIFY(modal.questions().isEmpty());
    }

    // The same for a section: a text another writer gave the section after the crash is kept
    // beside the recovered one, as a new section, instead of being written over.
    void anOutsideChangeOfTheSectionIsKeptBeside() {
        RecoveryCopy c;
        c.path = path("docs/book.stxt");
        c.mode = "sectioned";
        c.section = "Two";
        c.fileStamp = WindowDocument::stampOf(c.path);
        c.written = QDateTime::currentDateTimeUtc();
        c.text = "second, recovered";
        c.hasBase = c.hasBaseText = true;
        c.baseStamp = c.fileStamp;
        c.baseText = "second\r\n";
        QVERIFY(RecoveryStore::writeCopy(deadFolder + "/4.qrc", c));
        QByteArray changed = kDocument;
        changed.replace("1=second", "1=second, changed outside");
        writeBytes(c.path, changed);

        TfrmMain shell;
        modal.queueDialog<TfrmDLGRecovery>([](TfrmDLGRecovery *d) {
            for (int i = 0; i < 3; ++i)
                d->setChecked(i, false);
            return int(TfrmDLGRecovery::Restore);
        });
        RecoveryAtStart::offer(shell);
        QVERIFY(modal.allAnswered());
        QCOMPARE(shell.editorWindows().size(), 1);
        TfrmNotepad *w = shell.editorWindows().first();
        QVERIFY(w->SaveFile(c.path));
        QCOMPARE(sectionTextOf(c.path, "Two"), QByteArrayList{"second, recovered"});
        QCOMPARE(sectionTextOf(c.path, "Two (other copy)"),
                 QByteArrayList{"second, changed outside"});
    }
};

QTEST_MAIN(TestRecoveryStart)
#include "tst_recovery_start.moc"
