// The editor window's template commands, driven through the scripted modal seam.
#include "helpers/EditorFixture.h"

#include "dialogs/TfrmDLGFieldEditor.h"
#include "dialogs/TfrmDLGTemplates.h"
#include "documents/CtdCodec.h"
#include "documents/DocumentProperties.h"
#include "editor/NotepadTemplateCommands.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "platform/core/Environment.h"
#include "support/WindowParts.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QtTest>

namespace {

// Returns the editor's raw bytes, so the checks compare exact bytes and line ends rather than
// decoded text.
QByteArray text(TfrmNotepad *w) {
    return EditorText::bytes(w->editor());
}

// Inserts the bytes at the caret the way typing would, with the length taken from size() so that
// any byte in the data is counted; the windows then treat the text as changed, which is why save
// questions follow in the tests.
void type(QsciScintilla *editor, const QByteArray &bytes) {
    editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, static_cast<unsigned long>(bytes.size()),
                          bytes.constData());
}

// Chooses a template in the "Templates" dialog by its caption.
ScriptedModal::DialogHandler choose(const QString &caption) {
    // Returns WrongDialogClass when the queued handler meets another dialog, so a queue in the
    // wrong order shows up as its own failure. An unknown caption answers Rejected, like a user
    // cancelling the chooser.
    return [caption](QDialog *dialog) -> int {
        auto *d = qobject_cast<TfrmDLGTemplates *>(dialog);
        if (!d)
            return ScriptedModal::WrongDialogClass;
        const auto found = d->lvTemplates->findItems(caption, Qt::MatchExactly);
        if (found.isEmpty())
            return QDialog::Rejected;
        d->lvTemplates->setCurrentItem(found.first());
        return QDialog::Accepted;
    };
}

// Answers the "Template Fields" dialog; records the labels it showed.
ScriptedModal::DialogHandler fields(const QByteArrayList &answers, QByteArrayList *labels,
                                    bool ok = true) {
    // Captures answers, the labels pointer and ok by value, so the handler stays valid after this
    // function returns. answers.value(row) gives an empty answer for rows beyond the list. Labels
    // are recorded even when ok is false, so the cancel path can still be inspected.
    return [=](QDialog *dialog) -> int {
        auto *d = qobject_cast<TfrmDLGFieldEditor *>(dialog);
        if (!d)
            return ScriptedModal::WrongDialogClass;
        for (int row = 0; row < d->fieldCount(); ++row) {
            *labels << d->fieldLabel(row);
            d->answerEditor(row)->setText(QString::fromUtf8(answers.value(row)));
        }
        return ok ? QDialog::Accepted : QDialog::Rejected;
    };
}

// A plain-text STXT layout with CRLF line ends: properties, a section list with its count, one
// section's lines and a header identifier. The CTD test expects the title, author and identifier
// from this text to be replaced, while the section name and its line are kept.
const QByteArray kStxt = "[Properties]\r\nTitle=Template title\r\nAuthor=Someone\r\n\r\n"
                         "[Sections]\r\nCount=1\r\n1=Day 1\r\n\r\n[Section_Day 1]\r\nCount=1\r\n"
                         "1=Dear diary \xFF\r\n\r\n[Header]\r\nGUIID={TEMPLATE-ID}\r\n";

} // namespace

// Each slot builds its own EditorFixture, so no window, template folder or queued answer carries
// over from one test to the next.
class TestEditorTemplates : public QObject {
    Q_OBJECT

private slots:
    void newFromTemplateReplacesTheText();
    void newFromTemplateCancelledFieldsKeepMarkers();
    void newFromTemplateMissingFile();
    void newCtdFromPlainTextTemplate();
    void newCtdFromTemplateWithoutSections();
    void newCtdFromTemplateFailures();
    void sectionFromTemplate();
    void saveAsTemplate();
    void saveCtdAsTemplate();
    void inserts_data();
    void inserts();
    void menus();
    void fieldsDialog();
};

