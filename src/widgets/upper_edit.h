// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace peldo {

// A single-line field that turns every letter to upper case and refuses typed characters beyond a limit, and
// those that `accepts` (when given) refuses, once in upper case. Text set by the program is upper-cased too,
// but never cut.
class UpperEdit : public QLineEdit {
public:
    using CharacterFilter = bool (*)(QChar);

    UpperEdit(int maxTyped, QWidget* parent = nullptr, CharacterFilter accepts = nullptr);

    void setUpperText(const QString& text) { setText(text.toUpper()); }

private:
    friend class UpperCaseValidator;
    int m_maxTyped;
    CharacterFilter m_accepts;
    qsizetype m_shownLength = 0; // before the edit being validated
};

} // namespace peldo
