// Add To Using Dialog: a new last section composed in the add-text dialog, with its
// differences from the tray's Add Text To File, and without losing unsaved text.
#include "dialogs/TfrmDLGAddTo.h"
#include "editor/SectionAddToCommand.h"
#include "editor/SectionController.h"
#include "helpers/SectionFixture.h"
#include "helpers/SectionSuite.h"
#include "helpers/SectionWindow.h"
#include "platform/core/Clock.h"
#include "storage/BigIniFile.h"
#include "support/ScriptedModal.h"
#include "support/WindowParts.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

class TestSectionAddTo : public SectionSuite {
    Q_OBJECT
    QString doc;
    QByteArray stamp;

    void run() { partOf<SectionAddToCommand>(&host->window)->actCTDAddToExecute(); }

private slots:
    void init() {
        SectionSuite::init();
        Clock::setNowForTests(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 3)));
        stamp = Clock::dateTimeText().toUtf8();
        doc = fixture->writeDocument("book.ctd", {{"notes", {"a"}}, {"Beta", {"b"}}});
        QVERIFY(host->open(doc));
    }
    void cleanup() {
        SectionSuite::cleanup();
        Clock::setNowForTests(QDateTime());
    }

    // The rows show the run-time choices with their boxes unchecked, the title is the
    // date/time text; no template options, no editor settings, no recent files, and the
    // choices are kept for the run but not stored.
    void differencesFromTheTrayCommand_data() {
        QTest::addColumn<bool>("addSep");
        QTest::addColumn<bool>("timeStamp");
        QTest::newRow("both off") << false << false;
        QTest::newRow("separator on") << true << false;
        QTest::newRow("both on") << true << true;
    }
    void differencesFromTheTrayCommand() {
        QFETCH(bool, addSep);
        QFETCH(bool, timeStamp);
        host->shell.AddSep = addSep;
        host->shell.TimeStamp = timeStamp;
        host->shell.TemplateOptions.TemplateOptionsFound = true; // hides every row if applied
        host->shell.TemplateOptions.TemplateUseTitle = false;
        host->shell.TemplateOptions.TemplateUseSep = false;
        const int applied = host->shell.EditorSettingsApplied;
        const QStringList recent = host->shell.RecentFiles;
        const QByteArray settings = readBytes(host->shell.SettingsFile);
        modal->queueDialog<TfrmDLGAddTo>([&](TfrmDLGAddTo *d) {
            [&] {
                QCOMPARE(d->windowTitle(), QStringLiteral("Add Section to (book.ctd)"));
                QCOMPARE(!d->pnlAddSep->isHidden(), addSep);
                QCOMPARE(!d->pnlTimeStamp->isHidden(), timeStamp);
                QVERIFY(!d->pnlTitle->isHidden());
                QVERIFY(!d->chkAddSep->isChecked() && !d->chkTimeStamp->isChecked());
                QCOMPARE(d->txtTitle->text().toUtf8(), stamp);
            }();
            d->chkAddSep->setChecked(addSep);
            d->synEdit->setText("typed");
            return QDialog::Accepted;
        });
        run();
        QVERIFY(modal->allAnswered());
        // Both off: the title lines, then the text; the name is the proposed title.
        const QByteArray rule(stamp.size() + 1, '=');
        QByteArrayList expected{rule, stamp, rule, "typed"};
        if (addSep)
            expected.prepend("* * *");
        QCOMPARE(sectionNamesOf(doc), QByteArrayList({"notes", "Beta", stamp}));
        QCOMPARE(sectionTextOf(doc, stamp), expected);
        QCOMPARE(host->controller->sections(), sectionNamesOf(doc));
        QCOMPARE(host->shell.AddSep, addSep);
        QVERIFY(!host->shell.TimeStamp);
        QCOMPARE(host->shell.EditorSettingsApplied, applied);
        QCOMPARE(host->shell.RecentFiles, recent);
        QCOMPARE(readBytes(host->shell.SettingsFile), settings);
    }

    // A title repeating a name gets the count; a title with leading blanks names the
    // section without them while its title lines keep them.
    void titleNamesTheSection_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("namePrefix");
        QTest::addColumn<bool>("suffixed");
        QTest::newRow("repeated, other case") << "Notes" << QByteArray("Notes") << true;
        QTest::newRow("leading blanks") << "  Fresh" << QByteArray("Fresh") << false;
    }
    void titleNamesTheSection() {
        QFETCH(QString, title);
        QFETCH(QByteArray, namePrefix);
        QFETCH(bool, suffixed);
        modal->queueDialog<TfrmDLGAddTo>([&](TfrmDLGAddTo *d) {
            d->txtTitle->setText(title);
            return QDialog::Accepted;
        });
        run();
        const QByteArray name = sectionNamesOf(doc).value(2);
        QVERIFY(name.startsWith(namePrefix));
        QCOMPARE(name.size() > namePrefix.size(), suffixed);
        const QByteArray typed = title.toUtf8();
        const QByteArray rule(typed.size() + 1, '=');
        QCOMPARE(sectionTextOf(doc, name), QByteArrayList({rule, typed, rule}));
    }

    // "Save first?" answered No: the unsaved text of the current section stays in the
    // window (still unsaved) and reaches the document with the next save.
    void unsavedEditsSurviveNo() {
        host->type("edited, not saved");
        QVERIFY(host->modified());
        modal->queueNo();
        modal->queueDialog<TfrmDLGAddTo>([](TfrmDLGAddTo *d) {
            d->txtTitle->setText("Entry");
            return QDialog::Accepted;
        });
        run();
        QCOMPARE(modal->questions().size(), 1);
        QVERIFY(modal->interactions().first().offersCancel);
        QCOMPARE(host->text(), QByteArray("edited, not saved"));
        QVERIFY(host->modified());
        QCOMPARE(host->controller->sections(), QByteArrayList({"notes", "Beta", "Entry"}));
        QCOMPARE(sectionTextOf(doc, "notes"), QByteArrayList({"a"}));
        host->save();
        QCOMPARE(sectionTextOf(doc, "notes"), QByteArrayList({"edited, not saved"}));
        QCOMPARE(sectionNamesOf(doc), QByteArrayList({"notes", "Beta", "Entry"}));
    }

    void cancelChangesNothing() {
        const QByteArray before = readBytes(doc);
        host->type("x");
        modal->queueCancel(); // "save first?"
        run();
        modal->queueNo();
        modal->queueDialog(ScriptedModal::rejecting());
        run();
        QCOMPARE(readBytes(doc), before);
        QCOMPARE(host->controller->sections(), QByteArrayList({"notes", "Beta"}));
        QCOMPARE(modal->count(ScriptedModal::Kind::ExecDialog), 1);
    }
};

QTEST_MAIN(TestSectionAddTo)
#include "tst_section_addto.moc"