// A trace of the template: the @OPTION line is dropped, and both "@PROMPT[Name]" and
// "@prompt[NAME]" are filled from the single answer. "@@" becomes "@", @USERNAME is expanded, and
// CRLF becomes LF. The answer's own "@TIME" is not expanded again.
void TestEditorTemplates::newFromTemplateReplacesTheText() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    const QString old = fx.workPath("old.txt");
    writeBytes(old, "kept on disk\r\n");
    QVERIFY(w->LoadFile(old));
    type(w->editor(), "unsaved ");
    writeBytes(fx.shell.TemplatesDir + "Letter.template",
               "@OPTION:USETITLE-FALSE\r\nDear @PROMPT[Name],\r\n@prompt[NAME] @@ @USERNAME");

    // Answers are queued in the order the command asks: the save question for the changed text,
    // then the template chooser, then the fields dialog.
    fx.modal.queueNo(); // do not save the old text
    fx.modal.queueDialog(choose("Letter.template"));
    QByteArrayList labels;
    fx.modal.queueDialog(fields({"Ann @TIME"}, &labels));
    partOf<NotepadTemplateCommands>(w)->actFileNewFromTemplate->trigger();

    QVERIFY(fx.modal.allAnswered());
    QCOMPARE(fx.modal.questions(),
             QStringList{"old.txt\n\rFile has changed do you wish to save first?"});
    // Only one label was shown, so prompts that differ only in case are merged into one field.
    QCOMPARE(labels, QByteArrayList{"Name"});
    // "Dear @PROMPT[Name],\r\n@prompt[NAME] @@ @USERNAME" becomes "Dear Ann @TIME,\nAnn @TIME @ "
    // followed by the user name.
    QCOMPARE(text(w), "Dear Ann @TIME,\nAnn @TIME @ " + CurrentUserName().toUtf8());
    QVERIFY(w->fileName().isEmpty());
    QVERIFY(w->isModified());
    QCOMPARE(w->windowTitle(), QString("Quillet - Untitled - MODIFIED"));
    QVERIFY(w->statusText(3).endsWith(" - File Created from (Letter.template)"));
    // Answering No left the loaded file's bytes untouched.
    QCOMPARE(readBytes(old), QByteArray("kept on disk\r\n"));
    // The options went to the shell, for the next add-to dialog.
    QVERIFY(fx.shell.TemplateOptions.TemplateOptionsFound);
    QVERIFY(!fx.shell.TemplateOptions.TemplateUseTitle);
    QVERIFY(fx.shell.TemplateOptions.TemplateUseSep);
    // The new text is one edit: undo gives an empty untitled text.
    w->editor()->undo();
    QCOMPARE(text(w), QByteArray());
}

// When the fields dialog is cancelled, the prompt markers stay as written, but @DATE is still
// expanded and the trailing "@@" still becomes "@".
void TestEditorTemplates::newFromTemplateCancelledFieldsKeepMarkers() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    // A sectioned window becomes a plain untitled text: the sections stay with their document.
    const QString doc = fx.workPath("doc.ctd");
    fx.writeDocument(doc, {{"A", {"alpha"}}});
    QVERIFY(w->LoadFile(doc));
    const QByteArray before = readBytes(doc);
    writeBytes(fx.shell.TemplatesDir + "T.template", "@PROMPT[x] on @DATE@@");

    fx.modal.queueDialog(choose("T.template"));
    QByteArrayList labels;
    fx.modal.queueDialog(fields({"ignored"}, &labels, false));
    // The Execute slot is called directly. No save question is queued, because the freshly loaded
    // document is unchanged.
    partOf<NotepadTemplateCommands>(w)->actFileNewFromTemplateExecute();

    QVERIFY(fx.modal.allAnswered());
    QVERIFY(text(w).startsWith("@PROMPT[x] on "));
    QVERIFY(text(w).endsWith("@"));
    QVERIFY(!text(w).contains("@DATE"));
    QVERIFY(!w->isSectioned());
    QVERIFY(w->sections()->sections().isEmpty());
    QVERIFY(w->fileName().isEmpty());
    // Leaving sectioned mode does not rewrite the document file.
    QCOMPARE(readBytes(doc), before);
}

