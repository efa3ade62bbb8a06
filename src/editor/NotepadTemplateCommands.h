#pragma once

#include <QByteArrayList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class NotepadContext;

// The editor window's template commands: new texts and documents from templates, a section
// from a template, saving the text or the document as a template, and inserting the
// variables, prompts and option lines a template is written with. The window holds one and
// places its actions and menus in its ribbon and menus.
class NotepadTemplateCommands : public QObject {
    Q_OBJECT
public:
    explicit NotepadTemplateCommands(NotepadContext &window);

    // The "Insert Variable" submenu, and the option submenu under the given caption ("Insert
    // Template Optional" in the ribbon, "Insert Template Option" in the context menu).
    QMenu *createVariableMenu(QWidget *parent);
    QMenu *createOptionMenu(const QString &title, QWidget *parent);

    // The text of a template, expanded, as a new untitled text of the window, marked
    // modified (the tray's "New from Template" uses this on a new window).
    void showUntitledText(const QByteArrayList &lines);

    QAction *actFileNewFromTemplate, *actFileNewCTDFromTemplate, *actFileSaveAsTemplate,
        *actCTDSaveAsTemplate;
    QAction *actDoVarDate, *actVarDateTime, *actVarTime, *actVarComputerName, *actVarUsername,
        *actVarDoPrompt;
    QAction *actTempUseSepTrue, *actTempUseSepFalse, *actTempUseTimeStampTrue,
        *actTempUseTimeStampFalse, *actTempUseTitleTrue, *actTempUseTitleFalse;
    // The "Templates" drop-down (text templates for the current section), rebuilt at
    // every opening.
    QMenu *popCTDTemplates;

public slots:
    void actFileNewFromTemplateExecute();
    void actFileNewCTDFromTemplateExecute();
    void actFileSaveAsTemplateExecute();
    void actCTDSaveAsTemplateExecute();
    void actVarDoPromptExecute();
    void popCTDTemplatesPopup();
    void mnuCTDTemplateClick(const QString &path);

private:
    QString templatesFolder() const;
    // Expands with the "Template Fields" dialog; the options go to the shell's state.
    void expand(QByteArrayList &lines);
    // Replaces the editor's whole text by an edit of its own (undoable, marks it modified).
    void replaceEditorText(const QByteArrayList &lines);
    // Inserts at the caret, replacing the selection.
    void insertText(const QByteArray &text);
    void insertOption(const char *option);
    // Asks a name for a template and cleans it; empty when the command ends.
    QByteArray askTemplateName(const QString &prompt);
    // The "Templates" dialog over the given templates; the chosen path, empty for none.
    QString chooseTemplate(const QStringList &paths, int icon);

    NotepadContext *w;
};
