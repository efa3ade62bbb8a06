/*
 * Builds and removes the editor's square-bracket markup: strip deletes a fixed list of tags, wrap
 * and strippedWrap put an opening and a closing tag round a selection, and block spreads one tag
 * over several lines.
 */
#include "storage/MarkupTags.h"

#include "storage/LineTools.h"
#include "storage/StrUtils.h"

namespace MarkupTags {

namespace {

QByteArray opening(const QByteArray &tag) {
    return '[' + tag + ']';
}
QByteArray closing(const QByteArray &tag) {
    return "[/" + tag + ']';
}

} // namespace

QByteArray strip(const QByteArray &text) {
    static const char *const tags[] = {
        "[TITLE]",  "[/TITLE]",  "[H1]",       "[/H1]",    "[H2]",      "[/H2]",    "[H3]",
        "[/H3]",    "[BR]",      "[H4]",       "[/H4]",    "[QUOTE]",   "[/QUOTE]", "[MONO]",
        "[/MONO]",  "[THOUGHT]", "[/THOUGHT]", "[SPEECH]", "[/SPEECH]", "[B]",      "[/B]",
        "[I]",      "[/I]",      "[U]",        "[/U]",     "[LEFT]",    "[/LEFT]",  "[RIGHT]",
        "[/RIGHT]", "[CENTER]",  "[/CENTER]",  "[SCENE]",  "[/SCENE]",  "[BREAK]"};
    QByteArray out = text;
    // Once no "[" is left, no listed tag can remain, so the remaining passes are skipped.
    for (const char *tag : tags)
        if (out.contains('['))
            out = ReplaceAllText(out, tag, QByteArray());
    return out;
}

QByteArray wrap(const QByteArray &selection, const QByteArray &tag) {
    return opening(tag) + TrimBlanks(selection) + closing(tag);
}

QByteArray strippedWrap(const QByteArray &selection, const QByteArray &tag) {
    return opening(tag) + strip(TrimBlanks(selection)) + closing(tag);
}

QByteArray block(const QByteArray &selection, const QByteArray &tag) {
    QByteArrayList lines = LineTools::splitLines(opening(tag) + TrimBlanks(strip(selection)));
    if (lines.isEmpty())
        lines.append(opening(tag));
    // Each non-blank line except the last gets [BR] at its end; the last gets the closing tag,
    // with no CR LF after it. For example, "a\r\nb" with QUOTE becomes "[QUOTE]a[BR]", CR LF,
    // "b[/QUOTE]".
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (!TrimBlanks(lines[i]).isEmpty())
            lines[i] += "[BR]";
    lines.last() += closing(tag);
    return TrimBlanks(lines.join("\r\n"));
}

} // namespace MarkupTags
