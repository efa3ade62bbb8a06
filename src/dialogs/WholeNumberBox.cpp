/*
 * Integer spin box whose bounds apply only while the maximum exceeds the minimum, and otherwise
 * span the whole int range. Typed text is read by parse(), which tries the locale form first.
 * validate() lets an out-of-range number stand as Intermediate, and fixup() and valueFromText()
 * pull it to the nearest limit through clamp().
 */
#include "dialogs/WholeNumberBox.h"

#include <limits>

WholeNumberBox::WholeNumberBox(QWidget *parent) : QSpinBox(parent) {
    applyLimits();
    // Wide enough for ten digits.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
}

void WholeNumberBox::setMinValue(int value) {
    minLimit = value;
    applyLimits();
}

void WholeNumberBox::setMaxValue(int value) {
    maxLimit = value;
    applyLimits();
}

void WholeNumberBox::applyLimits() {
    // With min 5 and max 3 the box is unlimited, so the range falls back to all of int.
    if (limited())
        setRange(minLimit, maxLimit);
    else
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

bool WholeNumberBox::parse(const QString &text, int *value) const {
    const QString trimmed = text.trimmed();
    bool ok = false;
    int number = locale().toInt(trimmed, &ok);
    if (!ok)
        number = trimmed.toInt(&ok);
    if (ok)
        *value = number;
    return ok;
}

int WholeNumberBox::clamp(int value) const {
    return limited() ? qBound(minLimit, value, maxLimit) : value;
}

QValidator::State WholeNumberBox::validate(QString &input, int &pos) const {
    Q_UNUSED(pos);
    const QString trimmed = input.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("-") || trimmed == QLatin1String("+"))
        return QValidator::Intermediate;
    int value = 0;
    if (!parse(trimmed, &value))
        return QValidator::Invalid;
    // Out of range is only Intermediate, so fixup() can bring it to the limit.
    return clamp(value) == value ? QValidator::Acceptable : QValidator::Intermediate;
}

void WholeNumberBox::fixup(QString &input) const {
    int value = 0;
    if (parse(input, &value))
        input = textFromValue(clamp(value));
}

int WholeNumberBox::valueFromText(const QString &text) const {
    int value = 0;
    // Unparsable text keeps the current value.
    return parse(text, &value) ? clamp(value) : this->value();
}
