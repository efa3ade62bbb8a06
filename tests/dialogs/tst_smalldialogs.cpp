/*
 * Tests the small dialogs (question, warning, goto, templates and about) and the two modal seams
 * through which the program shows them. Real-seam tests install DialogModalSeam, whose calls block
 * in a dialog's own event loop, so answerNextModal first sets a timer that finds the active modal
 * widget and works it. Scripted-seam tests install ScriptedModal, queue answers, and check the
 * record of interactions it keeps. ModalSeamGuard installs a seam only for its scope and restores
 * the one before, so a test leaves no seam behind, which the no-seam tests rely on.
 */
#include "dialogs/DialogModalSeam.h"
#include "dialogs/TfrmAsk.h"
#include "dialogs/TfrmDLGAbout.h"
#include "dialogs/TfrmDLGFieldEditor.h"
#include "dialogs/TfrmDLGGoto.h"
#include "dialogs/TfrmDLGTemplates.h"
#include "dialogs/TfrmDLGWarning.h"
#include "dialogs/WholeNumberBox.h"
#include "platform/core/Environment.h"
#include "platform/gui/ModalSeam.h"
#include "support/ScriptedModal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace {

// Acts on the next modal dialog once its loop runs. A dialog the act leaves open is
// rejected, and a dialog that never appears is given up on, so a broken test fails instead
// of hanging.
void answerNextModal(std::function<void(QWidget *)> act) {
    // Lives on the heap and is deleted through deleteLater once done; it must be started before
    // the blocking call, which returns only when the dialog closes.
    auto *timer = new QTimer;
    timer->setInterval(10);
    // Shared by every copy of the lambda; 500 ticks at 10 ms give up after about five seconds.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        QWidget *modal = QApplication::activeModalWidget();
        // Keeps polling while no modal widget is open and fewer than 500 ticks have passed.
        if (!modal && ++*tries < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (!modal)
            return;
        // Guarded by QPointer because the act may close a dialog that deletes itself on close.
        QPointer<QWidget> alive(modal);
        act(modal);
        // A dialog left open is rejected so its exec returns; a modal widget that is not a QDialog
        // is left as it is.
        if (alive && alive->isVisible())
            if (auto *dialog = qobject_cast<QDialog *>(alive.data()))
                dialog->reject();
    });
    timer->start();
}

// Catches what the link labels hand to the desktop, so no browser starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were handed over.
    QList<QUrl> opened;
public slots:
    // Must be a slot: QDesktopServices calls it by the name "open".
    void open(const QUrl &url) { opened.append(url); }
};

// A dialog whose OK finds the input wrong and stays open.
class RefusingDialog : public QDialog {
    Q_OBJECT
public:
    // Does nothing, so OK neither closes the dialog nor sets its result.
    void accept() override {}
};

// Builds "major.minor.patch.0" from the compile-time version macros, the form the About dialog
// shows.
QString compiledFileVersion() {
    return QStringLiteral("%1.%2.%3.0")
        .arg(QUILLET_VERSION_MAJOR)
        .arg(QUILLET_VERSION_MINOR)
        .arg(QUILLET_VERSION_PATCH);
}

} // namespace

// QtTest runs these slots in the order they are declared, calling each _data slot to fill the rows
// of the test of the same name.
class TestSmallDialogs : public QObject {
    Q_OBJECT

private slots:
    // --- question ------------------------------------------------------------------
    void askResult_data();
    void askResult();
    void askShowsQuestionWithOneBreakPerLine();
    void askIsSizedToItsQuestion();
    void enterAnswersNoWhenNoIsTheDefault();
    void templateFieldsFitTheirRows();
    void realSeamAskReturnsTheDialogsResult_data();
    void realSeamAskReturnsTheDialogsResult();
    void noSeamDeclinesEverything();

    // --- warning -------------------------------------------------------------------
    void warningDefaultsAndCaption();
    void warningCloseButtonHasFocusAndCloses();
    void realSeamWarningShowsCaptionTwice();

    // --- goto ----------------------------------------------------------------------
    void gotoLimits_data();
    void gotoLimits();
    void gotoOkTakesTypedText();

    // --- templates -----------------------------------------------------------------
    void templatesDoubleClickActsAsOk();
    void templatesListIsIconViewAndReadOnly();
    void templatesWithoutSelectionGiveNoName();

    // --- about ---------------------------------------------------------------------
    void aboutCaptionAndFirstPage();
    void aboutEntriesShowTheirCarriedPage_data();
    void aboutEntriesShowTheirCarriedPage();
    void aboutDetailsRows();
    void aboutLinksOpenTheirAddress();
    void aboutLinkRefusesNonWebAddress();
    void aboutLinkIsBoldItalicWhileHovered();

    // --- real seam: the Qt boxes ---------------------------------------------------
    void realSeamInputText();
    void realSeamMessage();

