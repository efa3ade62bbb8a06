#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

// The OK and Cancel row of the program's dialogs, wired to accept() and reject() (virtual,
// so a dialog's own accept() runs).
inline QDialogButtonBox *makeOkCancelButtons(QDialog *dialog, QPushButton **ok,
                                             QPushButton **cancel) {
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    *ok = buttons->button(QDialogButtonBox::Ok);
    *cancel = buttons->button(QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
