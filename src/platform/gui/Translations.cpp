#include "platform/gui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// The first language the user reads; "C" and English need no translation.
bool wantsEnglish(const QLocale &locale) {
    const QStringList languages = locale.uiLanguages();
    const QLocale first = languages.isEmpty() ? locale : QLocale(languages.first());
    return first.language() == QLocale::English || first.language() == QLocale::C;
}

} // namespace

Translations::Translations(const QLocale &locale) {
    if (wantsEnglish(locale))
        return;
    quillet = load(locale, QStringLiteral("quillet"), QStringLiteral(":/i18n"));
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    qt = load(locale, QStringLiteral("qtbase"), qtFolder);
    load(locale, QStringLiteral("qscintilla"), qtFolder);
}

Translations::~Translations() {
    for (const auto &translator : installed)
        QCoreApplication::removeTranslator(translator.get());
}

bool Translations::load(const QLocale &locale, const QString &name, const QString &folder) {
    auto translator = std::make_unique<QTranslator>();
    // Tries name_de_DE, name_de and so on for each of the user's languages in turn.
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed.push_back(std::move(translator));
    return true;
}
