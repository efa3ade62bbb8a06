#pragma once

#include "storage/BigIniFile.h"

#include <QFrame>
#include <QLabel>

// A framed area filled with one colour (system colours shown as they look now); it reports
// which mouse button was released over it.
class ColorShape : public QFrame {
    Q_OBJECT
public:
    explicit ColorShape(QWidget *parent = nullptr, TColor color = 0xFFFFFF);

    TColor color() const { return m_color; }
    void setColor(TColor color);

signals:
    void released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TColor m_color;
};

// The picker's picture: reports where the mouse was pressed and where it moves.
class ColorImage : public QLabel {
    Q_OBJECT
public:
    explicit ColorImage(QWidget *parent = nullptr);

signals:
    void pressed(const QPoint &at);
    void moved(const QPoint &at);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
