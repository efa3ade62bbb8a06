/*
 * Two small widgets for the colour picker. ColorShape paints its colour value, with system colours
 * resolved through ResolveColor, and setColor keeps its tooltip in step. ColorImage forwards mouse
 * presses and moves as points in its own coordinates.
 */
#include "dialogs/ColorShape.h"

#include "dialogs/ColorPicker.h"

#include <QMouseEvent>
#include <QPainter>

ColorShape::ColorShape(QWidget *parent, TColor color) : QFrame(parent), m_color(color) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
}

void ColorShape::setColor(TColor color) {
    m_color = color;
    setToolTip(ColorToHTML(color));
    update();
}

void ColorShape::paintEvent(QPaintEvent *event) {
    {
        QPainter painter(this);
        // The painter is scoped to end before QFrame draws the box frame over the filled contents.
        painter.fillRect(contentsRect(), ResolveColor(m_color));
    }
    QFrame::paintEvent(event);
}

void ColorShape::mouseReleaseEvent(QMouseEvent *event) {
    // A release counts only inside the shape, so pressing, dragging off it and releasing emits
    // nothing.
    if (rect().contains(event->position().toPoint()))
        emit released(event->button());
    QFrame::mouseReleaseEvent(event);
}

ColorImage::ColorImage(QWidget *parent) : QLabel(parent) {
    // Mouse tracking delivers moves with no button held, so moved also fires while hovering.
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ColorImage::mousePressEvent(QMouseEvent *event) {
    emit pressed(event->position().toPoint());
    QLabel::mousePressEvent(event);
}

void ColorImage::mouseMoveEvent(QMouseEvent *event) {
    emit moved(event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}
