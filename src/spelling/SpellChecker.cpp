/*
 * Checks words against one Hunspell dictionary, turning each UTF-8 word into the dictionary's
 * encoding before asking. isCorrect answers from the m_known cache; otherwise lookUp tries the
 * accepted set and the dictionary, then the other apostrophe, then the word behind an elided
 * article. accept adds words and drops the cached false answers that may now change.
 * SharedSpellChecker keeps one checker per pair of files for as long as someone holds it.
 */
#include "spelling/SpellChecker.h"

#include "encoding/TextEncoding.h"
#include "storage/IoError.h"

#include <hunspell/hunspell.hxx>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <string>

namespace {

// The answers kept per checker; beyond this the memory is dropped and built up again.
constexpr qsizetype kKnownLimit = 200000;

// The ASCII apostrophe and the three-byte UTF-8 curly one; apostropheAt reports their sizes as 1
// and 3.
const char *const kApostrophes[] = {"'", "\xE2\x80\x99"};

// The other apostrophe: dictionaries list "don't" or "aujourd’hui", texts type either.
QByteArray otherApostrophe(const QByteArray &word) {
    QByteArray other = word;
    // A word with both kinds comes back with curly ones only.
    if (word.contains('\''))
        other.replace(kApostrophes[0], kApostrophes[1]);
    else
        other.replace(kApostrophes[1], kApostrophes[0]);
    return other;
}

// The first apostrophe of either kind and its byte length; -1 when the word has none. "l'eau"
// gives 1, size 1.
qsizetype apostropheAt(const QByteArray &word, qsizetype *size) {
    const qsizetype ascii = word.indexOf('\'');
    const qsizetype curly = word.indexOf(kApostrophes[1]);
    if (ascii >= 0 && (curly < 0 || ascii < curly)) {
        *size = 1;
        return ascii;
    }
    *size = 3;
    return curly;
}

} // namespace

QByteArray SpellChecker::iconvName(const QByteArray &dictionaryEncoding) {
    // "ISO8859-1" gives "ISO-8859-1", and "microsoft-cp1251" is upper-cased to "MICROSOFT-CP1251"
    // and gives "CP1251". An empty SET means UTF-8.
    QByteArray name = dictionaryEncoding.trimmed().toUpper();
    if (name.isEmpty() || name == "UTF8")
        return TextEncoding::kUtf8;
    if (name.startsWith("ISO8859"))
        return "ISO-8859" + name.mid(7);
    if (name.startsWith("MICROSOFT-CP"))
        return "CP" + name.mid(12);
    if (name.startsWith("TIS620"))
        return "TIS-620";
    return name;
}

SpellChecker::SpellChecker(const SpellDictionaries::Dictionary &dictionary)
    : m_name(dictionary.name) {
    if (!QFileInfo(dictionary.aff).isFile() || !QFileInfo(dictionary.dic).isFile())
        throw IoError(
            QCoreApplication::translate("SpellChecker", "The dictionary \"%1\" cannot be read.")
                .arg(QString::fromUtf8(dictionary.name)));
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(dictionary.aff).constData(),
                                            QFile::encodeName(dictionary.dic).constData());
    m_encoding = iconvName(QByteArray(m_hunspell->get_dic_encoding()));
    // Checked once at load, so every checker that loads has UTF-8 or an encoding TextEncoding
    // knows.
    if (m_encoding != TextEncoding::kUtf8 && !TextEncoding::isKnown(m_encoding))
        throw IoError(
            QCoreApplication::translate("SpellChecker",
                                        "The dictionary \"%1\" is in an encoding Quillet cannot "
                                        "read (%2).")
                .arg(QString::fromUtf8(dictionary.name), QString::fromLatin1(m_encoding)));
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::toDictionary(const QByteArray &utf8, std::string *out) const {
    if (m_encoding == TextEncoding::kUtf8) {
        *out = utf8.toStdString();
        return true;
    }
    const TextEncoding::Encoded encoded = TextEncoding::encode(utf8, m_encoding, false);
    if (!encoded.ok)
        return false; // a character the dictionary's encoding has not: no word of it
    *out = encoded.bytes.toStdString();
    return true;
}

bool SpellChecker::spell(const QByteArray &utf8) {
    std::string word;
    return toDictionary(utf8, &word) && m_hunspell->spell(word);
}