    // --- scripted seam -------------------------------------------------------------
    void scriptedAskAnswersInOrderThenFallback();
    void scriptedInput();
    void scriptedFileAndFolderNames();
    void scriptedDialogHandlerFillsAndAccepts();
    void scriptedDialogRunsTheDialogsOwnReject();
    void scriptedDialogWithoutHandlerIsRejected();
    void scriptedDialogClassHandlerAndTypeMismatch();
    void scriptedDialogClosedByHandler();
    void scriptedDialogThatRefusesToClose();
    void scriptedDialogDeleteOnClose();
    void guardRestoresPreviousSeam();
};

// --- question ----------------------------------------------------------------------

void TestSmallDialogs::askResult_data() {
    // action picks how the dialog is answered; expected is the raw result code, 6 for the rows
    // that answer Yes and 7 for those that answer No.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("Yes button") << "yes" << 6;
    QTest::newRow("the letter Y") << "key y" << 6;
    QTest::newRow("the letter N") << "key n" << 7;
    QTest::newRow("Alt+N") << "alt n" << 7;
    // q belongs to no button: the dialog must still be open, and Esc then answers.
    QTest::newRow("a letter of no button changes nothing, Esc then answers") << "key q" << 7;
    QTest::newRow("Enter takes the default Yes") << "enter" << 6;
    QTest::newRow("No button") << "no" << 7;
    QTest::newRow("Esc") << "escape" << 7;
    QTest::newRow("close box") << "close" << 7;
}

