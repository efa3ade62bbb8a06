#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The editor window's own Find and Replace dialogs: not modal, one of each per window,
// keeping their text between uses. They only ask; the window searches when they signal.
class TfrmFind : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFind(QWidget *parent = nullptr);

    QByteArray findText() const;
    bool matchCase() const;

    QLineEdit *txtFind;
    QCheckBox *chkMatchCase;
    QPushButton *btnFindNext, *btnClose;

signals:
    void findNext();

protected:
    void showEvent(QShowEvent *event) override;
};

class TfrmReplace : public QDialog {
    Q_OBJECT
public:
    explicit TfrmReplace(QWidget *parent = nullptr);

    QByteArray findText() const;
    QByteArray replaceText() const;
    bool matchCase() const;

    QLineEdit *txtFind, *txtReplace;
    QCheckBox *chkMatchCase;
    QPushButton *btnFindNext, *btnReplace, *btnReplaceAll, *btnClose;

signals:
    void findNext();
    void replace();
    void replaceAll();

protected:
    void showEvent(QShowEvent *event) override;
};
