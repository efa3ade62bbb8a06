/*
 * Connects the core's template expansion to the fields dialog: one field per prompt, in prompt
 * order, with the typed answers handed back only when the dialog is accepted.
 */
#include "dialogs/TemplateExpansion.h"

#include "dialogs/TfrmDLGFieldEditor.h"
#include "platform/gui/ModalSeam.h"

TemplateFieldsAsker TemplateFieldsDialogAsker(QWidget *parent) {
    return [parent](const QList<TemplatePrompt> &prompts, QByteArrayList *answers) {
        TfrmDLGFieldEditor dialog(parent);
        for (const TemplatePrompt &prompt : prompts)
            dialog.addField(prompt.label);
        // Any other result leaves *answers untouched and reports a cancel.
        if (Modal().execDialog(&dialog) != QDialog::Accepted)
            return false;
        *answers = dialog.answers();
        return true;
    };
}

bool ExpandTemplateWithFields(QByteArrayList &lines, TemplateOptionState &state, QWidget *parent) {
    return ExpandTemplate(lines, state, TemplateFieldsDialogAsker(parent));
}
