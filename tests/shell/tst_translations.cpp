#include "platform/gui/Translations.h"
#include "shell/DesktopCommands.h"
#include "shell/TfrmMain.h"
#include "support/ScriptedModal.h"
#include "support/ThrowAwayHome.h"

#include <QTemporaryDir>
#include <QtTest>

// The windows in the user's language: with a German or French locale, Quillet's own texts
// (a dialog's title, a question through the modal seam) and Qt's standard buttons come out
// translated, and they are English again once the translations are gone.
class TestTranslations : public QObject {
    Q_OBJECT

    // The title of the settings dialog and the question of the tray's Close All, as shown.
    static QStringList shownTexts() {
        QTemporaryDir root;
        pointHomeInto(root.path());
        ScriptedModal modal;
        const ModalSeamGuard guard(&modal);
        TfrmMain shell;
        modal.queueDialog(ScriptedModal::rejecting());
        shell.settingsCommand().actFileSettingsExecute();
        shell.actFileNewExecute(); // Close All asks only when a window is open
        modal.queueNo();
        shell.desktops().mnuCloseAllClick();
        closeEditorWindows();
        const QList<ScriptedModal::Interaction> dialogs =
            modal.interactions(ScriptedModal::Kind::ExecDialog);
        return {dialogs.isEmpty() ? QString() : dialogs.first().caption,
                modal.questions().value(0)};
    }
    static QString qtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

private slots:
    void windowsSpeakTheLocalesLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << "de_DE"
                            << "Einstellungen"
                            << "Möchten Sie wirklich alle Fenster schließen?"
                            << "Abbrechen";
        QTest::newRow("fr") << "fr_FR"
                            << "Paramètres"
                            << "Voulez-vous vraiment fermer toutes les fenêtres\u00a0?"
                            << "Annuler";
        // A regional variant falls back to the language's translation.
        QTest::newRow("de_AT") << "de_AT"
                               << "Einstellungen"
                               << "Möchten Sie wirklich alle Fenster schließen?"
                               << "Abbrechen";
        QTest::newRow("fr_CA") << "fr_CA"
                               << "Paramètres"
                               << "Voulez-vous vraiment fermer toutes les fenêtres\u00a0?"
                               << "Annuler";
    }
    void windowsSpeakTheLocalesLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QFETCH(QString, question);
        QFETCH(QString, cancel);
        const QStringList english = {"Settings", "Are you sure you wish to close all windows?"};
        QCOMPARE(shownTexts(), english);
        {
            const Translations translations(QLocale(locale).uiLanguages());
            QVERIFY(translations.hasQuilletTranslation());
            QCOMPARE(shownTexts(), (QStringList{title, question}));
            if (!translations.hasQtTranslation())
                QSKIP("Qt's own translations are not installed (Debian: qt6-translations-l10n)");
            QCOMPARE(qtCancel(), cancel);
        }
        QCOMPARE(shownTexts(), english);
        QCOMPARE(qtCancel(), QString("Cancel"));
    }

    // The texts are written in English: a user who reads English first keeps them, even when
    // a language Quillet speaks comes next.
    void englishFirstKeepsTheTexts() {
        const Translations translations(QStringList{"en-GB", "de-DE"});
        QVERIFY(!translations.hasQuilletTranslation());
        QCOMPARE(shownTexts().value(0), QString("Settings"));
        QCOMPARE(qtCancel(), QString("Cancel"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
