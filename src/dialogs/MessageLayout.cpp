/*
 * Helpers for message dialogs: an icon label sized to the style's message-box icon, a text box
 * sized to its contents within fixed bounds, and a key handler that presses the button whose
 * caption mnemonic matches a typed letter.
 */
#include "dialogs/MessageLayout.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

namespace MessageLayout {

QLabel *iconLabel(QStyle::StandardPixmap picture, QWidget *parent) {
    auto *label = new QLabel(parent);
    QStyle *style = parent->style();
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, parent);
    label->setPixmap(style->standardIcon(picture, nullptr, parent).pixmap(size, size));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The fixed width keeps the icon column from widening when the dialog grows.
    label->setFixedWidth(size);
    return label;
}

void fitToText(QTextEdit *text) {
    const QFontMetrics metrics(text->font());
    int widest = 0;
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    QTextDocument *document = text->document();
    // Width is the widest line plus both document margins and 2 pixels, bounded to 30 to 70
    // average characters. With 7-pixel characters, a short line still gets 210 and a long one at
    // most 490.
    const int margins = qCeil(2 * document->documentMargin()) + 2;
    const int width =
        qBound(metrics.averageCharWidth() * 30, widest + margins, metrics.averageCharWidth() * 70);
    // The text width is set before the height is read, so lines beyond the bound wrap and the
    // height counts every wrapped line.
    document->setTextWidth(width);
    const int height = qCeil(document->size().height());
    const int tallest = metrics.lineSpacing() * 20;
    // Beyond 20 lines the box stops growing and gains room for a vertical scroll bar.
    const bool scrolls = height > tallest;
    const int scrollBar = scrolls ? text->verticalScrollBar()->sizeHint().width() : 0;
    const int frame = 2 * text->frameWidth();
    text->setFixedSize(width + scrollBar + frame, qMin(height, tallest) + frame);
}

QChar mnemonic(const QString &caption) {
    // Finds the first '&' followed by anything but '&': "Save &As" gives 'a' and "A&&B" gives
    // nothing. The i + 1 bound ignores a trailing '&'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i; // "&&" is a literal ampersand
    }
    return {};
}

bool clickByMnemonic(QKeyEvent *event, std::initializer_list<QAbstractButton *> buttons) {
    // Alt+letter reaches the button as its own shortcut and never arrives here.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.at(0).isLetterOrNumber())
        return false;
    // Both sides compare lower-case, so typing 'A' or 'a' presses a button captioned "&Apply".
    const QChar letter = typed.at(0).toLower();
    // The first listed button that is shown, enabled and matching wins; null entries are skipped.
    for (QAbstractButton *button : buttons) {
        if (button && !button->isHidden() && button->isEnabled() &&
            mnemonic(button->text()) == letter) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace MessageLayout
