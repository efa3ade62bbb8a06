#pragma once

#include "templates/ExpandTemplate.h"

class QWidget;

// Expands a text template in place, asking its prompts in the "Template Fields" dialog
// (shown through the modal seam), and leaves the template's options in `state`. Returns
// false when the user cancelled the fields (the prompt markers then stay in the text).
bool ExpandTemplateWithFields(QByteArrayList &lines, TemplateOptionState &state,
                              QWidget *parent = nullptr);

// The asker behind it, for callers that run the core's ExpandTemplate themselves.
TemplateFieldsAsker TemplateFieldsDialogAsker(QWidget *parent = nullptr);
