#include "templates/ExpandTemplate.h"

#include "documents/DocumentLayout.h"
#include "platform/core/Clock.h"
#include "platform/core/Environment.h"
#include "storage/CaseRule.h"
#include "storage/LineTools.h"
#include "storage/StrUtils.h"

#include <QHash>
#include <QLocale>

namespace {

const QByteArray kPromptStart = QByteArrayLiteral("@PROMPT[");

struct OptionLine {
    const char *text;
    bool TemplateOptionState::*choice;
    bool value;
};

// The order in which a line is compared; the first equal one counts.
const OptionLine kOptionLines[] = {
    {"@OPTION:USESEP-FALSE", &TemplateOptionState::TemplateUseSep, false},
    {"@OPTION:USESEP-TRUE", &TemplateOptionState::TemplateUseSep, true},
    {"@OPTION:USETIMESTAMP-TRUE", &TemplateOptionState::TemplateUseTimeStamp, true},
    {"@OPTION:USETIMESTAMP-FALSE", &TemplateOptionState::TemplateUseTimeStamp, false},
    {"@OPTION:USETITLE-FALSE", &TemplateOptionState::TemplateUseTitle, false},
    {"@OPTION:USETITLE-TRUE", &TemplateOptionState::TemplateUseTitle, true},
};

QByteArray asciiUpper(const QByteArray &text) {
    QByteArray out = text;
    for (char &c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

bool isBlankText(const QByteArray &text) {
    for (char c : text)
        if (quint8(c) >= 33)
            return false;
    return true;
}

// Applies the option a line stands for; false when the line is no option.
bool applyOptionLine(const QByteArray &line, TemplateOptionState &state) {
    // Quick refusal: every option line starts with "@O" and is at most 26 bytes long.
    if (line.size() < 19 || line.size() > 26 || line[0] != '@')
        return false;
    const QByteArray upper = asciiUpper(line);
    for (const OptionLine &option : kOptionLines) {
        if (upper == option.text) {
            state.*option.choice = option.value;
            state.TemplateOptionsFound = true;
            return true;
        }
    }
    return false;
}

// The marker that starts at `p` (where "@PROMPT[" stands, in any letter case): up to and
// including the first "]", or up to the first line break or the end, without trailing
// blanks and control characters.
QByteArray markerAt(const QByteArray &text, qsizetype p) {
    const qsizetype n = text.size();
    qsizetype end = n;
    for (qsizetype i = p + kPromptStart.size(); i < n; ++i) {
        const char c = text[i];
        if (c == ']') {
            end = i + 1;
            break;
        }
        if (c == '\r' || c == '\n') {
            end = i;
            break;
        }
    }
    while (end > p && quint8(text[end - 1]) < 33)
        --end;
    return text.mid(p, end - p);
}

// A marker without its "]" is the same prompt as the marker with it.
QByteArray completedMarker(const QByteArray &marker) {
    return marker.endsWith(']') ? marker : marker + ']';
}

// Markers that differ only in letter case ("@PROMPT[été]", "@prompt[ÉTÉ]") are one prompt.
QByteArray promptKey(const QByteArray &marker) {
    return FoldCase(completedMarker(marker));
}

// Calls `visit(position, marker)` for every prompt marker, left to right; a marker's own
// text is not searched again. One pass over the text.
template <typename Visit> void forEachMarker(const QByteArray &text, Visit visit) {
    const QByteArray upper = asciiUpper(text);
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = upper.indexOf(kPromptStart, from);
        if (p < 0)
            return;
        const QByteArray marker = markerAt(text, p);
        visit(p, marker);
        from = p + marker.size();
    }
}

} // namespace

TemplateVariables CurrentTemplateVariables() {
    TemplateVariables values;
    values.dateTime = Clock::dateTimeText().toUtf8();
    values.date = Clock::shortDateText().toUtf8();
    values.time = QLocale::system().toString(Clock::now().time(), QLocale::LongFormat).toUtf8();
    values.computerName = Environment::LocalComputerName().toUtf8();
    values.userName = Environment::CurrentUserName().toUtf8();
    return values;
}

QByteArray TemplateLinesText(const QByteArrayList &lines) {
    return LineTools::joinLines(lines);
}

QByteArrayList TemplateTextLines(const QByteArray &text) {
    return SplitLines(text);
}

QList<TemplatePrompt> CollectTemplatePrompts(const QByteArray &text) {
    QList<TemplatePrompt> prompts;
    QSet<QByteArray> seen;
    forEachMarker(text, [&](qsizetype, const QByteArray &marker) {
        const QByteArray key = promptKey(marker);
        if (seen.contains(key))
            return;
        seen.insert(key);
        const QByteArray full = completedMarker(marker);
        // The label is what stands between the "[" and the "]".
        const qsizetype open = full.indexOf('[');
        prompts.append({marker, full.mid(open + 1, full.size() - open - 2)});
    });
    return prompts;
}

QByteArray ReplaceTemplateVariables(const QByteArray &text, const TemplateVariables &variables) {
    // "@DATETIME" goes first so that it is never read as "@DATE" and "TIME"; "@@" goes last,
    // so "@@DATE" gives an at sign and the date.
    QByteArray out = ReplaceAllText(text, "@DATETIME", variables.dateTime);
    out = ReplaceAllText(out, "@DATE", variables.date);
    out = ReplaceAllText(out, "@TIME", variables.time);
    out = ReplaceAllText(out, "@COMPUTERNAME", variables.computerName);
    out = ReplaceAllText(out, "@USERNAME", variables.userName);
    return ReplaceAllText(out, "@@", "@");
}

QByteArray FillTemplatePrompts(const QByteArray &text, const QList<TemplatePrompt> &prompts,
                               const QByteArrayList &answers) {
    QHash<QByteArray, QByteArray> answerOf;
    for (qsizetype i = 0; i < prompts.size(); ++i)
        answerOf.insert(promptKey(prompts[i].marker), answers.value(i));
    // One pass, so an answer is inserted as typed: a marker or variable inside it stays.
    QByteArray out;
    out.reserve(text.size());
    qsizetype copied = 0;
    forEachMarker(text, [&](qsizetype p, const QByteArray &marker) {
        const auto found = answerOf.constFind(promptKey(marker));
        if (found == answerOf.constEnd())
            return;
        out.append(text.constData() + copied, p - copied);
        out += found.value();
        copied = p + marker.size();
    });
    out.append(text.constData() + copied, text.size() - copied);
    return out;
}

bool ExpandTemplate(QByteArrayList &lines, TemplateOptionState &state,
                    const TemplateFieldsAsker &askFields, const TemplateVariables &variables) {
    state = TemplateOptionState();

    // Walking upwards, the topmost of repeated options is applied last and decides.
    QList<bool> isOption(lines.size(), false);
    bool anyOption = false;
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        isOption[i] = applyOptionLine(lines[i], state);
        anyOption = anyOption || isOption[i];
    }
    if (anyOption) {
        QByteArrayList kept;
        kept.reserve(lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (!isOption[i])
                kept.append(lines[i]);
        lines = kept;
    }

    QByteArray text = TemplateLinesText(lines);
    if (isBlankText(text))
        return true;

    const QList<TemplatePrompt> prompts = CollectTemplatePrompts(text);
    text = ReplaceTemplateVariables(text, variables);
    lines = TemplateTextLines(text);

    QByteArrayList answers;
    for (qsizetype i = 0; i < prompts.size(); ++i)
        answers.append(QByteArray());
    if (!askFields || !askFields(prompts, &answers))
        return false; // the markers stay in the text
    lines = TemplateTextLines(FillTemplatePrompts(text, prompts, answers));
    return true;
}
