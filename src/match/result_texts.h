// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace peldo {

// Elapsed time of a Super Partie: "59 sec", "2 mn 5 sec".
QString elapsedText(int seconds);

// "Super Partie Réussie 3 mots en 1 mn 0 sec par NAME".
QString timedWonText(int words, int elapsedSeconds, const QString& name);

// "Super Partie Perdue 1 mot en 5 mn\r\n par NAME": the chosen minutes, not the time played; the panel
// shows the first line only.
QString timedLostText(int words, int minutes, const QString& name);

// What a score field shows after a grid: "150 pts" in a points game; in a Super Partie the words found, "1 mot",
// "2 mots", and nothing new (the field keeps its text) before the first word.
std::optional<QString> scoreFieldText(int score, bool timed);

// The grid counter: "Grille :3".
QString gridNumberText(int number);

// The game clock's caption: "Secondes : 42".
QString secondsLeftText(int seconds);

// "NAME a réalisé 100 points en 2 grilles". Results lines written by earlier versions read "à realisé" (player 1)
// or "à réalisé" (player 2); they are kept as they are.
QString pointsWonText(const QString& name, int score, int grids);

} // namespace peldo
