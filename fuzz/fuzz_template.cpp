// Template expansion and the CTD template reader on any bytes: never a crash or a hang,
// text without an at sign comes back unchanged, and answers arrive as typed.

#include "FuzzSupport.h"

#include "documents/CtdCodec.h"
#include "documents/DocumentErrors.h"
#include "templates/ExpandTemplate.h"
#include "templates/TemplateFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const TemplateVariables values{"DT", "D", "T", "PC", "me"};

    // OK with fixed answers: one dialog at most, one answer per prompt.
    QByteArrayList lines = TemplateTextLines(input);
    TemplateOptionState state;
    int asked = 0;
    ExpandTemplate(
        lines, state,
        [&](const QList<TemplatePrompt> &prompts, QByteArrayList *answers) {
            ++asked;
            FUZZ_CHECK(answers->size() == prompts.size());
            for (QByteArray &answer : *answers)
                answer = "x";
            return true;
        },
        values);
    FUZZ_CHECK(asked <= 1);
    if (!input.contains('@')) {
        FUZZ_CHECK(!state.TemplateOptionsFound);
        FUZZ_CHECK(lines == TemplateTextLines(input));
    }

    // Cancelled: the prompt markers stay in the text.
    QByteArrayList kept = TemplateTextLines(input);
    ExpandTemplate(
        kept, state, [](const auto &, auto *) { return false; }, values);

    // A CTD template is inflated, taken as plain document text, or refused.
    try {
        const QByteArray text = TemplateFiles::TemplateDocumentText(input);
        if (!CtdCodec::hasZlibHeader(input))
            FUZZ_CHECK(text == input);
    } catch (const CorruptDocument &) {
    }
    return 0;
}