void TestSmallDialogs::askResult() {
    QFETCH(QString, action);
    QFETCH(int, expected);
    TfrmAsk dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Question"));
    dialog.setQuestion(QStringLiteral("Proceed?"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    if (action == "yes")
        dialog.btnYes->click();
    else if (action == "enter")
        QTest::keyClick(&dialog, Qt::Key_Return);
    else if (action == "no")
        dialog.btnNo->click();
    else if (action == "escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (action.startsWith("key ")) {
        // The last character is the key to press, so "key y" presses y.
        QTest::keyClick(&dialog, action.back().toLatin1());
        if (action == "key q") {
            QVERIFY(dialog.isVisible());
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
    } else if (action.startsWith("alt "))
        QTest::keyClick(&dialog, action.back().toLatin1(), Qt::AltModifier);
    else
        QVERIFY(dialog.close());

    QTRY_VERIFY(!dialog.isVisible()); // Alt+letter clicks the button the way a click looks
    // Compared as plain ints, the same codes the data rows list.
    QCOMPARE(dialog.result(), expected);
}

// A question is as big as its text: a short one makes a small box, a long one grows to a
// bounded size and scrolls; with Cancel offered, C answers Cancel.
void TestSmallDialogs::askIsSizedToItsQuestion() {
    // A short question with Cancel offered must open as a small box that still shows its icon.
    TfrmAsk shortOne;
    shortOne.setOffersCancel(true);
    shortOne.setQuestion(QStringLiteral("notes.txt\n\rSave changes?"));
    shortOne.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shortOne));
    QVERIFY2(shortOne.height() < 200 && shortOne.width() < 600,
             qPrintable(QStringLiteral("%1x%2").arg(shortOne.width()).arg(shortOne.height())));
    QVERIFY(!shortOne.imgQuestion->pixmap().isNull());
    // With Cancel offered, the letter c answers it.
    QTest::keyClick(&shortOne, 'c');
    QCOMPARE(shortOne.result(), int(TfrmAsk::ResultCancel));

    TfrmAsk longOne;
    QStringList files;
    // 200 long lines, far more than the bounded box can show, so it must scroll.
    for (int i = 0; i < 200; ++i)
        files << QStringLiteral("/home/someone/a folder with a long name/file %1.txt").arg(i);
    longOne.setQuestion(files.join(QLatin1Char('\n')) + QStringLiteral("\nDelete them all?"));
    longOne.show();
    QVERIFY(QTest::qWaitForWindowExposed(&longOne));
    QVERIFY(longOne.height() > shortOne.height());
    QVERIFY2(longOne.height() < 700 && longOne.width() < 900,
             qPrintable(QStringLiteral("%1x%2").arg(longOne.width()).arg(longOne.height())));
    // A scroll range above 0 means the text is taller than the visible area.
    QVERIFY(longOne.memQuestion->verticalScrollBar()->maximum() > 0);
}

// Template Fields shows every label whole, scrolls nothing sideways and is as high as its
// rows.
void TestSmallDialogs::templateFieldsFitTheirRows() {
    TfrmDLGFieldEditor dialog;
    const QString longLabel =
        QStringLiteral("@PROMPT[The name of the customer's company, in full]");
    dialog.addField(longLabel.toUtf8());
    dialog.addField("@PROMPT[Date]");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget *table = dialog.veProps;
    // The first column is at least as wide as the longest label drawn in the table's font.
    QVERIFY(table->columnWidth(0) >= table->fontMetrics().horizontalAdvance(longLabel));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    QVERIFY(!table->verticalScrollBar()->isVisible());
    // The header's length is the total height of all rows; the table may exceed it only by the
    // horizontal header and a frame allowance of 8.
    const int rows = table->verticalHeader()->length();
    QVERIFY2(table->height() <= rows + table->horizontalHeader()->height() + 8,
             qPrintable(QString::number(table->height())));
    QVERIFY(dialog.height() < 300);
}

// A question whose Yes cannot be undone (deleting recovered text): Enter answers No.
void TestSmallDialogs::enterAnswersNoWhenNoIsTheDefault() {
    TfrmAsk dialog;
    // Makes No the default button, so Enter answers No.
    dialog.setDefaultNo(true);
    dialog.setQuestion(QStringLiteral("Delete for good?"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.btnNo->isDefault());
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(TfrmAsk::ResultNo));
}

void TestSmallDialogs::askShowsQuestionWithOneBreakPerLine() {
    TfrmAsk dialog;
    dialog.setQuestion(QStringLiteral("3 items will be deleted!\n\rContinue?"));
    // question() gives the text as shown, with "\n\r" turned into a single "\n".
    QCOMPARE(dialog.question(), QStringLiteral("3 items will be deleted!\nContinue?"));
    QVERIFY(dialog.memQuestion->isReadOnly());
}

// The program's seam shows the question dialog; Esc and the close box answer No to a plain
// question and Cancel to one that guards unsaved text.
void TestSmallDialogs::realSeamAskReturnsTheDialogsResult_data() {
    QTest::addColumn<bool>("offersCancel");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("expected");
    QTest::newRow("Yes") << false << "Yes" << int(ModalSeam::Yes);
    QTest::newRow("No") << false << "No" << int(ModalSeam::No);
    QTest::newRow("Esc") << false << "Esc" << int(ModalSeam::No);
    QTest::newRow("with Cancel: Yes") << true << "Yes" << int(ModalSeam::Yes);
    QTest::newRow("with Cancel: No") << true << "No" << int(ModalSeam::No);
    QTest::newRow("with Cancel: Cancel") << true << "Cancel" << int(ModalSeam::Cancel);
    QTest::newRow("with Cancel: Esc") << true << "Esc" << int(ModalSeam::Cancel);
    QTest::newRow("with Cancel: close box") << true << "close box" << int(ModalSeam::Cancel);
}

// The answer is set before Ask, which blocks until the dialog closes. A modal widget that is not
// the question dialog is skipped, and answerNextModal then rejects it.
void TestSmallDialogs::realSeamAskReturnsTheDialogsResult() {
    QFETCH(bool, offersCancel);
    QFETCH(QString, press);
    QFETCH(int, expected);
    DialogModalSeam dialogs;
    ModalSeamGuard showing(&dialogs);
    QString shown;
    bool cancelShown = false;
    answerNextModal([&](QWidget *modal) {
        auto *ask = qobject_cast<TfrmAsk *>(modal);
        if (!ask)
            return;
        shown = ask->question();
        // Records whether Cancel was visible, so each row also checks that only AskYesNoCancel
        // offers it.
        cancelShown = ask->btnCancel->isVisible();
        if (press == "Yes")
            ask->btnYes->click();
        else if (press == "No")
            ask->btnNo->click();
        else if (press == "Cancel")
            ask->btnCancel->click();
        else if (press == "Esc")
            QTest::keyClick(ask, Qt::Key_Escape);
        else
            ask->close();
    });
    const int answer = offersCancel ? AskYesNoCancel(QStringLiteral("Delete it?"))
                                    : Ask(QStringLiteral("Delete it?"));
    QCOMPARE(answer, expected);
    QCOMPARE(shown, QStringLiteral("Delete it?"));
    QCOMPARE(cancelShown, offersCancel);
}

// With no seam installed nothing is shown and nothing blocks: every interaction declines.
void TestSmallDialogs::noSeamDeclinesEverything() {
    // Relies on every earlier test's guard having removed its seam on leaving scope.
    QVERIFY(!installedModalSeam());
    QCOMPARE(Ask(QStringLiteral("Delete it?")), int(ModalSeam::No));
    QCOMPARE(AskYesNoCancel(QStringLiteral("Save first?")), int(ModalSeam::Cancel));
    QString answer = QStringLiteral("untouched");
    // A declined input leaves the output string as it was.
    QVERIFY(!Modal().inputText("Title", "Name:", "default", &answer));
    QCOMPARE(answer, QStringLiteral("untouched"));
    QVERIFY(Modal().saveFileName(nullptr, "Save As", QString(), QString()).isEmpty());
    TfrmDLGGoto dialog;
    QCOMPARE(Modal().execDialog(&dialog), int(QDialog::Rejected));
    // Nothing was left open.
    QVERIFY(!QApplication::activeModalWidget());
}

// --- warning -----------------------------------------------------------------------

void TestSmallDialogs::warningDefaultsAndCaption() {
    TfrmDLGWarning dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Warning / Message"));
    QCOMPARE(dialog.lblTitle->text(), QStringLiteral("Warning!"));
    // The warning stays above other windows and shows an icon before any text is set.
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!dialog.imgWarning->pixmap().isNull());

    dialog.setCaption(QStringLiteral("File not found"));
    dialog.setMessage(QStringLiteral("The file is gone.\n\rIt was removed."));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("File not found"));
    QCOMPARE(dialog.lblTitle->text(), QStringLiteral("File not found"));
    // "\n\r" in a message becomes a single line break, as in the question dialog.
    QCOMPARE(dialog.lblMessage->text(), QStringLiteral("The file is gone.\nIt was removed."));
    QVERIFY(dialog.lblMessage->wordWrap()); // a long message is shown whole
}

