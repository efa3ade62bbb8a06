#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Draws the section list: alternating row colours, a frame around the selected entry, a
// small page icon (a marked one for the focused selected entry) and the name beside it.
// Every row is exactly as high as the icons.
class SectionListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int IconSize = 16;
    static constexpr int IconLeft = 4;
    static constexpr int TextGap = 8;

    explicit SectionListDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The two list icons: 0 an ordinary entry, 1 the focused selected entry.
    const QPixmap &icon(int which) const { return which == 1 ? m_selectedIcon : m_icon; }
    // The background of an unselected row (odd rows are a light grey).
    static QColor rowColor(const QPalette &palette, int row);

private:
    QPixmap m_icon, m_selectedIcon;
};
