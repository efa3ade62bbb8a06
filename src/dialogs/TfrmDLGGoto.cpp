/*
 * Lays out a bold caption beside a whole-number box and the OK/Cancel buttons. The box starts at
 * 0, with minimum and maximum both 0, until the caller changes them before showing the dialog.
 */
#include "dialogs/TfrmDLGGoto.h"

#include "dialogs/OkCancelButtons.h"

#include "dialogs/WholeNumberBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDLGGoto::TfrmDLGGoto(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Goto Line..."));

    lblLine = new QLabel(tr("Line : "), this);
    QFont bold = lblLine->font();
    bold.setBold(true);
    lblLine->setFont(bold);

    seLine = new WholeNumberBox(this);
    seLine->setMinValue(0);
    seLine->setMaxValue(0);
    seLine->setValue(0);
    lblLine->setBuddy(seLine);

    auto *row = new QHBoxLayout;
    row->addWidget(lblLine);
    row->addWidget(seLine, 1);

    QDialogButtonBox *buttons = makeOkCancelButtons(this, &btnOK, &btnCancel);
    btnOK->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    // Focus plus a full selection let a number typed straight away replace the initial 0.
    seLine->setFocus();
    seLine->selectAll();
}

void TfrmDLGGoto::accept() {
    seLine->interpretText();
    QDialog::accept();
}
