#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class WholeNumberBox;

// Asks for one whole number: the line to go to, and (with another caption) widths for the
// wrap and trim commands. The caller sets seLine's maximum (0 = no limit) and reads its
// value after OK.
class TfrmDLGGoto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGGoto(QWidget *parent = nullptr);

    QLabel *lblLine = nullptr;
    WholeNumberBox *seLine = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    // Takes what was typed into seLine before closing, so a number typed beyond the limit
    // and confirmed with the mouse still becomes the limit.
    void accept() override;
};
