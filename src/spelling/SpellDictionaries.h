#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The Hunspell dictionaries installed on the system: pairs of "<name>.aff" and "<name>.dic"
// in the usual folders (/usr/share/hunspell, /usr/share/myspell), or only in the folders of
// QUILLET_DICTIONARY_PATH (separated by ':') when that is set. A dictionary is known by its
// file name ("en_US", "fr", "fr_CA"); documents name their language as a BCP 47 tag ("fr-CA"),
// which finds the dictionary of the same language and country, else one of the same
// language.
namespace SpellDictionaries {

struct Dictionary {
    QByteArray name; // "en_US"
    QString aff, dic;
};

QStringList searchFolders();
// Every installed dictionary, by name, the first folder winning; links to another
// dictionary of the same folder (Debian's "fr_FR" -> "fr") are listed too.
QList<Dictionary> installed();

// The dictionary for a language tag ("fr-CA", "fr_CA", "fr", "en"): same language and
// country, else the language alone, else the language with the country of the user's locale,
// else the first of that language. Nothing when no dictionary has the language.
const Dictionary *find(const QList<Dictionary> &dictionaries, const QByteArray &tag);

// The language of the user's locale as a dictionary name ("en_US"); "en_US" for C.
QByteArray localeLanguage();

// The dictionary a text without a language of its own is checked with: the locale's, else
// English, else the first installed. Nothing when none is installed.
const Dictionary *preferred(const QList<Dictionary> &dictionaries);

// A dictionary name as a document stores it: "fr_CA" -> "fr-CA".
QByteArray toTag(const QByteArray &name);

} // namespace SpellDictionaries