void TestSmallDialogs::warningCloseButtonHasFocusAndCloses() {
    TfrmDLGWarning dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Close holds focus when shown, so Enter closes the warning.
    QCOMPARE(dialog.focusWidget(), dialog.btnClose);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
}

void TestSmallDialogs::realSeamWarningShowsCaptionTwice() {
    DialogModalSeam dialogs;
    ModalSeamGuard showing(&dialogs);
    QString title, heading, message;
    answerNextModal([&](QWidget *modal) {
        auto *warning = qobject_cast<TfrmDLGWarning *>(modal);
        if (!warning)
            return;
        title = warning->windowTitle();
        heading = warning->lblTitle->text();
        message = warning->lblMessage->text();
        warning->btnClose->click();
    });
    // The caption becomes both the window title and the heading.
    Warning(QStringLiteral("Save failed"), QStringLiteral("Disk full"));
    QCOMPARE(title, QStringLiteral("Save failed"));
    QCOMPARE(heading, QStringLiteral("Save failed"));
    QCOMPARE(message, QStringLiteral("Disk full"));
}

// --- goto --------------------------------------------------------------------------

void TestSmallDialogs::gotoLimits_data() {
    // maximum 0 sets no upper limit, as the rows show; the lower limit is 0 in every row.
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    QTest::newRow("no maximum: any number") << 0 << "9" << 9;
    QTest::newRow("no maximum: large number") << 0 << "2000000" << 2000000;
    QTest::newRow("no maximum: negative number") << 0 << "-3" << -3;
    QTest::newRow("within maximum") << 5 << "3" << 3;
    QTest::newRow("at maximum") << 5 << "5" << 5;
    QTest::newRow("beyond maximum becomes maximum") << 5 << "9" << 5;
    QTest::newRow("far beyond maximum") << 5 << "123" << 5;
    QTest::newRow("below minimum becomes minimum") << 5 << "-2" << 0;
}

void TestSmallDialogs::gotoLimits() {
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(int, expected);
    TfrmDLGGoto dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Goto Line..."));
    QCOMPARE(dialog.lblLine->text(), QStringLiteral("Line : "));
    QCOMPARE(dialog.seLine->minValue(), 0);
    dialog.seLine->setMaxValue(maximum);

    // Cleared first so the typed keys replace the start value instead of adding to it.
    dialog.seLine->lineEdit()->clear();
    QTest::keyClicks(dialog.seLine, typed);
    // No limit is applied while typing, so "9" stays "9" even above a maximum of 5.
    QCOMPARE(dialog.seLine->lineEdit()->text(), typed); // kept while typing
    // Applies the limits: with a maximum of 5, "123" becomes 5 and "-2" becomes 0.
    dialog.seLine->interpretText();
    QCOMPARE(dialog.seLine->value(), expected);

    // Setting the value in code obeys the same limits.
    dialog.seLine->setValue(typed.toInt());
    QCOMPARE(dialog.seLine->value(), expected);
}

void TestSmallDialogs::gotoOkTakesTypedText() {
    TfrmDLGGoto dialog;
    dialog.seLine->setMaxValue(5);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Only the text is set and never interpreted, so it is OK that reads it and holds it to 5.
    dialog.seLine->lineEdit()->setText(QStringLiteral("9"));
    dialog.btnOK->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.seLine->value(), 5);
}

// --- templates ---------------------------------------------------------------------

void TestSmallDialogs::templatesDoubleClickActsAsOk() {
    TfrmDLGTemplates dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Templates"));
    dialog.addTemplate(QStringLiteral("Letter.template"), TfrmDLGTemplates::TextTemplateIcon);
    QListWidgetItem *second =
        dialog.addTemplate(QStringLiteral("Novel.CTDtemplate"), TfrmDLGTemplates::CTDTemplateIcon);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The first template added is selected when the dialog opens.
    QCOMPARE(dialog.selectedCaption(), QStringLiteral("Letter.template"));

    // The item's centre in viewport coordinates, where the mouse events are sent.
    const QPoint centre = dialog.lvTemplates->visualItemRect(second).center();
    // A double click is a click followed by the double-click event, as a mouse sends it.
    QTest::mouseClick(dialog.lvTemplates->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(dialog.lvTemplates->viewport(), Qt::LeftButton, {}, centre);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedCaption(), QStringLiteral("Novel.CTDtemplate"));
}

