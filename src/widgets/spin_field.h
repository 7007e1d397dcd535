// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

#include <functional>

namespace peldo {

// A whole-number field with arrows. Typing accepts digits, signs and the decimal separator only; a text
// that is not a whole number reads as the minimum; leaving the field brings the value into its range.
class SpinField : public QAbstractSpinBox {
public:
    SpinField(int minimum, int maximum, int step, int value, QWidget* parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const;
    // Shows `value` brought into the range.
    void setValue(int value);
    // Called whenever the text changes, by typing, the arrows or setValue.
    void setChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_minimum;
    int m_maximum;
    int m_step;
    std::function<void()> m_onChange;
};

} // namespace peldo
