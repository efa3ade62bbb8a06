/*
 * Turns the SVG bytes, read once at construction, into square pixmaps and caches them process-wide
 * in QPixmapCache. pixmap() and paint() both go through scaledPixmap(), which squares the
 * requested size, multiplies it by the pixel ratio, swaps the outline colour under a dark palette,
 * fades disabled icons and stores the result. An unreadable file leaves the engine null, so every
 * pixmap comes back empty.
 */
#include "platform/gui/SvgIconEngine.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

// Light window text is taken to mean a dark background.
bool darkPalette() {
    return QGuiApplication::palette().color(QPalette::WindowText).lightness() > 128;
}

} // namespace

SvgIconEngine::SvgIconEngine(const QString &path) : m_path(path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_svg = file.readAll();
}

QSize SvgIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State) {
    // The smaller side wins: a request for 32x24 gives 24x24.
    const int side = qMin(size.width(), size.height());
    return QSize(side, side);
}

QPixmap SvgIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) {
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap SvgIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                                    qreal scale) {
    const QSize side = actualSize(size, mode, state);
    // Device pixels: 24x24 at ratio 1.5 gives 36x36.
    const QSize pixels = side * scale;
    if (m_svg.isEmpty() || pixels.isEmpty())
        return QPixmap();
    const bool dark = darkPalette();
    // The key holds what changes the picture except the state, which rendering never uses. The
    // pixel size keeps ratios apart, and the palette flag makes a palette switch render afresh
    // rather than reuse the other colour.
    const QString cacheKey = QStringLiteral("quillet-svg:%1:%2x%3:%4:%5")
                                 .arg(m_path)
                                 .arg(pixels.width())
                                 .arg(pixels.height())
                                 .arg(int(mode))
                                 .arg(dark ? 1 : 0);
    QPixmap cached;
    if (QPixmapCache::find(cacheKey, &cached))
        return cached;

    // A copy is edited, so the stored bytes keep the original colour for the next light-palette
    // render.
    QByteArray svg = m_svg;
    if (dark)
        svg.replace(kOutline, kOutlineOnDark);
    QSvgRenderer renderer(svg);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // A disabled command keeps its shape but recedes, as the style does for its own.
        if (mode == QIcon::Disabled)
            painter.setOpacity(0.4);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    QPixmap made = QPixmap::fromImage(image);
    // The ratio makes the pixmap report its logical size, which paint() relies on to centre it.
    made.setDevicePixelRatio(scale);
    QPixmapCache::insert(cacheKey, made);
    return made;
}

void SvgIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                          QIcon::State state) {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pix = scaledPixmap(rect.size(), mode, state, scale);
    if (pix.isNull())
        return;
    const QSize drawn = pix.deviceIndependentSize().toSize();
    // Centred in the rect: a 40x24 rect holds a 24x24 pixmap at x + 8.
    const QPoint at(rect.x() + (rect.width() - drawn.width()) / 2,
                    rect.y() + (rect.height() - drawn.height()) / 2);
    painter->drawPixmap(at, pix);
}

QList<QSize> SvgIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    if (m_svg.isEmpty())
        return {};
    return {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
}

QString SvgIconEngine::key() const {
    return QStringLiteral("QuilletSvgIconEngine");
}

QIconEngine *SvgIconEngine::clone() const {
    return new SvgIconEngine(*this);
}

bool SvgIconEngine::isNull() {
    return m_svg.isEmpty();
}
