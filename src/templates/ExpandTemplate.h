#pragma once

#include "templates/TemplateOptions.h"

#include <QByteArray>
#include <QByteArrayList>
#include <functional>

// One prompt of a template: the marker as it first stands in the text ("@PROMPT[Name]")
// and the label the user is asked under ("Name").
struct TemplatePrompt {
    QByteArray marker;
    QByteArray label;
};

// Asks the user for the prompts' values (the "Template Fields" dialog). `answers` arrives
// with one empty entry per prompt; returns true for OK, false for Cancel. It is called
// whenever the template has text, also with no prompts at all.
using TemplateFieldsAsker =
    std::function<bool(const QList<TemplatePrompt> &prompts, QByteArrayList *answers)>;

// The values the variables stand for.
struct TemplateVariables {
    QByteArray dateTime;     // "@DATETIME": short date, blank, long time (no time at midnight)
    QByteArray date;         // "@DATE": short date
    QByteArray time;         // "@TIME": long time
    QByteArray computerName; // "@COMPUTERNAME"
    QByteArray userName;     // "@USERNAME"
};

// The values at this moment, from the program's clock and the system's names.
TemplateVariables CurrentTemplateVariables();

// Expands a text template in place:
//  1. the option state is reset (nothing found, every choice true);
//  2. option lines are taken out, walking upwards so the topmost of repeated ones wins; a
//     line is an option only when, upper-cased, it is exactly one of the six option texts;
//  3. a text that is empty or only blanks and line breaks stops here (no dialog);
//  4. the prompts are collected, each marker once whatever its letter case;
//  5. the variables are replaced (@DATETIME, @DATE, @TIME, @COMPUTERNAME, @USERNAME, any
//     letter case), then "@@" becomes "@";
//  6. the fields are asked; on OK every marker is replaced by its answer, inserted
//     literally; on Cancel the markers stay.
// A marker without its "]" (the line or text ends first) is asked under the rest of its
// line, and the answer replaces it as it stands.
// Returns false when the fields were cancelled, true otherwise.
bool ExpandTemplate(QByteArrayList &lines, TemplateOptionState &state,
                    const TemplateFieldsAsker &askFields,
                    const TemplateVariables &variables = CurrentTemplateVariables());

// The parts of ExpandTemplate, for callers that show or test them on their own.
QList<TemplatePrompt> CollectTemplatePrompts(const QByteArray &text);
QByteArray ReplaceTemplateVariables(const QByteArray &text, const TemplateVariables &variables);
QByteArray FillTemplatePrompts(const QByteArray &text, const QList<TemplatePrompt> &prompts,
                               const QByteArrayList &answers);

// The whole text of a list of lines (each line ended by CR LF) and back.
QByteArray TemplateLinesText(const QByteArrayList &lines);
QByteArrayList TemplateTextLines(const QByteArray &text);
