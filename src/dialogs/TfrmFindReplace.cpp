/*
 * The Find and Replace windows, both non-modal. Each puts its text fields and Match case box in a
 * form on the left and a column of buttons on the right, built by arrange. Buttons only emit the
 * dialog's signals: findNext, plus replace and replaceAll on Replace. The owner then reads
 * findText, replaceText and matchCase, with the texts as UTF-8 bytes. Showing the window focuses
 * the search field and selects its text, so typing replaces the last search.
 */
#include "dialogs/TfrmFindReplace.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Auto-default is off so that a button does not become the default just by taking focus. Only the
// button made default explicitly answers Enter.
QPushButton *button(const QString &text, QWidget *parent, QVBoxLayout *column) {
    auto *b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    column->addWidget(b);
    return b;
}

// The fields on the left, the buttons in a column on the right.
void arrange(QDialog *dialog, QFormLayout *fields, QVBoxLayout *buttons) {
    // The stretch pushes the buttons to the top of their column.
    buttons->addStretch(1);
    // Passing the dialog installs this row as its top-level layout.
    auto *row = new QHBoxLayout(dialog);
    row->addLayout(fields, 1);
    row->addLayout(buttons);
}

} // namespace

TfrmFind::TfrmFind(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgFind"));
    setWindowTitle(tr("Find"));
    setModal(false);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setMinimumWidth(240);
    chkMatchCase = new QCheckBox(tr("Match &case"), this);
    auto *fields = new QFormLayout;
    fields->addRow(tr("Fi&nd what:"), txtFind);
    fields->addRow(QString(), chkMatchCase);
    auto *buttons = new QVBoxLayout;
    btnFindNext = button(tr("&Find Next"), this, buttons);
    btnFindNext->setDefault(true); // Enter anywhere in the dialog: one Find Next
    btnClose = button(tr("Close"), this, buttons);
    arrange(this, fields, buttons);
    connect(btnFindNext, &QPushButton::clicked, this, &TfrmFind::findNext);
    // close() only hides the window here, so its text and check box survive until it is shown
    // again.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

// The search text is handed over as UTF-8 bytes.
QByteArray TfrmFind::findText() const {
    return txtFind->text().toUtf8();
}
bool TfrmFind::matchCase() const {
    return chkMatchCase->isChecked();
}
// Focus and selection are set after the base class has shown the window, on every opening.
void TfrmFind::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    txtFind->setFocus();
    txtFind->selectAll();
}

// Built like Find, with a replacement field and Replace and Replace All buttons in the column.
TfrmReplace::TfrmReplace(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgReplace"));
    setWindowTitle(tr("Replace"));
    setModal(false);
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setMinimumWidth(240);
    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));
    chkMatchCase = new QCheckBox(tr("Match &case"), this);
    auto *fields = new QFormLayout;
    fields->addRow(tr("Fi&nd what:"), txtFind);
    fields->addRow(tr("Re&place with:"), txtReplace);
    fields->addRow(QString(), chkMatchCase);
    auto *buttons = new QVBoxLayout;
    btnFindNext = button(tr("&Find Next"), this, buttons);
    btnFindNext->setDefault(true); // Enter anywhere in the dialog: one Find Next
    btnReplace = button(tr("&Replace"), this, buttons);
    btnReplaceAll = button(tr("Replace &All"), this, buttons);
    btnClose = button(tr("Close"), this, buttons);
    arrange(this, fields, buttons);
    connect(btnFindNext, &QPushButton::clicked, this, &TfrmReplace::findNext);
    connect(btnReplace, &QPushButton::clicked, this, &TfrmReplace::replace);
    connect(btnReplaceAll, &QPushButton::clicked, this, &TfrmReplace::replaceAll);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

QByteArray TfrmReplace::findText() const {
    return txtFind->text().toUtf8();
}
// The replacement is also handed over as UTF-8 bytes.
QByteArray TfrmReplace::replaceText() const {
    return txtReplace->text().toUtf8();
}
bool TfrmReplace::matchCase() const {
    return chkMatchCase->isChecked();
}
void TfrmReplace::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    txtFind->setFocus();
    txtFind->selectAll();
}
