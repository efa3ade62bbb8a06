// Every command that replaces or closes the window's content, with every answer to the
// question that guards unsaved text, through the real window: what reaches the disk, what
// the window keeps, and whether the command went on.
#include "dialogs/TfrmAsk.h"
#include "dialogs/TfrmDLGBookmarks.h"
#include "editor/NotepadFileCommands.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "helpers/EditorFixture.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {

// Data rows carry a Command as an int, and the test casts it back with Command(command).
enum Command { New, Open, RecentFile, Close, CloseBox, NewBlank, BookmarksManager };
// Yes, No and Cancel are queued on the scripted modal; Esc and CloseBoxOfQuestion go through
// EscapingModal and the real dialog; YesButSaveFails queues Yes after the file's folder is
// removed.
enum Answer { Yes, No, Cancel, Esc, CloseBoxOfQuestion, YesButSaveFails };

// Answers the Yes/No/Cancel question by showing the real question dialog and pressing Esc
// (or its close box) in it.
class EscapingModal : public ScriptedModal {
public:
    // When closeBox is true the dialog is closed by its close box; otherwise Esc is pressed in it.
    explicit EscapingModal(bool closeBox) : closeBox(closeBox) {}
    int askYesNoCancel(const QString &question) override {
        ScriptedModal::askYesNoCancel(question); // recorded; the queue is empty
        TfrmAsk dialog;
        dialog.setOffersCancel(true);
        dialog.setQuestion(question);
        dialog.show();
        if (closeBox)
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        // Whatever result the dialog holds after Esc or closing is what the command receives; the
        // test expects the command to stop, as it does on Cancel.
        return dialog.result();
    }
    bool closeBox;
};

// Replaces the whole text through Scintilla's select-all and replace-selection, so the window
// becomes modified, as the test checks right after.
void typeText(QsciScintilla *editor, const QByteArray &text) {
    editor->SendScintilla(QsciScintillaBase::SCI_SELECTALL);
    editor->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, text.constData());
}

} // namespace

