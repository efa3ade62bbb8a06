/*
 * Finds the Hunspell dictionaries on disk and picks one for a language tag. installed scans
 * searchFolders for .aff files that have a matching .dic. find and preferred then match names
 * against a normalised tag, falling back step by step from language and country to the language
 * alone. localeLanguage gives the name matching the user's locale.
 */
#include "spelling/SpellDictionaries.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

namespace SpellDictionaries {

namespace {

// "fr_CA" gives "fr"; a name without '_' is lower-cased whole.
QByteArray languageOf(const QByteArray &name) {
    const qsizetype cut = name.indexOf('_');
    return (cut < 0 ? name : name.left(cut)).toLower();
}

// " fr-CA " gives "fr_CA", and "EN" gives "en".
QByteArray normalised(const QByteArray &tag) {
    QByteArray name = tag.trimmed();
    name.replace('-', '_');
    // "sr_Latn_RS" keeps its parts; only the letter case of the language is made small.
    const qsizetype cut = name.indexOf('_');
    return cut < 0 ? name.toLower() : name.left(cut).toLower() + name.mid(cut);
}

} // namespace

QStringList searchFolders() {
    const QByteArray chosen = qgetenv("QUILLET_DICTIONARY_PATH");
    // Once the variable is set, the usual folders are not searched, even when its parts give no
    // folder.
    if (!chosen.isNull()) {
        QStringList folders;
        for (const QByteArray &part : chosen.split(':'))
            if (!part.isEmpty())
                folders.append(QFile::decodeName(part));
        return folders;
    }
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
            QStringLiteral("/usr/share/myspell/dicts")};
}

QList<Dictionary> installed() {
    QList<Dictionary> found;
    QSet<QByteArray> names;
    for (const QString &folder : searchFolders()) {
        const QDir dir(folder);
        const QStringList affs = dir.entryList({QStringLiteral("*.aff")}, QDir::Files, QDir::Name);
        for (const QString &aff : affs) {
            const QString base = aff.chopped(4);
            const QString dic = dir.filePath(base + QStringLiteral(".dic"));
            const QByteArray name = base.toUtf8();
            // A name taken from an earlier folder is skipped, as are an .aff without its .dic and
            // hidden files. A skipped pair does not claim the name, so a later folder can still
            // supply it.
            if (names.contains(name) || !QFileInfo(dic).isFile() || base.startsWith('.'))
                continue;
            names.insert(name);
            found.append({name, dir.filePath(aff), dic});
        }
    }
    return found;
}

const Dictionary *find(const QList<Dictionary> &dictionaries, const QByteArray &tag) {
    const QByteArray wanted = normalised(tag);
    if (wanted.isEmpty())
        return nullptr;
    for (const Dictionary &d : dictionaries)
        if (d.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &d;
    const QByteArray language = languageOf(wanted);
    for (const Dictionary &d : dictionaries)
        if (d.name.compare(language, Qt::CaseInsensitive) == 0)
            return &d;
    // localeLanguage always holds '_', so with tag "fr" and locale "de_CH" this asks for "fr_CH".
    const QByteArray withLocaleCountry =
        language + localeLanguage().mid(localeLanguage().indexOf('_'));
    for (const Dictionary &d : dictionaries)
        if (d.name.compare(withLocaleCountry, Qt::CaseInsensitive) == 0)
            return &d;
    for (const Dictionary &d : dictionaries)
        if (languageOf(d.name) == language)
            return &d;
    return nullptr;
}

QByteArray localeLanguage() {
    const QString name = QLocale::system().name();
    // "C" gives "en_US", "de" gives "de_DE", and "de_CH" stays as it is.
    if (name == QLatin1String("C") || name.isEmpty() || !name.contains('_'))
        return name.size() == 2 ? name.toUtf8() + "_" + name.toUpper().toUtf8()
                                : QByteArrayLiteral("en_US");
    return name.toUtf8();
}

const Dictionary *preferred(const QList<Dictionary> &dictionaries) {
    if (const Dictionary *d = find(dictionaries, localeLanguage()))
        return d;
    if (const Dictionary *d = find(dictionaries, "en_US"))
        return d;
    // With neither the locale's language nor English found, the first dictionary of the list is
    // used.
    return dictionaries.isEmpty() ? nullptr : &dictionaries.first();
}

QByteArray toTag(const QByteArray &name) {
    QByteArray tag = name;
    tag.replace('_', '-');
    return tag;
}

} // namespace SpellDictionaries
