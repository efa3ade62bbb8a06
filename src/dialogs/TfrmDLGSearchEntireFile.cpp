/*
 * Builds the two whole-document search dialogs: one asks for a search term and a case switch, the
 * other for search text, replace text and the same switch. Both put their rows through addRow,
 * which places a framed, fixed-width caption before each control. Both then call arrange, which
 * stacks the form above the OK/Cancel row, makes OK the default button and sizes the dialog to its
 * layout.
 */
#include "dialogs/TfrmDLGSearchEntireFile.h"

#include "dialogs/OkCancelButtons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A row: a right-aligned framed label 112 pixels wide, then the control.
void addRow(QFormLayout *form, const QString &caption, QWidget *field) {
    auto *label = new QLabel(caption);
    label->setFixedWidth(112);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // setBuddy ties the caption to its field, so a caption carrying an & shortcut would move focus
    // to the field.
    label->setBuddy(field);
    form->addRow(label, field);
}

// The OK and Cancel slots are passed by address so makeOkCancelButtons can store the buttons it
// creates straight into the dialog's members.
QVBoxLayout *arrange(QDialog *dialog, QFormLayout *form, QPushButton **ok, QPushButton **cancel) {
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(makeOkCancelButtons(dialog, ok, cancel));
    (*ok)->setDefault(true);
    // The dialog takes the layout's size hint and cannot be resized, so the stretch above adds no
    // spare room.
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border
    return layout;
}

} // namespace

TfrmDLGSearchEntireFile::TfrmDLGSearchEntireFile(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Search Entire CTD / STXT File"));
    txtSearchTerm = new QLineEdit(this);
    txtSearchTerm->setMinimumWidth(280);
    chkMatchCase = new QCheckBox(tr("Match the case ?"), this);
    auto *form = new QFormLayout;
    addRow(form, tr("Search Term : "), txtSearchTerm);
    addRow(form, tr("Match Case : "), chkMatchCase);
    arrange(this, form, &btnOK, &btnCancel);
    // Qt remembers focus set before the dialog is shown and applies it when the window becomes
    // active, so typing starts in the search field.
    txtSearchTerm->setFocus();
}

TfrmDLGSearchReplaceEntireFile::TfrmDLGSearchReplaceEntireFile(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("CTD/STXT Search and Replace in Entire File"));
    txtSearchTerm = new QLineEdit(this);
    txtSearchTerm->setMinimumWidth(210);
    txtReplaceTerm = new QLineEdit(this);
    chkMatchCase = new QCheckBox(tr("Match the case ?"), this);
    auto *form = new QFormLayout;
    addRow(form, tr("Search Text : "), txtSearchTerm);
    addRow(form, tr("Replace Text : "), txtReplaceTerm);
    addRow(form, tr("Match Case : "), chkMatchCase);
    arrange(this, form, &btnOK, &btnCancel);
    txtSearchTerm->setFocus();
}