void TestSmallDialogs::templatesListIsIconViewAndReadOnly() {
    TfrmDLGTemplates dialog;
    QListWidgetItem *item =
        dialog.addTemplate(QStringLiteral("Novel.CTDtemplate"), TfrmDLGTemplates::CTDTemplateIcon);
    QCOMPARE(dialog.lvTemplates->viewMode(), QListView::IconMode);
    QCOMPARE(dialog.lvTemplates->iconSize(), QSize(48, 48));
    // Names cannot be edited in place.
    QVERIFY(!(item->flags() & Qt::ItemIsEditable));
    QVERIFY(!item->icon().isNull());
    // The two icons differ, so text and CTD templates can be told apart.
    QVERIFY(TfrmDLGTemplates::templateIcon(0).pixmap(48).toImage() !=
            TfrmDLGTemplates::templateIcon(1).pixmap(48).toImage());
}

void TestSmallDialogs::templatesWithoutSelectionGiveNoName() {
    TfrmDLGTemplates dialog;
    // With no templates, and later with none selected, the caption is empty.
    QCOMPARE(dialog.selectedCaption(), QString());
    dialog.addTemplate(QStringLiteral("Letter.template"), TfrmDLGTemplates::TextTemplateIcon);
    dialog.lvTemplates->clearSelection();
    QCOMPARE(dialog.selectedCaption(), QString());
}

// --- about -------------------------------------------------------------------------

void TestSmallDialogs::aboutCaptionAndFirstPage() {
    TfrmDLGAbout dialog;
    QCOMPARE(dialog.windowTitle(),
             QStringLiteral("About Quillet Version ") + compiledFileVersion());
    QCOMPARE(dialog.lblAppTitle->text(), QStringLiteral("About Quillet"));
    QVERIFY(!dialog.imgIcon->pixmap().isNull());
    // Four entries, the first current and the first page showing.
    QCOMPARE(dialog.tvAbout->topLevelItemCount(), 4);
    QCOMPARE(dialog.tvAbout->currentItem(), dialog.tvAbout->topLevelItem(0));
    QCOMPARE(dialog.nbAbout->currentIndex(), 0);
}

// entry is the tree row, page the stacked page it carries: Links is row 3 but shows page 4, so the
// page does not follow from the row number.
void TestSmallDialogs::aboutEntriesShowTheirCarriedPage_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("About") << 0 << "About" << 0 << "   About Quillet";
    QTest::newRow("Application Details")
        << 1 << "Application Details" << 1 << "   Application Details";
    QTest::newRow("With Thanks") << 2 << "With Thanks" << 2 << "   With Thanks To...";
    QTest::newRow("Links") << 3 << "Links" << 4 << "   Links";
}

void TestSmallDialogs::aboutEntriesShowTheirCarriedPage() {
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(int, page);
    QFETCH(QString, title);
    TfrmDLGAbout dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Start elsewhere, so a page that stays put is noticed.
    dialog.nbAbout->setCurrentIndex(3);

    QTreeWidgetItem *item = dialog.tvAbout->topLevelItem(entry);
    QCOMPARE(item->text(0), text);
    // pageOf reads the page carried by the item itself.
    QCOMPARE(TfrmDLGAbout::pageOf(item), page);
    QTest::mouseClick(dialog.tvAbout->viewport(), Qt::LeftButton, {},
                      dialog.tvAbout->visualItemRect(item).center());
    QCOMPARE(dialog.tvAbout->currentItem(), item);
    QCOMPARE(dialog.nbAbout->currentIndex(), page);
    // Each page has a heading label of that name, its text indented by three spaces.
    auto *heading = dialog.nbAbout->currentWidget()->findChild<QLabel *>("lblPageTitle");
    QVERIFY(heading);
    QCOMPARE(heading->text(), title);
}

