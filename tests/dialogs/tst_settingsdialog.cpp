/*
 * Drives the settings dialog through the shell's Settings command while a scripted modal seam
 * answers every question, picker and nested dialog from answers queued beforehand. Each test
 * starts from a fresh temporary home and config folder and a new shell. The tests then read the
 * settings file back through TBigIniFile to see what OK or Cancel stored. Helpers seed lists into
 * that file before the dialog opens and read single keys after it closes. Answers must be queued
 * before the command that asks for them runs, because the dialog executes and closes inside that
 * call.
 */
#include "dialogs/FolderEdit.h"
#include "dialogs/TfrmDLGGoto.h"
#include "dialogs/TfrmDLGSettings.h"
#include "dialogs/WholeNumberBox.h"
#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"
#include "storage/AtomicFile.h"
#include "storage/Autostart.h"
#include "storage/BigIniFile.h"
#include "support/ScriptedModal.h"
#include "support/ThrowAwayHome.h"
#include "support/WindowParts.h"
#include "support/core/FileBytes.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <QSpinBox>
#include <QtTest>
#include <functional>

namespace {

// Copies each row's text in order, so a list's contents can be checked after the dialog that owns
// the widget is gone.
QStringList texts(QListWidget *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Replaces the selection with exactly the given rows. The current row moves to the last of them
// with NoUpdate, so moving it does not undo the selection just made. An empty list of rows leaves
// nothing selected and the current row unchanged.
void select(QListWidget *list, const QList<int> &rows) {
    list->clearSelection();
    for (int row : rows)
        list->item(row)->setSelected(true);
    if (!rows.isEmpty())
        list->setCurrentRow(rows.last(), QItemSelectionModel::NoUpdate);
}

} // namespace

// The settings dialog opened from the tray: what is stored on OK and on Cancel, and the
// buttons of its list, template and backup pages, all answered through the modal seam.
class TestSettingsDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    // Rebuilt by each init once the seam guard is in place, and destroyed in cleanup before the
    // guard.
    std::unique_ptr<TfrmMain> shell;
    // One scripted seam shared by all tests; init clears what it recorded and queued before each
    // one.
    ScriptedModal modal;
    // Installs the scripted seam for as long as it lives; cleanup drops it only after the shell is
    // gone, so the seam is still installed while the shell is destroyed.
    std::unique_ptr<ModalSeamGuard> guard;

    // Runs the tray's Settings command; `act` works the dialog and returns its result.
    void runSettings(std::function<int(TfrmDLGSettings *)> act) {
        // The handler is queued first because the command opens and executes the dialog at once;
        // the int the handler returns becomes the dialog's result.
        modal.queueDialog<TfrmDLGSettings>(act);
        shell->settingsCommand().actFileSettingsExecute();
    }
    // The default content is a single CRLF-terminated line; the full path under the temporary root
    // is returned for storing in lists.
    QString makeFile(const QString &name, const QByteArray &content = "text\r\n") {
        const QString path = root->filePath(name);
        writeBytes(path, content);
        return path;
    }
    QByteArray setting(const char *section, const char *key) {
        TBigIniFile ini(shell->SettingsFile);
        return ini.ReadString(section, key, "<none>");
    }
    // UpdateFile writes the list to disk before the dialog opens, so the dialog reads it when it
    // fills its pages.
    void storeList(const char *list, const QStringList &items) {
        TBigIniFile ini(shell->SettingsFile);
        QByteArrayList bytes;
        for (const QString &s : items)
            bytes << s.toUtf8();
        ini.WriteStringList(list, bytes);
        ini.UpdateFile();
    }

private slots:
    // Order matters: a new temporary root and home, the config home pointed inside it so the
    // autostart entry lands under the root, the seam cleared and installed, and only then the
    // shell, so it is created with the scripted seam already in place.
    void init() {
        root.reset(new QTemporaryDir);
        pointHomeInto(root->path());
        qputenv("XDG_CONFIG_HOME", root->filePath("config").toUtf8());
        modal.clear();
        guard.reset(new ModalSeamGuard(&modal));
        shell.reset(new TfrmMain);
    }
    // Editor windows opened by a test are closed before the shell goes, and the guard is released
    // last.
    void cleanup() {
        closeEditorWindows();
        shell.reset();
        guard.reset();
    }

