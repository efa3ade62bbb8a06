// The document properties dialog keeps its single-line fields single lines.

#include "dialogs/TfrmDLGCTDProperties.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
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
        // Every kind of break becomes exactly one blank: CR LF gives one blank, not two, and a
        // trailing break leaves a trailing blank.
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
        // Where the clipboard does not hand back the text just set, insert is used instead, so the
        // same filtering is still checked without a working clipboard.
        const bool clipboardWorks = QApplication::clipboard()->text() == pasted;
        // All five single-line fields are checked, including the line edits inside the two
        // editable combo boxes.
        for (QLineEdit *field : {dialog.txtTitle, dialog.txtSummary, dialog.txtTags,
                                 dialog.cboGenre->lineEdit(), dialog.cboRating->lineEdit()}) {
            field->setText("[");
            // end(false) moves the cursor to the end without selecting, so the pasted text is
            // appended after "[" rather than replacing it.
            field->end(false);
            if (clipboardWorks)
                field->paste();
            else
                field->insert(pasted);
            QCOMPARE(field->text(), "[" + kept);
            // The cursor lands after the pasted text, at the end of the field.
            QCOMPARE(field->cursorPosition(), int(field->text().size()));
        }
    }

    // The identifier is shown whole and cannot be typed into, also with a large font.
    void identifierIsShownWholeAndReadOnly_data() {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("usual font") << 0;
        QTest::newRow("large font") << 16;
    }
    void identifierIsShownWholeAndReadOnly() {
        QFETCH(int, pointSize);
        // The application font is saved so the large-font row can be undone once the dialog has
        // gone out of scope.
        const QFont saved = QApplication::font();
        if (pointSize > 0) {
            QFont large = saved;
            large.setPointSize(pointSize);
            QApplication::setFont(large);
        }
        {
            TfrmDLGCTDProperties dialog;
            const QString id = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";
            dialog.txtGUIID->setText(id);
            // Shown so the layout gives the field its real width before it is measured.
            dialog.show();
            QVERIFY(dialog.txtGUIID->isReadOnly());
            // Typing into the read-only field must leave the identifier unchanged.
            QTest::keyClicks(dialog.txtGUIID, "x");
            QCOMPARE(dialog.txtGUIID->text(), id);
            // The field's contents rectangle must be at least as wide as the identifier drawn in
            // the field's own font.
            const int needed = dialog.txtGUIID->fontMetrics().horizontalAdvance(id);
            QVERIFY2(
                dialog.txtGUIID->contentsRect().width() >= needed,
                qPrintable(
                    QString("%1 < %2").arg(dialog.txtGUIID->contentsRect().width()).arg(needed)));
        }
        QApplication::setFont(saved);
    }
};

QTEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"
