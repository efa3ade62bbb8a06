// The document properties dialog keeps its single-line fields single lines.

#include "dialogs/TfrmDLGCTDProperties.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

class TestPropertiesDialog : public QObject {
    Q_OBJECT
private slots:
    // A pasted line break would be refused when the properties are written: it becomes a
    // blank, whatever kind of line break it was.
    void pastedLineBreaksBecomeBlanks_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("LF") << "one\ntwo"
                            << "one two";
        QTest::newRow("CR LF") << "one\r\ntwo\r\n"
                               << "one two ";
        QTest::newRow("lone CR") << "one\rtwo"
                                 << "one two";
        QTest::newRow("Unicode separators") << QString("one") + QChar(QChar::LineSeparator) +
                                                   "two" + QChar(QChar::ParagraphSeparator)
                                            << "one two ";
        QTest::newRow("no break") << "one two"
                                  << "one two";
    }
    void pastedLineBreaksBecomeBlanks() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        TfrmDLGCTDProperties dialog;
        QApplication::clipboard()->setText(pasted);
        const bool clipboardWorks = QApplication::clipboard()->text() == pasted;
        for (QLineEdit *field : {dialog.txtTitle, dialog.txtSummary, dialog.txtTags,
                                 dialog.cboGenre->lineEdit(), dialog.cboRating->lineEdit()}) {
            field->setText("[");
            field->end(false);
            if (clipboardWorks)
                field->paste();
            else
                field->insert(pasted);
            QCOMPARE(field->text(), "[" + kept);
            QCOMPARE(field->cursorPosition(), int(field->text().size()));
        }
    }
};

QTEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"
