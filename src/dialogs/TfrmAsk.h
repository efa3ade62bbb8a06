#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

// The Yes/No question, laid out as the desktop's message boxes are: the question picture,
// the text sized to itself, and &Yes, &No (and &Cancel) answering their letter as well. exec()
// returns 6 for Yes and 7 for everything else: the No button, Esc and the window's close box all
// count as No. Offering Cancel (questions that guard unsaved text) adds a Cancel button, and Esc
// and the close box then answer Cancel (2).
class TfrmAsk : public QDialog {
    Q_OBJECT
public:
    static constexpr int ResultCancel = 2;
    static constexpr int ResultYes = 6;
    static constexpr int ResultNo = 7;

    explicit TfrmAsk(QWidget *parent = nullptr);

    void setQuestion(const QString &question);
    QString question() const;
    void setOffersCancel(bool offers);
    bool offersCancel() const;
    // No as the default button (and focus), for questions whose Yes cannot be undone.
    void setDefaultNo(bool defaultNo);

    QLabel *imgQuestion = nullptr;
    QTextEdit *memQuestion = nullptr;
    QPushButton *btnYes = nullptr;
    QPushButton *btnNo = nullptr;
    QPushButton *btnCancel = nullptr; // shown only when Cancel is offered

public slots:
    // Esc and the close box land here; they answer No (or Cancel, when offered) rather than
    // QDialog's Rejected (0).
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