class TestLeaveContent : public QObject {
    Q_OBJECT

private slots:
    // Builds every command over both plain text and a sectioned document, crossed with all six
    // answers. The Bookmarks Manager is paired only with the sectioned document, so there are 6 ×
    // 2 × 6 + 1 × 6 = 78 rows.
    void everyCommandByEveryAnswer_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("sectioned");
        QTest::addColumn<int>("answer");
        const QList<QPair<const char *, Command>> commands{{"New", New},
                                                           {"Open", Open},
                                                           {"recent file", RecentFile},
                                                           {"Close", Close},
                                                           {"window close box", CloseBox},
                                                           {"New Blank", NewBlank},
                                                           {"Bookmarks Manager", BookmarksManager}};
        const QList<QPair<const char *, Answer>> answers{
            {"Yes", Yes},
            {"No", No},
            {"Cancel", Cancel},
            {"Esc", Esc},
            {"question's close box", CloseBoxOfQuestion},
            {"Yes, save fails", YesButSaveFails}};
        for (const auto &[commandName, command] : commands)
            for (const bool sectioned : {false, true}) {
                if (command == BookmarksManager && !sectioned)
                    continue; // a command of sectioned documents only
                for (const auto &[answerName, answer] : answers)
                    QTest::addRow("%s, %s, %s", commandName,
                                  sectioned ? "STXT with a section moved" : "plain text",
                                  answerName)
                        << int(command) << sectioned << int(answer);
            }
    }

    // Each row loads a file and types over it; for a sectioned document it also moves section A
    // down, so a delayed write is pending. It then runs the command, answers the unsaved-text
    // question, and checks whether the command went on and what the file holds.
    void everyCommandByEveryAnswer() {
        QFETCH(int, command);
        QFETCH(bool, sectioned);
        QFETCH(int, answer);
        std::unique_ptr<EscapingModal> escaping; // outlives the fixture's seam guard
        EditorFixture fx;
        QVERIFY(fx.isValid());
        // For the Esc and close-box rows, the fixture's guard is released first and a new one is
        // made around EscapingModal.
        if (answer == Esc || answer == CloseBoxOfQuestion) {
            escaping = std::make_unique<EscapingModal>(answer == CloseBoxOfQuestion);
            fx.guard.reset();
            fx.guard = std::make_unique<ModalSeamGuard>(escaping.get());
        }
        // Later queues and checks use whichever modal answers, so the same code serves both kinds
        // of row.
        ScriptedModal &modal = escaping ? *escaping : fx.modal;

        // The file sits in its own folder so that the failing-save row can remove the folder and
        // leave the save nowhere to write.
        QDir(fx.workPath(".")).mkpath("folder");
        const QString file = fx.workPath(sectioned ? "folder/doc.stxt" : "folder/doc.txt");
        const QString other = fx.workPath("other.txt");
        writeBytes(other, "other\r\n");
        if (sectioned)
            fx.writeDocument(file, {{"A", {"a"}}, {"B", {"b"}}, {"C", {"c"}}});
        else
            writeBytes(file, "saved\r\n");
        TfrmNotepad *w = fx.window;
        w->show();
        QVERIFY(w->LoadFile(file));
        typeText(w->editor(), "typed");
        QVERIFY(w->isModified());
        if (sectioned) {
            w->sections()->actCTDDownExecute(); // A moves below B; written later
            QVERIFY(w->sections()->tmrDelayedWrite->isActive());
        }
        // Keeps the file as it is on disk before the command, to show later that a stopped command
        // wrote nothing.
        const QByteArray before = readBytes(file);
        if (answer == YesButSaveFails)
            QVERIFY(QDir(fx.workPath("folder")).removeRecursively());
        if (answer == Yes || answer == YesButSaveFails)
            modal.queueYes();
        else if (answer == No)
            modal.queueNo();
        else if (answer == Cancel)
            modal.queueCancel();

        // The QPointer turns null if the window is destroyed, so the check after the switch proves
        // that no command deleted it.
        QPointer<TfrmNotepad> alive(w);
        bool wentOn = false;
        switch (Command(command)) {
        case New:
            partOf<NotepadFileCommands>(w)->actFileNewExecute();
            // Each case sets wentOn from what only a finished command leaves: an empty name after
            // New, the other file's name after Open or a recent file, and a hidden window after
            // Close.
            wentOn = w->fileName().isEmpty();
            break;
        case Open:
            modal.queueFileName(other);
            partOf<NotepadFileCommands>(w)->actFileOpenExecute();
            wentOn = w->fileName() == other;
            break;
        case RecentFile:
            partOf<NotepadFileCommands>(w)->mnuOpenMRUClick(other);
            wentOn = w->fileName() == other;
            break;
        case Close:
            partOf<NotepadFileCommands>(w)->actAppExitExecute();
            wentOn = !w->isVisible();
            break;
        case CloseBox:
            // close() returns whether the window let itself be closed; the window must stay
            // visible exactly when it refused.
            wentOn = w->close();
            QCOMPARE(w->isVisible(), !wentOn);
            break;
        case NewBlank:
            // NewBlank takes a file name and then a first section's name from the queue; it counts
            // as having gone on once the window holds the new file's name.
            modal.queueFileName(fx.workPath("blank.stxt"));
            modal.queueInputCancel(); // the first section's name
            partOf<NotepadFileCommands>(w)->actFileNewSTXTExecute();
            wentOn = w->fileName() == fx.workPath("blank.stxt");
            break;
        case BookmarksManager:
            // The bookmarks dialog is rejected, and wentOn rests on whether it was shown at all.
            // When it was, the reload timer must be running, and its handler is called directly
            // instead of waiting.
            modal.queueDialog(ScriptedModal::rejecting());
            w->sections()->actCTDBookmarkManagerExecute();
            wentOn = modal.count(ScriptedModal::Kind::ExecDialog) == 1;
            if (wentOn) {
                QVERIFY(w->sections()->tmrReload->isActive());
                w->sections()->tmrReloadTimer();
            }
            break;
        }
        QVERIFY(alive);

        // One question, offering Cancel and naming the file.
        const auto asked = modal.interactions(ScriptedModal::Kind::Ask);
        // Exactly one question is asked, whatever the command, and its text begins with the file's
        // name followed by a newline and a carriage return.
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().offersCancel);
        QVERIFY2(asked.first().text.startsWith(QFileInfo(file).fileName() + "\n\r"),
                 qPrintable(asked.first().text));

        // Only Yes saves; Yes and No let the command go on, while Cancel, Esc, the close box and a
        // failed save stop it.
        const bool saved = answer == Yes;
        const bool goesOn = answer == Yes || answer == No;
        QCOMPARE(wentOn, goesOn);
        if (!goesOn) {
            // Nothing happened: the text, its unsaved state and the file are as they were.
            QCOMPARE(w->fileName(), file);
            QVERIFY(w->isModified());
            QCOMPARE(EditorText::bytes(w->editor()), QByteArray("typed"));
            // With the folder gone the file cannot exist, and the failed save shows exactly one
            // warning.
            if (answer == YesButSaveFails) {
                QVERIFY(!QFileInfo::exists(file));
                QCOMPARE(modal.warnings().size(), 1);
            } else {
                QCOMPARE(readBytes(file), before);
            }
            return;
        }
        if (!sectioned) {
            // startsWith allows for whatever the save writes after the typed text.
            if (saved)
                QVERIFY(readBytes(file).startsWith("typed"));
            else
                QCOMPARE(readBytes(file), before);
            return;
        }
        // The move is kept whatever the answer; the typed text only when saved.
        QCOMPARE(sectionNamesOf(file), (QByteArrayList{"B", "A", "C"}));
        QCOMPARE(sectionTextOf(file, "A"), saved ? QByteArrayList{"typed"} : QByteArrayList{"a"});
        if (command == BookmarksManager) {
            // Reopened: the window shows what the document holds.
            QCOMPARE(EditorText::bytes(w->editor()), saved ? QByteArray("typed") : "a");
            QVERIFY(!w->isModified());
        }
    }

    // With nothing unsaved nothing is asked, and a section moved just now keeps its place.
    void aMoveAloneIsWrittenWithoutAQuestion_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("New") << int(New);
        QTest::newRow("recent file") << int(RecentFile);
        QTest::newRow("Close") << int(Close);
        QTest::newRow("window close box") << int(CloseBox);
    }
    // With only a section moved, the window is not modified, so none of these commands asks
    // anything. The pending move must still reach the file.
    void aMoveAloneIsWrittenWithoutAQuestion() {
        QFETCH(int, command);
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("doc.ctd"), other = fx.workPath("other.txt");
        fx.writeDocument(file, {{"A", {"a"}}, {"B", {"b"}}});
        writeBytes(other, "other\r\n");
        TfrmNotepad *w = fx.window;
        w->show();
        QVERIFY(w->LoadFile(file));
        w->sections()->actCTDDownExecute();
        QVERIFY(!w->isModified());
        switch (Command(command)) {
        case New:
            partOf<NotepadFileCommands>(w)->actFileNewExecute();
            break;
        case RecentFile:
            partOf<NotepadFileCommands>(w)->mnuOpenMRUClick(other);
            break;
        case Close:
            partOf<NotepadFileCommands>(w)->actAppExitExecute();
            break;
        default:
            QVERIFY(w->close());
            break;
        }
        // No interaction of any kind is recorded, not only no question.
        QCOMPARE(fx.modal.interactions().size(), 0);
        QCOMPARE(sectionNamesOf(file), (QByteArrayList{"B", "A"}));
    }

    // The delayed write after moves writes the order, not the editor's text: the text stays
    // unsaved, and declining to save it later keeps it out of the document.
    void theDelayedWriteLeavesTheTextUnsaved() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("doc.stxt");
        fx.writeDocument(file, {{"A", {"a"}}, {"B", {"b"}}});
        TfrmNotepad *w = fx.window;
        QVERIFY(w->LoadFile(file));
        typeText(w->editor(), "not for keeping");
        w->sections()->actCTDDownExecute();
        // Calling the timer's handler directly runs the delayed write now.
        w->sections()->tmrDelayedWriteTimer();
        QCOMPARE(sectionNamesOf(file), (QByteArrayList{"B", "A"}));
        QCOMPARE(sectionTextOf(file, "A"), QByteArrayList{"a"});
        QVERIFY(w->isModified());
        QVERIFY(w->windowTitle().endsWith(" - MODIFIED"));

        // Answering No on close must leave section A as the delayed write left it, without the
        // typed text.
        fx.modal.queueNo();
        QVERIFY(w->close());
        QCOMPARE(sectionTextOf(file, "A"), QByteArrayList{"a"});
    }

    // Save As from a document to a plain name writes a move still waiting first.
    void saveAsPlainWritesAPendingMove() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("doc.stxt"), plain = fx.workPath("notes.txt");
        fx.writeDocument(file, {{"A", {"a"}}, {"B", {"b"}}});
        TfrmNotepad *w = fx.window;
        QVERIFY(w->LoadFile(file));
        w->sections()->actCTDDownExecute();
        fx.modal.queueFileName(plain);
        partOf<NotepadFileCommands>(w)->actFileSaveAsExecute();
        QCOMPARE(w->fileName(), plain);
        QCOMPARE(sectionNamesOf(file), (QByteArrayList{"B", "A"}));
    }

    // The reload after the bookmarks manager is the window's timer: closing the window
    // before it fires frees it with the window, and it reloads only the document it was
    // for, and only while nothing was typed since.
    void theReloadAfterTheBookmarksManagerGoesWithTheWindow() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("doc.stxt");
        fx.writeDocument(file, {{"A", {"a"}}});
        // This window is made here, not taken from the fixture, so that its destruction can be
        // watched through the two QPointers.
        auto *w = new TfrmNotepad(fx.shell); // deletes itself on close
        QVERIFY(w->LoadFile(file));
        // The queued bookmarks dialog returns 1; after it, the reload timer must be running.
        fx.modal.queueDialog<TfrmDLGBookmarks>([](TfrmDLGBookmarks *) { return 1; });
        w->sections()->actCTDBookmarkManagerExecute();
        QPointer<QTimer> reload(w->sections()->tmrReload);
        QVERIFY(reload->isActive());
        QPointer<TfrmNotepad> alive(w);
        QVERIFY(w->close());
        // Closing only schedules the deletion; sending the posted DeferredDelete events destroys
        // the window now, and the timer goes with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
        QVERIFY(!reload);
    }

    // After a rejected bookmarks dialog, typing stops the pending reload, so the document's text
    // never replaces the edit.
    void theReloadKeepsTextTypedMeanwhile() {
        EditorFixture fx;
        QVERIFY(fx.isValid());
        const QString file = fx.workPath("doc.stxt");
        fx.writeDocument(file, {{"A", {"a"}}});
        TfrmNotepad *w = fx.window;
        QVERIFY(w->LoadFile(file));
        fx.modal.queueDialog(ScriptedModal::rejecting());
        w->sections()->actCTDBookmarkManagerExecute();
        typeText(w->editor(), "typed after");
        QVERIFY(!w->sections()->tmrReload->isActive());
        QCOMPARE(EditorText::bytes(w->editor()), QByteArray("typed after"));
    }
};

QTEST_MAIN(TestLeaveContent)
#include "tst_leave_content.moc"
