// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/spin_field.h"

#include <QLineEdit>

#include <algorithm>

namespace peldo {

SpinField::SpinField(int minimum, int maximum, int step, int value, QWidget* parent)
    : QAbstractSpinBox(parent), m_minimum(minimum), m_maximum(maximum), m_step(step)
{
    // Set before the connection, so the first value never reaches a change handler.
    setValue(value);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (m_onChange)
            m_onChange();
    });
}

int SpinField::value() const
{
    bool ok = false;
    // An empty text, a lone sign or a decimal such as "3,5" fails toInt and reads as the minimum;
    // a whole number outside the range is returned as typed until the field loses focus.
    const int typed = text().trimmed().toInt(&ok);
    return ok ? typed : m_minimum;
}

void SpinField::setValue(int value)
{
    lineEdit()->setText(QString::number(std::clamp(value, m_minimum, m_maximum)));
}

QValidator::State SpinField::validate(QString& input, int&) const
{
    const QString separator = locale().decimalPoint();
    // Any text made only of these characters is Acceptable, even "+-"; nothing is ever
    // Intermediate.
    for (const QChar c : input)
        if (!c.isDigit() && c != u'+' && c != u'-' && !separator.contains(c))
            return QValidator::Invalid;
    return QValidator::Acceptable;
}

void SpinField::stepBy(int steps)
{
    // With range 0..10 and step 2, stepping up from 9 gives 11, which setValue clamps to 10.
    setValue(value() + steps * m_step);
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const
{
    // Both arrows stay enabled at the ends of the range; setValue's clamp keeps the value in
    // range.
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

void SpinField::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // Rewrites the text as the clamped value, so a lone "-" becomes the minimum when the field
    // loses focus.
    setValue(value());
}

} // namespace peldo
