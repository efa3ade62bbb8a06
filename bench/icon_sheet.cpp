// icon_sheet OUT.png [--themed [THEME]]: draws every command's picture at 16, 24 and 32
// pixels, on a light and a dark palette, with its icon name, so the set can be looked over at
// a glance. Plain, the bundled pictures alone; with --themed, what the program shows: the
// desktop's icon theme (or THEME) where it has the name, ours otherwise.
#include "platform/gui/CommandIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <cstdio>

using namespace CommandIcons;

static void drawColumn(QPainter &p, int x0, bool dark, bool themed) {
    QPalette palette = QApplication::palette();
    const QColor base = dark ? QColor(0x2b, 0x2b, 0x2b) : QColor(0xfa, 0xfa, 0xfa);
    const QColor text = dark ? QColor(0xee, 0xee, 0xee) : QColor(0x20, 0x20, 0x20);
    palette.setColor(QPalette::Window, base);
    palette.setColor(QPalette::WindowText, text);
    QApplication::setPalette(palette);
    QPixmapCache::clear();
    const int rowHeight = 40, half = (CommandCount + 1) / 2;
    for (int i = 0; i < CommandCount; ++i) {
        const int x = x0 + (i / half) * 330, y = 10 + (i % half) * rowHeight;
        p.fillRect(QRect(x, y, 330, rowHeight), base);
        const QIcon icon = themed ? CommandIcons::icon(Command(i)) : bundled(Command(i));
        int cx = x + 6;
        for (int size : {16, 24, 32}) {
            p.drawPixmap(cx, y + (rowHeight - size) / 2, icon.pixmap(size, size));
            cx += size + 8;
        }
        p.setPen(text);
        p.drawText(QRect(cx + 4, y, 330, rowHeight), Qt::AlignVCenter, themeName(Command(i)));
    }
}

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: icon_sheet OUT.png [--themed [THEME]]\n");
        return 2;
    }
    const bool themed = argc > 2 && qstrcmp(argv[2], "--themed") == 0;
    if (themed && argc > 3)
        QIcon::setThemeName(QString::fromLocal8Bit(argv[3]));
    std::printf("icon theme: \"%s\"\n", qPrintable(QIcon::themeName()));
    const int half = (CommandCount + 1) / 2;
    QImage sheet(4 * 330 + 20, 20 + half * 40, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    {
        QPainter p(&sheet);
        drawColumn(p, 0, false, themed);
        drawColumn(p, 2 * 330 + 20, true, themed);
    }
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "icon_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
