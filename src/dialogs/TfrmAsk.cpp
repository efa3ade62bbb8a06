/*
 * Builds a Yes/No dialog laid out like a desktop message box, whose answer is the code passed to
 * done(). The Yes, No and optional Cancel buttons each finish with their own code, and reject()
 * maps Esc and the close box onto No or Cancel. Each setQuestion normalises the line breaks and
 * refits the text area. setDefaultNo moves both the default button and the focus, so Enter and the
 * initial focus point at the same button.
 */
#include "dialogs/TfrmAsk.h"

#include "dialogs/MessageLayout.h"
#include "dialogs/MessageText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TfrmAsk::TfrmAsk(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Question"));
    setModal(true);

    imgQuestion = MessageLayout::iconLabel(QStyle::SP_MessageBoxQuestion, this);

    memQuestion = new QTextEdit(this);
    memQuestion->setReadOnly(true);
    memQuestion->setFrameShape(QFrame::NoFrame);
    // Never takes focus, so the focus stays on the buttons set up below.
    memQuestion->setFocusPolicy(Qt::NoFocus);
    memQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memQuestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memQuestion->setLineWrapMode(QTextEdit::WidgetWidth);
    // Blend into the dialog: the area is a label that can scroll, not an editor.
    QPalette pal = memQuestion->palette();
    pal.setColor(QPalette::Base, palette().color(QPalette::Window));
    memQuestion->setPalette(pal);

    // The buttons go where the desktop's own message boxes put them.
    auto *buttons = new QDialogButtonBox(this);
    btnYes = buttons->addButton(tr("&Yes"), QDialogButtonBox::YesRole);
    btnNo = buttons->addButton(tr("&No"), QDialogButtonBox::NoRole);
    btnCancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    // Hidden until setOffersCancel(true); this hidden state is what offersCancel() reads and what
    // reject() decides by.
    btnCancel->hide();
    btnYes->setDefault(true);
    connect(btnYes, &QPushButton::clicked, this, [this] { done(ResultYes); });
    connect(btnNo, &QPushButton::clicked, this, [this] { done(ResultNo); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(ResultCancel); });

    auto *body = new QHBoxLayout;
    body->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
    body->addWidget(imgQuestion, 0, Qt::AlignTop);
    body->addWidget(memQuestion, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // as big as the question, no bigger
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    btnYes->setFocus();
    // Gives the empty area a size before any setQuestion, which refits it each time.
    MessageLayout::fitToText(memQuestion);
}

void TfrmAsk::setQuestion(const QString &question) {
    memQuestion->setPlainText(messageForDisplay(question));
    MessageLayout::fitToText(memQuestion);
}

QString TfrmAsk::question() const {
    return memQuestion->toPlainText();
}

void TfrmAsk::setOffersCancel(bool offers) {
    btnCancel->setVisible(offers);
}

bool TfrmAsk::offersCancel() const {
    // isHidden rather than isVisible: before the dialog is shown isVisible is false for every
    // button, while isHidden still tells whether Cancel was offered.
    return !btnCancel->isHidden();
}

void TfrmAsk::setDefaultNo(bool defaultNo) {
    btnYes->setDefault(!defaultNo);
    btnNo->setDefault(defaultNo);
    (defaultNo ? btnNo : btnYes)->setFocus();
}

void TfrmAsk::reject() {
    // For example, with Cancel offered Esc finishes with 2, and without it with 7.
    done(offersCancel() ? ResultCancel : ResultNo);
}

void TfrmAsk::keyPressEvent(QKeyEvent *event) {
    // A key that matches no shown, enabled button goes on to QDialog, which still handles Enter
    // and Esc.
    if (!MessageLayout::clickByMnemonic(event, {btnYes, btnNo, btnCancel}))
        QDialog::keyPressEvent(event);
}
