// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace peldo {

// The rules of the game, then the keyboard's shortcuts, the word of the day, and the other options and what the
// window does by itself.
inline constexpr int kRulesLineCount = 35;
inline constexpr int kHelpLineCount = kRulesLineCount + 14 + 6 + 12;

// The help page, one entry per line, tabs included; shown without word wrap, so long lines run off the right.
const QStringList& helpTextLines();
// The same lines joined with line breaks.
QString helpText();

} // namespace peldo
