#include "dialogs/TfrmDLGWarning.h"

#include "dialogs/MessageText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int PictureWidth = 128;
}

TfrmDLGWarning::TfrmDLGWarning(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Warning / Message"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(true);

    imgWarning = new QLabel(this);
    imgWarning->setPixmap(warningPicture(PictureWidth));
    imgWarning->setFixedWidth(PictureWidth);
    imgWarning->setAlignment(Qt::AlignCenter);

    lblTitle = new QLabel(tr("Warning!"), this);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setWordWrap(true);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    lblTitle->setFont(titleFont);
    QPalette titlePalette = lblTitle->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::red);
    lblTitle->setPalette(titlePalette);

    lblMessage = new QLabel(this);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setWordWrap(true);
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont messageFont = lblMessage->font();
    messageFont.setItalic(true);
    lblMessage->setFont(messageFont);

    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblMessage, 1);

    auto *body = new QHBoxLayout;
    body->addWidget(imgWarning);
    body->addLayout(text, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    btnClose->setFocus();
    resize(460, 200);
}

void TfrmDLGWarning::setCaption(const QString &caption) {
    setWindowTitle(caption);
    lblTitle->setText(caption);
}

void TfrmDLGWarning::setMessage(const QString &message) {
    lblMessage->setText(messageForDisplay(message));
}

void TfrmDLGWarning::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    btnClose->setFocus();
}

QPixmap TfrmDLGWarning::warningPicture(int width) {
    const qreal ratio = 0.9; // height of the triangle relative to its width
    QPixmap picture(width, qRound(width * ratio));
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width, h = width * ratio, edge = w * 0.04;

    QPainterPath triangle;
    triangle.moveTo(w / 2, edge);
    triangle.lineTo(w - edge, h - edge);
    triangle.lineTo(edge, h - edge);
    triangle.closeSubpath();
    QPen outline(QColor(0x40, 0x30, 0x00), w * 0.035);
    outline.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outline);
    painter.setBrush(QColor(0xFF, 0xD2, 0x00));
    painter.drawPath(triangle);

    // The exclamation mark: a tapered bar and a dot.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPainterPath bar;
    bar.moveTo(w * 0.455, h * 0.33);
    bar.lineTo(w * 0.545, h * 0.33);
    bar.lineTo(w * 0.52, h * 0.68);
    bar.lineTo(w * 0.48, h * 0.68);
    bar.closeSubpath();
    painter.drawPath(bar);
    painter.drawEllipse(QPointF(w / 2, h * 0.79), w * 0.05, w * 0.05);
    return picture;
}
