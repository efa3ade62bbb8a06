#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The blocking message: a warning picture, a red title line and the message, closed with
// one button. It stays on top so a message raised from the tray is not lost behind windows.
class TfrmDLGWarning : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGWarning(QWidget *parent = nullptr);

    // The window caption and the title line both show the caption.
    void setCaption(const QString &caption);
    void setMessage(const QString &message);

    // The yellow triangle with an exclamation mark, drawn at the given width.
    static QPixmap warningPicture(int width);

    QLabel *imgWarning = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblMessage = nullptr;
    QPushButton *btnClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
