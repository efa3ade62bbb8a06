#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

// The translations of the windows for the user's languages (most wanted first, as the
// desktop lists them): Quillet's own (carried as resources) with QScintilla's, and Qt's for
// the standard dialogs and buttons. They are installed on the application while this object
// lives. Each comes from the first language that has one; the texts are written in English,
// so an English language before any other keeps them English.
class Translations {
public:
    explicit Translations(const QStringList &languages = QLocale::system().uiLanguages());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Quillet's own translation was found for one of the languages.
    bool hasQuilletTranslation() const { return quillet; }
    // Qt's own translation (qtbase) was found for one of the languages.
    bool hasQtTranslation() const { return qt; }

private:
    bool load(const QString &language, const QString &name, const QString &folder);

    std::vector<std::unique_ptr<QTranslator>> installed;
    bool quillet = false;
    bool qt = false;
};
