#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The questions of the whole-document search and replace: made afresh for each use, so the
// fields start empty every time.
class TfrmDLGSearchEntireFile : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGSearchEntireFile(QWidget *parent = nullptr);

    QLineEdit *txtSearchTerm;
    QCheckBox *chkMatchCase;
    QPushButton *btnOK, *btnCancel;
};

class TfrmDLGSearchReplaceEntireFile : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGSearchReplaceEntireFile(QWidget *parent = nullptr);

    QLineEdit *txtSearchTerm, *txtReplaceTerm;
    QCheckBox *chkMatchCase;
    QPushButton *btnOK, *btnCancel;
};
