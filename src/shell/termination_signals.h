// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace peldo {

// A logout or `kill` sends SIGTERM (a closed terminal SIGHUP): close `window` as its close button would,
// so the player's settings and lists are saved, instead of dying on the spot.
void closeOnTerminationSignals(QWidget& window);

// A file-size limit (ulimit -f) would kill the game with SIGXFSZ in the middle of a save. Ignored, the signal
// leaves the write to fail instead, and the save reports it ("fichier trop volumineux") and keeps the old file.
void ignoreFileSizeSignal();

} // namespace peldo
