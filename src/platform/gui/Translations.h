#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

// The translations of the windows for one language: Quillet's own (carried as resources),
// Qt's for the standard dialogs and buttons, and QScintilla's. They are installed on the
// application while this object lives. An English (or "C") locale loads nothing: the texts
// are written in English.
class Translations {
public:
    explicit Translations(const QLocale &locale = QLocale::system());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Quillet's own translation was found for the locale.
    bool hasQuilletTranslation() const { return quillet; }
    // Qt's own translation (qtbase) was found for the locale.
    bool hasQtTranslation() const { return qt; }

private:
    bool load(const QLocale &locale, const QString &name, const QString &folder);

    std::vector<std::unique_ptr<QTranslator>> installed;
    bool quillet = false;
    bool qt = false;
};
