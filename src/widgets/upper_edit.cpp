// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/upper_edit.h"

#include <QValidator>

#include <algorithm>

namespace peldo {

class UpperCaseValidator : public QValidator {
public:
    explicit UpperCaseValidator(const UpperEdit& edit) : m_edit(edit) {}

    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        // Only growth past the limit is refused: a longer text set by the program can still be shortened.
        const bool grows = input.size() > m_edit.m_shownLength;
        if (grows && input.size() > m_edit.m_maxTyped)
            return Invalid;
        if (m_edit.m_accepts && !std::all_of(input.cbegin(), input.cend(), m_edit.m_accepts))
            return Invalid;
        return Acceptable;
    }

private:
    const UpperEdit& m_edit;
};

UpperEdit::UpperEdit(int maxTyped, QWidget* parent, CharacterFilter accepts)
    : QLineEdit(parent), m_maxTyped(maxTyped), m_accepts(accepts)
{
    auto* validator = new UpperCaseValidator(*this);
    validator->setParent(this);
    setValidator(validator);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_shownLength = text.size(); });
}

} // namespace peldo
