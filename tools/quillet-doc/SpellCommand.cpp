/*
 * Checks a document's spelling from the command line and prints each misspelled word with where it
 * was found. The options are parsed first; then the language comes from --lang, the document, or
 * the remembered list for a plain file. That language picks an installed dictionary, and the
 * checker takes the personal word list before any text is checked. A sectioned document is checked
 * one whole section at a time, and a plain file one decoded line at a time. The whole report is
 * built before anything reaches standard output.
 */
#include "SpellCommand.h"

#include "documents/DocumentIni.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentSession.h"
#include "encoding/TextEncoding.h"
#include "spelling/PersonalWords.h"
#include "spelling/SpellChecker.h"
#include "spelling/SpellDictionaries.h"
#include "spelling/TextLanguages.h"
#include "storage/AtomicFile.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"
#include "storage/LineTools.h"

#include <QFileInfo>
#include <QSet>
#include <cstdio>

namespace {

// The distinct misspelled words of a text, in order.
QByteArrayList misspelled(SpellChecker &checker, const QByteArray &text) {
    // The checker can flag the same word more than once; the set drops repeats and the list keeps
    // the first-seen order. For example, "teh cat teh" gives just ["teh"].
    QByteArrayList words;
    QSet<QByteArray> seen;
    for (const SpellWords::Span &span : checker.misspellings(text)) {
        const QByteArray word = text.mid(span.start, span.length);
        if (!seen.contains(word)) {
            seen.insert(word);
            words.append(word);
        }
    }
    return words;
}

QByteArray plainText(const QString &path) {
    const QByteArray bytes = AtomicFile::read(path);
    const TextEncoding::Detected detected = TextEncoding::detect(bytes);
    // UTF-8 without a byte order mark is already the checker's form, so it is returned untouched.
    // Any other encoding goes through decode, and that includes UTF-8 with a mark.
    if (detected.encoding == TextEncoding::kUtf8 && !detected.bom)
        return bytes;
    const TextEncoding::Decoded decoded = TextEncoding::decode(bytes, detected.encoding);
    // When decoding fails, the raw bytes are still checked rather than failing the command.
    return decoded.ok ? decoded.text : bytes;
}

} // namespace

int SpellDocument(const QStringList &args, const std::function<int(const QString &)> &usage,
                  const std::function<int(const QString &)> &error) {
    QStringList files;
    QByteArray language;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--lang") && i + 1 < args.size())
            language = args[++i].toUtf8();
        else if (args[i].startsWith(QLatin1String("--lang=")))
            language = args[i].mid(7).toUtf8();
        else if (args[i].startsWith(QLatin1String("--")) && args[i] != QLatin1String("--"))
            return usage(QStringLiteral("spell: unknown option \"%1\"").arg(args[i]));
        else
            files.append(args[i]);
    }
    if (files.size() != 1)
        return usage(QStringLiteral("usage: spell DOC [--lang L]"));
    // A trailing "--lang" with no value is already rejected by the loop as an unknown option; this
    // catches a value that was given but is empty.
    if (args.contains(QLatin1String("--lang")) && language.isEmpty())
        return usage(QStringLiteral("spell: --lang needs a language"));
    const QString &path = files[0];
    try {
        // A dangling symbolic link passes this check, and CheckRegularFile is left to judge it.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            throw IoError(QStringLiteral("\"%1\" does not exist").arg(path));
        CheckRegularFile(path);
        const bool sectioned = IsSectionedDocument(path);
        if (language.isEmpty())
            language = sectioned
                           ? TextLanguages::documentLanguage(path)
                           : TextLanguages::fileLanguage(TextLanguages::defaultListPath(), path);
        const QList<SpellDictionaries::Dictionary> installed = SpellDictionaries::installed();
        if (installed.isEmpty())
            return error(QStringLiteral("no spelling dictionary is installed (looked in %1)")
                             .arg(SpellDictionaries::searchFolders().join(QStringLiteral(", "))));
        // With no language from any source, the preferred installed dictionary is used instead.
        const SpellDictionaries::Dictionary *dictionary =
            language.isEmpty() ? SpellDictionaries::preferred(installed)
                               : SpellDictionaries::find(installed, language);
        if (!dictionary)
            return error(QStringLiteral("no spelling dictionary for \"%1\" is installed")
                             .arg(QString::fromUtf8(language)));
        SpellChecker checker(*dictionary);
        checker.accept(PersonalWords::read(PersonalWords::defaultPath()));

        // Everything is checked before anything is printed: a damaged document fails the
        // command with nothing half-printed.
        QByteArray report;
        if (sectioned) {
            DocumentSession session(path, DocumentSession::ReadOnly);
            for (const QByteArray &name : ReadSectionNames(session.ini())) {
                // The lines of a section are joined into one text, so a word repeated anywhere in
                // that section is reported only once.
                const QByteArray text = ReadSectionText(session.ini(), name).join('\n');
                for (const QByteArray &word : misspelled(checker, text))
                    report += name + ": " + word + '\n';
            }
        } else {
            // A plain file is checked line by line, so a repeated word is reported once for each
            // line it appears on, with lines counted from 1.
            const QByteArrayList lines = LineTools::splitLines(plainText(path));
            for (qsizetype i = 0; i < lines.size(); ++i)
                for (const QByteArray &word : misspelled(checker, lines[i]))
                    report += "line " + QByteArray::number(i + 1) + ": " + word + '\n';
        }
        std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
        // The report is empty exactly when no word was misspelled, so its size decides the status.
        return report.isEmpty() ? 0 : 1;
    } catch (const IoError &e) {
        // Read failures go through `error`, so the command's status is whatever that callback
        // returns.
        return error(e.message());
    }
}
