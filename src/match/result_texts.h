// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace peldo {

// Elapsed time of a Super Partie: "59 sec ", "2 mn 5 sec " (always a final blank).
QString elapsedText(int seconds);

// "Super Partie Réussie 3 mots en 1 mn 0 sec  par NAME": two blanks before "par".
QString timedWonText(int words, int elapsedSeconds, const QString& name);

// "Super Partie Perdue 1 mot en 5 mn\r\n par NAME": the chosen minutes, not the time played; the panel
// shows the first line only.
QString timedLostText(int words, int minutes, const QString& name);

// "NAME à realisé 100 points en 2 grilles" for player 1; player 2's text has "à réalisé".
QString pointsWonText(int player, const QString& name, int score, int grids);

} // namespace peldo
