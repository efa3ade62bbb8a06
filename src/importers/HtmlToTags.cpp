#include "importers/HtmlToTags.h"

#include "importers/HtmlEntities.h"
#include "storage/StrUtils.h"

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Position of `needle` in `text` at or after `from`, ignoring ASCII letter case; -1 if none.
qsizetype indexOfIgnoringCase(const QByteArray &text, const QByteArray &needle, qsizetype from) {
    const qsizetype n = needle.size();
    if (n == 0)
        return from <= text.size() ? from : -1;
    const char first = asciiLower(needle[0]);
    for (qsizetype i = from; i + n <= text.size(); ++i) {
        if (asciiLower(text[i]) != first)
            continue;
        qsizetype k = 1;
        while (k < n && asciiLower(text[i + k]) == asciiLower(needle[k]))
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

} // namespace

// Whether `a` starts with `b` at `at`, ignoring ASCII letter case.
bool matchesAt(QByteArrayView a, qsizetype at, QByteArrayView b) {
    if (at < 0 || at + b.size() > a.size())
        return false;
    for (qsizetype k = 0; k < b.size(); ++k)
        if (asciiLower(a[at + k]) != asciiLower(b[k]))
            return false;
    return true;
}

QByteArray RemoveBlocks(const QByteArray &text, const QByteArray &open, const QByteArray &close) {
    // Removing a block may join the kept text with the rest into a new opening (for example
    // "<STY" + block + "LE>"); the step repeats from the first opening, so that one is
    // removed too. The kept text holds no opening of its own, so only the junction needs a
    // look, which keeps the step linear.
    if (open.isEmpty())
        return text;
    QByteArray out;
    out.reserve(text.size());
    qsizetype cursor = 0; // text before it is decided (in `out` or removed)
    for (;;) {
        // An opening across the junction: the last k bytes of `out` and the rest of the text.
        qsizetype junction = 0;
        for (qsizetype k = qMin(out.size(), open.size() - 1); k > 0 && cursor > 0; --k) {
            if (matchesAt(out, out.size() - k, QByteArrayView(open).first(k)) &&
                matchesAt(text, cursor, QByteArrayView(open).sliced(k))) {
                junction = k;
                break;
            }
        }
        qsizetype afterOpen;
        if (junction > 0) {
            afterOpen = cursor + open.size() - junction;
        } else {
            const qsizetype start = indexOfIgnoringCase(text, open, cursor);
            if (start < 0)
                break;
            out += QByteArrayView(text).sliced(cursor, start - cursor);
            cursor = start;
            afterOpen = start + open.size();
        }
        const qsizetype end = indexOfIgnoringCase(text, close, afterOpen);
        if (end < 0)
            break; // unclosed: the opening and everything after it are kept
        out.chop(junction);
        cursor = end + close.size();
    }
    out += QByteArrayView(text).sliced(cursor);
    return out;
}

QByteArray ReplaceOpeningTags(const QByteArray &text, const QByteArray &prefix,
                              const QByteArray &replacement) {
    // The replacement holds no "<", so no new tag can form where it is put: one pass.
    QByteArray out;
    out.reserve(text.size());
    qsizetype cursor = 0;
    for (;;) {
        const qsizetype start = indexOfIgnoringCase(text, prefix, cursor);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf('>', start + prefix.size());
        if (end < 0)
            break;
        out += QByteArrayView(text).sliced(cursor, start - cursor);
        out += replacement;
        cursor = end + 1;
    }
    out += QByteArrayView(text).sliced(cursor);
    return out;
}

QByteArray HtmlToTags(const QByteArray &html, HtmlVariant variant) {
    const bool full = variant == HtmlVariant::Full;
    const QByteArray lineEnd = "[BR]\n\r"; // a line feed, then a carriage return
    QByteArray t = html;
    auto replace = [&t](const char *find, const QByteArray &by) {
        t = ReplaceAllText(t, QByteArray(find), by);
    };
    if (full)
        replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", QByteArray());
    replace("<b>", "[B]");
    replace("</b>", "[/B]");
    replace("<strong>", "[B]");
    replace("</strong>", "[/B]");
    replace("<I>", "[I]");
    replace("</i>", "[/I]");
    replace("<emphasis>", "[I]");
    replace("</emphasis>", "[/I]");
    replace("<em>", "[I]");
    replace("</em>", "[/I]");
    replace("<U>", "[U]");
    replace("</U>", "[/U]");
    replace("<BR>", lineEnd);
    replace("</P>", lineEnd + lineEnd);
    if (full)
        replace("OoOoO", "[BREAK]");
    replace("* * *", "[BREAK]");
    replace("<TITLE>", "[TITLE]");
    replace("</TITLE>", "[/TITLE]");
    t = RemoveBlocks(t, "<STYLE", "</STYLE>");
    t = RemoveBlocks(t, "<SCRIPT", "</SCRIPT>");
    t = ReplaceOpeningTags(t, "<H1", "[H1]");
    replace("</h1>", "[/H1]");
    t = ReplaceOpeningTags(t, "<H2", "[H2]");
    replace("</h2>", "[/H2]");
    replace("<h3 class=\"fff_chapter_title\">", "[H3]");
    t = ReplaceOpeningTags(t, "<H3", "[H3]");
    replace("</h3>", "[/H3]");
    t = ReplaceOpeningTags(t, "<H4", "[H4]");
    replace("</h4>", "[/H4]");
    t = ReplaceOpeningTags(t, "<HR", "[BREAK]");
    t = ReplaceOpeningTags(t, "<BLOCKQUOTE", "[QUOTE]");
    replace("</BLOCKQUOTE>", "[/QUOTE]");
    t = ReplaceOpeningTags(t, "<PRE", "[MONO]");
    replace("</PRE>", "[/MONO]");
    t = StripTags(t);
    // Character references are decoded only now, so a "&lt;b&gt;" of the text stays text.
    // A non-breaking space arrives as a plain blank, as it always has.
    replace("&nbsp;", " ");
    return DecodeHtmlEntities(t);
}
