/*
 * Builds the window's template actions and menus and carries out each command through the
 * NotepadContext it was given, which reaches the editor, the document, the sections and the
 * shell's folders and options. The new-from-template commands run in a fixed order: leave the
 * current content, choose a template, load it, expand it with the fields dialog, and only then
 * replace the window's text or load the new document. A cancel or failure at any step before the
 * last leaves the window as it was. Variable and option actions insert fixed markers at the caret.
 * The Templates drop-down is rebuilt from the templates folder each time it opens.
 */
#include "editor/NotepadTemplateCommands.h"

#include "dialogs/TemplateExpansion.h"
#include "dialogs/TfrmDLGTemplates.h"
#include "editor/EditorShell.h"
#include "editor/NotepadContext.h"
#include "editor/SectionController.h"
#include "editor/SectionHost.h"
#include "editor/WindowDocument.h"
#include "platform/core/Clock.h"
#include "platform/gui/CommandIcons.h"
#include "platform/gui/FileIcons.h"
#include "platform/gui/ModalSeam.h"
#include "storage/BlackboxCopy.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"
#include "storage/StrUtils.h"
#include "templates/TemplateFiles.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>

namespace {

// Caption of every warning and input box these commands show.
const QString kQuillet = QStringLiteral("Quillet");
// Marked with QT_TRANSLATE_NOOP under this class's context, so the translation tools collect it;
// tr() translates it at each use rather than once at start-up.
const char *const kSaveFirst =
    QT_TRANSLATE_NOOP("NotepadTemplateCommands", "File has changed do you wish to save first?");

} // namespace

