#include "storage/TextFinder.h"

#include "storage/CaseRule.h"

#include <QChar>

#include <algorithm>

namespace {

constexpr char16_t kStrayByte = 0xFFFD;     // a byte that is not UTF-8, as the expression sees it
constexpr qsizetype kCheckpointEvery = 256; // characters between two known offset pairs

bool isContinuation(char b) {
    return (quint8(b) & 0xC0) == 0x80;
}

// The character at byte `i` (its length in bytes; 0 for a stray byte, whose value is then
// meaningless) within `size` bytes.
int characterAt(const char *text, qsizetype size, qsizetype i, char32_t *c) {
    return DecodeUtf8At(QByteArray::fromRawData(text + i, qMin<qsizetype>(4, size - i)), 0, c);
}

bool isWordCharacter(char32_t c) {
    return c == '_' || QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// Whether the character starting at byte `i` (or ending just before it, `before`) is one of
// a word; a stray byte or the scope's edge is not.
bool wordAt(const char *text, qsizetype begin, qsizetype end, qsizetype i) {
    if (i < begin || i >= end)
        return false;
    char32_t c = 0;
    return characterAt(text, end, i, &c) > 0 && isWordCharacter(c);
}
bool wordBefore(const char *text, qsizetype begin, qsizetype end, qsizetype i) {
    qsizetype start = i - 1;
    while (start > begin && i - start < 4 && isContinuation(text[start]))
        --start;
    if (start < begin)
        return false;
    char32_t c = 0;
    const int length = characterAt(text, end, start, &c);
    return length == i - start && isWordCharacter(c);
}

// A whole word: a match that begins (ends) with a word character has none just before
// (after) it, so "cat" is not found in "concat" and "-x" is still found in "a-x".
bool isWholeWord(const char *text, TextFinder::Scope scope, const TextMatch &m) {
    const qsizetype end = m.start + m.length;
    if (wordAt(text, scope.begin, scope.end, m.start) &&
        wordBefore(text, scope.begin, scope.end, m.start))
        return false;
    return !(wordBefore(text, scope.begin, scope.end, end) &&
             wordAt(text, scope.begin, scope.end, end));
}

qsizetype nextCharacterStart(const char *text, qsizetype end, qsizetype i) {
    char32_t c = 0;
    const int length = i < end ? characterAt(text, end, i, &c) : 1;
    return i + qMax(length, 1);
}

} // namespace

// The scope decoded for the expression, with the byte offset of every kCheckpointEvery-th
// character, so a position in the decoded text maps to a byte offset (and back) by a short
// walk from the nearest pair.
struct TextFinder::Subject {
    Scope scope;
    bool folded = false;
    QString units;
    QList<qsizetype> checkpointUnit, checkpointByte;
    const char *text = nullptr;

    Subject(QByteArrayView bytes, Scope s, bool fold) : scope(s), folded(fold), text(bytes.data()) {
        // Never more units than bytes: a character of four bytes is two units, shorter ones one.
        units.resize(s.end - s.begin);
        char16_t *out = reinterpret_cast<char16_t *>(units.data());
        char16_t *const first = out;
        qsizetype count = 0;
        char32_t c = 0;
        for (qsizetype i = s.begin; i < s.end; ++count) {
            if (count % kCheckpointEvery == 0) {
                checkpointUnit.append(out - first);
                checkpointByte.append(i);
            }
            const auto b = quint8(text[i]);
            if (b < 0x80) { // most of a text: one unit, no decoding
                *out++ = char16_t(fold ? FoldCharacter(b) : b);
                ++i;
                continue;
            }
            const int length = characterAt(text, s.end, i, &c);
            if (length == 0) {
                *out++ = kStrayByte;
                ++i;
                continue;
            }
            const char32_t shown = fold ? FoldCharacter(c) : c;
            if (QChar::requiresSurrogates(shown)) {
                *out++ = QChar::highSurrogate(shown);
                *out++ = QChar::lowSurrogate(shown);
            } else {
                *out++ = char16_t(shown);
            }
            i += length;
        }
        units.resize(out - first);
        checkpointUnit.append(units.size());
        checkpointByte.append(s.end);
    }