    // The tray menu carries Settings second to last, and an editor window's own Settings action
    // opens the same dialog. The handler must return an int, so it cannot use QVERIFY; a wrong
    // page count or start page is signalled by returning Accepted, which the comparison with
    // Rejected below catches.
    void traysAndWindowsOfferTheCommand() {
        QAction *item = shell->trayMenu()->findChild<QAction *>("actFileSettings");
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Settings"));
        const QList<QAction *> actions = shell->trayMenu()->actions();
        QCOMPARE(actions.indexOf(item), actions.size() - 2); // just above Exit
        TfrmNotepad *window = shell->actFileNewExecute();
        modal.queueDialog<TfrmDLGSettings>([](TfrmDLGSettings *d) {
            // Opens on General, with the tree's six entries.
            if (d->tvSettings->topLevelItemCount() != 6 || d->nbSettings->currentIndex() != 0)
                return int(QDialog::Accepted); // noticed below
            return int(QDialog::Rejected);
        });
        actionOf(window, "actAppSettings")->trigger();
        // Exactly one dialog ran: the settings dialog opened from the editor window.
        QCOMPARE(modal.count(ScriptedModal::Kind::ExecDialog), 1);
        QCOMPARE(modal.last().result, int(QDialog::Rejected));
    }

    void treeEntriesShowTheirPages() {
        // The entries are walked from last to first, so every step changes the current item,
        // including the step to entry 0, which is already current when the dialog opens.
        runSettings([](TfrmDLGSettings *d) {
            const QStringList pages{"pgGeneral",     "nbURLTracker", "pgBlackBox",
                                    "pgRecentFiles", "pgDesktops",   "pgTemplates"};
            for (int i = 5; i >= 0; --i) {
                d->tvSettings->setCurrentItem(d->tvSettings->topLevelItem(i));
                if (d->nbSettings->currentWidget()->objectName() != pages[i])
                    return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
        QCOMPARE(modal.last().result, int(QDialog::Rejected));
    }

    // The font picker writes its name and size at once, so they stay on disk after Cancel, while
    // the unchecked separator box writes nothing and the shell keeps AddSep on.
    void cancelKeepsTheFontButWritesNothingElse() {
        TfrmNotepad *window = shell->actFileNewExecute();
        const QString oldFamily = window->editor()->font().family();
        QFont chosen(QStringLiteral("DejaVu Serif"), 17);
        // Answers the font dialog that SpeedButton1 opens.
        modal.queueFont(chosen);
        runSettings([](TfrmDLGSettings *d) {
            d->chkAddSep->setChecked(false);
            d->SpeedButton1->click();
            return int(QDialog::Rejected);
        });
        QCOMPARE(setting("Editor", "FontName"), QByteArray("DejaVu Serif"));
        QCOMPARE(setting("Editor", "FontSize"), QByteArray("17"));
        QCOMPARE(setting("Settings", "AddSep"), QByteArray("<none>"));
        QVERIFY(shell->AddSep);
        // Open windows keep their font until they apply the editor settings again.
        QCOMPARE(window->editor()->font().family(), oldFamily);
    }

    // On OK every changed control is stored, the shell's members follow, and an already open
    // editor window takes the new font.
    void okKeepsTheFontAndTheCheckBoxAndAppliesThemEverywhere() {
        TfrmNotepad *window = shell->actFileNewExecute();
        modal.queueFont(QFont(QStringLiteral("DejaVu Serif"), 15));
        runSettings([](TfrmDLGSettings *d) {
            d->SpeedButton1->click();
            d->chkAddSep->setChecked(false);
            d->chkTrackURL->setChecked(false);
            d->txtSeperator->setText(QStringLiteral("~~~"));
            d->deQuickDir->setText(QStringLiteral("/quick"));
            // If the box starts checked, returning Rejected leaves ReopenWindows unwritten, so the
            // comparison with "1" fails and shows it.
            if (d->chkReopenWindows->isChecked()) // off until the user turns it on
                return int(QDialog::Rejected);
            d->chkReopenWindows->setChecked(true);
            return int(QDialog::Accepted);
        });
        QCOMPARE(setting("Settings", "ReopenWindows"), QByteArray("1"));
        QCOMPARE(setting("Editor", "FontName"), QByteArray("DejaVu Serif"));
        QCOMPARE(setting("Settings", "AddSep"), QByteArray("0"));
        QCOMPARE(setting("Settings", "Seperator"), QByteArray("~~~"));
        // The typed "/quick" is stored with a slash added, as "/quick/".
        QCOMPARE(setting("Settings", "QuickDir"), QByteArray("/quick/"));
        QVERIFY(!shell->AddSep);
        QVERIFY(!shell->TrackURL);
        QCOMPARE(shell->Seperator, QStringLiteral("~~~"));
        QCOMPARE(shell->QuickDir, QStringLiteral("/quick/"));
        QCOMPARE(window->editor()->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(window->editor()->font().pointSize(), 15);
    }

    // One class-name handler rejects every colour picker. The three recorded dialogs are the
    // settings dialog at index 0, the foreground picker from SpeedButton3 and the background
    // picker from SpeedButton2; cancelled, they leave clBlack and clWhite respectively.
    void colourButtonsWriteAtOnceThroughThePicker() {
        // The picker starts at black when no colour is stored; a cancelled picker writes
        // its start colour.
        modal.setDialogHandler("TfrmDLGColorPicker", ScriptedModal::rejecting());
        runSettings([](TfrmDLGSettings *d) {
            d->SpeedButton3->click();
            d->SpeedButton2->click();
            return int(QDialog::Rejected);
        });
        QCOMPARE(setting("Editor", "ForeColor"), QByteArray("clBlack"));
        QCOMPARE(setting("Editor", "BGColor"), QByteArray("clWhite"));
        const auto pickers = modal.interactions(ScriptedModal::Kind::ExecDialog);
        QCOMPARE(pickers.size(), 3);
        QCOMPARE(pickers[1].caption, QStringLiteral("Pick Editor Foreground Color"));
        QCOMPARE(pickers[2].caption, QStringLiteral("Pick Editor Background Color"));
        // Removes the class handler set above.
        modal.setDialogHandler("TfrmDLGColorPicker", {});
    }

    // Cleared lists are dropped on Cancel, so both stored counts stay; Delete confirmed by the
    // queued Yes and kept by OK leaves only b.
    void listEditsSurviveOnlyOk() {
        const QString a = makeFile("a.txt"), b = makeFile("b.txt");
        storeList("FileMRU", {a, b});
        storeList("DeskMRU", {a});
        runSettings([](TfrmDLGSettings *d) {
            d->lbMRU->clear();
            d->lbDesktops->clear();
            return int(QDialog::Rejected);
        });
        TBigIniFile ini(shell->SettingsFile);
        QCOMPARE(ini.ReadString("FileMRU", "Count", ""), QByteArray("2"));
        QCOMPARE(ini.ReadString("DeskMRU", "Count", ""), QByteArray("1"));

        modal.queueYes();
        runSettings([](TfrmDLGSettings *d) {
            select(d->lbMRU, {0});
            d->btnMRUDelete->click();
            return int(QDialog::Accepted);
        });
        TBigIniFile after(shell->SettingsFile);
        QByteArrayList files;
        // Reads the FileMRU list back into files, with an empty default.
        after.ReadStringList("FileMRU", files, QByteArray());
        QCOMPARE(files, QByteArrayList{b.toUtf8()});
    }

    // Each question names how many items it affects: Delete with nothing selected asks about 0,
    // Clear asks about all 3 and is declined so the list stays, and the desktops' Clear asks about
    // 2 and empties the list. The queued answers are used in the order the buttons are clicked.
    void listQuestionsCountTheItems() {
        storeList("FileMRU", {"/x/1", "/x/2", "/x/3"});
        storeList("DeskMRU", {"/d/1", "/d/2"});
        modal.queueYes(); // Delete with nothing selected
        modal.queueNo();  // Clear, declined
        modal.queueYes(); // Desktops: Clear
        QStringList filesAfter, desktopsAfter;
        // Captures by reference because the list widgets disappear with the dialog.
        runSettings([&](TfrmDLGSettings *d) {
            d->lbMRU->clearSelection();
            d->btnMRUDelete->click();
            d->ToolButton5->click();
            d->btnDeskClear->click();
            filesAfter = texts(d->lbMRU);
            desktopsAfter = texts(d->lbDesktops);
            return int(QDialog::Rejected);
        });
        // The question puts "\n\r" between its two parts.
        QCOMPARE(modal.questions(), (QStringList{"Are you sure?\n\r0 items will be deleted!",
                                                 "Are you sure?\n\r3 items will be deleted!",
                                                 "Are you sure?\n\r2 items will be deleted!"}));
        QCOMPARE(filesAfter.size(), 3);
        QVERIFY(desktopsAfter.isEmpty());
    }

    // Add Files compares paths ignoring case: the upper-cased a counts as listed already, so only
    // b is added and the message reports 1.
    void addFilesSkipsListedPaths() {
        const QString a = makeFile("a.txt"), b = makeFile("b.txt");
        storeList("FileMRU", {a});
        modal.queueFileNames({a.toUpper(), b}); // listed already, in other capitals
        QStringList after;
        runSettings([&](TfrmDLGSettings *d) {
            d->btnAddFiles->click();
            after = texts(d->lbMRU);
            return int(QDialog::Rejected);
        });
        // a keeps its stored spelling, not the spelling the picker returned.
        QCOMPARE(after, (QStringList{a, b}));
        QCOMPARE(modal.messages(), QStringList{"1 items added!"});
    }

    // count is how many desktops are stored, typed is what goes into the trim box, and removed is
    // how many leave from the end. With 5 items, typing 9 is held to 4, removing 1; with 1 item,
    // -7 is held to 0, removing that item.
    void trimRemovesFromTheEnd_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("typed"); // -1: leave the start value
        QTest::addColumn<int>("removed");
        QTest::newRow("start value removes one") << 5 << -1 << 1;
        QTest::newRow("keep two") << 5 << 2 << 3;
        QTest::newRow("keep none") << 5 << 0 << 5;
        QTest::newRow("beyond the limit keeps count-1") << 5 << 9 << 1;
        QTest::newRow("one item, start value") << 1 << -1 << 0;
        QTest::newRow("one item, negative never removes more") << 1 << -7 << 1;
    }
    // The Goto dialog serves as the trim prompt, so its handler is queued inside the settings
    // handler, just before Trim opens it. A Yes is queued only when something is removed;
    // allAnswered then confirms that every queued answer was used and no question arrived without
    // one.
    void trimRemovesFromTheEnd() {
        QFETCH(int, count);
        QFETCH(int, typed);
        QFETCH(int, removed);
        QStringList items;
        for (int i = 0; i < count; ++i)
            items << QStringLiteral("/d/%1").arg(i);
        storeList("DeskMRU", items);
        if (removed > 0)
            modal.queueYes();
        QStringList after;
        // -2 differs from every value the box can show, so a prompt that never opened is noticed.
        int shown = -2;
        runSettings([&](TfrmDLGSettings *d) {
            modal.queueDialog<TfrmDLGGoto>([&](TfrmDLGGoto *g) {
                // Read before typing, to record the start value.
                shown = g->seLine->value();
                if (typed != -1)
                    g->seLine->lineEdit()->setText(QString::number(typed));
                return int(QDialog::Accepted);
            });
            d->btnDeskTrim->click();
            after = texts(d->lbDesktops);
            return int(QDialog::Rejected);
        });
        // The box starts at the item count, shown as count - 1 where it limits the value.
        QCOMPARE(shown, count > 1 ? count - 1 : count);
        const auto dialogs = modal.interactions(ScriptedModal::Kind::ExecDialog);
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs[1].caption, QStringLiteral("Trim to count?"));
        // For 5 items with two kept, removed is 3 and mid(0, 2) leaves "/d/0" and "/d/1".
        QCOMPARE(after, items.mid(0, count - removed));
        // The question says "item" for exactly one and "items" otherwise.
        if (removed > 0)
            QCOMPARE(modal.questions(),
                     QStringList{QStringLiteral("Are you sure?\n\r%1 %2 will be deleted!")
                                     .arg(removed)
                                     .arg(removed == 1 ? "item" : "items")});
        else
            QVERIFY(modal.questions().isEmpty());
        QVERIFY(modal.allAnswered());
    }

    // On an empty list Trim shows neither the count prompt nor a question.
    void trimOnAnEmptyListDoesNothing() {
        runSettings([](TfrmDLGSettings *d) {
            d->btnTrim->click();
            return int(QDialog::Rejected);
        });
        QCOMPARE(modal.interactions().size(), 1); // the settings dialog only
    }

    // Check asks a plain "Are you sure?" without a count, then drops the entries whose file is not
    // on disk, leaving only a.
    void checkDropsMissingFiles() {
        const QString a = makeFile("a.txt");
        storeList("FileMRU", {root->filePath("gone.txt"), a, root->filePath("gone2.txt")});
        modal.queueYes();
        QStringList after;
        runSettings([&](TfrmDLGSettings *d) {
            d->btnMRUCheck->click();
            after = texts(d->lbMRU);
            return int(QDialog::Rejected);
        });
        QCOMPARE(modal.questions(), QStringList{"Are you sure?"});
        QCOMPARE(after, QStringList{a});
    }

    // A template whose name is already in the folder replaces that file's content, and the list
    // then shows the name twice.
    void templatesAddOverAnExistingNameOverwritesAndListsItTwice() {
        writeBytes(shell->TemplatesDir + "note.template", "old");
        const QString source = makeFile("note.template", "new");
        modal.queueFileNames({source});
        QStringList after;
        runSettings([&](TfrmDLGSettings *d) {
            d->btnTemplateAdd->click();
            after = texts(d->lbTemplates);
            return int(QDialog::Rejected);
        });
        QCOMPARE(after, (QStringList{"note.template", "note.template"}));
        QCOMPARE(readBytes(shell->TemplatesDir + "note.template"), QByteArray("new"));
        QCOMPARE(modal.interactions(ScriptedModal::Kind::OpenFileNames)[0].filter,
                 QStringLiteral("Quillet Template (*.template)"));
    }

    void templatesDeleteAndClearStayInsideTheFolder() {
        const QString outside = makeFile("precious.template", "keep");
        writeBytes(shell->TemplatesDir + "a.template", "a");
        writeBytes(shell->TemplatesDir + "b.template", "b");
        // A link inside the templates folder points at a file outside it.
        QVERIFY(QFile::link(outside, shell->TemplatesDir + "link.template"));
        modal.queueYes();
        modal.queueYes();
        QStringList afterDelete, afterClear;
        runSettings([&](TfrmDLGSettings *d) {
            QStringList names = texts(d->lbTemplates);
            select(d->lbTemplates,
                   {int(names.indexOf("link.template")), int(names.indexOf("a.template"))});
            d->btnTemplateDelete->click();
            afterDelete = texts(d->lbTemplates);
            d->btnTemplateClear->click();
            afterClear = texts(d->lbTemplates);
            return int(QDialog::Rejected);
        });
        QCOMPARE(afterDelete, QStringList{"b.template"});
        QVERIFY(afterClear.isEmpty());
        // The second question is Clear's, counting the one template left after Delete.
        QCOMPARE(modal.questions()[1],
                 QStringLiteral("This will totally remove ALL templates\n\rAre you really sure "
                                "you wish to do that?\n\r1 item will be deleted!"));
        // Removing the link left the file it pointed at untouched.
        QCOMPARE(readBytes(outside), QByteArray("keep"));
        // QDir::System also lists broken links, so no link left behind by Delete or Clear could
        // hide from this check.
        QVERIFY(QDir(shell->TemplatesDir).entryList(QDir::Files | QDir::System).isEmpty());
    }

    // Edit opens an editor window that stays after the dialog is cancelled, unmodified, and puts
    // the template's path first in the file MRU list under key "1".
    void templateEditOpensAWindowThatOutlivesTheDialog() {
        writeBytes(shell->TemplatesDir + "a.template", "Hello @USER");
        runSettings([](TfrmDLGSettings *d) {
            d->lbTemplates->setCurrentRow(0);
            d->btnTemplateEdit->click();
            return int(QDialog::Rejected);
        });
        const QList<TfrmNotepad *> windows = shell->editorWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows[0]->fileName(), shell->TemplatesDir + "a.template");
        QVERIFY(!windows[0]->isModified());
        QCOMPARE(setting("FileMRU", "1"), (shell->TemplatesDir + "a.template").toUtf8());
    }

    // The Blackbox page acts at once: Copy writes the selected file over the target and shows a
    // balloon, Delete with nothing selected still asks about 0 items and removes nothing, and
    // deleting link.txt and one.txt removes both entries while the file the link points at keeps
    // its content.
    void blackboxPageDeletesAndCopiesOutAtOnce() {
        const QString outside = makeFile("precious.txt", "keep");
        writeBytes(shell->BlackboxDir + "one.txt", "1");
        writeBytes(shell->BlackboxDir + "two.txt", "2");
        QVERIFY(QFile::link(outside, shell->BlackboxDir + "link.txt"));
        const QString target = root->filePath("out.txt");
        writeBytes(target, "old content at the target");
        modal.queueFileName(target);
        modal.queueYes(); // Delete with nothing selected
        modal.queueYes(); // Delete link.txt and one.txt
        QStringList listed, afterNothing, afterDelete;
        runSettings([&](TfrmDLGSettings *d) {
            listed = texts(d->lbBB);
            // Sorted, because the page's own order is not part of the check.
            listed.sort();
            // Looks two.txt up in the live list rather than the sorted copy, since rows are
            // numbered as the page shows them.
            d->lbBB->setCurrentRow(int(texts(d->lbBB).indexOf("two.txt")));
            d->btnBBCopy->click();
            d->lbBB->clearSelection();
            d->btnBBDel->click();
            afterNothing = texts(d->lbBB);
            const QStringList names = texts(d->lbBB);
            select(d->lbBB, {int(names.indexOf("link.txt")), int(names.indexOf("one.txt"))});
            d->btnBBDel->click();
            afterDelete = texts(d->lbBB);
            return int(QDialog::Rejected); // does not undo what the page did
        });
        QCOMPARE(listed, (QStringList{"link.txt", "one.txt", "two.txt"}));
        QCOMPARE(readBytes(target), QByteArray("2"));
        QCOMPARE(shell->LastBalloonText, QStringLiteral("two.txt - Extracted from Blackbox"));
        QCOMPARE(afterNothing.size(), 3);
        QCOMPARE(afterDelete, QStringList{"two.txt"});
        QCOMPARE(modal.questions()[0], QStringLiteral("Are you sure?\n\r0 items will be deleted!"));
        QCOMPARE(modal.questions()[1], QStringLiteral("Are you sure?\n\r2 items will be deleted!"));
        QCOMPARE(readBytes(outside), QByteArray("keep"));
        QVERIFY(!QFileInfo::exists(shell->BlackboxDir + "one.txt"));
    }

    // The Blackbox box starts checked; if not, returning Rejected leaves the stored value
    // unwritten and the check for "0" fails.
    void blackboxPageIsStoredOnOk() {
        int budgetShown = -1;
        runSettings([&](TfrmDLGSettings *d) {
            if (!d->chkBlackBox->isChecked())
                return int(QDialog::Rejected);
            d->chkBlackBox->setChecked(false);
            budgetShown = d->seVersionBudget->value();
            d->seVersionBudget->setValue(0); // versions switched off
            return int(QDialog::Accepted);
        });
        QVERIFY(!shell->BlackBox);
        QCOMPARE(setting("Settings", "BlackBox"), QByteArray("0"));
        // 1024 is the start value the box shows when nothing is stored.
        QCOMPARE(budgetShown, 1024); // the default: 1 GB
        QCOMPARE(setting("Settings", "VersionBudgetMB"), QByteArray("0"));
    }

    // Start at login is off at first and Cancel writes no entry. OK writes a desktop entry under
    // the config home set in init, whose Exec line quotes the program's path; the next opening
    // shows the box checked, and unchecking it with OK removes the entry.
    void startAtLoginWritesAndRemovesTheEntryAtOk() {
        bool shownAtFirst = true;
        runSettings([&](TfrmDLGSettings *d) {
            shownAtFirst = d->chkStartAtLogin->isChecked();
            d->chkStartAtLogin->setChecked(true);
            return int(QDialog::Rejected);
        });
        QVERIFY(!shownAtFirst); // off by default
        QVERIFY(!Autostart::IsEnabled());
        runSettings([](TfrmDLGSettings *d) {
            d->chkStartAtLogin->setChecked(true);
            return int(QDialog::Accepted);
        });
        QVERIFY(Autostart::IsEnabled());
        QVERIFY(Autostart::EntryPath().startsWith(root->filePath("config/autostart/")));
        QVERIFY(AtomicFile::read(Autostart::EntryPath())
                    .contains("Exec=" + Autostart::QuoteExecArgument(
                                            QCoreApplication::applicationFilePath())));
        runSettings([&](TfrmDLGSettings *d) {
            shownAtFirst = d->chkStartAtLogin->isChecked();
            d->chkStartAtLogin->setChecked(false);
            return int(QDialog::Accepted);
        });
        QVERIFY(shownAtFirst);
        QVERIFY(!Autostart::IsEnabled());
    }
};

// Builds the application and runs each private slot in turn, with init before and cleanup after
// each test.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
