// The tray's Add Text To File, Paste To... and Quick File, driven through the scripted
// modal seam on a real tray shell in throw-away folders.
#include "dialogs/TfrmDLGAddTo.h"
#include "dialogs/TfrmDLGFieldEditor.h"
#include "dialogs/TfrmDLGQuick.h"
#include "documents/CtdCodec.h"
#include "documents/DocumentIni.h"
#include "documents/DocumentSession.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "platform/core/Clock.h"
#include "shell/TfrmMain.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "support/ScriptedModal.h"
#include "support/ThrowAwayHome.h"
#include "support/core/FileBytes.h"
#include "support/core/TestDocuments.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Document bytes in CRLF lines: a Properties block, one section "notes" holding the single line
// "old", and a Sections list naming it. Tests write it plain for .stxt and deflated through
// CtdCodec for .ctd.
const QByteArray kDocument = "[Properties]\r\nCreated=14/12/2026\r\n\r\n"
                             "[Section_notes]\r\nCount=1\r\n1=old\r\n\r\n"
                             "[Sections]\r\nCount=1\r\n1=notes\r\n\r\n";

} // namespace

// Each test gets a fresh temporary home, a fresh shell and a fresh ScriptedModal that answers the
// shell's dialogs in queue order. Files are checked as raw bytes, and stored choices are checked
// by reading the shell's settings file back.
class TestAddTo : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    // Built after the home is redirected and the clock is frozen, so its settings file and its
    // time stamps both come from this test's setup.
    std::unique_ptr<TfrmMain> shell;
    // Holds the scripted answers: queued dialog callbacks, yes/no replies, and the warnings and
    // questions raised.
    std::unique_ptr<ScriptedModal> modal;
    // Built after the ScriptedModal it points to and reset before it in cleanup, so it never
    // refers to a destroyed one.
    std::unique_ptr<ModalSeamGuard> guard;
    // Date/time text at the frozen clock, in UTF-8, used to build the expected file bytes and
    // section names.
    QByteArray stamp;

    // Target files live in a "docs" folder that init creates under the temporary root.
    QString file(const QString &name) const { return root->filePath("docs/" + name); }
    // Looks the submenu up by object name, so popTrayPopup must run first for the captions and
    // enabled states to be current.
    QMenu *submenu(const char *name) { return shell->trayMenu()->findChild<QMenu *>(name); }
    // Separators become "-" so a test can check where they fall among the captions.
    static QStringList captions(const QMenu *menu) {
        QStringList list;
        for (QAction *a : menu->actions())
            list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return list;
    }
    // "(none)" comes back when the key was never written, which lets a test tell "not stored"
    // apart from "stored as 0".
    QByteArray setting(const char *key) {
        TBigIniFile ini(shell->SettingsFile);
        return ini.ReadString("Settings", key, "(none)");
    }

