/*
 * A modal message window that stays on top. The constructor lays out the style's warning icon
 * beside a bold title and a selectable, plain-text message, with one Close button that accepts.
 * setCaption puts the caption in both the window title and the title line. setMessage shows the
 * text after passing it through messageForDisplay. Close takes focus at construction and again
 * each time the window is shown.
 */
#include "dialogs/TfrmDLGWarning.h"

#include "dialogs/MessageLayout.h"
#include "dialogs/MessageText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDLGWarning::TfrmDLGWarning(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Warning / Message"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(true);

    imgWarning = MessageLayout::iconLabel(QStyle::SP_MessageBoxWarning, this);

    lblTitle = new QLabel(tr("Warning!"), this);
    lblTitle->setWordWrap(true);
    // Plain text format shows any markup in a caption or message literally.
    lblTitle->setTextFormat(Qt::PlainText);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    lblMessage = new QLabel(this);
    lblMessage->setWordWrap(true);
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Wide enough for a sentence on a line, so a short message does not wrap into a column.
    const QFontMetrics metrics(lblMessage->font());
    lblMessage->setMinimumWidth(metrics.averageCharWidth() * 40);
    // Lines longer than about 80 average characters wrap, so a long message grows taller instead
    // of wider.
    lblMessage->setMaximumWidth(metrics.averageCharWidth() * 80);

    auto *buttons = new QDialogButtonBox(this);
    btnClose = buttons->addButton(tr("&Close"), QDialogButtonBox::AcceptRole);
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblMessage, 1);

    auto *body = new QHBoxLayout;
    // Twice the style's horizontal spacing separates the icon from the text.
    body->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
    body->addWidget(imgWarning, 0, Qt::AlignTop);
    body->addLayout(text, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // as big as the message, no bigger
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    btnClose->setFocus();
}

void TfrmDLGWarning::setCaption(const QString &caption) {
    setWindowTitle(caption);
    lblTitle->setText(caption);
}

void TfrmDLGWarning::setMessage(const QString &message) {
    lblMessage->setText(messageForDisplay(message));
}

// Focus is set after the base class has shown the window, so Close holds focus each time it opens,
// not only after construction.
void TfrmDLGWarning::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    btnClose->setFocus();
}
