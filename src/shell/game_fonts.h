// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/font_role.h"

#include <QFont>

namespace peldo {

QFont gameFont(FontRole role);

} // namespace peldo
