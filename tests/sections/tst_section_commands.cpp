// Add, Edit (rename), Delete and Move Up / Move Down with the delayed write.
#include "editor/SectionController.h"
#include "editor/SectionPanel.h"
#include "helpers/SectionFixture.h"
#include "helpers/SectionSuite.h"
#include "helpers/SectionWindow.h"
#include "support/ScriptedModal.h"

#include <QListWidget>
#include <QTest>
#include <QTimer>

// Every test starts from the same five sections, Alpha to Epsilon, opened with Alpha current and
// its text "a".
class TestSectionCommands : public SectionSuite {
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function; the base init runs first so fixture, host and
    // controller exist when the document is written and opened.
    void init() {
        SectionSuite::init();
        doc = fixture->writeDocument("book.stxt", {{"Alpha", {"a"}},
                                                   {"Beta", {"b"}},
                                                   {"Gamma", {"c"}},
                                                   {"Delta", {"d"}},
                                                   {"Epsilon", {"e"}}});
        host->open(doc);
    }

    // The typed text of Alpha and the new empty section reach disk in a single save, and the new
    // section becomes current with an empty, unmodified editor.
    void addAppendsAnEmptySectionAndSavesOnce() {
        host->type("alpha edited");
        // Scripts the answer to the next text prompt, here the title the add command asks for.
        modal->queueInput("Zeta");
        controller->actCTDAddSectionExecute();
        QCOMPARE(modal->last().caption, QStringLiteral("Quillet"));
        QCOMPARE(modal->last().text, QStringLiteral("Enter Section Title"));
        const QByteArrayList expected{"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"};
        QCOMPARE(controller->sections(), expected);
        QCOMPARE(sectionNamesOf(doc), expected);
        QCOMPARE(sectionTextOf(doc, "Alpha"), QByteArrayList{"alpha edited"});
        // Each section's data is stored under its name prefixed with "Section_".
        QVERIFY(SectionFixture::hasSection(doc, "Section_Zeta"));
        QCOMPARE(controller->CurrentSection(), 5);
        QCOMPARE(controller->selectedIndex(), 5);
        QCOMPARE(host->text(), QByteArray());
        QVERIFY(!host->modified());
        QCOMPARE(host->saves, 1);
    }

    // Only the name that clashes, ignoring case, gets a balloon notice; an empty answer or a
    // cancelled prompt is refused silently, so the expected notice is empty.
    void addRefusesNamesTheListHolds_data() {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("notice");
        QTest::newRow("other letter case") << true << "gamma"
                                           << "Cannot have two section names with the same name!";
        QTest::newRow("empty") << true << ""
                               << "";
        QTest::newRow("cancel") << false << ""
                                << "";
    }
    void addRefusesNamesTheListHolds() {
        QFETCH(bool, answered);
        QFETCH(QString, answer);
        QFETCH(QString, notice);
        // The file bytes are kept so the test can prove the refused add wrote nothing.
        const QByteArray before = readBytes(doc);
        if (answered)
            modal->queueInput(answer);
        else
            modal->queueInputCancel();
        controller->actCTDAddSectionExecute();
        QCOMPARE(host->shell.LastBalloonText, notice);
        QCOMPARE(controller->sections().size(), 5);
        QCOMPARE(readBytes(doc), before);
        QCOMPARE(host->saves, 0);
    }

