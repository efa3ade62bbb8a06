#pragma once

#include <QByteArrayList>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Template Fields": one row per prompt of a template, the label on the left (fixed) and
// the answer on the right (its editor always open, initially empty). OK and Cancel only.
class TfrmDLGFieldEditor : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGFieldEditor(QWidget *parent = nullptr);

    // Adds a row for a prompt; returns its answer editor.
    QLineEdit *addField(const QByteArray &label);
    int fieldCount() const;
    QByteArray fieldLabel(int row) const;
    QLineEdit *answerEditor(int row) const;
    // The answers as typed, one per row, in UTF-8.
    QByteArrayList answers() const;

    QTableWidget *veProps = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override; // centred on the screen, not the owner
};
