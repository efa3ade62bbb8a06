#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

// Where an editor window opens, as rectangles of its client area: the decoration the window
// manager puts around it (`frame`) is kept inside the screen's available area too, so no
// window opens under a panel or the tray, or off every screen.
namespace WindowPlacement {

// Cascaded windows step down and right by this much from the last one opened.
inline constexpr int kCascadeStep = 32;

// `rect` moved (and, when larger, shrunk) so that it and its frame lie inside `area`.
QRect fitInside(const QRect &rect, const QRect &area, const QMargins &frame);

// A window at the place its file was last left: on the screen that shows the most of it, or
// on the first screen (the primary) when it is off every one of them.
QRect forFile(const QRect &remembered, const QList<QRect> &availableAreas, const QMargins &frame);

// A window with no place of its own: 60 % of the area's width and height, a step below and
// right of the last window opened (`last`, null for none: centred), starting again at the
// area's top left when a step would leave it.
QRect forNew(const QRect &area, const QRect &last, const QMargins &frame);

} // namespace WindowPlacement
