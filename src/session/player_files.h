// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "words/app_folder.h"

#include <QString>

namespace peldo {

inline constexpr char kAddedWordsFile[] = "ajouts.frd";
inline constexpr char kResultsFile[] = "scores.frd";

// The player's data folder, with its trailing separator: "QUILVANE" in the user's data folder, the name
// of the settings' folder. Earlier versions kept the lists in "QUILVANE PELDO" there, which is still read
// (see PlayerFolders). Tests point both elsewhere.
QString playerDataFolder();
QString oldPlayerDataFolder();
void setPlayerDataFolderForTesting(const QString& folder, const QString& oldFolder = QString());

// Whether a file can be created in `folder` now: tried for real, since permission bits, read-only
// mounts, special file systems and root's rights all have their say.
bool canCreateFilesIn(const QString& folder);

// Where "ajouts.frd" and "scores.frd" live, found once at start-up.
//
// Written, for the whole run, to `save`: in a portable game beside the executable when that folder takes new
// files, else in the player's data folder; in an installed game always in the player's data folder, even
// for root, so that nothing is ever written into the installed tree.
//
// Read from the copy written last (the newest file) among `save`, `game` and `data`, or `oldData` when `data`
// has no copy; `save` wins a tie. So the lists are never hidden when a game's folder turns read-only or
// writable again, and a list that lies only beside a read-only game is read there and saved to the data
// folder from then on.
struct PlayerFolders {
    QString save;
    QString game;    // beside the executable in a portable game; empty in an installed one
    QString data;    // the player's data folder
    QString oldData; // where earlier versions kept the lists
};

PlayerFolders playerFolders(const GameFiles& files, bool gameFolderWritable, const QString& dataFolder,
                            const QString& oldDataFolder);
PlayerFolders playerFolders(); // for the running game, its folder tried for real

// The path of the copy of `fileName` to read; the one in `save` when there is none.
QString listToRead(const PlayerFolders& folders, const QString& fileName);

} // namespace peldo