// Typing "mine" makes the window ask about saving first, hence the queued No.
void TestEditorTemplates::newFromTemplateMissingFile() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    type(w->editor(), "mine");
    const QString path = fx.shell.TemplatesDir + "Gone.template";
    writeBytes(path, "x");
    fx.modal.queueNo();
    // The handler deletes the file and then delegates to choose, so the chooser still accepts a
    // caption whose file has vanished.
    fx.modal.queueDialog([&](QDialog *dialog) {
        QFile::remove(path); // deleted while the dialog was open
        return choose("Gone.template")(dialog);
    });
    partOf<NotepadTemplateCommands>(w)->actFileNewFromTemplateExecute();
    // A failed load is reported through the shell balloon, not a warning box, and the editor text
    // is kept.
    QCOMPARE(fx.shell.LastBalloonText, QString("Error loading template!"));
    QCOMPARE(text(w), QByteArray("mine"));
}

void TestEditorTemplates::newCtdFromPlainTextTemplate() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    // These window defaults become the new document's author and genre, replacing the template's
    // own author.
    w->defaults().Author = "Writer";
    w->defaults().Genre = "Diary";
    // A template saved from an STXT document holds the plain text.
    writeBytes(fx.shell.TemplatesDir + "Journal.CTDtemplate", kStxt);
    const QString existing = fx.workPath("journal.ctd");
    writeBytes(existing, "an older file of that name");

    // The file name is asked before the template. The ".txt" name is turned into "journal.ctd",
    // which already exists, so the older file is replaced.
    fx.modal.queueFileName(fx.workPath("journal.txt")); // another extension becomes .ctd
    fx.modal.queueDialog(choose("Journal.CTDtemplate"));
    partOf<NotepadTemplateCommands>(w)->actFileNewCTDFromTemplateExecute();

    // The warnings are joined into the failure message so that an unexpected one is visible.
    QVERIFY2(fx.modal.allAnswered(), qPrintable(fx.modal.warnings().join("|")));
    QVERIFY(fx.modal.warnings().isEmpty());
    QCOMPARE(fx.modal.interactions(ScriptedModal::Kind::SaveFileName).first().caption,
             QString("Create new CTD File"));
    QVERIFY(!QFileInfo::exists(fx.workPath("journal.txt")));
    const QByteArray written = readBytes(existing);
    // A zlib header shows that the plain-text template was rewritten as a compressed CTD, not
    // copied as it was.
    QVERIFY(CtdCodec::hasZlibHeader(written)); // a real CTD now
    QCOMPARE(w->fileName(), existing);
    QVERIFY(w->isSectioned());
    QVERIFY(!w->isModified());
    QCOMPARE(w->sections()->sections(), QByteArrayList{"Day 1"});
    QCOMPARE(sectionTextOf(existing, "Day 1"), QByteArrayList{"Dear diary \xFF"});
    const DocumentProperties props = ReadProperties(existing, QByteArray());
    // The title comes from the new file's base name, "journal", not from the template's "Template
    // title".
    QCOMPARE(props.title, QByteArray("journal"));
    QCOMPARE(props.author, QByteArray("Writer"));
    QCOMPARE(props.genre, QByteArray("Diary"));
    // A fresh 38-byte identifier replaces the template's header identifier.
    QCOMPARE(props.identifier.size(), 38);
    QVERIFY(props.identifier != "{TEMPLATE-ID}");
    QVERIFY(w->statusText(3).endsWith(" - New file created from template!"));
    // The replaced file's last content is in the backup folder.
    QCOMPARE(readBytes(fx.shell.BlackboxDir + "journal.ctd"),
             QByteArray("an older file of that name"));
}

