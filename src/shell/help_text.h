// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace peldo {

inline constexpr int kHelpLineCount = 35;

// The help page, one entry per line, tabs included; shown without word wrap, so long lines run off the right.
const QStringList& helpTextLines();
// The same lines joined with line breaks.
QString helpText();

} // namespace peldo