    // Another writer gave the file a section of that name after the window read it: the
    // clash is reported, nothing is written and the window keeps its unsaved text.
    void clashFoundOnDiskIsReported_data() {
        QTest::addColumn<bool>("rename");
        QTest::newRow("add") << false;
        QTest::newRow("rename") << true;
    }
    void clashFoundOnDiskIsReported() {
        QFETCH(bool, rename);
        // The rename case renames Beta at row 1; the add case runs with Alpha current.
        if (rename)
            controller->selectSection(1);
        host->type("edited");
        // The window is marked modified so the test can show a refused command leaves it that way.
        host->setModified(true);
        // Zeta now exists only on disk; the window's list still holds five sections, so only a
        // check against the file finds the clash.
        fixture->writeDocument("book.stxt", {{"Alpha", {"a"}},
                                             {"Beta", {"b"}},
                                             {"Gamma", {"c"}},
                                             {"Delta", {"d"}},
                                             {"Epsilon", {"e"}},
                                             {"Zeta", {"z"}}});
        const QByteArray before = readBytes(doc);
        // "zeta" differs from the stored "Zeta" only in case, so the check against disk must
        // ignore case too.
        modal->queueInput("zeta");
        if (rename) {
            controller->actCTDEditSectionExecute();
            // A clashing rename is reported by a warning dialog, a clashing add by a balloon.
            QCOMPARE(modal->warnings(), QStringList{"Section names must be unique!"});
        } else {
            controller->actCTDAddSectionExecute();
            QCOMPARE(host->shell.LastBalloonText,
                     QStringLiteral("Cannot have two section names with the same name!"));
        }
        QCOMPARE(readBytes(doc), before);
        // Row 1 is still Beta, so the refused rename changed nothing in the list.
        QCOMPARE(controller->sections().value(1), QByteArray("Beta"));
        QCOMPARE(host->text(), QByteArray("edited"));
        QVERIFY(host->modified());
        QCOMPARE(host->saves, 0);
    }