// A compressed template with properties only and no sections.
void TestEditorTemplates::newCtdFromTemplateWithoutSections() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    writeBytes(fx.shell.TemplatesDir + "Empty.CTDtemplate",
               CtdCodec::deflateDocument("[Properties]\r\nTitle=x\r\n"));
    fx.modal.queueFileName(fx.workPath("fresh"));
    fx.modal.queueDialog(choose("Empty.CTDtemplate"));
    // With no section in the template, the command asks for a first section name, and "First"
    // becomes the only section. The bare name "fresh" gains ".ctd".
    fx.modal.queueInput("First"); // the user names a first section
    partOf<NotepadTemplateCommands>(w)->actFileNewCTDFromTemplateExecute();
    QVERIFY(fx.modal.allAnswered());
    QCOMPARE(w->fileName(), fx.workPath("fresh.ctd"));
    QCOMPARE(sectionNamesOf(fx.workPath("fresh.ctd")), QByteArrayList{"First"});
}

void TestEditorTemplates::newCtdFromTemplateFailures() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    const QString old = fx.workPath("old.txt");
    writeBytes(old, "old\r\n");
    QVERIFY(w->LoadFile(old));
    writeBytes(fx.shell.TemplatesDir + "Journal.CTDtemplate", kStxt);
    // Only the first 30 bytes of the compressed document are kept, so reading this template fails.
    writeBytes(fx.shell.TemplatesDir + "Broken.CTDtemplate",
               CtdCodec::deflateDocument(kStxt).left(30));

    // No name.
    fx.modal.queueFileName(QString());
    // An empty file name stops the command before the chooser is shown, so no chooser answer is
    // queued.
    partOf<NotepadTemplateCommands>(w)->actFileNewCTDFromTemplateExecute();
    QCOMPARE(fx.modal.warnings(),
             QStringList{"Must supply new filename to create CTD File from template!"});

    // A folder that does not exist: the copy fails and names the file; the window keeps its
    // file and text.
    fx.modal.clear();
    // The parent folder does not exist, so writing the new file fails.
    const QString nowhere = fx.workPath("missing/new.ctd");
    fx.modal.queueFileName(nowhere);
    fx.modal.queueDialog(choose("Journal.CTDtemplate"));
    partOf<NotepadTemplateCommands>(w)->actFileNewCTDFromTemplateExecute();
    QCOMPARE(fx.modal.warnings().size(), 1);
    // The warning gives the message followed by the target path.
    QVERIFY(fx.modal.warnings().first().startsWith("Error! Unable to create output filename!\n\r" +
                                                   nowhere));
    QCOMPARE(w->fileName(), old);
    QCOMPARE(text(w), QByteArray("old\r\n"));

    // A damaged template writes nothing.
    fx.modal.clear();
    const QString target = fx.workPath("new.ctd");
    fx.modal.queueFileName(target);
    fx.modal.queueDialog(choose("Broken.CTDtemplate"));
    // The damaged template gives one warning, creates no file and keeps the window on its old
    // file.
    partOf<NotepadTemplateCommands>(w)->actFileNewCTDFromTemplateExecute();
    QCOMPARE(fx.modal.warnings().size(), 1);
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(w->fileName(), old);
}

