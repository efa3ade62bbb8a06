#pragma once

#include "spelling/SpellDictionaries.h"
#include "spelling/SpellWords.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QSet>
#include <memory>

class Hunspell;

// One Hunspell dictionary and the words it accepts besides (the personal list, words added
// or ignored while it runs). Words come and go as UTF-8; a dictionary in an 8-bit encoding
// ("SET ISO8859-1") gets each word in its own encoding, and a word that encoding cannot hold
// is not in it. Answers are remembered, so checking the same visible lines again costs a
// look-up per word. Not thread-safe: one checker per thread.
class SpellChecker {
public:
    // Loads the dictionary; throws IoError naming it when it cannot be read.
    explicit SpellChecker(const SpellDictionaries::Dictionary &dictionary);
    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    QByteArray name() const { return m_name; }
    // The dictionary's encoding as the iconv name ("UTF-8", "ISO-8859-1").
    QByteArray encoding() const { return m_encoding; }

    bool isCorrect(const QByteArray &word);
    // Up to `max` suggestions, best first.
    QByteArrayList suggestions(const QByteArray &word, int max = 8);

    // Words taken as correct from now on (the personal list, "Ignore").
    void accept(const QByteArray &word);
    void accept(const QByteArrayList &words);

    // The misspelled words of a text, in order.
    QList<SpellWords::Span> misspellings(const QByteArray &text);
    QList<SpellWords::Span> misspellings(const char *data, qsizetype size);

    // The iconv name of an encoding as a dictionary's "SET" line names it.
    static QByteArray iconvName(const QByteArray &dictionaryEncoding);

private:
    bool lookUp(const QByteArray &word);
    bool spell(const QByteArray &utf8);
    bool toDictionary(const QByteArray &utf8, std::string *out) const;

    QByteArray m_name;
    QByteArray m_encoding;
    std::unique_ptr<Hunspell> m_hunspell;
    QSet<QByteArray> m_accepted;
    QHash<QByteArray, bool> m_known;
};

// The checkers of this process, one per dictionary, loaded the first time a dictionary is
// asked for (loading a big one takes a moment) and kept: windows checking the same language
// share one. Nothing when the dictionary cannot be loaded (`error` then says why).
std::shared_ptr<SpellChecker> SharedSpellChecker(const SpellDictionaries::Dictionary &dictionary,
                                                 QString *error = nullptr);
