// The tray's template submenus and the new texts and documents they make.
#include "dialogs/TfrmDLGFieldEditor.h"
#include "documents/CtdCodec.h"
#include "documents/DocumentProperties.h"
#include "documents/DocumentSession.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"
#include "support/ScriptedModal.h"
#include "support/ThrowAwayHome.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

// Each test builds a shell over a fresh home and sends dialogs to the member ScriptedModal. That
// modal is a plain member shared across tests, so init clears its queue before the guard is put in
// place.
class TestTrayTemplates : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<TfrmMain> shell;
    ScriptedModal modal;
    std::unique_ptr<ModalSeamGuard> guard;

    // Submenus are found by object name anywhere below the tray menu.
    QMenu *submenu(const char *name) { return shell->trayMenu()->findChild<QMenu *>(name); }
    QStringList captions(QMenu *menu) {
        QStringList list;
        for (QAction *a : menu->actions())
            list << a->text();
        return list;
    }
    // Templates go into the shell's TemplatesDir; popTrayPopup rebuilds the submenus from that
    // folder, so a file written after one pop shows up only after the next.
    void writeTemplate(const QString &name, const QByteArray &bytes) {
        AtomicFile::write(shell->TemplatesDir + name, bytes);
    }

private slots:
    void init() {
        root.reset(new QTemporaryDir);
        pointHomeInto(root->path());
        shell.reset(new TfrmMain);
        modal.clear();
        guard = std::make_unique<ModalSeamGuard>(&modal);
    }
    // Windows are marked unchanged on both the host and the editor before they are deleted, and
    // the guard is dropped before the shell.
    void cleanup() {
        for (TfrmNotepad *w : shell->editorWindows()) {
            w->setHostIsModified(false);
            w->editor()->setModified(false);
            delete w;
        }
        guard.reset();
        shell.reset();
    }

    // Empty submenus are hidden. After three plain templates are written, their captions are the
    // file names without extension, in sorted order, and each item's data holds the full path.
    void submenusAreSortedAndHiddenWhenEmpty() {
        shell->popTrayPopup();
        QVERIFY(!submenu("mnuTemplates")->menuAction()->isVisible());
        QVERIFY(!submenu("mnuNewCTDTemplates")->menuAction()->isVisible());

        writeTemplate("b.template", "x");
        writeTemplate("A.template", "x");
        writeTemplate("notes.temp", "x"); // the extension is a piece of " .template "
        shell->popTrayPopup();
        QVERIFY(submenu("mnuTemplates")->menuAction()->isVisible());
        QVERIFY(submenu("mnuTemplates")->menuAction()->isEnabled());
        QCOMPARE(captions(submenu("mnuTemplates")), (QStringList{"A", "b", "notes"}));
        QCOMPARE(submenu("mnuTemplates")->actions().first()->data().toString(),
                 shell->TemplatesDir + "A.template");
        QVERIFY(!submenu("mnuNewCTDTemplates")->menuAction()->isVisible());

        // The mixed-case CTDtemplate extension is still listed, under the CTD submenu only.
        writeTemplate("Diary.CTDtemplate", "x");
        shell->popTrayPopup();
        QCOMPARE(captions(submenu("mnuNewCTDTemplates")), QStringList{"Diary"});
        // Items sit right below New.
        const QList<QAction *> top = shell->trayMenu()->actions();
        QCOMPARE(top.at(1), submenu("mnuTemplates")->menuAction());
        QCOMPARE(top.at(2), submenu("mnuNewCTDTemplates")->menuAction());
    }

    void newFromTemplateOpensAnUntitledModifiedWindow() {
        // The option line does not reach the text, and the prompt is answered with "tea" through
        // the field editor, giving "About tea" in an untitled, modified window; the option turns
        // TemplateUseTimeStamp off.
        writeTemplate("Note.template", "@OPTION:USETIMESTAMP-FALSE\r\nAbout @PROMPT[Topic]\r\n");
        modal.queueDialog<TfrmDLGFieldEditor>([](TfrmDLGFieldEditor *d) {
            d->answerEditor(0)->setText("tea");
            return QDialog::Accepted;
        });
        shell->popTrayPopup();
        submenu("mnuTemplates")->actions().first()->trigger();
        QVERIFY(modal.allAnswered());
        const QList<TfrmNotepad *> windows = shell->editorWindows();
        QCOMPARE(windows.size(), 1);
        TfrmNotepad *w = windows.first();
        QCOMPARE(EditorText::bytes(w->editor()), QByteArray("About tea"));
        QVERIFY(w->fileName().isEmpty());
        QVERIFY(w->isModified());
        QCOMPARE(w->windowTitle(), QString("Quillet - Untitled - MODIFIED"));
        QVERIFY(shell->TemplateOptions.TemplateOptionsFound);
        QVERIFY(!shell->TemplateOptions.TemplateUseTimeStamp);

        // A template gone since the menu opened: nothing happens.
        QVERIFY(!shell->templates().mnuTemplateItemClick(shell->TemplatesDir + "gone.template"));
        QCOMPARE(shell->editorWindows().size(), 1);
    }

    void newCtdFromTemplate_data() {
        QTest::addColumn<QByteArray>("templateBytes");
        const QByteArray stxt = "[Properties]\r\nTitle=T\r\nAuthor=A\r\nTags=t\r\n\r\n"
                                "[Sections]\r\nCount=2\r\n1=One\r\n2=Two\r\n\r\n"
                                "[Section_One]\r\nCount=1\r\n1=first\r\n\r\n"
                                "[Section_Two]\r\nCount=1\r\n1=second\r\n";
        // A deflated document and the plain text of the same sections are both accepted as CTD
        // templates.
        QTest::newRow("compressed") << CtdCodec::deflateDocument(stxt);
        QTest::newRow("plain text") << stxt;
    }

    void newCtdFromTemplate() {
        QFETCH(QByteArray, templateBytes);
        writeTemplate("Book.CTDtemplate", templateBytes);
        // The chosen name ends in .txt, but the document is created as .ctd and replaces the file
        // already there. It is written compressed, gets fresh properties titled after the base
        // name, opens at section 0, and becomes entry 1 of FileMRU.
        const QString chosen = root->filePath("my book.txt");
        const QString created = root->filePath("my book.ctd");
        AtomicFile::write(created, "replaced"); // an existing file of that name
        modal.queueFileName(chosen);
        TfrmNotepad *w =
            shell->templates().mnuNewCTDTemplateItemClick(shell->TemplatesDir + "Book.CTDtemplate");
        QVERIFY(w);
        QVERIFY(modal.allAnswered());
        QCOMPARE(modal.last().caption,
                 QString("Create new CTD file from template, enter filename to create"));
        QCOMPARE(w->fileName(), created);
        QVERIFY(CtdCodec::hasZlibHeader(AtomicFile::read(created)));
        const DocumentProperties props = ReadProperties(created, QByteArray());
        QCOMPARE(props.title, QByteArray("my book"));
        QCOMPARE(props.author, QByteArray()); // fresh properties, nothing from the template
        QCOMPARE(props.tags, QByteArray());
        QCOMPARE(props.identifier.size(), 38);
        QCOMPARE(w->sections()->sections(), (QByteArrayList{"One", "Two"}));
        QCOMPARE(w->sections()->CurrentSection(), 0);
        QCOMPARE(EditorText::bytes(w->editor()), QByteArray("first"));
        TBigIniFile ini(shell->SettingsFile);
        QCOMPARE(ini.ReadString("FileMRU", "1", QByteArray()), created.toUtf8());
    }

    void newCtdFromTemplateReportsWhatWentWrong() {
        // Three failures come in turn: a template that is missing, an empty file name and a folder
        // that does not exist. Each one sets its own balloon text, and no window is left open.
        shell->templates().mnuNewCTDTemplateItemClick(shell->TemplatesDir + "none.CTDtemplate");
        QCOMPARE(shell->LastBalloonText, QString("Error! The Template filename is corrupt!"));

        writeTemplate("Book.CTDtemplate", "[Sections]\r\nCount=0\r\n");
        modal.queueFileName(QString());
        QVERIFY(!shell->templates().mnuNewCTDTemplateItemClick(shell->TemplatesDir +
                                                               "Book.CTDtemplate"));
        QCOMPARE(shell->LastBalloonText, QString("Error: Must supply a new filename to create!"));

        const QString nowhere = root->filePath("no folder/new.ctd");
        modal.queueFileName(nowhere);
        QVERIFY(!shell->templates().mnuNewCTDTemplateItemClick(shell->TemplatesDir +
                                                               "Book.CTDtemplate"));
        QVERIFY(shell->LastBalloonText.startsWith("Error! Unable to create output filename!\n\r" +
                                                  nowhere));
        QVERIFY(shell->editorWindows().isEmpty());

        // A template without sections: the new window asks for a first one.
        modal.queueFileName(root->filePath("empty"));
        modal.queueInput("Start");
        TfrmNotepad *w =
            shell->templates().mnuNewCTDTemplateItemClick(shell->TemplatesDir + "Book.CTDtemplate");
        QVERIFY(w);
        QVERIFY(modal.allAnswered());
        QCOMPARE(w->sections()->sections(), QByteArrayList{"Start"});
    }
};

QTEST_MAIN(TestTrayTemplates)
#include "tst_tray_templates.moc"