void TestSmallDialogs::aboutDetailsRows() {
    TfrmDLGAbout dialog;
    QStringList names;
    // Reads column 0 of every row, so the row names and their order are checked together.
    for (int row = 0; row < dialog.grdDetails->rowCount(); ++row)
        names << dialog.grdDetails->item(row, 0)->text();
    QCOMPARE(names, QStringList({"Version", "Product Version", "Description", "Comments",
                                 "Copyright", "Current Username", "Computer Name"}));
    QCOMPARE(dialog.detailValue("Version"), compiledFileVersion());
    QCOMPARE(dialog.detailValue("Product Version"), QStringLiteral(QUILLET_VERSION));
    QCOMPARE(dialog.detailValue("Description"), QStringLiteral("Quillet tray notepad"));
    QVERIFY(!dialog.detailValue("Comments").isEmpty());
    QVERIFY(!dialog.detailValue("Copyright").isEmpty());
    QCOMPARE(dialog.detailValue("Current Username"), Environment::CurrentUserName());
    QCOMPARE(dialog.detailValue("Computer Name"), Environment::LocalComputerName());
    // The grid cannot be edited.
    QCOMPARE(dialog.grdDetails->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// https and file addresses go to the catcher, so no program starts. Every link label is clicked
// through lblHLGoogleClick, recording its address first; then lblHLGoogle gets a real click after
// the Links entry is chosen, and its address is expected once more at the end.
void TestSmallDialogs::aboutLinksOpenTheirAddress() {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("file", &catcher, "open"); // the shipped help page
    TfrmDLGAbout dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QStringList names, expected;
    QList<QUrl> addresses;
    for (QLabel *label : dialog.linkLabels()) {
        names << label->text();
        addresses << QUrl(label->property(TfrmDLGAbout::UrlProperty).toString());
        dialog.lblHLGoogleClick(label);
    }
    for (const char *name : {"Qt", "QScintilla", "zlib", "libzip"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    QVERIFY(dialog.linkLabels().contains(dialog.lblHLGoogle));

    // A real click on the product's link reaches the same handler.
    dialog.tvAbout->setCurrentItem(dialog.tvAbout->topLevelItem(3));
    QTest::mouseClick(dialog.lblHLGoogle, Qt::LeftButton);
    addresses << QUrl(dialog.lblHLGoogle->property(TfrmDLGAbout::UrlProperty).toString());

    // Unset before comparing, since a failing QCOMPARE returns at once and the catcher is
    // destroyed with the test.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(catcher.opened, addresses);
}

void TestSmallDialogs::aboutLinkRefusesNonWebAddress() {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    TfrmDLGAbout dialog;
    QLabel *label = dialog.linkLabels().first();
    // A file address put on the first link must not be handed to the desktop, although a handler
    // for file addresses is installed.
    label->setProperty(TfrmDLGAbout::UrlProperty, QStringLiteral("file:///bin/sh"));
    dialog.lblHLGoogleClick(label);
    QDesktopServices::unsetUrlHandler("file");
    QVERIFY(catcher.opened.isEmpty());
}

void TestSmallDialogs::aboutLinkIsBoldItalicWhileHovered() {
    TfrmDLGAbout dialog;
    QLabel *label = dialog.lblHLGoogle;
    QVERIFY(!label->font().bold() && !label->font().italic());
    // The enter and leave events are sent straight to the label, so no real mouse is needed.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(label, &enter);
    QVERIFY(label->font().bold() && label->font().italic());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    QVERIFY(!label->font().bold() && !label->font().italic());
}

// --- real seam: the Qt boxes -------------------------------------------------------

void TestSmallDialogs::realSeamInputText() {
    DialogModalSeam dialogs;
    ModalSeamGuard showing(&dialogs);
    answerNextModal([](QWidget *modal) {
        // Sets the text and accepts, so inputText returns true and writes that text to the output.
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            input->setTextValue(QStringLiteral("typed"));
            input->accept();
        }
    });
    QString answer;
    QVERIFY(Modal().inputText("Title", "Name:", "default", &answer));
    QCOMPARE(answer, QStringLiteral("typed"));

    answerNextModal([](QWidget *modal) {
        if (auto *input = qobject_cast<QInputDialog *>(modal))
            input->reject();
    });
    answer = QStringLiteral("untouched");
    // A rejected input returns false and leaves the output untouched.
    QVERIFY(!Modal().inputText("Title", "Name:", "default", &answer));
    QCOMPARE(answer, QStringLiteral("untouched"));
}

void TestSmallDialogs::realSeamMessage() {
    DialogModalSeam dialogs;
    ModalSeamGuard showing(&dialogs);
    QString shown;
    answerNextModal([&](QWidget *modal) {
        // Records the box's text before accepting, so the text shown can be compared after the
        // call returns.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            shown = box->text();
            box->accept();
        }
    });
    Modal().message(QStringLiteral("Saved 3 sections"));
    QCOMPARE(shown, QStringLiteral("Saved 3 sections"));

    // A message's "\n\r" (Count Words' rows) is one line break, not a break and a blank line.
    answerNextModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            shown = box->text();
            box->accept();
        }
    });
    Modal().information(QStringLiteral("Count Words"),
                        QStringLiteral("Whole Editor : 3\n\rSelection : 1"));
    QCOMPARE(shown, QStringLiteral("Whole Editor : 3\nSelection : 1"));
}

// --- scripted seam -----------------------------------------------------------------

void TestSmallDialogs::scriptedAskAnswersInOrderThenFallback() {
    // Queued answers are used in order. With the queue empty Ask answers No and the interaction is
    // recorded as unanswered, so allAnswered turns false; setAskFallback changes that answer. Four
    // questions, one warning and one message make six interactions, with the warning fifth.
    ScriptedModal modal;
    ModalSeamGuard guard(&modal);
    modal.queueYes();
    modal.queueAsk(ModalSeam::No);
    QCOMPARE(Ask("first?"), ModalSeam::Yes);
    QCOMPARE(Ask("second?"), ModalSeam::No);
    QVERIFY(modal.allAnswered());
    QCOMPARE(Ask("unexpected?"), ModalSeam::No);
    QVERIFY(!modal.allAnswered());
    QVERIFY(!modal.last().answered);

    modal.setAskFallback(ModalSeam::Yes);
    QCOMPARE(Ask("fourth?"), ModalSeam::Yes);
    Warning("Caption", "Careful");
    Modal().message("Done");

    QCOMPARE(modal.questions(), QStringList({"first?", "second?", "unexpected?", "fourth?"}));
    // Each list holds only its own kind: the warning's text, not its caption, and the message.
    QCOMPARE(modal.warnings(), QStringList{"Careful"});
    QCOMPARE(modal.messages(), QStringList{"Done"});
    QCOMPARE(modal.interactions().size(), 6);
    QCOMPARE(modal.interactions()[4].kind, ScriptedModal::Kind::Warning);
    QCOMPARE(modal.interactions()[4].caption, QStringLiteral("Caption"));
    QCOMPARE(modal.count(ScriptedModal::Kind::Ask), 4);
    QCOMPARE(modal.pendingAnswers(), 0);

    // clear also drops answers still queued, as pendingAnswers shows.
    modal.queueYes();
    modal.clear();
    QVERIFY(modal.interactions().isEmpty());
    QCOMPARE(modal.pendingAnswers(), 0);
}

