// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace peldo {

// The folder of the running executable, with its trailing separator. It is found from the binary itself
// (links resolved), never from the current directory. Tests point it at a fixture folder.
QString executableFolder();
void setExecutableFolderForTesting(const QString& folder);

} // namespace peldo
