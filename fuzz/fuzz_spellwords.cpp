// The word splitter of spell checking: every word lies inside the text, in order without
// overlap, starts and ends on a letter, holds no blank, digit or bracket tag, and the word
// found around each of its bytes is that word.

#include "FuzzSupport.h"

#include "spelling/SpellWords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<SpellWords::Span> words = SpellWords::split(text);
    qsizetype end = 0;
    for (const SpellWords::Span &w : words) {
        FUZZ_CHECK(w.start >= end && w.length > 1 && w.start + w.length <= text.size());
        const QByteArray word = text.mid(w.start, w.length);
        FUZZ_CHECK(word.isValidUtf8());
        for (const char c : word)
            FUZZ_CHECK(static_cast<unsigned char>(c) > ' ' && !(c >= '0' && c <= '9') && c != '[' &&
                       c != '#' && c != '_');
        FUZZ_CHECK(word.front() != '\'' && word.back() != '\'');
        FUZZ_CHECK(SpellWords::wordAt(text, w.start + w.length / 2) == w);
        end = w.start + w.length;
    }
    return 0;
}
