#include "dialogs/TfrmAsk.h"

#include "dialogs/MessageText.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

TfrmAsk::TfrmAsk(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Question"));
    setModal(true);

    memQuestion = new QTextEdit(this);
    memQuestion->setReadOnly(true);
    memQuestion->setFrameShape(QFrame::NoFrame);
    memQuestion->setFocusPolicy(Qt::NoFocus);
    memQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memQuestion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memQuestion->setLineWrapMode(QTextEdit::WidgetWidth);
    // Blend into the dialog: the area is a label that can scroll, not an editor.
    QPalette pal = memQuestion->palette();
    pal.setColor(QPalette::Base, palette().color(QPalette::Window));
    memQuestion->setPalette(pal);
    QTextOption centred = memQuestion->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    memQuestion->document()->setDefaultTextOption(centred);

    btnYes = new QPushButton(tr("Yes"), this);
    btnYes->setDefault(true);
    btnNo = new QPushButton(tr("No"), this);
    connect(btnYes, &QPushButton::clicked, this, [this] { done(ResultYes); });
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->hide();
    connect(btnNo, &QPushButton::clicked, this, [this] { done(ResultNo); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(ResultCancel); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnYes);
    buttons->addWidget(btnNo);
    buttons->addWidget(btnCancel);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(memQuestion, 1);
    layout->addLayout(buttons);

    btnYes->setFocus();
    resize(380, 160);
}

void TfrmAsk::setQuestion(const QString &question) {
    memQuestion->setPlainText(messageForDisplay(question));
}

QString TfrmAsk::question() const {
    return memQuestion->toPlainText();
}

void TfrmAsk::setOffersCancel(bool offers) {
    btnCancel->setVisible(offers);
}

bool TfrmAsk::offersCancel() const {
    return !btnCancel->isHidden();
}

void TfrmAsk::setDefaultNo(bool defaultNo) {
    btnYes->setDefault(!defaultNo);
    btnNo->setDefault(defaultNo);
    (defaultNo ? btnNo : btnYes)->setFocus();
}

void TfrmAsk::reject() {
    done(offersCancel() ? ResultCancel : ResultNo);
}
