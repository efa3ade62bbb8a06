/*
 * Runs the RTF import of one section as a chain of whole-text stages: rtfStart finds where "{\rtf"
 * begins, CleanRtfText makes plain replacements on the raw RTF, TLeanHTML converts it to lean
 * HTML, and ReduceLeanHtml turns that into bracket tags. RtfToSectionText puts the title line in
 * front. The stages share no state; only their order matters. Content that does not begin with
 * "{\rtf" ends the import with ImportError before any conversion.
 */
#include "importers/RtfImport.h"

#include "documents/DocumentLayout.h"
#include "importers/ImportError.h"
#include "importers/LeanHtml.h"
#include "importers/TextImport.h"
#include "storage/StrUtils.h"

#include <QCoreApplication>

namespace {

// Where "{\rtf" begins after optional blanks and a byte-order mark; -1 when it does not.
qsizetype rtfStart(const QByteArray &content) {
    qsizetype i = 0;
    // Only a byte-order mark is skipped, then blanks and line ends: for a byte-order mark, CR, LF
    // and "{\rtf1" the result is 5.
    if (content.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < content.size() &&
           (content[i] == ' ' || content[i] == '\t' || content[i] == '\r' || content[i] == '\n'))
        ++i;
    return QByteArrayView(content).sliced(i).startsWith("{\\rtf") ? i : -1;
}

} // namespace

QByteArray CleanRtfText(const QByteArray &rtf) {
    // The forms with their blank come first; in the other order "\rquote" would be replaced and
    // its blank left behind as text.
    static const char *const steps[][2] = {
        {"\\rquote ", "'"},     {"\\lquote ", "'"},  {"\\ldblquote ", "\""},
        {"\\rdblquote ", "\""}, {"\\\\'85 ", "..."}, {"\\endash ", "-"},
        {"\\rquote", "'"},      {"\\lquote", "'"},   {"\\ldblquote", "\""},
        {"\\rdblquote", "\""},  {"\\\\'85", "..."},  {"\\endash", " - "},
        {"<", "&lt;"},          {">", "&gt;"},       {"'85", "..."},
        {"\\'81\\'63", "..."},  {"\\'63", "..."},
    };
    QByteArray t = rtf;
    for (const auto &step : steps)
        t = ReplaceAllText(t, QByteArray(step[0]), QByteArray(step[1]));
    return t;
}

QByteArray ReduceLeanHtml(const QByteArray &html) {
    static const char *const steps[][2] = {
        {"<b>", "[B]"}, {"</b>", "[/B]"}, {"<I>", "[I]"}, {"</i>", "[/I]"},
        {"<U>", "[U]"}, {"</U>", "[/U]"}, {"<BR>", ""},   {"* * *", "[BREAK]"},
    };
    QByteArray t = html;
    for (const auto &step : steps)
        t = ReplaceAllText(t, QByteArray(step[0]), QByteArray(step[1]));
    t = StripTags(t);
    // Entities are decoded only after StripTags, so a "<" that was "&lt;" in the text is not taken
    // for a tag and removed.
    t = ReplaceAllText(t, "&gt;", ">");
    t = ReplaceAllText(t, "&lt;", "<");
    t = ReplaceAllText(t, "&nbsp;", QByteArray());
    return t;
}

QByteArray RtfToSectionBody(const QByteArray &fileContent) {
    const qsizetype start = rtfStart(fileContent);
    if (start < 0)
        throw ImportError(QCoreApplication::translate(
            "RtfImport", "it is not an RTF document (it does not begin with "
                         "\"{\\rtf\")"));
    // Whatever lies before "{\rtf" (the mark and the blanks) is dropped before cleaning.
    const QByteArray cleaned =
        WithCrLfLineEnds(CleanRtfText(WithCrLfLineEnds(fileContent.mid(start))));
    TLeanHTML converter;
    converter.ParagraphClass = "Para";
    return ReduceLeanHtml(converter.Convert(cleaned));
}

QByteArray RtfToSectionText(const QByteArray &fileContent, const QByteArray &sectionName) {
    return TitleLine(sectionName) + RtfToSectionBody(fileContent);
}
