// What the find bar and the link marks read from a text: matches of a term, a whole word or
// a regular expression, and the addresses underlined. The input's first byte picks the
// options, the bytes up to the first line feed are the term, the rest is the text.

#include "FuzzSupport.h"

#include "storage/CaseRule.h"
#include "storage/LinkText.h"
#include "storage/TextFinder.h"

namespace {

// Which bytes lie inside a valid UTF-8 character rather than at its start.
QList<bool> insideCharacters(const QByteArray &text) {
    QList<bool> inside(text.size(), false);
    char32_t c = 0;
    for (qsizetype i = 0; i < text.size();) {
        const int length = qMax(DecodeUtf8At(text, i, &c), 1);
        for (int k = 1; k < length; ++k)
            inside[i + k] = true;
        i += length;
    }
    return inside;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const qsizetype split = input.indexOf('\n');
    const QByteArray term = split < 0 ? input : input.left(split);
    const QByteArray text = split < 0 ? QByteArray() : input.mid(split + 1);

    // Links lie in the text in order, and each opens as an address of the schemes allowed.
    qsizetype after = 0;
    for (const LinkSpan &link : FindLinks(text)) {
        FUZZ_CHECK(link.start >= after && link.length > 0 &&
                   link.start + link.length <= text.size());
        after = link.start + link.length;
        const QString scheme = LinkUrl(text.mid(link.start, link.length)).scheme().toLower();
        FUZZ_CHECK(scheme == "http" || scheme == "https" || scheme == "ftp" || scheme == "mailto");
    }

    FindOptions options;
    options.matchCase = data[0] & 1;
    options.wholeWord = data[0] & 2;
    options.regex = data[0] & 4;
    const TextFinder finder(term, options);
    // A scope from the option byte's high bits, so selections are tried too.
    const qsizetype begin = (data[0] >> 4) % (text.size() + 1);
    const TextFinder::Scope scope{begin, text.size()};
    const QList<TextMatch> matches = finder.all(text, scope, 1000);
    const QList<bool> inside = insideCharacters(text);
    after = begin;
    for (const TextMatch &m : matches) {
        // In order, not empty, within the scope, and never starting inside a character.
        FUZZ_CHECK(m.start >= after && m.length > 0 && m.start + m.length <= scope.end);
        FUZZ_CHECK(m.start == begin || !inside[m.start]);
        FUZZ_CHECK(m.start + m.length == scope.end || !inside[m.start + m.length]);
        after = m.start + m.length;
        finder.replacementFor(text, scope, m, "<\\0\\1\\n>");
    }
    if (!matches.isEmpty() && matches.size() < 1000)
        FUZZ_CHECK(finder.previous(text, scope, scope.end).start == matches.last().start);
    return 0;
}
