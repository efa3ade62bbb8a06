#include "storage/MarkupTags.h"

#include "storage/LineTools.h"
#include "storage/StrUtils.h"

namespace MarkupTags {

namespace {

QByteArray trimmed(const QByteArray &text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && quint8(text[begin]) <= 32)
        ++begin;
    while (end > begin && quint8(text[end - 1]) <= 32)
        --end;
    return text.mid(begin, end - begin);
}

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
    for (const char *tag : tags)
        if (out.contains('['))
            out = ReplaceAllText(out, tag, QByteArray());
    return out;
}

QByteArray wrap(const QByteArray &selection, const QByteArray &tag) {
    return opening(tag) + trimmed(selection) + closing(tag);
}

QByteArray strippedWrap(const QByteArray &selection, const QByteArray &tag) {
    return opening(tag) + strip(trimmed(selection)) + closing(tag);
}

QByteArray block(const QByteArray &selection, const QByteArray &tag) {
    QByteArrayList lines = LineTools::splitLines(opening(tag) + trimmed(strip(selection)));
    if (lines.isEmpty())
        lines.append(opening(tag));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (!trimmed(lines[i]).isEmpty())
            lines[i] += "[BR]";
    lines.last() += closing(tag);
    return trimmed(lines.join("\r\n"));
}

} // namespace MarkupTags