void TestEditorTemplates::sectionFromTemplate() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    writeBytes(fx.shell.TemplatesDir + "Entry.template",
               "@OPTION:USESEP-FALSE\r\nTo: @PROMPT[Who]");

    // Not in sectioned mode: nothing happens.
    partOf<NotepadTemplateCommands>(w)->popCTDTemplatesPopup();
    QCOMPARE(partOf<NotepadTemplateCommands>(w)->popCTDTemplates->actions().size(), 1);
    QCOMPARE(partOf<NotepadTemplateCommands>(w)->popCTDTemplates->actions().first()->text(),
             QString("Entry.template"));
    // Outside sectioned mode the action returns without showing any dialog.
    partOf<NotepadTemplateCommands>(w)->popCTDTemplates->actions().first()->trigger();
    QCOMPARE(fx.modal.interactions().size(), 0);

    const QString doc = fx.workPath("doc.stxt");
    fx.writeDocument(doc, {{"A", {"alpha"}}, {"B", {"beta"}}});
    QVERIFY(w->LoadFile(doc));
    // Section indexes start at zero, so 1 selects "B".
    w->sections()->selectSection(1);
    QByteArrayList labels;
    fx.modal.queueDialog(fields({"Bob"}, &labels));
    partOf<NotepadTemplateCommands>(w)->popCTDTemplatesPopup();
    partOf<NotepadTemplateCommands>(w)->popCTDTemplates->actions().first()->trigger();
    QVERIFY(fx.modal.allAnswered());
    QCOMPARE(text(w), QByteArray("To: Bob"));
    QVERIFY(w->isModified());
    // The template's USESEP-FALSE option was passed on to the shell.
    QVERIFY(!fx.shell.TemplateOptions.TemplateUseSep);
    // Leaving the section writes its new text into the document.
    w->sections()->selectSection(0);
    QCOMPARE(sectionTextOf(doc, "B"), QByteArrayList{"To: Bob"});

    // A template gone since the menu opened.
    partOf<NotepadTemplateCommands>(w)->popCTDTemplatesPopup();
    // The menu was filled before the file was removed, so the action still names a template that
    // is gone.
    QFile::remove(fx.shell.TemplatesDir + "Entry.template");
    partOf<NotepadTemplateCommands>(w)->popCTDTemplates->actions().first()->trigger();
    // Here the failure is a warning box rather than the balloon used by the new-from-template
    // command.
    QCOMPARE(fx.modal.warnings(), QStringList{"Error loading template!"});
    // "alpha" is section A's text, selected earlier. The failed load left the editor unchanged.
    QCOMPARE(text(w), QByteArray("alpha"));
}

void TestEditorTemplates::saveAsTemplate() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    // @DATE is saved literally, because saving a template does not expand variables.
    type(w->editor(), "Hello @DATE\r\n\xFF");
    fx.modal.queueInput("My/Note:");
    partOf<NotepadTemplateCommands>(w)->actFileSaveAsTemplate->trigger();
    QCOMPARE(fx.modal.last().text, QString("Enter Name"));
    // The name "My/Note:" loses its "/" and ":" to give "MyNote". The CRLF is stored as LF, and a
    // final line end is added after the last line.
    QCOMPARE(readBytes(fx.shell.TemplatesDir + "MyNote.template"),
             QByteArray("Hello @DATE\n\xFF\n")); // a new text's line ends (LF here)
    QCOMPARE(fx.shell.LastBalloonText, QString("Template Saved to (MyNote.template)"));
    QVERIFY(w->isModified()); // the text itself is still unsaved

    // Cancel and an empty name save nothing.
    fx.modal.queueInputCancel();
    // Cancelling the name prompt saves nothing.
    partOf<NotepadTemplateCommands>(w)->actFileSaveAsTemplateExecute();
    fx.modal.queueInput(QString());
    // An empty name saves nothing either, so only the first template remains in the folder.
    partOf<NotepadTemplateCommands>(w)->actFileSaveAsTemplateExecute();
    QCOMPARE(QDir(fx.shell.TemplatesDir).entryList(QDir::Files), QStringList{"MyNote.template"});
}

void TestEditorTemplates::saveCtdAsTemplate() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    const QString doc = fx.workPath("doc.ctd");
    fx.writeDocument(doc, {{"A", {"alpha"}}});
    QVERIFY(w->LoadFile(doc));
    const QByteArray onDisk = readBytes(doc);
    // These typed edits stay unsaved, and the check below shows that they are not part of the
    // template.
    type(w->editor(), " unsaved");

    fx.modal.queueInput("Book");
    partOf<NotepadTemplateCommands>(w)->actCTDSaveAsTemplate->trigger();
    QCOMPARE(fx.modal.last().text, QString("Enter Template Name (No extension)"));
    // The template is a byte copy of the file on disk, without the edits held in the window.
    QCOMPARE(readBytes(fx.shell.TemplatesDir + "Book.CTDtemplate"), onDisk);
    QCOMPARE(fx.shell.LastBalloonText, QString("Template Saved to (Book.CTDtemplate)"));

    // The template folder is gone: the copy fails and says so.
    QDir(fx.shell.TemplatesDir).removeRecursively();
    fx.modal.queueInput("Again");
    partOf<NotepadTemplateCommands>(w)->actCTDSaveAsTemplateExecute();
    QCOMPARE(fx.modal.warnings(), QStringList{"Error! Unable to create template!"});
}

