/*
 * Drives the URL tracker dialog's toolbar actions against a five-line list, with every modal
 * prompt answered from a script instead of a real dialog box. Before each test, init installs a
 * ScriptedModal behind a ModalSeamGuard and builds a fresh dialog. It also replaces the dialog's
 * openUrl and showNotice callbacks with lambdas that record into opened and notices. Tests queue
 * answers on the modal before triggering an action, then check the prompts the modal saw and the
 * dialog's lines. cleanup destroys the dialog first, then the guard, then the modal, the reverse
 * of the order init made them in.
 */
#include "dialogs/TfrmDLGURLTracker.h"
#include "support/ScriptedModal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>
#include <QtTest>

// The "URL Tracker List" dialog's buttons, on its own copy of the list.
class TestUrlTrackerDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<TfrmDLGURLTracker> dialog;
    std::unique_ptr<ScriptedModal> modal;
    std::unique_ptr<ModalSeamGuard> guard;
    QList<QUrl> opened;
    QStringList notices;

    const QByteArrayList five{"http://0", "http://1", "http://2", "http://3", "http://4"};

private slots:
    void init() {
        modal.reset(new ScriptedModal);
        // The guard is made after the modal and before the dialog, so any prompt the dialog raises
        // reaches the script.
        guard.reset(new ModalSeamGuard(modal.get()));
        dialog.reset(new TfrmDLGURLTracker);
        opened.clear();
        notices.clear();
        // Launch and Copy report through these callbacks, so the tests see what would be opened or
        // shown without a browser or a message box.
        dialog->openUrl = [this](const QUrl &url) { opened << url; };
        dialog->showNotice = [this](const QString &text) { notices << text; };
        dialog->setLines(five);
    }
    void cleanup() {
        dialog.reset();
        guard.reset();
        modal.reset();
    }

    void layout() {
        QCOMPARE(dialog->windowTitle(), QString("URL Tracker List"));
        QStringList buttons;
        for (QAction *a : dialog->tbURL->actions())
            buttons << (a->isSeparator() ? QString("-") : a->text());
        QCOMPARE(buttons, QStringList({"Add", "Edit", "-", "Delete", "-", "Clear", "-", "Launch",
                                       "Copy to clipboard", "-", "Save list as"}));
        QCOMPARE(dialog->lbURLs->selectionMode(), QAbstractItemView::ExtendedSelection);
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    }

    // Exactly the selected items go, whichever item is the current one; No keeps them all.
    void deleteRemovesTheSelection_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArrayList>("left");
        QTest::newRow("current among them")
            << 3 << int(ModalSeam::Yes) << QByteArrayList{"http://0", "http://2"};
        QTest::newRow("current elsewhere")
            << 0 << int(ModalSeam::Yes) << QByteArrayList{"http://0", "http://2"};
        // With No the same three-item question is still asked, but all five lines remain.
        QTest::newRow("answered No") << 1 << int(ModalSeam::No) << five;
    }
    void deleteRemovesTheSelection() {
        QFETCH(int, current);
        QFETCH(int, answer);
        QFETCH(QByteArrayList, left);
        QListWidget *list = dialog->lbURLs;
        list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
        list->clearSelection();
        for (int row : {1, 3, 4})
            list->item(row)->setSelected(true);
        modal->queueAsk(answer);
        dialog->btnDelete->trigger();
        // The count in the question is the number of selected items, three, not one for the
        // current item.
        QCOMPARE(modal->questions(), QStringList{"Are you sure?\n\r3 items will be deleted!"});
        QCOMPARE(dialog->lines(), left);
    }

    // Buttons that need a current item do nothing without one, and ask nothing.
    void withoutACurrentItemNothingHappens() {
        // With no current item, Edit, Delete, Launch and Copy return before prompting, so the
        // modal records no interaction at all.
        dialog->lbURLs->setCurrentItem(nullptr);
        for (QAction *button :
             {dialog->btnEdit, dialog->btnDelete, dialog->btnLaunch, dialog->btnCopyToClipboard})
            button->trigger();
        QVERIFY(modal->interactions().isEmpty());
        QVERIFY(opened.isEmpty() && notices.isEmpty());
        QCOMPARE(dialog->lines(), five);
    }

    void addAndEdit() {
        modal->queueInput("  http://0  "); // as typed: untrimmed, a duplicate allowed
        dialog->btnAdd->trigger();
        // The second Add is cancelled, so only one line is added, six in all, with the typed text
        // appended exactly as entered.
        modal->queueInputCancel();
        dialog->btnAdd->trigger();
        QCOMPARE(modal->last().caption, QString("Quillet"));
        QCOMPARE(modal->last().text, QString("Add URL"));
        QCOMPARE(dialog->lines().size(), 6);
        QCOMPARE(dialog->lines().last(), QByteArray("  http://0  "));

        dialog->lbURLs->setCurrentRow(2);
        modal->queueInput("http://two");
        dialog->btnEdit->trigger();
        QCOMPARE(modal->last().text, QString("Edit URL"));
        // Edit prefills its prompt with the current row's text.
        QCOMPARE(modal->last().initial, QString("http://2"));
        modal->queueInput(""); // an empty answer changes nothing
        dialog->btnEdit->trigger();
        // Row 2 still holds the first edit's value because the empty second answer was ignored.
        QCOMPARE(dialog->lines().at(2), QByteArray("http://two"));
    }

    // Bytes that are not UTF-8 are kept until the item is edited.
    void itemsKeepTheirBytes() {
        // Lines go in and out as bytes, and a byte that is not valid UTF-8 must round-trip
        // unchanged through lines().
        dialog->setLines({"http://caf\xe9", "http://x"});
        QCOMPARE(dialog->lines(), QByteArrayList({"http://caf\xe9", "http://x"}));
    }

    void clear() {
        // No leaves all five lines; only the following Yes empties the list.
        modal->queueNo();
        dialog->btnURLClear->trigger();
        QCOMPARE(dialog->lines(), five);
        modal->queueYes();
        dialog->btnURLClear->trigger();
        QVERIFY(dialog->lines().isEmpty());
        QCOMPARE(modal->questions().last(),
                 QString("Are you sure?\n\rThis will delete the entire list!"));
        // Deleting cannot be undone: Enter must not answer Yes.
        for (const ScriptedModal::Interaction &asked :
             modal->interactions(ScriptedModal::Kind::Ask))
            QVERIFY(asked.noIsDefault);
    }

    void launchAndCopy() {
        dialog->lbURLs->setCurrentRow(4);
        dialog->btnLaunch->trigger();
        QCOMPARE(opened, QList<QUrl>{QUrl("http://4")});
        dialog->btnCopyToClipboard->trigger();
        // Copy puts the current row's text on the system clipboard and then reports it through
        // showNotice.
        QCOMPARE(QApplication::clipboard()->text(), QString("http://4"));
        QCOMPARE(notices, QStringList{"http://4\n\rCopied to clipboard."});
    }

    void saveListAs() {
        QTemporaryDir dir;
        // currentDir becomes the save prompt's starting folder, checked below through
        // last().initial.
        dialog->currentDir = dir.path();
        modal->queueFileName(dir.filePath("urls"));
        dialog->btnSaveListAs->trigger();
        QCOMPARE(modal->last().caption, QString("Save URL List as Text File"));
        QCOMPARE(modal->last().initial, dir.path());
        QCOMPARE(modal->last().filter, QString("Text Files (*.txt)"));
        // The name was chosen without an extension, and the file appears as urls.txt, so the
        // filter's extension was added.
        QFile f(dir.filePath("urls.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Every line ends with CR LF, the last one included.
        QCOMPARE(f.readAll(),
                 QByteArray("http://0\r\nhttp://1\r\nhttp://2\r\nhttp://3\r\nhttp://4\r\n"));
        // A file that cannot be written is said to be so.
        modal->queueFileName(dir.filePath("no/such/folder/urls.txt"));
        dialog->btnSaveListAs->trigger();
        // The path runs through folders that do not exist, so opening fails and is reported as
        // exactly one warning.
        QCOMPARE(modal->warnings().size(), 1);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestUrlTrackerDialog)
#include "tst_urltrackerdialog.moc"
