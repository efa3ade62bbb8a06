#include "dialogs/TfrmDLGAbout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QtTest>

// The About box describes the program as it is: it promises no feature that is not built
// yet, and thanks no library the program does not use. Each row names a feature still to
// come by the words a description of it would use; remove the row when the feature lands.
class TestAbout : public QObject {
    Q_OBJECT

    static QString everyText(TfrmDLGAbout &dialog) {
        QStringList texts;
        for (auto *edit : dialog.findChildren<QPlainTextEdit *>())
            texts << edit->toPlainText();
        for (auto *label : dialog.findChildren<QLabel *>())
            texts << label->text();
        return texts.join(QLatin1Char('\n'));
    }

private slots:
    void describesWhatIsBuilt_data() {
        QTest::addColumn<QString>("words");
        QTest::newRow("files from templates") << "from templates";
        QTest::newRow("adding entries to files") << "entries";
        QTest::newRow("pasting the clipboard into a file") << "pastes";
        QTest::newRow("quick notes") << "quick note";
        QTest::newRow("URL tracker") << "web addresses";
        QTest::newRow("markup tags") << "markup";
        QTest::newRow("search across sections") << "search";
        QTest::newRow("importers") << "import";
        QTest::newRow("RTF") << "RTF";
    }
    void describesWhatIsBuilt() {
        QFETCH(QString, words);
        TfrmDLGAbout dialog;
        const QString text = everyText(dialog);
        QVERIFY2(text.contains("STXT"), qPrintable(text)); // the dialog has its text
        QVERIFY2(!text.contains(words, Qt::CaseInsensitive), qPrintable(words));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
