#pragma once

#include <QSpinBox>

// A whole-number box whose limits apply only while the maximum is greater than the minimum;
// with both equal (0 and 0 by default) any whole number is accepted. A number typed beyond a
// limit is kept while typing and becomes the limit when the text is taken (Enter, leaving
// the box, or interpretText()).
class WholeNumberBox : public QSpinBox {
    Q_OBJECT
public:
    explicit WholeNumberBox(QWidget *parent = nullptr);

    int minValue() const { return minLimit; }
    int maxValue() const { return maxLimit; }
    void setMinValue(int value);
    void setMaxValue(int value);
    bool limited() const { return maxLimit > minLimit; }
    // The text field, for callers and tests that type into the box.
    using QAbstractSpinBox::lineEdit;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    int valueFromText(const QString &text) const override;

private:
    void applyLimits();
    bool parse(const QString &text, int *value) const;
    int clamp(int value) const;

    int minLimit = 0;
    int maxLimit = 0;
};
