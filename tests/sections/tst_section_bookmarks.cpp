// Bookmarking sections from the window: the toggle, the drop-down and the list's menu.
#include "editor/SectionController.h"
#include "editor/SectionPanel.h"
#include "helpers/SectionFixture.h"
#include "helpers/SectionSuite.h"
#include "helpers/SectionWindow.h"
#include "support/ScriptedModal.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

// Each test opens a document written by the fixture and drives the bookmark toggle, the bookmark
// drop-down and the section list's menu through the controller; fixture, host, controller and
// modal are members of SectionSuite, not declared here.
class TestSectionBookmarks : public SectionSuite {
    Q_OBJECT

private slots:

    // Runs the same test once per file kind, so the .stxt and .ctd paths must treat bookmarks
    // alike.
    void toggleWritesTheListAndFollowsTheCurrentSection_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("stxt") << "book.stxt";
        QTest::newRow("ctd") << "book.ctd";
    }
    void toggleWritesTheListAndFollowsTheCurrentSection() {
        QFETCH(QString, fileName);
        const QList<SectionFixture::Section> sections{
            {"Alpha", {"a"}}, {"Beta", {"b"}}, {"Gamma", {"c"}}};
        // The stored bookmark is "gamma" in lower case while the section is "Gamma", so any match
        // between bookmark and section has to ignore letter case.
        const QString doc = fixture->writeDocument(
            fileName, sections,
            "[Favorites]\r\nCount=1\r\n1=gamma\r\n\r\n[Favorite_gamma]\r\nx=1\r\n");
        QVERIFY(host->open(doc));
        QAction *toggle = controller->actCTDBookmarkSection;
        QVERIFY(toggle->isEnabled());
        // The section current after opening is Alpha, which is not bookmarked, so the toggle
        // starts unchecked.
        QVERIFY(!toggle->isChecked());

        // Another writer bookmarks Beta after the window read the document: kept.
        fixture->writeDocument(fileName, sections,
                               "[Favorites]\r\nCount=2\r\n1=gamma\r\n2=Beta\r\n\r\n"
                               "[Favorite_gamma]\r\nx=1\r\n");
        // Typing makes the window modified; the checks below prove bookmarking neither saves nor
        // discards that text.
        host->type("unsaved");
        toggle->trigger();
        QVERIFY(toggle->isChecked());
        // The new bookmark lands after both entries now on disk, so the toggle re-reads the
        // Favorites list from the file and appends to it rather than writing back the copy read at
        // open.
        QCOMPARE(SectionFixture::list(doc, "Favorites"),
                 (QByteArrayList{"gamma", "Beta", "Alpha"}));
        QCOMPARE(sectionTextOf(doc, "Alpha"), QByteArrayList{"a"}); // not saved
        QCOMPARE(host->text(), QByteArray("unsaved"));
        QVERIFY(host->modified());
        QVERIFY(modal->warnings().isEmpty());

        // The toggle shows the bookmark of the section entered (names in any letter case),
        // and unchecking it removes the bookmark with its data.
        controller->selectSection(2);
        QVERIFY(toggle->isChecked());
        toggle->trigger();
        QVERIFY(!toggle->isChecked());
        QCOMPARE(SectionFixture::list(doc, "Favorites"), (QByteArrayList{"Beta", "Alpha"}));
        // Unchecking removes the list entry and also the Favorite_gamma data section.
        QVERIFY(!SectionFixture::hasSection(doc, "Favorite_gamma"));
        controller->selectSection(0);
        // Alpha, bookmarked by the first trigger, still shows as checked when entered again.
        QVERIFY(toggle->isChecked());
    }

    void dropDownJumpsToABookmarkedSection() {
        const QString doc = fixture->writeDocument(
            "book.stxt", {{"Alpha", {"a"}}, {"Beta", {"b"}}, {"Gamma", {"c"}}},
            "[Favorites]\r\nCount=2\r\n1=Gamma\r\n2=Gone\r\n");
        QVERIFY(host->open(doc));
        QMenu *menu = controller->popCTDBookmarks;
        // Emitting aboutToShow makes the controller rebuild the menu, then the entries are
        // collected with " (off)" marking disabled ones.
        auto shown = [&] {
            emit menu->aboutToShow();
            QStringList entries;
            for (QAction *a : menu->actions())
                entries << a->text() + (a->isEnabled() ? "" : " (off)");
            return entries;
        };
        // "Gone" names no section of the document, so it is listed but disabled.
        QCOMPARE(shown(), (QStringList{"Gamma", "Gone (off)"}));

        // Rebuilt when shown: a bookmark added meanwhile is offered.
        controller->actCTDBookmarkSection->trigger();
        QCOMPARE(shown(), (QStringList{"Gamma", "Gone (off)", "Alpha"}));

        host->type("edited");
        // The first entry is Gamma; jumping to it writes Alpha's unsaved text to disk before
        // loading Gamma's "c".
        menu->actions().first()->trigger();
        QCOMPARE(controller->CurrentSection(), 2);
        QCOMPARE(controller->selectedIndex(), 2);
        QCOMPARE(host->text(), QByteArray("c"));
        QCOMPARE(sectionTextOf(doc, "Alpha"), QByteArrayList{"edited"});
    }

    void offeredOnTheRibbonAndInTheListMenu() {
        const QString doc = fixture->writeDocument("book.stxt", {{"Alpha", {"a"}}, {"Beta", {"b"}}},
                                                   "[Favorites]\r\nCount=1\r\n1=Beta\r\n");
        QVERIFY(host->open(doc));
        auto *button = host->window.findChild<QToolButton *>(QStringLiteral("btnCTDBookmarks"));
        QVERIFY(button);
        QCOMPARE(button->menu(), controller->popCTDBookmarks);
        bool onRibbon = false;
        // The toggle has no known object name, so every tool button is scanned for one whose
        // default action is the toggle.
        for (QToolButton *b : host->window.findChildren<QToolButton *>())
            onRibbon = onRibbon || b->defaultAction() == controller->actCTDBookmarkSection;
        QVERIFY(onRibbon);

        // A right click on another entry makes it current, so the menu's toggle is its own.
        SectionList *list = controller->panel()->lbCTD;
        QVERIFY(controller->popCTDList->actions().contains(controller->actCTDBookmarkSection));
        // The centre of Beta's row is where the right click lands.
        const QPoint beta = list->visualItemRect(list->item(1)).center();
        emit list->customContextMenuRequested(beta);
        QCOMPARE(controller->CurrentSection(), 1);
        // Beta is bookmarked, so after becoming current the shared toggle reads checked.
        QVERIFY(controller->actCTDBookmarkSection->isChecked());
        controller->popCTDList->close();
    }
};

// QTEST_MAIN builds main() to run every private slot; the .moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSectionBookmarks)
#include "tst_section_bookmarks.moc"
