// Document properties and the bookmarks manager of the sectioned mode.
#include "dialogs/TfrmDLGBookmarks.h"
#include "dialogs/TfrmDLGCTDProperties.h"
#include "editor/SectionController.h"
#include "helpers/SectionFixture.h"
#include "helpers/SectionSuite.h"
#include "helpers/SectionWindow.h"
#include "platform/core/Environment.h"
#include "support/ScriptedModal.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Tests the properties dialog and the bookmarks manager, driving each modal dialog through
// handlers queued on ScriptedModal.
class TestSectionDialogs : public SectionSuite {
    Q_OBJECT

private slots:
    // Replaces the base init entirely and opens no document, so each test opens its own and one
    // test can run with none open.
    void init() {
        fixture = std::make_unique<SectionFixture>();
        modal = std::make_unique<ScriptedModal>();
        // The guard is built after the modal, from its pointer, so it must not outlive it; the
        // members are declared in the base.
        guard = std::make_unique<ModalSeamGuard>(modal.get());
        host = std::make_unique<SectionWindow>(fixture->path("data"));
        // Six window defaults, used here as author, website, e-mail, category, genre and rating.
        host->defaults() = {
            "Default Author", "https://example.org", "me@example.org", "Fiction", "Humour", "T"};
        controller = host->controller;
    }

