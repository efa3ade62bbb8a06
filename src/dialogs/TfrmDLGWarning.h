#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The blocking message, laid out as the desktop's message boxes are: the style's warning
// picture, the caption as a bold first line, the message, and one Close button. It stays on
// top so a message raised from the tray is not lost behind windows.
class TfrmDLGWarning : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGWarning(QWidget *parent = nullptr);

    // The window caption and the title line both show the caption.
    void setCaption(const QString &caption);
    void setMessage(const QString &message);

    QLabel *imgWarning = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblMessage = nullptr;
    QPushButton *btnClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