// Parented to the command window, so the object and its actions live exactly as long as that
// window.
NotepadTemplateCommands::NotepadTemplateCommands(NotepadContext &window)
    : QObject(window.commandWindow()), w(&window) {
    // Unlike the text commands' helper, every action here is added to the command window, with or
    // without keys, so any shortcut given works wherever the focus is in the window.
    auto make = [this](const char *name, const QString &caption, const QKeySequence &keys = {}) {
        auto *action = new QAction(caption, w->commandWindow());
        action->setObjectName(QLatin1String(name));
        if (!keys.isEmpty())
            action->setShortcut(keys);
        w->commandWindow()->addAction(action);
        return action;
    };
    const QIcon newIcon = CommandIcons::icon(CommandIcons::Command::FileNewFromTemplate);
    const QIcon saveIcon = CommandIcons::icon(CommandIcons::Command::FileSaveAsTemplate);
    actFileNewFromTemplate = make("actFileNewFromTemplate", tr("New from Template"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    actFileNewFromTemplate->setIcon(newIcon);
    actFileNewCTDFromTemplate = make("actFileNewCTDFromTemplate", tr("New CTD From Template"));
    actFileNewCTDFromTemplate->setIcon(newIcon);
    actFileSaveAsTemplate = make("actFileSaveAsTemplate", tr("Save As Template"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    actFileSaveAsTemplate->setIcon(saveIcon);
    actCTDSaveAsTemplate = make("actCTDSaveAsTemplate", tr("Save CTD File as Template"));
    actCTDSaveAsTemplate->setIcon(saveIcon);
    connect(actFileNewFromTemplate, &QAction::triggered, this,
            &NotepadTemplateCommands::actFileNewFromTemplateExecute);
    connect(actFileNewCTDFromTemplate, &QAction::triggered, this,
            &NotepadTemplateCommands::actFileNewCTDFromTemplateExecute);
    connect(actFileSaveAsTemplate, &QAction::triggered, this,
            &NotepadTemplateCommands::actFileSaveAsTemplateExecute);
    connect(actCTDSaveAsTemplate, &QAction::triggered, this,
            &NotepadTemplateCommands::actCTDSaveAsTemplateExecute);

    // The variables insert their own caption.
    auto variable = [&](const char *name, const char *text) {
        QAction *action = make(name, QString::fromLatin1(text));
        // The marker is a string literal, so capturing its pointer by value stays valid after the
        // constructor returns. These inserts leave the focus where it was, unlike the options.
        connect(action, &QAction::triggered, this, [this, text] { insertText(text); });
        return action;
    };
    actDoVarDate = variable("actDoVarDate", "@DATE");
    actVarDateTime = variable("actVarDateTime", "@DATETIME");
    actVarTime = variable("actVarTime", "@TIME");
    actVarComputerName = variable("actVarComputerName", "@COMPUTERNAME");
    actVarUsername = variable("actVarUsername", "@USERNAME");
    actVarDoPrompt = make("actVarDoPrompt", tr("Add Prompt"));
    connect(actVarDoPrompt, &QAction::triggered, this,
            &NotepadTemplateCommands::actVarDoPromptExecute);

    // Same pattern as the variables, but with a translated caption and insertOption, which also
    // gives the focus back to the editor.
    auto option = [&](const char *name, const QString &caption, const char *text) {
        QAction *action = make(name, caption);
        connect(action, &QAction::triggered, this, [this, text] { insertOption(text); });
        return action;
    };
    // The captions are the program's own, spelled so.
    actTempUseSepTrue =
        option("actTempUseSepTrue", tr("Use Separators : True"), "@OPTION:USESEP-TRUE");
    actTempUseSepFalse =
        option("actTempUseSepFalse", tr("Use Separators : False"), "@OPTION:USESEP-FALSE");
    actTempUseTimeStampTrue =
        option("actTempUseTimeStampTrue", tr("Use Time Stamp : True"), "@OPTION:USETIMESTAMP-TRUE");
    actTempUseTimeStampFalse = option("actTempUseTimeStampFalse", tr("Use Time Stamp : False"),
                                      "@OPTION:USETIMESTAMP-FALSE");
    actTempUseTitleTrue =
        option("actTempUseTitleTrue", tr("Use Title : True"), "@OPTION:USETITLE-TRUE");
    actTempUseTitleFalse =
        option("actTempUseTitleFalse", tr("Use Title : False"), "@OPTION:USETITLE-FALSE");

    // Created empty: its items are made only by popCTDTemplatesPopup on each aboutToShow, so the
    // list follows what the folder holds at that moment.
    popCTDTemplates = new QMenu(w->commandWindow());
    popCTDTemplates->setObjectName(QStringLiteral("popCTDTemplates"));
    connect(popCTDTemplates, &QMenu::aboutToShow, this,
            &NotepadTemplateCommands::popCTDTemplatesPopup);
}

// Each call makes a new menu owned by parent, but all of them share the same actions, so every
// copy of the submenu triggers the same handlers.
QMenu *NotepadTemplateCommands::createVariableMenu(QWidget *parent) {
    auto *menu = new QMenu(tr("Insert Variable"), parent);
    menu->setObjectName(QStringLiteral("mnuInsertVariable"));
    menu->addActions(
        {actDoVarDate, actVarDateTime, actVarTime, actVarComputerName, actVarUsername});
    menu->addSeparator();
    menu->addAction(actVarDoPrompt);
    return menu;
}

// Every menu made here gets the same object name, whatever its title.
QMenu *NotepadTemplateCommands::createOptionMenu(const QString &title, QWidget *parent) {
    auto *menu = new QMenu(title, parent);
    menu->setObjectName(QStringLiteral("mnuTemplateOption"));
    menu->addActions({actTempUseSepTrue, actTempUseSepFalse});
    menu->addSeparator();
    menu->addActions({actTempUseTimeStampTrue, actTempUseTimeStampFalse});
    menu->addSeparator();
    menu->addActions({actTempUseTitleTrue, actTempUseTitleFalse});
    return menu;
}

QString NotepadTemplateCommands::templatesFolder() const {
    return w->shell().shellTemplatesFolder();
}

// Changes the lines in place; the shell's template options are passed in, and the fields dialog is
// parented on the command window.
void NotepadTemplateCommands::expand(QByteArrayList &lines) {
    ExpandTemplateWithFields(lines, w->shell().shellTemplateOptions(), w->commandWindow());
}

void NotepadTemplateCommands::replaceEditorText(const QByteArrayList &lines) {
    QsciScintilla *editor = w->editor();
    // The joining line end follows the editor's current style: CrLf gives "\r\n", Lf gives "\n",
    // and any other style gives "\r".
    const char *eol = EditorText::lineEnd(editor) == EditorText::LineEnd::CrLf ? "\r\n"
                      : EditorText::lineEnd(editor) == EditorText::LineEnd::Lf ? "\n"
                                                                               : "\r";
    // Example: lines "a", "b" and "" in an Lf editor join to "a\nb\n".
    const QByteArray text = lines.join(eol);
    // The clear and the add are bracketed as one undo action. Without the bracket, a single undo
    // would leave the editor empty instead of restoring the old text.
    editor->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    editor->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, static_cast<unsigned long>(text.size()),
                          text.constData());
    editor->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    // The text was changed by raw Scintilla messages, so the window's modified state is refreshed
    // explicitly.
    w->updateModified();
}

void NotepadTemplateCommands::showUntitledText(const QByteArrayList &lines) {
    // The window becomes untitled first, so the replacement lands in the new untitled text and
    // counts as an edit of it. refreshNow then updates the window after the change.
    w->becomeUntitledText();
    replaceEditorText(lines); // an edit: the text is marked modified
    w->refreshNow();
}

// The dialog lists file names only. The result is rebuilt from the templates folder and the chosen
// caption, so a caption is taken as a file name in that folder. A cancel or an empty caption gives
// an empty path.
QString NotepadTemplateCommands::chooseTemplate(const QStringList &paths, int icon) {
    TfrmDLGTemplates dialog(w->commandWindow());
    for (const QString &path : paths)
        dialog.addTemplate(ExtractFileName(path), icon);
    if (Modal().execDialog(&dialog) != QDialog::Accepted)
        return QString();
    const QString caption = dialog.selectedCaption();
    return caption.isEmpty() ? QString() : AddTrailingBackslash(templatesFolder()) + caption;
}

void NotepadTemplateCommands::actFileNewFromTemplateExecute() {
    // The guard puts the focus back in the editor on every way out, early returns included.
    const auto focus = qScopeGuard([this] { w->editor()->setFocus(); });
    // If leaveContent refuses, for example because the user cancels the save question, the command
    // ends and the content is left untouched.
    if (!w->leaveContent(tr(kSaveFirst)))
        return;
    const QString path = chooseTemplate(TemplateFiles::TextTemplates(templatesFolder(), false),
                                        TfrmDLGTemplates::TextTemplateIcon);
    if (path.isEmpty())
        return;
    // The chosen file is checked again, since it could have gone between the listing and the
    // choice. This command reports the problem in a balloon, not in a warning box.
    if (!QFileInfo(path).isFile()) {
        w->shell().shellShowBalloon(tr("Error loading template!"));
        return;
    }
    QByteArrayList lines;
    // A read failure only warns: nothing in the window has been replaced yet.
    try {
        lines = TemplateFiles::LoadLines(path);
    } catch (const IoError &e) {
        Warning(kQuillet, e.message());
        return;
    }
    expand(lines);
    showUntitledText(lines);
    w->showStatus(
        tr("%1 - File Created from (%2)").arg(Clock::dateTimeText(), ExtractFileName(path)));
}

// The target file name is asked before the template. An empty name, including a cancelled dialog,
// ends the command with a warning.
void NotepadTemplateCommands::actFileNewCTDFromTemplateExecute() {
    const auto focus = qScopeGuard([this] { w->editor()->setFocus(); });
    if (!w->leaveContent(tr(kSaveFirst)))
        return;
    QString name = Modal().saveFileName(w->commandWindow(), tr("Create new CTD File"),
                                        w->shell().shellCurrentFolder(),
                                        tr("CTD Files") + QStringLiteral(" (*.ctd)"));
    if (name.isEmpty()) {
        Warning(kQuillet, tr("Must supply new filename to create CTD File from "
                             "template!"));
        return;
    }
    name = TemplateFiles::NewDocumentName(name);
    const QString path = chooseTemplate(TemplateFiles::CtdTemplates(templatesFolder(), false),
                                        TfrmDLGTemplates::CTDTemplateIcon);
    if (path.isEmpty())
        return;
    // The window keeps its content until the new document is there to replace it.
    if (!QFileInfo(path).isFile()) {
        Warning(kQuillet, tr("Error loading template!"));
        return;
    }
    // The file about to be overwritten is copied to the backup folder first, but only when backups
    // are on and the file already exists.
    if (w->shell().shellBackupEnabled() && QFileInfo(name).isFile())
        MakeBlackboxCopy(name, w->shell().shellBackupFolder()); // the file being replaced
    try {
        // A failed copy stops here, before the properties are written or anything is loaded.
        TemplateFiles::CopyCtdTemplate(path, name);
    } catch (const IoError &e) {
        Warning(kQuillet, tr("Error! Unable to create output filename!") + QStringLiteral("\n\r") +
                              name + QStringLiteral("\n\r") + e.message());
        return;
    }
    // The user's default properties are written into the new file. A failure there only warns, and
    // the document is still loaded.
    const DocumentDefaults &d = w->defaults();
    try {
        TemplateFiles::WriteNewDocumentProperties(
            name, {d.Author, d.Website, d.Email, d.Category, d.Genre, d.Rating});
    } catch (const IoError &e) {
        Warning(kQuillet, e.message()); // the document is there, with the template's values
    }
    // If loading fails the command stops without the status message.
    if (!w->loadFile(name))
        return;
    w->showStatus(tr("%1 - New file created from template!").arg(Clock::dateTimeText()));
    // A document with no sections gets one at once, so it opens ready to type in.
    if (w->sections()->sections().isEmpty())
        w->sections()->actCTDAddSectionExecute();
}

// The result is empty in three cases: the dialog is cancelled, the answer is empty, or cleaning
// removes every character. Only the last case warns.
QByteArray NotepadTemplateCommands::askTemplateName(const QString &prompt) {
    QString answer;
    if (!Modal().inputText(kQuillet, prompt, QString(), &answer) || answer.isEmpty())
        return QByteArray();
    const QByteArray name = CleanFileName(answer.toUtf8());
    if (name.isEmpty())
        Warning(kQuillet, tr("\"%1\" holds no character a file name can keep.").arg(answer));
    return name;
}

// The editor's text is saved as it would be written to a file (bytesForFile). The balloon shows
// the file name of the path the save reports.
void NotepadTemplateCommands::actFileSaveAsTemplateExecute() {
    const auto focus = qScopeGuard([this] { w->editor()->setFocus(); });
    const QByteArray name = askTemplateName(tr("Enter Name"));
    if (name.isEmpty())
        return;
    // Saving a template leaves the document's own modified state as it was.
    QString path;
    try {
        path = TemplateFiles::SaveTextTemplate(templatesFolder(), name,
                                               EditorText::bytesForFile(w->editor()));
    } catch (const IoError &e) {
        Warning(kQuillet, e.message());
        return;
    }
    w->shell().shellShowBalloon(tr("Template Saved to (%1)").arg(ExtractFileName(path)));
}

void NotepadTemplateCommands::actCTDSaveAsTemplateExecute() {
    // Only sectioned documents can be saved this way. The check comes before the focus guard, so
    // an ignored call leaves the focus alone.
    if (!w->document().isSectioned())
        return;
    const auto focus = qScopeGuard([this] { w->editor()->setFocus(); });
    const QByteArray name = askTemplateName(tr("Enter Template Name (No extension)"));
    if (name.isEmpty())
        return;
    // The document as it is on disk: unsaved edits are not part of the template.
    QString path;
    try {
        path = TemplateFiles::SaveCtdTemplate(templatesFolder(), name, w->document().fileName());
    } catch (const IoError &) {
        Warning(kQuillet, tr("Error! Unable to create template!"));
        return;
    }
    w->shell().shellShowBalloon(tr("Template Saved to (%1)").arg(ExtractFileName(path)));
}

void NotepadTemplateCommands::insertText(const QByteArray &text) {
    // SCI_REPLACESEL replaces the selection, or inserts at the caret when nothing is selected. It
    // reads up to the terminating NUL, which constData provides.
    w->editor()->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, text.constData());
    // The insert goes through raw Scintilla messages, so the modified state is refreshed by hand.
    w->updateModified();
}

void NotepadTemplateCommands::insertOption(const char *option) {
    insertText(option);
    // Menus take the focus while open, so the caret is handed back for further typing.
    w->editor()->setFocus();
}

void NotepadTemplateCommands::actVarDoPromptExecute() {
    QString label;
    // A cancel or an empty label inserts nothing. Example: the label "Name" inserts
    // "@PROMPT[Name]".
    if (!Modal().inputText(kQuillet, tr("Enter prompt:"), QString(), &label) || label.isEmpty())
        return;
    insertText("@PROMPT[" + label.toUtf8() + ']');
}

void NotepadTemplateCommands::popCTDTemplatesPopup() {
    // clear() deletes the items this menu created on its last opening, along with their
    // connections, so rebuilding leaves no stale actions behind.
    popCTDTemplates->clear();
    const QIcon icon = FileIcons::icon(FileIcons::Template);
    // The drop-down lists text templates, not document templates. Each item captures its own path
    // by value and also keeps it as tooltip and data.
    for (const QString &path : TemplateFiles::TextTemplates(templatesFolder(), false)) {
        QAction *item = popCTDTemplates->addAction(icon, ExtractFileName(path));
        item->setToolTip(path);
        item->setData(path);
        connect(item, &QAction::triggered, this, [this, path] { mnuCTDTemplateClick(path); });
    }
}

void NotepadTemplateCommands::mnuCTDTemplateClick(const QString &path) {
    // The command does nothing silently unless a sectioned document has a selected section whose
    // editor takes text.
    if (!w->document().isSectioned() || w->sections()->selectedIndex() < 0 ||
        !w->sections()->editorAcceptsText())
        return;
    const auto focus = qScopeGuard([this] { w->editor()->setFocus(); });
    if (!QFileInfo(path).isFile()) {
        Warning(kQuillet, tr("Error loading template!"));
        return;
    }
    QByteArrayList lines;
    try {
        lines = TemplateFiles::LoadLines(path);
    } catch (const IoError &e) {
        Warning(kQuillet, e.message());
        return;
    }
    expand(lines);
    // The section's new text is written to the document when the section is left or saved.
    replaceEditorText(lines);
}