private slots:
    // The order matters: the home must point into the temporary folder and the clock must be
    // frozen before the shell is created, so the shell reads and writes only throw-away settings
    // and the stamp matches what it writes.
    void init() {
        root = std::make_unique<QTemporaryDir>();
        pointHomeInto(root->path());
        QVERIFY(QDir().mkpath(root->filePath("docs")));
        Clock::setNowForTests(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 3)));
        stamp = Clock::dateTimeText().toUtf8();
        shell = std::make_unique<TfrmMain>();
        modal = std::make_unique<ScriptedModal>();
        guard = std::make_unique<ModalSeamGuard>(modal.get());
    }
    // Editor windows are closed before the shell goes, and the modal seam outlives the shell's
    // teardown until the guard is dropped; the clock override from init is undone last.
    void cleanup() {
        closeEditorWindows();
        guard.reset();
        modal.reset();
        shell.reset();
        Clock::setNowForTests(QDateTime());
    }

    // Before any recent file exists, both submenus are disabled. After five recent files, Add To
    // lists only the .stxt, .ctd and .txt ones, newest first, and Paste To lists only the .txt
    // one.
    void trayListsAddAndPasteTargets() {
        shell->popTrayPopup();
        QVERIFY(!submenu("mnuAddTo")->menuAction()->isEnabled());
        QVERIFY(!submenu("mnuPasteTo")->menuAction()->isEnabled());
        for (const char *name : {"a.txt", "b.ctd", "c.ini", "d.stxt", "e.template"}) {
            writeBytes(file(name), "x");
            shell->AddRecentFile(file(name));
        }
        shell->popTrayPopup();
        QCOMPARE(captions(submenu("mnuAddTo")), QStringList({"d.stxt", "b.ctd", "a.txt"}));
        QCOMPARE(captions(submenu("mnuPasteTo")), QStringList({"a.txt"}));
        // The caption is just the file name; the item's data carries the full path the command is
        // given.
        QCOMPARE(submenu("mnuAddTo")->actions().first()->data().toString(), file("d.stxt"));
        // Checks only the relative places of the tray entries, so entries added elsewhere in the
        // menu do not break the test.
        const QStringList top = captions(shell->trayMenu());
        QVERIFY(top.indexOf("New") < top.indexOf("Quick File"));
        QCOMPARE(top.at(top.indexOf("Quick File") - 1), QStringLiteral("-"));
        QVERIFY(top.indexOf("Open") == top.indexOf("Quick File") + 2);
        QCOMPARE(top.indexOf("Paste To..."), top.indexOf("Add Text To File") + 1);
        QCOMPARE(top.indexOf("About"), top.indexOf("Paste To...") + 2);
    }

    // The Part's example: separator, stamp, title Notes, then hello; the choices become the
    // stored defaults.
    // The dialog opens with the focus in its text, not on a check box.
    void addToStartsInTheText() {
        // Dialogs are normally answered without being shown. Showing this one lets Qt assign real
        // focus, so focusWidget reports where the cursor starts.
        const QString target = file("journal.txt");
        writeBytes(target, "old\n");
        modal->setShowDialogs(true);
        QString focused;
        // The callback runs while the dialog is up; its return value is the result the shell's
        // modal call receives.
        modal->queueDialog<TfrmDLGAddTo>([&](TfrmDLGAddTo *d) {
            if (d->focusWidget())
                focused = d->focusWidget()->objectName();
            return QDialog::Rejected;
        });
        shell->addCommands().mnuAddToItemClick(target);
        modal->setShowDialogs(false);
        QVERIFY(modal->allAnswered());
        QCOMPARE(focused, QStringLiteral("synEdit"));
    }

    void addToTextFileWritesTheEntryAndTheChoices() {
        const QString target = file("journal.txt");
        // The old content ends in a byte that is not valid UTF-8. The expected output keeps that
        // byte as it is while its LF ending comes back as CRLF.
        writeBytes(target, "old \xff\n");
        shell->TimeStamp = false;
        modal->queueDialog<TfrmDLGAddTo>([&](TfrmDLGAddTo *d) {
            // QCOMPARE and QVERIFY fail by returning from the enclosing function. Wrapping them in
            // an inner lambda lets the outer callback still return a dialog result.
            [&] {
                QCOMPARE(d->windowTitle(), QStringLiteral("Add to file (journal.txt)"));
                QVERIFY(d->chkAddSep->isChecked());
                QVERIFY(!d->chkTimeStamp->isChecked());
                QVERIFY(d->txtTitle->isHidden());
            }();
            d->chkTimeStamp->setChecked(true);
            d->chkTitle->setChecked(true);
            d->txtTitle->setText("Notes");
            d->synEdit->setText("hello");
            return QDialog::Accepted;
        });
        shell->addCommands().mnuAddToItemClick(target);
        QVERIFY(modal->allAnswered());
        // Layout with separator, stamp and title all on: "* * *", the stamp, then a dash line one
        // longer than the stamp (a 19-character stamp would get 20 dashes), then the title framed
        // by "======" lines, then the text, each line ending in CRLF.
        QCOMPARE(readBytes(target), "old \xff\r\n* * *\r\n" + stamp + "\r\n" +
                                        QByteArray(stamp.size() + 1, '-') +
                                        "\r\n======\r\nNotes\r\n======\r\nhello\r\n");
        QCOMPARE(setting("AddSep"), QByteArray("1"));
        QCOMPARE(setting("TimeStamp"), QByteArray("1"));
        // Accepting also copies the dialog's choices into the shell's fields, not only into the
        // settings file.
        QVERIFY(shell->TimeStamp);
        TBigIniFile ini(shell->SettingsFile);
        // The target becomes the first entry of the recent-file list.
        QCOMPARE(ini.ReadString("FileMRU", "1", ""), target.toUtf8());
    }

    // Two entries go into one deflated document. The first is titled, and the second has an empty
    // title, so its section is named by the stamp.
    void addToDocumentAppendsANamedSection() {
        const QString doc = file("book.ctd");
        writeBytes(doc, CtdCodec::deflateDocument(kDocument));
        auto add = [&](const QString &title) {
            modal->queueDialog<TfrmDLGAddTo>([&](TfrmDLGAddTo *d) {
                [&] {
                    QVERIFY(d->sectionedTarget());
                    // For a sectioned target the title is forced on and cannot be unticked,
                    // because the title names the new section.
                    QVERIFY(d->chkTitle->isChecked() && !d->chkTitle->isEnabled());
                    QCOMPARE(d->txtTitle->text().toUtf8(), stamp); // prefilled
                }();
                d->chkAddSep->setChecked(false);
                d->chkTimeStamp->setChecked(false);
                d->txtTitle->setText(title);
                d->synEdit->setText("hello");
                return QDialog::Accepted;
            });
            shell->addCommands().mnuAddToItemClick(doc);
        };
        add("Notes");
        add(""); // the date/time text names it
        const QByteArrayList names = sectionNamesOf(doc);
        // Three sections in all: the original "notes", the titled one, and the stamp-named one.
        QCOMPARE(names.size(), 3);
        // "notes" was there (letter case aside): the tick count follows the title.
        QCOMPARE(names[1].left(5), QByteArray("Notes"));
        QVERIFY(names[1].size() > 5);
        // Even with separator and stamp unticked, a new section starts with its title framed by
        // "======" lines.
        QCOMPARE(sectionTextOf(doc, names[1]),
                 QByteArrayList({"======", "Notes", "======", "hello"}));
        QCOMPARE(names[2], stamp);
        // The existing section is left untouched by both adds.
        QCOMPARE(sectionTextOf(doc, "notes"), QByteArrayList({"old"}));
        QVERIFY(readBytes(doc).startsWith("\x78\xda"));
        // The command clears the target it worked on once it is done.
        QVERIFY(shell->addCommands().AddTarget.isEmpty());
    }

    // A template chosen in the dialog with the option line USESEP-FALSE hides the
    // separator row and unchecks it for this entry; its prompt is asked and filled.
    void templateOptionsShapeTheEntry() {
        // Empty target, so the expected bytes are exactly the filled-in template.
        const QString target = file("t.txt");
        writeBytes(target, "");
        // The template file name is appended straight to TemplatesDir. Its first line is the
        // option line, and its second line holds one prompt.
        writeBytes(shell->TemplatesDir + "Entry.template",
                   "@OPTION:USESEP-FALSE\nDear @PROMPT[Name],\n");
        modal->queueDialog<TfrmDLGAddTo>([&](TfrmDLGAddTo *d) {
            // Fills the template popup; each template is listed by its file name without the
            // extension.
            d->popTemplatePopup();
            [&] {
                QCOMPARE(captions(d->popTemplate), QStringList{"Entry"});
                QVERIFY(d->chkAddSep->isChecked());
            }();
            // Triggering the item applies the template, which changes the dialog's separator and
            // stamp rows.
            d->popTemplate->actions().first()->trigger();
            [&] {
                QVERIFY(d->pnlAddSep->isHidden());
                QVERIFY(!d->chkAddSep->isChecked());
                QVERIFY(!d->pnlTimeStamp->isEnabled()); // shown, but the template's
            }();
            // Unticked so that only the template text reaches the file.
            d->chkTimeStamp->setChecked(false);
            return QDialog::Accepted;
        });
        // The prompt in the template opens a second dialog. Editor 0 is the answer to its first
        // (here only) prompt.
        modal->queueDialog<TfrmDLGFieldEditor>([](TfrmDLGFieldEditor *f) {
            f->answerEditor(0)->setText("Ann");
            return QDialog::Accepted;
        });
        shell->addCommands().mnuAddToItemClick(target);
        QVERIFY(modal->allAnswered());
        // The option line is not written, the prompt is replaced by its answer, and no separator
        // or stamp is added.
        QCOMPARE(readBytes(target), QByteArray("Dear Ann,\r\n"));
        QVERIFY(shell->TemplateOptions.TemplateOptionsFound);
        // The separator choice made unticked by the template is what gets stored.
        QCOMPARE(setting("AddSep"), QByteArray("0"));

        // The next Add dialog opens with the options of that template applied.
        modal->queueDialog<TfrmDLGAddTo>([](TfrmDLGAddTo *d) {
            // -1 marks that the options were not reapplied; the compare below then fails, because
            // only a match yields Rejected.
            return d->pnlAddSep->isHidden() && !d->chkAddSep->isChecked() ? int(QDialog::Rejected)
                                                                          : -1;
        });
        shell->addCommands().mnuAddToItemClick(target);
        QCOMPARE(modal->last().result, int(QDialog::Rejected));
    }

    // The whole settings file is compared as bytes, so a rejected dialog must change neither the
    // target nor any setting.
    void cancelWritesNothing() {
        const QString target = file("j.txt");
        writeBytes(target, "old");
        const QByteArray settings = readBytes(shell->SettingsFile);
        modal->queueDialog<TfrmDLGAddTo>([](TfrmDLGAddTo *d) {
            d->synEdit->setText("lost on purpose");
            return QDialog::Rejected;
        });
        shell->addCommands().mnuAddToItemClick(target);
        QCOMPARE(readBytes(target), QByteArray("old"));
        QCOMPARE(readBytes(shell->SettingsFile), settings);
    }

    // A file that cannot be written keeps the dialog open with the entry; the file and the
    // settings stay as they were.
    void unwritableTargetKeepsTheEntry() {
        // A deflated document made read-only below, so the write fails at accept time.
        const QString target = file("ro.ctd");
        writeBytes(target, CtdCodec::deflateDocument(kDocument));
        const QByteArray before = readBytes(target);
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
        bool stayedOpen = false;
        QString kept;
        modal->queueDialog<TfrmDLGAddTo>([&](TfrmDLGAddTo *d) {
            d->synEdit->setText("precious");
            // Calling accept() from inside the callback runs the dialog's own accept handling. A
            // result still 0 afterwards means the dialog refused to close.
            d->accept();
            stayedOpen = d->result() == 0;
            kept = d->synEdit->text();
            return QDialog::Rejected; // the user gives up
        });
        shell->addCommands().mnuAddToItemClick(target);
        // Write permission is given back before any check, so a failing check still leaves a
        // folder the temporary directory can remove.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(stayedOpen);
        QCOMPARE(kept, QStringLiteral("precious"));
        QCOMPARE(modal->warnings().size(), 1);
        QVERIFY(modal->warnings().first().contains(target));
        QCOMPARE(readBytes(target), before);
        // "(none)" shows that the failed write stored no choices at all.
        QCOMPARE(setting("AddSep"), QByteArray("(none)"));
    }

    // A window showing the document keeps its unsaved text; the new section joins its list
    // and its next save keeps both.
    void documentOpenInAWindowLosesNothing() {
        // A plain-text sectioned document opened in an editor window before the tray adds to it.
        const QString doc = file("open.stxt");
        writeBytes(doc, kDocument);
        TfrmNotepad *window = shell->openInNewWindow(doc);
        QVERIFY(window);
        // Replacing the editor text marks the window modified. The add must not throw this text
        // away or save it.
        window->editor()->setText("unsaved edit");
        QVERIFY(window->isModified());
        modal->queueDialog<TfrmDLGAddTo>([](TfrmDLGAddTo *d) {
            d->txtTitle->setText("Entry");
            d->synEdit->setText("from the tray");
            return QDialog::Accepted;
        });
        shell->addCommands().mnuAddToItemClick(doc);
        // The open window's section list gains the new section at the end.
        QCOMPARE(window->sections()->sections(), QByteArrayList({"notes", "Entry"}));
        QCOMPARE(window->editor()->text(), QStringLiteral("unsaved edit"));
        QVERIFY(window->isModified());
        QVERIFY(window->SaveFile(doc));
        QCOMPARE(sectionNamesOf(doc), QByteArrayList({"notes", "Entry"}));
        // Saving puts the unsaved edit into "notes", the section that was shown, next to the added
        // one.
        QCOMPARE(sectionTextOf(doc, "notes"), QByteArrayList({"unsaved edit"}));
        QCOMPARE(sectionTextOf(doc, "Entry").last(), QByteArray("from the tray"));
    }

    // Paste To asks nothing. It trims the clipboard text and appends it using the shell's current
    // separator and stamp choices.
    void pasteToAppendsTheTrimmedClipboard() {
        const QString target = file("p.txt");
        writeBytes(target, "old\r\n");
        // With the separator off and the stamp on, the stamp is framed by two 12-dash lines, and "
        // abc  " is written as "abc".
        shell->AddSep = false;
        shell->TimeStamp = true;
        QGuiApplication::clipboard()->setText("  abc  ");
        shell->addCommands().mnuPasteToItemClick(target);
        QCOMPARE(readBytes(target),
                 "old\r\n------------\r\n" + stamp + "\r\n------------\r\nabc\r\n");
        // The balloon names only the file, after "\n\r".
        QCOMPARE(shell->LastBalloonText, QStringLiteral("Clipboard pasted to...\n\rp.txt"));
        QVERIFY(!shell->LastBalloonWarning);
        QVERIFY(modal->interactions().isEmpty()); // nothing asked

        // A file that cannot be written is named; the text stays on the clipboard.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
        QGuiApplication::clipboard()->setText("second");
        const QByteArray before = readBytes(target);
        shell->addCommands().mnuPasteToItemClick(target);
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(readBytes(target), before);
        QCOMPARE(modal->warnings().size(), 1);
        QVERIFY(modal->warnings().first().contains(target));
        // A failed paste leaves the clipboard text in place.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("second"));
    }

    // Cases: colon, slash, question mark and asterisk are dropped; blanks are trimmed and runs of
    // them become one; hyphens go, so " - " leaves a single blank. ".txt" is appended, and a title
    // with nothing left is refused.
    void quickFileNameCleaning_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName"); // empty: refused, the dialog stays open
        QTest::newRow("slash, colon") << "Notes: 1/2 copy"
                                      << "Notes 12 copy.txt";
        QTest::newRow("question mark") << "why?"
                                       << "why.txt";
        QTest::newRow("letters kept, single blanks") << " a  b "
                                                     << "a b.txt";
        QTest::newRow("proposed title") << "Untitled - 14122026 09-05-03"
                                        << "Untitled 14122026 090503.txt";
        QTest::newRow("nothing left") << "-:/?*"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void quickFileNameCleaning() {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        // A fresh output folder per row; each row starts from a new temporary root, so it is
        // empty.
        const QString folder = root->filePath("quick");
        QVERIFY(QDir().mkpath(folder));
        bool stayedOpen = false;
        modal->queueDialog<TfrmDLGQuick>([&](TfrmDLGQuick *d) {
            // The dialog's accept is run from the callback so that a refused name can be seen as
            // the dialog staying open.
            d->txtTitle->setText(title);
            d->deOutput->setText(folder);
            d->synEdit->setText("line 1\nline 2");
            d->accept();
            stayedOpen = d->result() == 0;
            return stayedOpen ? int(QDialog::Rejected) : int(QDialog::Accepted);
        });
        shell->addCommands().actFileQuickFileExecute();
        // Hidden files are listed too, so a name reduced to a leading dot could not slip past the
        // emptiness check.
        const QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        // A refused title writes nothing and raises exactly one warning.
        if (fileName.isEmpty()) {
            QVERIFY(stayedOpen);
            QVERIFY(written.isEmpty());
            QCOMPARE(modal->warnings().size(), 1);
            return;
        }
        QVERIFY(!stayedOpen);
        QCOMPARE(written, QStringList{fileName});
        // A new plain file: the platform's line ends.
        QCOMPARE(readBytes(folder + "/" + fileName), QByteArray("line 1\nline 2\n"));
        QVERIFY(shell->LastBalloonWarning);
        QCOMPARE(shell->LastBalloonText, fileName + "\n\rOutput to (" + folder + ")");
        // The folder used is stored with a trailing slash.
        QCOMPARE(setting("QuickDir"), (folder + "/").toUtf8());
    }

    void quickFileAsksBeforeReplacingAndRemembersTheFolder() {
        const QString folder = root->filePath("quick");
        QVERIFY(QDir().mkpath(folder));
        writeBytes(folder + "/note.txt", "first");
        // The proposed title starts with "Untitled - " and carries no colon or slash, so it cleans
        // to a usable name.
        QCOMPARE(TrayAddCommands::ProposedQuickTitle().left(11), QStringLiteral("Untitled - "));
        QVERIFY(!TrayAddCommands::ProposedQuickTitle().contains(QLatin1Char(':')));
        QVERIFY(!TrayAddCommands::ProposedQuickTitle().contains(QLatin1Char('/')));

        // A false accept cancels the dialog without accepting; a true one runs accept and reports
        // whether the dialog closed.
        auto run = [&](const QString &dir, int accept) {
            modal->queueDialog<TfrmDLGQuick>([&, dir, accept](TfrmDLGQuick *d) {
                d->txtTitle->setText("note");
                d->deOutput->setText(dir);
                d->synEdit->setText("second");
                if (!accept)
                    return int(QDialog::Rejected);
                d->accept();
                return d->result() == 0 ? int(QDialog::Rejected) : int(QDialog::Accepted);
            });
            shell->addCommands().actFileQuickFileExecute();
        };
        // The reply to the replace question is queued before the command runs. No leaves the old
        // file and keeps the dialog open.
        modal->queueNo();
        run(folder, true); // No: kept, the dialog stays
        QCOMPARE(readBytes(folder + "/note.txt"), QByteArray("first"));
        // Exactly one question, naming the file that would be replaced.
        QCOMPARE(modal->questions().size(), 1);
        QVERIFY(modal->questions().first().contains("note.txt"));
        modal->queueYes();
        run(folder, true);
        // Yes replaces the whole file, which gets the platform line end like any new quick file.
        QCOMPARE(readBytes(folder + "/note.txt"), QByteArray("second\n"));

        // A folder that is not there keeps the dialog open; Cancel remembers the folder.
        run(root->filePath("nowhere"), true);
        QVERIFY(!QFileInfo::exists(root->filePath("nowhere")));
        QVERIFY(modal->warnings().last().contains("nowhere"));
        // Cancelling still remembers the typed folder, even though it was never created, both in
        // the settings and in the shell's field.
        run(root->filePath("elsewhere"), false);
        QCOMPARE(setting("QuickDir"), (root->filePath("elsewhere") + "/").toUtf8());
        QCOMPARE(shell->QuickDir, root->filePath("elsewhere") + "/");
    }
};

// Creates the application object and runs each private slot as a test, with init before it and
// cleanup after it.
QTEST_MAIN(TestAddTo)
#include "tst_addto.moc"