void TestSmallDialogs::scriptedInput() {
    ScriptedModal modal;
    ModalSeamGuard guard(&modal);
    // An input answer and a cancelled input are queued to be used in that order.
    modal.queueInput("Chapter 1");
    modal.queueInputCancel();

    QString answer;
    QVERIFY(Modal().inputText("New section", "Name:", "Untitled", &answer));
    QCOMPARE(answer, QStringLiteral("Chapter 1"));
    answer = "kept";
    QVERIFY(!Modal().inputText("New section", "Name:", "Untitled", &answer));
    QCOMPARE(answer, QStringLiteral("kept"));
    QVERIFY(modal.allAnswered());
    // With no input queued, the answer is Cancel and the output keeps "kept".
    QVERIFY(!Modal().inputText("Again", "Name:", "", &answer)); // empty queue: Cancel
    QVERIFY(!modal.allAnswered());

    // The record keeps the caption, prompt, initial text and given answer of each input.
    const ScriptedModal::Interaction first = modal.interactions().first();
    QCOMPARE(first.kind, ScriptedModal::Kind::InputText);
    QCOMPARE(first.caption, QStringLiteral("New section"));
    QCOMPARE(first.text, QStringLiteral("Name:"));
    QCOMPARE(first.initial, QStringLiteral("Untitled"));
    QCOMPARE(first.answer, QStringLiteral("Chapter 1"));
}

void TestSmallDialogs::scriptedFileAndFolderNames() {
    ScriptedModal modal;
    ModalSeamGuard guard(&modal);
    modal.queueFileName("/tmp/a.txt");
    modal.queueFileName("/tmp/b.ctd");
    modal.queueFileNames({"/tmp/1.html", "/tmp/2.html"});
    modal.queueFolderName("/tmp/notes");

    QCOMPARE(Modal().openFileName(nullptr, "Open", "/tmp", "Text (*.txt)"), "/tmp/a.txt");
    QCOMPARE(Modal().saveFileName(nullptr, "Save As", "/tmp", "CTD (*.ctd)"), "/tmp/b.ctd");
    QCOMPARE(Modal().openFileNames(nullptr, "Import", "/tmp", "HTML (*.html)"),
             QStringList({"/tmp/1.html", "/tmp/2.html"}));
    QCOMPARE(Modal().folderName(nullptr, "Quick folder", "/tmp"), "/tmp/notes");
    QVERIFY(modal.allAnswered());

    // With nothing queued, the save picker returns an empty string, the same as a cancelled
    // picker, and is recorded as unanswered.
    QCOMPARE(Modal().saveFileName(nullptr, "Save As", "/tmp", ""), QString()); // Cancel
    QVERIFY(!modal.last().answered);

    // The record keeps each picker's caption, start folder and filter.
    const ScriptedModal::Interaction open = modal.interactions().first();
    QCOMPARE(open.kind, ScriptedModal::Kind::OpenFileName);
    QCOMPARE(open.caption, QStringLiteral("Open"));
    QCOMPARE(open.initial, QStringLiteral("/tmp"));
    QCOMPARE(open.filter, QStringLiteral("Text (*.txt)"));
}

