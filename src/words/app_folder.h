// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace peldo {

// The folder of the running executable, with its trailing separator. It is found from the binary itself
// (links resolved), never from the current directory. Tests point it at a fixture folder.
QString executableFolder();
void setExecutableFolderForTesting(const QString& folder);

// How the game lies on disk, which decides where its own files are read and where the player's go.
enum class GameLayout {
    Portable,  // the seven needed files beside the executable: a game in a folder of its own, or the build tree
    Installed, // none of them there, and the installed data folder exists
};

struct GameFiles {
    GameLayout layout;
    QString dataFolder; // where "A.frd".."F.frd" and "G.frd" are read, with its trailing separator
};

// The one place that tells the layout: beside the executable first, else the installed data folder
// ("../share/quilvane-peldo/" from the executable's folder under the usual install folders). With
// neither, the game is taken as portable and reports its files missing beside the executable.
GameFiles findGameFiles(const QString& executableFolder);
GameFiles findGameFiles(); // for the running executable

// The installed data folder seen from an executable's folder, with its trailing separator.
QString installedDataFolder(const QString& executableFolder);

} // namespace peldo
