#pragma once

#include <QByteArray>
#include <QIconEngine>
#include <QString>

// Draws one of our SVG pictures at whatever size and pixel ratio is asked for. It renders
// through Qt SVG directly rather than through the SVG icon plug-in, so the pictures show even
// where the plug-in is missing. The outline colour follows the palette: under a dark palette
// (light window text) the dark neutral strokes are drawn light, so they stay visible.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QString &path);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool isNull() override;

    // The outline colour of the pictures as drawn, and the one used under a dark palette.
    static constexpr const char *kOutline = "#3c4043";
    static constexpr const char *kOutlineOnDark = "#dadce0";

private:
    QString m_path;
    QByteArray m_svg; // empty when the resource is missing or unreadable
};
