// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace peldo {

// The ten sound cues, by their number in the cue list.
inline constexpr int kCueAbsent = 0;       // "lettre mauvaise": a cell finished in navy
inline constexpr int kCueRightPlace = 1;   // "Lettre bonne": a cell finished in red
inline constexpr int kCueTimeOut = 2;      // "Changement Joueur": the time for a word ran out
inline constexpr int kCueWordFound = 3;    // "Mot Trouvé"
inline constexpr int kCueInvalidWord = 4;  // "Mot non valide"
inline constexpr int kCueIntro = 5;        // "Intro jeu": end of start-up
inline constexpr int kCueNotFound = 6;     // "Mot non trouvé": end of the solution row
inline constexpr int kCueGameStart = 7;    // "Intro par grille"
inline constexpr int kCueGameOver = 8;     // "Temps écoulé": a timed game ends
inline constexpr int kCueMisplaced = 9;    // "Lettre jaune": a cell finished in yellow
inline constexpr int kCueCount = 10;

} // namespace peldo
