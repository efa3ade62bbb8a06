/*
 * Installs translators for the user's languages, most wanted first, and owns each one so the
 * destructor can remove it from the application again.
 */
#include "platform/gui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

bool isEnglish(const QString &language) {
    const QLocale::Language spoken = QLocale(language).language();
    return spoken == QLocale::English || spoken == QLocale::C;
}

} // namespace

Translations::Translations(const QStringList &languages) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &language : languages) {
        // Languages after an English one are never tried.
        if (isEnglish(language))
            break; // the texts as written, Quillet's and Qt's alike
        if (!quillet && load(language, QStringLiteral("quillet"), QStringLiteral(":/i18n"))) {
            quillet = true;
            // QScintilla's comes from the same language as Quillet's, and its failure is ignored.
            load(language, QStringLiteral("qscintilla"), qtFolder);
        }
        if (!qt)
            qt = load(language, QStringLiteral("qtbase"), qtFolder);
        // Once both are found, later languages are skipped.
        if (quillet && qt)
            break;
    }
}

Translations::~Translations() {
    for (const auto &translator : installed)
        QCoreApplication::removeTranslator(translator.get());
}

bool Translations::load(const QString &language, const QString &name, const QString &folder) {
    // A translator that fails to load or install is destroyed here; only installed ones are kept.
    auto translator = std::make_unique<QTranslator>();
    // name_de_AT, then name_de, for a language "de-AT".
    if (!translator->load(QLocale(language), name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed.push_back(std::move(translator));
    return true;
}
