#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

// The Yes/No question. exec() returns 6 for Yes and 7 for everything else: the No button,
// Esc and the window's close box all count as No.
class TfrmAsk : public QDialog {
    Q_OBJECT
public:
    static constexpr int ResultYes = 6;
    static constexpr int ResultNo = 7;

    explicit TfrmAsk(QWidget *parent = nullptr);

    void setQuestion(const QString &question);
    QString question() const;

    QTextEdit *memQuestion = nullptr;
    QPushButton *btnYes = nullptr;
    QPushButton *btnNo = nullptr;

public slots:
    // Esc and the close box land here; they answer No rather than QDialog's Rejected (0).
    void reject() override;
};