    // Walks from the nearest pair below, a character at a time.
    qsizetype toByte(qsizetype unit) const {
        const auto k = std::upper_bound(checkpointUnit.begin(), checkpointUnit.end(), unit) -
                       checkpointUnit.begin() - 1;
        qsizetype u = checkpointUnit[k], b = checkpointByte[k];
        while (u < unit && b < scope.end) {
            u += units[u].isHighSurrogate() ? 2 : 1;
            b = nextCharacterStart(text, scope.end, b);
        }
        return b;
    }
    qsizetype toUnit(qsizetype byte) const {
        const auto k = std::upper_bound(checkpointByte.begin(), checkpointByte.end(), byte) -
                       checkpointByte.begin() - 1;
        qsizetype u = checkpointUnit[k], b = checkpointByte[k];
        while (b < byte && u < units.size()) {
            u += units[u].isHighSurrogate() ? 2 : 1;
            b = nextCharacterStart(text, scope.end, b);
        }
        return u;
    }
};

TextFinder::TextFinder() = default;
TextFinder::~TextFinder() = default;
TextFinder::TextFinder(TextFinder &&) noexcept = default;
TextFinder &TextFinder::operator=(TextFinder &&) noexcept = default;

TextFinder::TextFinder(const QByteArray &term, FindOptions options)
    : m_term(term), m_options(options) {
    if (!options.regex || term.isEmpty())
        return;
    // Lines end at CR LF, LF or CR for ^, $ and the dot, as the editor's lines do.
    auto patternOptions =
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    if (!options.matchCase)
        patternOptions |= QRegularExpression::CaseInsensitiveOption;
    m_regex.setPattern(QStringLiteral("(*ANYCRLF)") + QString::fromUtf8(term));
    m_regex.setPatternOptions(patternOptions);
}

bool TextFinder::canSearch() const {
    return !m_term.isEmpty() && (!m_options.regex || m_regex.isValid());
}

QString TextFinder::errorText() const {
    return m_options.regex && !m_term.isEmpty() && !m_regex.isValid() ? m_regex.errorString()
                                                                      : QString();
}

void TextFinder::takeDecodedText(const TextFinder &other) {
    if (!other.m_subject)
        return;
    m_subject = std::move(other.m_subject);
    other.m_lastFrom = -1;
}

void TextFinder::forgetText() const {
    m_subject.reset();
    m_lastFrom = -1;
}

const TextFinder::Subject &TextFinder::subjectFor(QByteArrayView text, Scope scope) const {
    const bool fold = !m_options.matchCase;
    if (!m_subject || m_subject->text != text.data() || m_subject->scope.begin != scope.begin ||
        m_subject->scope.end != scope.end || m_subject->folded != fold) {
        m_subject = std::make_unique<Subject>(text, scope, fold);
        m_lastFrom = -1;
    }
    return *m_subject;
}

TextMatch TextFinder::regexNext(const Subject &subject, qsizetype from) const {
    // The decoded text is valid UTF-16 by construction; checking it again on every call
    // would make stepping through its matches quadratic.
    const QRegularExpressionMatch m =
        m_regex.match(subject.units, subject.toUnit(from), QRegularExpression::NormalMatch,
                      QRegularExpression::DontCheckSubjectStringMatchOption);
    if (!m.hasMatch())
        return {};
    const qsizetype start = subject.toByte(m.capturedStart());
    return {start, subject.toByte(m.capturedEnd()) - start};
}

TextMatch TextFinder::rawNext(QByteArrayView text, Scope scope, qsizetype from,
                              qsizetype startLimit) const {
    if (!m_options.regex) {
        // A match starting before the limit is at most four bytes per character of the term
        // long, so the search need not look further (cut where a character starts).
        qsizetype cut = qMin(scope.end, startLimit + 4 * m_term.size() + 4);
        while (cut < scope.end && isContinuation(text[cut]))
            ++cut;
        return FindText(text.data(), cut, m_term, from, m_options.matchCase);
    }
    const Subject &subject = subjectFor(text, scope);
    if (m_lastFrom >= 0 && from >= m_lastFrom &&
        (!m_lastMatch.found() || from <= m_lastMatch.start))
        return m_lastMatch;
    m_lastMatch = regexNext(subject, from);
    m_lastFrom = from;
    return m_lastMatch;
}

TextMatch TextFinder::next(QByteArrayView text, Scope scope, qsizetype from,
                           qsizetype startLimit) const {
    scope.begin = qBound<qsizetype>(0, scope.begin, text.size());
    scope.end = qBound(scope.begin, scope.end, text.size());
    if (startLimit < 0 || startLimit > scope.end)
        startLimit = scope.end;
    if (!canSearch())
        return {};
    // Empty matches and, for whole words, matches inside a word are passed over.
    for (qsizetype at = qMax(from, scope.begin); at < startLimit;) {
        const TextMatch m = rawNext(text, scope, at, startLimit);
        if (!m.found() || m.start >= startLimit)
            return {};
        if (m.length > 0 && (!m_options.wholeWord || isWholeWord(text.data(), scope, m)))
            return m;
        at = nextCharacterStart(text.data(), scope.end, m.start);
    }
    return {};
}

TextMatch TextFinder::previous(QByteArrayView text, Scope scope, qsizetype before) const {
    TextMatch last;
    for (TextMatch m = next(text, scope, scope.begin, before); m.found();
         m = next(text, scope, m.start + m.length, before))
        last = m;
    return last;
}

QList<TextMatch> TextFinder::all(QByteArrayView text, Scope scope, qsizetype cap) const {
    QList<TextMatch> matches;
    for (TextMatch m = next(text, scope, scope.begin); m.found() && cap != matches.size();
         m = next(text, scope, m.start + m.length))
        matches.append(m);
    return matches;
}

QList<TextMatch> TextFinder::allInStretch(QByteArrayView text, Scope stretch, qsizetype cap) const {
    if (!m_options.regex)
        return all(text, stretch, cap);
    // A subject of its own, so the one kept for the whole text is not rebuilt on every scroll.
    std::unique_ptr<Subject> kept = std::move(m_subject);
    const qsizetype keptFrom = m_lastFrom;
    const TextMatch keptMatch = m_lastMatch;
    m_lastFrom = -1;
    QList<TextMatch> matches = all(text, stretch, cap);
    m_subject = std::move(kept);
    m_lastFrom = keptFrom;
    m_lastMatch = keptMatch;
    return matches;
}

QByteArray TextFinder::replacementFor(QByteArrayView text, Scope scope, const TextMatch &match,
                                      const QByteArray &replacement) const {
    if (!m_options.regex || !canSearch())
        return replacement;
    const Subject &subject = subjectFor(text, scope);
    const QRegularExpressionMatch m =
        m_regex.match(subject.units, subject.toUnit(match.start), QRegularExpression::NormalMatch,
                      QRegularExpression::AnchorAtOffsetMatchOption |
                          QRegularExpression::DontCheckSubjectStringMatchOption);
    QByteArray out;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        if (c != '\\' || i + 1 == replacement.size()) {
            out += c;
            continue;
        }
        const char e = replacement[++i];
        if (e >= '0' && e <= '9') {
            const int group = e - '0';
            if (m.hasMatch() && group <= m_regex.captureCount() && m.capturedStart(group) >= 0) {
                const qsizetype from = subject.toByte(m.capturedStart(group));
                out +=
                    QByteArrayView(text.data() + from, subject.toByte(m.capturedEnd(group)) - from);
            }
        } else if (e == 'n') {
            out += '\n';
        } else if (e == 't') {
            out += '\t';
        } else if (e == '\\') {
            out += '\\';
        } else {
            out += c;
            out += e;
        }
    }
    return out;
}