    // Row -1 means nothing is selected; the command then warns at once and shows no prompt.
    void editRefusals_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        const QString unchanged =
            QStringLiteral("Section name is either not changed or blank, cannot be either!");
        const QString unique = QStringLiteral("Section names must be unique!");
        QTest::newRow("nothing selected") << -1 << false << ""
                                          << "Please select a section first!";
        QTest::newRow("cancel") << 1 << false << "" << unchanged;
        QTest::newRow("blank") << 1 << true << "" << unchanged;
        QTest::newRow("same name") << 1 << true << "Beta" << unchanged;
        // Even the section's own name in other letter case is refused as not unique, so the
        // uniqueness check does not skip the section being renamed.
        QTest::newRow("another section's name") << 1 << true << "DELTA" << unique;
        QTest::newRow("own name in other case") << 1 << true << "BETA" << unique;
    }
    void editRefusals() {
        QFETCH(int, row);
        QFETCH(bool, answered);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        controller->selectSection(row);
        host->setModified(false);
        const QByteArray before = readBytes(doc);
        if (answered)
            modal->queueInput(answer);
        else if (row >= 0)
            modal->queueInputCancel();
        controller->actCTDEditSectionExecute();
        QCOMPARE(modal->warnings(), QStringList{message});
        QCOMPARE(modal->last().caption, QStringLiteral("Quillet"));
        // Every run that has a selection shows exactly one prompt, pre-filled with the current
        // name Beta.
        if (row >= 0) {
            const auto inputs = modal->interactions(ScriptedModal::Kind::InputText);
            QCOMPARE(inputs.size(), 1);
            QCOMPARE(inputs.first().text, QStringLiteral("Please enter a new name for section:"));
            QCOMPARE(inputs.first().initial, QStringLiteral("Beta"));
        }
        QCOMPARE(readBytes(doc), before);
        QCOMPARE(controller->sections().value(1), QByteArray("Beta"));
    }

    // A rename of the current section keeps its unsaved text, writes that text under the new name
    // and drops the old Section_Beta data.
    void editRenamesTheCurrentSection() {
        controller->selectSection(1);
        host->type("b edited");
        modal->queueInput("Second");
        controller->actCTDEditSectionExecute();
        QVERIFY(modal->warnings().isEmpty());
        QCOMPARE(controller->sections().value(1), QByteArray("Second"));
        QCOMPARE(controller->selectedName(), QStringLiteral("Second"));
        QCOMPARE(sectionNamesOf(doc).value(1), QByteArray("Second"));
        QCOMPARE(sectionTextOf(doc, "Second"), QByteArrayList{"b edited"});
        QVERIFY(!SectionFixture::hasSection(doc, "Section_Beta"));
        QCOMPARE(host->text(), QByteArray("b edited"));
        QVERIFY(host->modified()); // the closing switch marks the window
    }

    // Beta is made current, then rows 1, 3 and 4 (Beta, Delta, Epsilon) are selected, so three
    // sections go and only Alpha and Gamma remain.
    void deleteRemovesTheSelectedSections() {
        QListWidget *list = controller->panel()->lbCTD;
        controller->selectSection(1);
        for (int row : {1, 3, 4})
            list->item(row)->setSelected(true);
        modal->queueYes();
        controller->actCTDDeleteSectionExecute();
        QCOMPARE(modal->questions(),
                 QStringList{QStringLiteral("Are you sure?\n\r3 sections will be deleted!")});
        // Marking No as the default means confirming with Enter answers No.
        QVERIFY(modal->last().noIsDefault); // Enter must not delete
        QCOMPARE(controller->sections(), (QByteArrayList{"Alpha", "Gamma"}));
        QCOMPARE(sectionNamesOf(doc), (QByteArrayList{"Alpha", "Gamma"}));
        for (const QByteArray name : {"Beta", "Delta", "Epsilon"})
            QVERIFY(!SectionFixture::hasSection(doc, "Section_" + name));
        // The current section was among those deleted, so afterwards no section is current and the
        // editor is empty and unmodified.
        QCOMPARE(controller->CurrentSection(), -1);
        QCOMPARE(controller->selectedIndex(), -1);
        QCOMPARE(host->text(), QByteArray());
        QVERIFY(!host->modified());
    }

    // Deleting Gamma while Alpha stays current still writes Alpha's typed text to disk.
    void deleteKeepsTextTypedIntoASurvivingSection() {
        QListWidget *list = controller->panel()->lbCTD;
        host->type("typed into alpha");
        {
            // Selecting other entries without moving the focus leaves Alpha current.
            const QSignalBlocker quiet(list);
            list->item(2)->setSelected(true);
            list->item(0)->setSelected(false);
        }
        modal->queueYes();
        controller->actCTDDeleteSectionExecute();
        QCOMPARE(sectionNamesOf(doc), (QByteArrayList{"Alpha", "Beta", "Delta", "Epsilon"}));
        QCOMPARE(sectionTextOf(doc, "Alpha"), QByteArrayList{"typed into alpha"});
    }

    // Answering No to the confirmation must leave the file, the list and the editor's text as they
    // were.
    void deleteNotConfirmedChangesNothing() {
        controller->panel()->lbCTD->item(2)->setSelected(true);
        const QByteArray before = readBytes(doc);
        modal->queueNo();
        controller->actCTDDeleteSectionExecute();
        QCOMPARE(readBytes(doc), before);
        QCOMPARE(controller->sections().size(), 5);
        QCOMPARE(host->text(), QByteArray("a"));
    }

    // A burst of moves is written once, after the last: the order alone, the editor's text
    // is no part of it (it stays as unsaved as it was).
    void movesAreWrittenOnceAfterTheLastOne() {
        // tmrDelayedWrite holds back the write of reordered sections.
        QTimer *timer = controller->tmrDelayedWrite;
        host->type("a, edited");
        // Three moves down take Alpha from row 0 to row 3: Beta-Alpha-Gamma, then
        // Beta-Gamma-Alpha, then Beta-Gamma-Delta-Alpha, with Epsilon still last.
        controller->actCTDDownExecute();
        // The first move starts the wait.
        QVERIFY(timer->isActive());
        controller->actCTDDownExecute();
        controller->actCTDDownExecute();
        QCOMPARE(controller->sections(),
                 (QByteArrayList{"Beta", "Gamma", "Delta", "Alpha", "Epsilon"}));
        QCOMPARE(controller->CurrentSection(), 3);
        QCOMPARE(controller->selectedIndex(), 3);
        QCOMPARE(host->text(), QByteArray("a, edited"));
        QVERIFY(host->modified());
        // Nothing is written before the timer runs out.
        const QByteArray before = readBytes(doc);
        QCOMPARE(sectionNamesOf(doc).first(), QByteArray("Alpha"));

        // Calling the timeout slot directly stands in for waiting out the timer.
        controller->tmrDelayedWriteTimer();
        QVERIFY(!timer->isActive());
        QVERIFY(readBytes(doc) != before);
        // The delayed write does not count as a save, writes Alpha's stored text "a" unchanged,
        // and stores the current index 3 as LastSection.
        QCOMPARE(host->saves, 0);
        QCOMPARE(sectionNamesOf(doc),
                 (QByteArrayList{"Beta", "Gamma", "Delta", "Alpha", "Epsilon"}));
        QCOMPARE(sectionTextOf(doc, "Alpha"), QByteArrayList{"a"});
        QCOMPARE(SectionFixture::value(doc, "Options", "LastSection"), QByteArray("3"));
        QVERIFY(host->modified());
    }

    // Gamma at row 2 moves to row 1, then after a second move to row 0.
    void eachMoveRestartsTheWait() {
        QTimer *timer = controller->tmrDelayedWrite;
        controller->selectSection(2);
        controller->actCTDUpExecute();
        QTest::qWait(300); // part of the wait passes, far less than the timer's 2 seconds
        // After 300 ms of a 2000 ms wait at most about 1700 ms remain, under the 1800 bound.
        QVERIFY(timer->remainingTime() <= 1800);
        controller->actCTDUpExecute();
        QVERIFY(timer->isActive());
        // Above 1850 ms remaining shows the second move restarted the wait rather than letting it
        // run on.
        QVERIFY(timer->remainingTime() > 1850);
        QCOMPARE(host->saves, 0);
        QCOMPARE(controller->sections().first(), QByteArray("Gamma"));
    }

    // Up on the first row and down on the last are the two moves with nowhere to go.
    void movesAtTheEndsChangeNothing_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("down");
        QTest::newRow("first up") << 0 << false;
        QTest::newRow("last down") << 4 << true;
    }
    void movesAtTheEndsChangeNothing() {
        QFETCH(int, row);
        QFETCH(bool, down);
        controller->selectSection(row);
        const QByteArrayList before = controller->sections();
        down ? controller->actCTDDownExecute() : controller->actCTDUpExecute();
        // A move that changes nothing does not start the delayed write.
        QVERIFY(!controller->tmrDelayedWrite->isActive());
        QCOMPARE(controller->sections(), before);

        // A write pending from an earlier move still happens.
        down ? controller->actCTDUpExecute() : controller->actCTDDownExecute();
        down ? controller->actCTDDownExecute() : controller->actCTDUpExecute();
        down ? controller->actCTDDownExecute() : controller->actCTDUpExecute();
        QVERIFY(controller->tmrDelayedWrite->isActive());
    }

    // Shift+Ctrl with the arrow keys triggers Move Up and Move Down.
    void shortcutsAndCaptions() {
        QCOMPARE(controller->actCTDUp->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Up));
        QCOMPARE(controller->actCTDDown->shortcut(),
                 QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Down));
        QCOMPARE(controller->actCTDAddSection->text(), QStringLiteral("Add"));
        QCOMPARE(controller->actCTDEditSection->text(), QStringLiteral("Edit"));
        QCOMPARE(controller->actCTDDeleteSection->text(), QStringLiteral("Delete"));
        QCOMPARE(controller->actCTDUp->text(), QStringLiteral("Move Up"));
        QCOMPARE(controller->actCTDDown->text(), QStringLiteral("Move Down"));
    }

private:
    // Path of the document written and opened by init.
    QString doc;
};

// QTEST_MAIN builds main() for this suite; the .moc include serves the Q_OBJECT class in this
// file.
QTEST_MAIN(TestSectionCommands)
#include "tst_section_commands.moc"