    // The dialog is built on its own, without the controller, to check its tabs, lists and widget
    // settings.
    void theDialogAsLaidOut() {
        TfrmDLGCTDProperties dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("CTD/STXT File Properties"));
        QCOMPARE(dialog.pgProperties->tabText(0), QStringLiteral("General"));
        QCOMPARE(dialog.pgProperties->tabText(1), QStringLiteral("Notes"));
        QStringList genres, ratings;
        for (int i = 0; i < dialog.cboGenre->count(); ++i)
            genres << dialog.cboGenre->itemText(i);
        for (int i = 0; i < dialog.cboRating->count(); ++i)
            ratings << dialog.cboRating->itemText(i);
        QCOMPARE(genres, (QStringList{"Action", "Adventure", "Romance", "Humour", "Historical",
                                      "Erotica", "Other"}));
        QCOMPARE(ratings, (QStringList{"K", "K+", "T", "M", "MA"}));
        QVERIFY(dialog.cboGenre->isEditable());
        QVERIFY(dialog.txtGUIID->isReadOnly());
        QCOMPARE(dialog.btnRegenGUIID->text(), QStringLiteral("..."));
        QVERIFY(!dialog.memNotes->tabChangesFocus());
    }

    void emptyFieldsShowTheWindowDefaults_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("website");
        // The user name is read at run time, so the row matches on any machine.
        const QByteArray user = Environment::CurrentUserName().toUtf8();
        QTest::newRow("nothing stored") << QByteArray() << "Default Author"
                                        << "https://example.org";
        QTest::newRow("author is the user, other case, bare http")
            << "Author=" + user.toUpper() + "\r\nWebsite=HTTP://\r\n"
            << "Default Author"
            << "https://example.org";
        QTest::newRow("values of their own")
            << QByteArray("Author=Jane\r\nWebsite=http://jane.example\r\n") << "Jane"
            << "http://jane.example";
    }
    void emptyFieldsShowTheWindowDefaults() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, author);
        QFETCH(QString, website);
        // The fourth argument carries the stored property lines for the row.
        const QString doc = fixture->writeDocument("book.stxt", {{"A", {"a"}}}, {}, stored);
        host->open(doc);
        const QByteArray before = readBytes(doc);
        QStringList shown;
        QString shownId;
        // The handler runs when the dialog is shown, records its fields, regenerates the
        // identifier and cancels.
        modal->queueDialog<TfrmDLGCTDProperties>([&](TfrmDLGCTDProperties *d) {
            shown = QStringList{d->txtTitle->text(),         d->txtAuthor->text(),
                                d->txtWebsite->text(),       d->txtEmail->text(),
                                d->txtCategory->text(),      d->cboGenre->currentText(),
                                d->cboRating->currentText(), d->txtGUIID->text()};
            d->btnRegenGUIID->click(); // a new identifier, not kept on Cancel
            shownId = d->txtGUIID->text();
            return int(QDialog::Rejected);
        });
        controller->actCTDPropertiesExecute();
        QVERIFY(modal->allAnswered());
        QCOMPARE(shown, (QStringList{QString(), author, website, "me@example.org", "Fiction",
                                     "Humour", "T", "{11111111-2222-3333-4444-555555555555}"}));
        QCOMPARE(modal->last().caption, QStringLiteral("CTD/STXT File Properties"));
        // 38 characters fit a braced identifier: 32 hex digits, four hyphens and two braces.
        QCOMPARE(shownId.size(), 38);
        QVERIFY(shownId != QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
        // Cancel writes nothing and leaves the defaults, yet the window is still marked modified.
        QCOMPARE(readBytes(doc), before);
        QVERIFY(host->modified());
        QCOMPARE(host->defaults().Author, QStringLiteral("Default Author"));
    }

    // On OK, edited fields and untouched defaults (website, e-mail, category) are all written, a
    // trailing space in the title is kept and editable combos take text not in their lists.
    void okWritesEveryFieldAndBecomesTheDefaults() {
        const QString doc = fixture->writeDocument("book.ctd", {{"A", {"a"}}});
        host->open(doc);
        const QString notes = QStringLiteral("first\tcolumn\n\n  indented\n");
        modal->queueDialog<TfrmDLGCTDProperties>([&](TfrmDLGCTDProperties *d) {
            d->txtTitle->setText("The Title ");
            d->txtAuthor->setText("Ann");
            d->txtSubject->setText("Sub");
            d->cboGenre->setEditText("Space opera");
            d->cboRating->setEditText("MA");
            d->txtTags->setText("x, y");
            d->memNotes->setPlainText(notes);
            return int(QDialog::Accepted);
        });
        controller->actCTDPropertiesExecute();
        auto value = [&](const char *key) { return SectionFixture::value(doc, "Properties", key); };
        QCOMPARE(value("Title"), QByteArray("The Title "));
        QCOMPARE(value("Author"), QByteArray("Ann"));
        QCOMPARE(value("Website"), QByteArray("https://example.org"));
        QCOMPARE(value("EMail"), QByteArray("me@example.org"));
        QCOMPARE(value("Subject"), QByteArray("Sub"));
        QCOMPARE(value("Category"), QByteArray("Fiction"));
        QCOMPARE(value("Genre"), QByteArray("Space opera"));
        QCOMPARE(value("Rating"), QByteArray("MA"));
        QCOMPARE(value("Tags"), QByteArray("x, y"));
        QCOMPARE(SectionFixture::value(doc, "Header", "GUIID"),
                 QByteArray("{11111111-2222-3333-4444-555555555555}"));
        // The notes are stored one line per entry; the closing newline yields the final empty
        // entry, and tabs and leading spaces are kept.
        QCOMPARE(SectionFixture::list(doc, "Properties_Notes"),
                 (QByteArrayList{"first\tcolumn", "", "  indented", ""}));
        // Accepted author, genre and rating become the window's new defaults.
        QCOMPARE(host->defaults().Author, QStringLiteral("Ann"));
        QCOMPARE(host->defaults().Genre, QStringLiteral("Space opera"));
        QCOMPARE(host->defaults().Rating, QStringLiteral("MA"));
        QVERIFY(host->modified());

        // Shown again, the notes come back as they were typed.
        QString shownNotes;
        // A second showing reads the stored lines back into the same text, newlines included.
        modal->queueDialog<TfrmDLGCTDProperties>([&](TfrmDLGCTDProperties *d) {
            shownNotes = d->memNotes->toPlainText();
            return int(QDialog::Rejected);
        });
        controller->actCTDPropertiesExecute();
        QVERIFY(modal->allAnswered());
        QCOMPARE(shownNotes, notes);
    }

    // With no document open the command shows no dialog and only marks the window modified.
    void propertiesWithoutADocumentOnlyMarkTheWindow() {
        controller->actCTDPropertiesExecute();
        QVERIFY(host->modified());
        QVERIFY(modal->interactions().isEmpty());
    }

    // "A" and "b" match sections "a" and "B" ignoring case; only Z names no section, so only it
    // and its Favorite_Z data go, while Favorite_A stays.
    void checkRemovesBookmarksOfMissingSections() {
        const QString doc = fixture->writeDocument(
            "book.stxt", {{"a", {"1"}}, {"B", {"2"}}},
            "[Favorites]\r\nCount=3\r\n1=A\r\n2=b\r\n3=Z\r\n\r\n[Favorite_Z]\r\nPos=3\r\n\r\n"
            "[Favorite_A]\r\nPos=1\r\n");
        host->open(doc);
        QList<int> counts;
        modal->queueDialog<TfrmDLGBookmarks>([&](TfrmDLGBookmarks *d) {
            counts << d->lbBookmarks->count();
            // A Yes is queued before Check because the check asks for confirmation.
            modal->queueYes();
            d->btnCheck->trigger();
            counts << d->lbBookmarks->count();
            return int(QDialog::Accepted);
        });
        controller->actCTDBookmarkManagerExecute();
        QCOMPARE(counts, (QList<int>{3, 2}));
        QCOMPARE(modal->messages(), QStringList{QStringLiteral("1 items removed!")});
        QCOMPARE(SectionFixture::list(doc, "Favorites"), (QByteArrayList{"A", "b"}));
        QVERIFY(!SectionFixture::hasSection(doc, "Favorite_Z"));
        QVERIFY(SectionFixture::hasSection(doc, "Favorite_A"));
        // The document is reopened on tmrReload rather than at once, so nothing is loaded until
        // the slot runs.
        QVERIFY(host->loadedNames.isEmpty()); // reopened a moment later
        QVERIFY(controller->tmrReload->isActive());
        controller->tmrReloadTimer();
        QCOMPARE(host->loadedNames, QStringList{doc});
    }

    // "a" matches section "A", so nothing is removed and no count message appears.
    void checkThatRemovesNothingSaysNothing() {
        const QString doc = fixture->writeDocument("book.stxt", {{"A", {"1"}}},
                                                   "[Favorites]\r\nCount=1\r\n1=a\r\n");
        host->open(doc);
        modal->queueDialog<TfrmDLGBookmarks>([&](TfrmDLGBookmarks *d) {
            modal->queueYes();
            d->btnCheck->trigger();
            return int(QDialog::Accepted);
        });
        controller->actCTDBookmarkManagerExecute();
        QVERIFY(modal->messages().isEmpty());
        QCOMPARE(SectionFixture::list(doc, "Favorites"), QByteArrayList{"a"});
    }

    // Row 0 is current and row 1 also selected, so two entries leave the dialog list; their
    // Favorite_ data is erased at once, while the Favorites list itself keeps all three because
    // the dialog is cancelled.
    void deleteThenCancelErasesOnlyTheData() {
        const QString doc = fixture->writeDocument(
            "book.ctd", {{"A", {"1"}}, {"B", {"2"}}},
            "[Favorites]\r\nCount=3\r\n1=A\r\n2=B\r\n3=C\r\n\r\n[Favorite_A]\r\nx=1\r\n\r\n"
            "[Favorite_B]\r\nx=2\r\n\r\n[Favorite_C]\r\nx=3\r\n");
        host->open(doc);
        int left = -1;
        modal->queueDialog<TfrmDLGBookmarks>([&](TfrmDLGBookmarks *d) {
            d->lbBookmarks->setCurrentRow(0);
            d->lbBookmarks->item(1)->setSelected(true);
            modal->queueYes();
            d->btnDelete->trigger();
            left = d->lbBookmarks->count();
            return int(QDialog::Rejected);
        });
        controller->actCTDBookmarkManagerExecute();
        QCOMPARE(left, 1);
        QCOMPARE(modal->questions(), QStringList{QStringLiteral("Are you sure?")});
        QCOMPARE(SectionFixture::list(doc, "Favorites"), (QByteArrayList{"A", "B", "C"}));
        QVERIFY(!SectionFixture::hasSection(doc, "Favorite_A"));
        QVERIFY(!SectionFixture::hasSection(doc, "Favorite_B"));
        QVERIFY(SectionFixture::hasSection(doc, "Favorite_C"));
    }

    // With no current row, Delete neither asks nor removes anything.
    void deleteWithoutAFocusedEntryAsksNothing() {
        const QString doc = fixture->writeDocument("book.stxt", {{"A", {"1"}}},
                                                   "[Favorites]\r\nCount=1\r\n1=A\r\n");
        host->open(doc);
        int left = -1;
        modal->queueDialog<TfrmDLGBookmarks>([&](TfrmDLGBookmarks *d) {
            d->lbBookmarks->setCurrentRow(-1);
            d->btnDelete->trigger();
            left = d->lbBookmarks->count();
            return int(QDialog::Accepted);
        });
        controller->actCTDBookmarkManagerExecute();
        QCOMPARE(left, 1);
        QVERIFY(modal->questions().isEmpty());
    }

    // Yes saves and reopens, No reopens from disk showing "1", and Cancel shows no manager and
    // keeps the edits.
    void aModifiedWindowIsAskedAboutSavingFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("saves");
        QTest::addColumn<int>("loads");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("yes saves, then reopens")
            << int(ModalSeam::Yes) << 1 << 1 << QByteArray("edited");
        QTest::newRow("no discards the edits and reopens")
            << int(ModalSeam::No) << 0 << 1 << QByteArray("1");
        QTest::newRow("cancel keeps the edits, shows nothing")
            << int(ModalSeam::Cancel) << 0 << 0 << QByteArray("edited");
    }
    void aModifiedWindowIsAskedAboutSavingFirst() {
        QFETCH(int, answer);
        QFETCH(int, saves);
        QFETCH(int, loads);
        QFETCH(QByteArray, shown);
        const QString doc = fixture->writeDocument("book.stxt", {{"A", {"1"}}});
        host->open(doc);
        host->type("edited");
        QVERIFY(host->modified());
        modal->queueAsk(answer);
        // The manager itself, if shown, is cancelled at once.
        modal->queueDialog(ScriptedModal::rejecting());
        controller->actCTDBookmarkManagerExecute();
        // The reload timer is fired by hand only when armed; after Cancel it stays idle.
        if (controller->tmrReload->isActive())
            controller->tmrReloadTimer();
        QCOMPARE(modal->questions().value(0),
                 QStringLiteral("book.stxt\n\rFile is modified, would you like to save first?"));
        QCOMPARE(modal->count(ScriptedModal::Kind::ExecDialog),
                 answer == ModalSeam::Cancel ? 0 : 1);
        QCOMPARE(host->saves, saves);
        QCOMPARE(host->loads, loads);
        QCOMPARE(host->text(), shown);
    }
};

// QTEST_MAIN builds main() for this suite; the .moc include serves the Q_OBJECT class in this
// file.
QTEST_MAIN(TestSectionDialogs)
#include "tst_section_dialogs.moc"
