// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/controls.h"
#include "words/list_file.h"

#include <QString>

namespace peldo {

inline constexpr char kAddedWordsFile[] = "ajouts.frd";
inline constexpr char kResultsFile[] = "scores.frd";

// The player's data folder (added words and results when the game's own folder cannot take them),
// with its trailing separator. Tests point it elsewhere.
QString playerDataFolder();
void setPlayerDataFolderForTesting(const QString& folder);

// Whether a file can be created in `folder` now: tried for real, since permission bits, read-only
// mounts and special file systems all have their say.
bool canCreateFilesIn(const QString& folder);

// Where "ajouts.frd" and "scores.frd" are read and written for the whole run: beside the executable
// when that folder takes new files (a game unpacked in a folder of its own), else the player's data folder.
QString choosePlayerFolder(const QString& executableFolder, const QString& dataFolder);

// Replaces a sorted list's whole content with the lines of its file, when the file could be read.
// A missing or unreadable file leaves the list as it is.
ListFileStatus loadListInto(Controls& controls, Ctl list, const QString& path);

// Writes a list to its file, creating the folder if needed; on failure `error` says why.
bool saveList(const Controls& controls, Ctl list, const QString& path, QString* error);

} // namespace peldo
