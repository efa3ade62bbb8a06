#include "editor/SectionListDelegate.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {

// A page with a folded corner and a few text lines; the marked variant has a coloured band.
QPixmap drawPage(bool marked) {
    QPixmap pixmap(SectionListDelegate::IconSize, SectionListDelegate::IconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QPolygon page(
        {QPoint(2, 0), QPoint(10, 0), QPoint(13, 3), QPoint(13, 15), QPoint(2, 15)});
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    p.drawLine(10, 0, 10, 3);
    p.drawLine(10, 3, 13, 3);
    if (marked) {
        p.fillRect(3, 1, 3, 14, QColor(40, 110, 200));
    }
    p.setPen(QColor(150, 150, 150));
    for (int y = 6; y <= 12; y += 2)
        p.drawLine(marked ? 7 : 4, y, 11, y);
    return pixmap;
}

} // namespace

SectionListDelegate::SectionListDelegate(QObject *parent)
    : QStyledItemDelegate(parent), m_icon(drawPage(false)), m_selectedIcon(drawPage(true)) {}

QColor SectionListDelegate::rowColor(const QPalette &palette, int row) {
    const QColor base = palette.color(QPalette::Base);
    if (row % 2 == 0)
        return base;
    // The light grey of odd rows on a light list; on a dark one a shade lighter than its base,
    // or the row's text would stand on near-white.
    return base.lightness() < 128 ? base.lighter(125) : QColor(246, 246, 246);
}

void SectionListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const {
    const QPalette &palette = option.palette;
    const QRect rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    // The frame is drawn inside the row, so neighbouring rows never paint over it.
    const QRect frame = rect.adjusted(0, 0, -1, -1);
    if (selected) {
        painter->fillRect(rect, palette.color(QPalette::Highlight));
        painter->setPen(palette.color(QPalette::Text));
    } else {
        painter->fillRect(rect, rowColor(palette, index.row()));
        painter->setPen(palette.color(QPalette::Base));
    }
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);

    // The focused entry is the list's current one, whether or not the list has the focus.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const bool focused =
        view ? view->currentIndex() == index : bool(option.state & QStyle::State_HasFocus);
    painter->drawPixmap(rect.left() + IconLeft, rect.top(), icon(selected && focused ? 1 : 0));

    const QString name = index.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(option.font);
    const int x = rect.left() + IconSize + TextGap;
    const int top = rect.top() + (rect.height() - metrics.height()) / 2;
    painter->setFont(option.font);
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(x, top + metrics.ascent(), name);
    painter->restore();
}

QSize SectionListDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const {
    const QString name = index.data(Qt::DisplayRole).toString();
    return {IconSize + TextGap + option.fontMetrics.horizontalAdvance(name) + 4, IconSize};
}