// The handler only sets text; the dialog's own accept interprets it, so 9 is held to the maximum
// 5. The record gives the class name as text, the window title as caption, and the result.
void TestSmallDialogs::scriptedDialogHandlerFillsAndAccepts() {
    ScriptedModal modal;
    ModalSeamGuard guard(&modal);
    // Typed text only: the dialog's own OK must bring it to the limit.
    modal.queueDialog<TfrmDLGGoto>([](TfrmDLGGoto *dialog) {
        dialog->seLine->lineEdit()->setText("9");
        return int(QDialog::Accepted);
    });
    TfrmDLGGoto dialog;
    dialog.setWindowTitle("Goto Line...");
    dialog.seLine->setMaxValue(5);
    QCOMPARE(Modal().execDialog(&dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.seLine->value(), 5);
    QVERIFY(modal.allAnswered());
    QCOMPARE(modal.last().kind, ScriptedModal::Kind::ExecDialog);
    QCOMPARE(modal.last().text, QStringLiteral("TfrmDLGGoto"));
    QCOMPARE(modal.last().caption, QStringLiteral("Goto Line..."));
    QCOMPARE(modal.last().result, int(QDialog::Accepted));
}

void TestSmallDialogs::scriptedDialogRunsTheDialogsOwnReject() {
    ScriptedModal modal;
    ModalSeamGuard guard(&modal);
    // rejecting() runs the dialog's own reject, so the result is TfrmAsk's ResultNo and not
    // QDialog::Rejected.
    modal.queueDialog(ScriptedModal::rejecting());
    TfrmAsk ask;
    QCOMPARE(Modal().execDialog(&ask), TfrmAsk::ResultNo);
}

// With no handler, the dialog is rejected without being shown, and the interaction counts as
// unanswered.
void TestSmallDialogs::scriptedDialogWithoutHandlerIsRejected() {
    ScriptedModal modal;
    ModalSeamGuard guard(&modal);
    TfrmDLGTemplates dialog;
    QCOMPARE(Modal().execDialog(&dialog), int(QDialog::Rejected));
    QVERIFY(!modal.allAnswered());
    QVERIFY(!dialog.isVisible());
}

void TestSmallDialogs::scriptedDialogClassHandlerAndTypeMismatch() {
    ScriptedModal modal;
    ModalSeamGuard guard(&modal);
    int seen = 0;
    // A handler set by class name is not used up: both runs of the About dialog go through it.
    modal.setDialogHandler("TfrmDLGAbout", ScriptedModal::accepting([&](QDialog *) { ++seen; }));
    TfrmDLGAbout about;
    QCOMPARE(Modal().execDialog(&about), int(QDialog::Accepted));
    QCOMPARE(Modal().execDialog(&about), int(QDialog::Accepted));
    QCOMPARE(seen, 2);
    QVERIFY(modal.allAnswered());

    // A typed handler meeting another class is used up, and the dialog is rejected.
    modal.queueDialog<TfrmDLGGoto>([](TfrmDLGGoto *) { return int(QDialog::Accepted); });
    TfrmDLGTemplates templates;
    QCOMPARE(Modal().execDialog(&templates), int(QDialog::Rejected));
    QVERIFY(!modal.last().answered);
    QCOMPARE(modal.pendingAnswers(), 0);
}

void TestSmallDialogs::scriptedDialogClosedByHandler() {
    ScriptedModal modal;
    ModalSeamGuard guard(&modal);
    // The handler closes the dialog itself through the double-click slot, so the dialog's own
    // Accepted stands and the returned value is not used.
    modal.queueDialog<TfrmDLGTemplates>([](TfrmDLGTemplates *dialog) {
        QListWidgetItem *item = dialog->lvTemplates->item(1);
        dialog->lvTemplatesDblClick(item);
        return int(QDialog::Rejected); // ignored: the dialog already closed with OK
    });
    TfrmDLGTemplates dialog;
    dialog.addTemplate("a.template", 0);
    dialog.addTemplate("b.template", 0);
    QCOMPARE(Modal().execDialog(&dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedCaption(), QStringLiteral("b.template"));
}

void TestSmallDialogs::scriptedDialogThatRefusesToClose() {
    ScriptedModal modal;
    ModalSeamGuard guard(&modal);
    modal.queueDialog(ScriptedModal::accepting());
    RefusingDialog dialog;
    // accepting() asks for OK, but the dialog stays open, so the seam reports Rejected and marks
    // the interaction unanswered.
    QCOMPARE(Modal().execDialog(&dialog), int(QDialog::Rejected));
    QVERIFY(!modal.last().answered);
}

void TestSmallDialogs::scriptedDialogDeleteOnClose() {
    ScriptedModal modal;
    ModalSeamGuard guard(&modal);
    modal.queueDialog(ScriptedModal::accepting());
    // QPointer turns null once the dialog deletes itself on close.
    QPointer<QDialog> dialog = new TfrmDLGGoto;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The result is still returned although the dialog is deleted as it closes.
    QCOMPARE(Modal().execDialog(dialog), int(QDialog::Accepted));
    QVERIFY(dialog.isNull());
}

void TestSmallDialogs::guardRestoresPreviousSeam() {
    // Guards nest: each one restores the seam installed before it, down to none.
    QVERIFY(!installedModalSeam());
    ScriptedModal outer, inner;
    {
        ModalSeamGuard outerGuard(&outer);
        {
            ModalSeamGuard innerGuard(&inner);
            QCOMPARE(&Modal(), static_cast<ModalSeam *>(&inner));
            Ask("inner?");
        }
        QCOMPARE(&Modal(), static_cast<ModalSeam *>(&outer));
        Ask("outer?");
    }
    QVERIFY(!installedModalSeam());
    QCOMPARE(inner.questions(), QStringList{"inner?"});
    QCOMPARE(outer.questions(), QStringList{"outer?"});
}

// Builds the application and runs each private slot of TestSmallDialogs in declaration order.
QTEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"
