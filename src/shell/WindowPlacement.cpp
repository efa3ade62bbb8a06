/*
 * Computes where an editor window's client area goes. fitInside shrinks and shifts a rectangle
 * into a screen's area less the window frame; forFile and forNew choose a rectangle and a screen,
 * then pass it through fitInside.
 */
#include "shell/WindowPlacement.h"

namespace WindowPlacement {

QRect fitInside(const QRect &rect, const QRect &area, const QMargins &frame) {
    const QRect room = area.marginsRemoved(frame);
    if (room.width() <= 0 || room.height() <= 0)
        return rect; // no usable screen: nothing better to offer
    QRect fitted(rect.topLeft(),
                 QSize(qMin(rect.width(), room.width()), qMin(rect.height(), room.height())));
    // The size is already at most the room's, so after these moves every edge lies inside. A rect
    // at x 900 and 400 wide, in a room from 0 to 999, has its right at 1299 and is moved to end at
    // 999, left 600.
    if (fitted.right() > room.right())
        fitted.moveRight(room.right());
    if (fitted.bottom() > room.bottom())
        fitted.moveBottom(room.bottom());
    if (fitted.left() < room.left())
        fitted.moveLeft(room.left());
    if (fitted.top() < room.top())
        fitted.moveTop(room.top());
    return fitted;
}

QRect forFile(const QRect &remembered, const QList<QRect> &availableAreas, const QMargins &frame) {
    if (availableAreas.isEmpty())
        return remembered;
    QRect best = availableAreas.first();
    qint64 most = 0;
    for (const QRect &area : availableAreas) {
        const QRect shared = area & remembered.marginsAdded(frame);
        // Overlap is counted in 64 bits. An area sharing nothing never replaces best, so a window
        // off every screen lands on the first.
        const qint64 shown = qint64(shared.width()) * shared.height();
        if (shown > most) {
            most = shown;
            best = area;
        }
    }
    return fitInside(remembered, best, frame);
}

QRect forNew(const QRect &area, const QRect &last, const QMargins &frame) {
    // Sized from the whole area, not the room, and fitInside shrinks it if the frame leaves too
    // little: 1920 by 1080 gives 1152 by 648.
    const QSize size(area.width() * 6 / 10, area.height() * 6 / 10);
    const QRect room = area.marginsRemoved(frame);
    QRect placed(QPoint(), size);
    if (last.isNull()) {
        placed.moveCenter(room.center());
    } else {
        placed.moveTopLeft(last.topLeft() + QPoint(kCascadeStep, kCascadeStep));
        if (!room.contains(placed))
            placed.moveTopLeft(room.topLeft());
    }
    return fitInside(placed, area, frame);
}

} // namespace WindowPlacement
