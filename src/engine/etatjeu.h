// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/background.h"
#include "grid/colours.h"
#include "words/word_tables.h"

#include <QByteArray>
#include <QStringList>

#include <array>

namespace peldo {

inline constexpr int kKnownLettersSize = 19;
inline constexpr int kSolutionRow = 7;

// Everything the game's routines share, for the whole run. Created zeroed: every number 0,
// every flag false, every text empty.
struct EtatJeu {
    // Word store.
    WordTables mots;
    std::array<int, kMaxWordLength + 1> nbmots{}; // indexed by word length 5..10
    int compteur = 0;

    // Background: the bytes of "G.frd", decoded the first time the board is cleared.
    Background imagefond;

    // The grid in play.
    int longueur = 0;
    int gauche = 0;
    int couleurfond = 0;
    QByteArray motcherche;
    QByteArray connues;
    int ligne = 0;
    bool solution = false;

    // Typing.
    QByteArray saisie;
    int nbtapees = 0;

    // The reveal of one proposal.
    QByteArray propose;
    bool invalide = false;
    int colonne = 0;
    QByteArray travail;
    int couleurprec = 0;

    // The match.
    int vitesse = 0;
    int tempspartie = 0;
    int tempsmot = 0;
    int joueur = 0;
    int score1 = 0;
    int score2 = 0;
    int numgrille = 0;
    bool objectif = false;
};

// The rules that hold after every event while a grid is in play; empty when all hold.
// `revealRunning` is whether the reveal tick is enabled.
QStringList invariantViolations(const EtatJeu& etat, bool revealRunning);

} // namespace peldo