bool SpellChecker::lookUp(const QByteArray &word) {
    if (m_accepted.contains(word) || spell(word))
        return true;
    qsizetype size = 0;
    const qsizetype at = apostropheAt(word, &size);
    if (at < 0)
        return false;
    const QByteArray other = otherApostrophe(word);
    if (m_accepted.contains(other) || spell(other))
        return true;
    // An elided article or pronoun ("l'", "qu'", "jusqu'") in front of a word the dictionary
    // knows; the dictionary itself is asked first, since it may know the pair as a whole.
    const QByteArray front = word.left(at);
    const QByteArray rest = word.mid(at + size);
    // Only a front of at most two bytes, or one ending in "qu", counts as elided. "l'eau" asks
    // about "eau" and "jusqu'ici" about "ici"; "don't" is wrong unless listed. The rest goes
    // through isCorrect, so it is cached, and a further apostrophe in it is handled the same way.
    if (rest.isEmpty() || (front.size() > 2 && !front.endsWith("qu")))
        return false;
    return isCorrect(rest);
}

bool SpellChecker::isCorrect(const QByteArray &word) {
    if (const auto known = m_known.constFind(word); known != m_known.cend())
        return *known;
    // Past the limit the whole cache is dropped at once and refilled by later questions.
    if (m_known.size() > kKnownLimit)
        m_known.clear();
    // lookUp may call isCorrect on the part after an apostrophe, so one question can cache two
    // answers.
    const bool correct = lookUp(word);
    m_known.insert(word, correct);
    return correct;
}

QByteArrayList SpellChecker::suggestions(const QByteArray &word, int max) {
    std::string encoded;
    if (!toDictionary(word, &encoded)) {
        // Characters the dictionary cannot hold are dropped for the question.
        QString text = QString::fromUtf8(word);
        QString kept;
        // Each character is tried alone in the dictionary's encoding. If even what is left cannot
        // be encoded, there are no suggestions.
        for (const QChar c : text)
            if (TextEncoding::encode(QString(c).toUtf8(), m_encoding, false).ok)
                kept += c;
        if (!toDictionary(kept.toUtf8(), &encoded))
            return {};
    }
    QByteArrayList out;
    for (const std::string &s : m_hunspell->suggest(encoded)) {
        const QByteArray raw = QByteArray::fromStdString(s);
        QByteArray utf8 = raw;
        if (m_encoding != TextEncoding::kUtf8) {
            const TextEncoding::Decoded decoded = TextEncoding::decode(raw, m_encoding);
            // A suggestion that cannot be turned back into UTF-8 is skipped, and two that decode
            // alike are kept once.
            if (!decoded.ok)
                continue;
            utf8 = decoded.text;
        }
        if (!out.contains(utf8))
            out.append(utf8);
        if (out.size() >= max)
            break;
    }
    return out;
}

void SpellChecker::accept(const QByteArray &word) {
    m_accepted.insert(word);
    m_known.remove(word);
    // Answers that leaned on the word ("l'<word>") are asked again.
    if (!m_known.isEmpty())
        m_known.removeIf(
            [](const std::pair<const QByteArray &, bool &> &entry) { return !entry.second; });
}

void SpellChecker::accept(const QByteArrayList &words) {
    for (const QByteArray &w : words)
        m_accepted.insert(w);
    // Only false answers are dropped, once after every word is added; accepting more words cannot
    // turn a true answer false.
    m_known.removeIf(
        [](const std::pair<const QByteArray &, bool &> &entry) { return !entry.second; });
}

QList<SpellWords::Span> SpellChecker::misspellings(const char *data, qsizetype size) {
    QList<SpellWords::Span> wrong;
    // Spans index into data; each word is copied out for the question.
    for (const SpellWords::Span &span : SpellWords::split(data, size))
        if (!isCorrect(QByteArray(data + span.start, span.length)))
            wrong.append(span);
    return wrong;
}

QList<SpellWords::Span> SpellChecker::misspellings(const QByteArray &text) {
    return misspellings(text.constData(), text.size());
}

std::shared_ptr<SpellChecker> SharedSpellChecker(const SpellDictionaries::Dictionary &dictionary,
                                                 QString *error) {
    // Keyed by the files, so a test that points the search elsewhere gets its own.
    static QHash<QString, std::weak_ptr<SpellChecker>> loaded;
    const QString key = dictionary.aff + QLatin1Char('\n') + dictionary.dic;
    // The references are weak: a checker lives while some holder keeps it, and a request after the
    // last holder lets it go loads the files again.
    if (std::shared_ptr<SpellChecker> checker = loaded.value(key).lock())
        return checker;
    try {
        auto checker = std::make_shared<SpellChecker>(dictionary);
        loaded.insert(key, checker);
        return checker;
    } catch (const IoError &e) {
        // A failed load is not remembered, so the next request tries again.
        if (error)
            *error = e.message();
        return nullptr;
    }
}