void TestEditorTemplates::inserts_data() {
    // Each row gives the object name of an action, the answer for the Add Prompt input, and the
    // bytes expected in place of the selected "SEL".
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("input"); // for Add Prompt
    QTest::addColumn<QByteArray>("inserted");
    QTest::newRow("date") << "actDoVarDate" << QString() << QByteArray("@DATE");
    QTest::newRow("date and time") << "actVarDateTime" << QString() << QByteArray("@DATETIME");
    QTest::newRow("time") << "actVarTime" << QString() << QByteArray("@TIME");
    QTest::newRow("computer") << "actVarComputerName" << QString() << QByteArray("@COMPUTERNAME");
    QTest::newRow("user") << "actVarUsername" << QString() << QByteArray("@USERNAME");
    // The answer is stored inside the brackets as UTF-8 bytes.
    QTest::newRow("prompt") << "actVarDoPrompt" << QString::fromUtf8("Nâme")
                            << QByteArray("@PROMPT[N\xC3\xA2me]");
    // A cancelled prompt inserts nothing, so the selection "SEL" stays and the text stays
    // unmodified.
    QTest::newRow("prompt cancelled") << "actVarDoPrompt" << QString() << QByteArray("SEL");
    QTest::newRow("sep true") << "actTempUseSepTrue" << QString()
                              << QByteArray("@OPTION:USESEP-TRUE");
    QTest::newRow("sep false") << "actTempUseSepFalse" << QString()
                               << QByteArray("@OPTION:USESEP-FALSE");
    QTest::newRow("stamp true") << "actTempUseTimeStampTrue" << QString()
                                << QByteArray("@OPTION:USETIMESTAMP-TRUE");
    QTest::newRow("stamp false") << "actTempUseTimeStampFalse" << QString()
                                 << QByteArray("@OPTION:USETIMESTAMP-FALSE");
    QTest::newRow("title true") << "actTempUseTitleTrue" << QString()
                                << QByteArray("@OPTION:USETITLE-TRUE");
    QTest::newRow("title false") << "actTempUseTitleFalse" << QString()
                                 << QByteArray("@OPTION:USETITLE-FALSE");
}

void TestEditorTemplates::inserts() {
    QFETCH(QString, action);
    QFETCH(QString, input);
    QFETCH(QByteArray, inserted);
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    EditorText::load(w->editor(), "a SEL b");
    // Anchor 2 and caret 5 select exactly "SEL" in "a SEL b".
    w->editor()->SendScintilla(QsciScintillaBase::SCI_SETSEL, 2UL, 5L);
    if (action == "actVarDoPrompt") {
        if (input.isEmpty())
            fx.modal.queueInputCancel();
        else
            fx.modal.queueInput(input);
    }
    // Actions are looked up by object name among the window's children, so the data names must
    // match those object names.
    QAction *command = w->findChild<QAction *>(action);
    QVERIFY(command);
    command->trigger();
    QCOMPARE(text(w), "a " + inserted + " b");
    // The text counts as modified only when something was inserted.
    QCOMPARE(w->isModified(), inserted != "SEL");
}

