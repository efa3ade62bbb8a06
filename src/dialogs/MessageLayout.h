#pragma once

#include <QStyle>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QTextEdit;
class QWidget;

// What the program's message boxes share, so they look like the desktop's own: the style's
// information, warning or question picture at the size the style gives message boxes, a text
// area as wide as its longest line within sensible bounds and as high as its text, and
// buttons that answer their underlined letter without Alt, as message boxes do.
namespace MessageLayout {

// A label showing the style's standard message picture at message-box size.
QLabel *iconLabel(QStyle::StandardPixmap picture, QWidget *parent);

// Sizes a read-only text area to its text: between about 30 and 70 average characters wide,
// and up to about 20 lines high (a longer text scrolls).
void fitToText(QTextEdit *text);

// The letter after the single '&' of a caption ("&No" gives 'n'); a null character when
// there is none.
QChar mnemonic(const QString &caption);

// Clicks the visible, enabled button whose underlined letter the key types without Ctrl,
// Alt or Meta. True when a button took the key.
bool clickByMnemonic(QKeyEvent *event, std::initializer_list<QAbstractButton *> buttons);

} // namespace MessageLayout
