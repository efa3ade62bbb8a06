/*
 * Maps a file path to a kind by its lower-cased extension and hands out one icon per kind, painted
 * in code on first use and cached afterwards; forFile in the header chains the two. Each picture
 * is a 22×22 page outline with grey text lines, and every kind except plain text adds a coloured
 * rounded badge with a white letter at the lower right. appIcon is separate: it gathers the
 * resource PNGs at fixed sizes into one icon.
 */
#include "platform/gui/FileIcons.h"

#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace FileIcons {

// Any extension not listed, and a path with none, counts as plain text; for example "Notes.INI"
// gives suffix "ini" after lowering, and so Configuration.
Kind kindOf(const QString &path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("template"))
        return Template;
    if (ext == QLatin1String("ini") || ext == QLatin1String("cfg") ||
        ext == QLatin1String("config") || ext == QLatin1String("settings"))
        return Configuration;
    if (ext == QLatin1String("stxt"))
        return SectionedText;
    if (ext == QLatin1String("ctd"))
        return Compressed;
    if (ext == QLatin1String("qltop"))
        return Desktop;
    return PlainText;
}

static QPixmap drawPage(const QColor &band, QChar letter) {
    QPixmap pix(22, 22);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 15, 19));
    p.setPen(QColor(170, 170, 170));
    for (int y = 6; y <= 16; y += 3)
        p.drawLine(6, y, 16, y);
    // PlainText passes a null letter, which draws the bare page with no badge, so its colour is
    // then unused.
    if (!letter.isNull()) {
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        p.drawRoundedRect(QRectF(9, 10, 12, 11), 2, 2);
        QFont font = p.font();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(9, 10, 12, 11), Qt::AlignCenter, QString(letter));
    }
    return pix;
}

QIcon icon(Kind kind) {
    // Keyed by the enum's int value, so each kind is painted only on its first request and the
    // same QIcon is returned from then on.
    static QHash<int, QIcon> cache;
    auto it = cache.constFind(kind);
    if (it != cache.constEnd())
        return *it;
    QIcon made;
    switch (kind) {
    case PlainText:
        made = QIcon(drawPage(QColor(), QChar()));
        break;
    case Template:
        made = QIcon(drawPage(QColor(0, 128, 96), 'T'));
        break;
    case Configuration:
        made = QIcon(drawPage(QColor(110, 110, 110), 'I'));
        break;
    case SectionedText:
        made = QIcon(drawPage(QColor(43, 87, 151), 'S'));
        break;
    case Compressed:
        made = QIcon(drawPage(QColor(160, 60, 40), 'C'));
        break;
    case Desktop:
        made = QIcon(drawPage(QColor(120, 60, 150), 'D'));
        break;
    }
    cache.insert(kind, made);
    return made;
}

QIcon appIcon() {
    // The sizes rendered from the same drawing as the installed icon, so tray, windows and
    // menus match.
    QIcon icon;
    // Each size is added with its own explicit size, so Qt picks the nearest file for a tray,
    // title bar or menu instead of scaling one picture.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace FileIcons