void TestEditorTemplates::menus() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    // Separators are listed as "-" so that the menu layout can be compared as text.
    auto captions = [](QMenu *menu) {
        QStringList list;
        for (QAction *a : menu->actions())
            list << (a->isSeparator() ? "-" : a->text());
        return list;
    };
    const QStringList variables{"@DATE",     "@DATETIME", "@TIME",     "@COMPUTERNAME",
                                "@USERNAME", "-",         "Add Prompt"};
    const QStringList options{"Use Separators : True", "Use Separators : False", "-",
                              "Use Time Stamp : True", "Use Time Stamp : False", "-",
                              "Use Title : True",      "Use Title : False"};
    // Both context menus carry the same submenus. Only the option submenu's title differs, which
    // is why the search uses startsWith.
    for (QMenu *menu : {partOf<QMenu>(w, "popText"), partOf<QMenu>(w, "popEditor")}) {
        QMenu *variableMenu = nullptr, *optionMenu = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->text() == "Insert Variable")
                variableMenu = a->menu();
            if (a->text().startsWith("Insert Template Option"))
                optionMenu = a->menu();
        }
        QVERIFY(variableMenu && optionMenu);
        QCOMPARE(captions(variableMenu), variables);
        QCOMPARE(captions(optionMenu), options);
        QCOMPARE(optionMenu->title(), menu == partOf<QMenu>(w, "popText")
                                          ? QString("Insert Template Optional")
                                          : QString("Insert Template Option"));
    }
    // Both save-as-template commands are in the Save As popup.
    QVERIFY(captions(partOf<QMenu>(w, "popSaveAs")).contains("Save As Template"));
    QVERIFY(captions(partOf<QMenu>(w, "popSaveAs")).contains("Save CTD File as Template"));
    QCOMPARE(partOf<NotepadTemplateCommands>(w)->actFileNewFromTemplate->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    QCOMPARE(partOf<NotepadTemplateCommands>(w)->actFileSaveAsTemplate->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
}

// One row per prompt: the label fixed, the answer's editor open and empty; no prompts still
// shows the dialog.
void TestEditorTemplates::fieldsDialog() {
    EditorFixture fx;
    QVERIFY(fx.isValid());
    TfrmNotepad *w = fx.window;
    writeBytes(fx.shell.TemplatesDir + "Two.template", "@PROMPT[First] @PROMPT[Second]");
    writeBytes(fx.shell.TemplatesDir + "None.template", "no prompts");
    QStringList seen;
    auto inspect = [&](TfrmDLGFieldEditor *d) -> int {
        seen << d->windowTitle();
        // Only the width is checked, since the height is set from the rows when the dialog is
        // shown.
        seen << QString::number(d->width()); // its height follows its rows when shown
        // Two columns: a fixed label and its answer.
        seen << QString::number(d->veProps->columnCount());
        for (int row = 0; row < d->fieldCount(); ++row) {
            seen << QString::fromUtf8(d->fieldLabel(row));
            if (d->veProps->item(row, 0)->flags() & Qt::ItemIsEditable)
                seen << "label editable";
            if (!d->answerEditor(row)->text().isEmpty())
                seen << "answer not empty";
        }
        return QDialog::Rejected;
    };
    fx.modal.queueDialog(choose("Two.template"));
    // This overload hands the handler the dialog already cast to TfrmDLGFieldEditor.
    fx.modal.queueDialog<TfrmDLGFieldEditor>(inspect);
    partOf<NotepadTemplateCommands>(w)->actFileNewFromTemplateExecute();
    // Neither "label editable" nor "answer not empty" appears. The dialog is rejected, so the raw
    // template text is loaded.
    QCOMPARE(seen, (QStringList{"Template Fields", "686", "2", "First", "Second"}));
    QCOMPARE(text(w), QByteArray("@PROMPT[First] @PROMPT[Second]"));

    seen.clear();
    // The first run left the window modified, so a save question comes before the chooser.
    fx.modal.queueNo();
    fx.modal.queueDialog(choose("None.template"));
    fx.modal.queueDialog<TfrmDLGFieldEditor>(inspect);
    partOf<NotepadTemplateCommands>(w)->actFileNewFromTemplateExecute();
    QVERIFY(fx.modal.allAnswered());
    // A template without prompts still shows the dialog, with zero rows.
    QCOMPARE(seen, (QStringList{"Template Fields", "686", "2"}));
    QCOMPARE(text(w), QByteArray("no prompts"));
}

// Supplies main() for running the test class.
QTEST_MAIN(TestEditorTemplates)
#include "tst_editor_templates.moc"
