// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing the board and setting up a new grid.
#include "engine/engine.h"
#include "grid/geometry.h"
#include "grid/text.h"

#include <algorithm>

namespace peldo {
namespace {

constexpr int kFontPoints = 35;

} // namespace

void Engine::Chargefond()
{
    const QImage& picture = m_etat.imagefond.picture();
    if (picture.isNull()) {
        m_platform.message(QStringLiteral("Il manque le fichier G.frd"));
        m_platform.closeWindow();
        return;
    }
    m_board.reset(picture);
    m_controls.refreshBoard();
}

void Engine::init()
{
    EtatJeu& e = m_etat;
    const GameOptions o = options();
    // With no length checked the length stays as it was.
    if (o.wordLength != 0)
        e.longueur = o.wordLength;

    // A length without words would give an empty secret that no proposal can match: start no grid. The word of
    // the day brings its own secret.
    const bool daily = m_daily.number > 0;
    const bool lengthKnown = e.longueur >= kMinWordLength && e.longueur <= kMaxWordLength;
    const int words = lengthKnown ? std::min(e.nbmots[std::size_t(e.longueur)], e.mots[e.longueur].stored()) : 0;
    if (words <= 0 && !daily) {
        const int asked = e.longueur;
        e.longueur = 0;
        e.nbtapees = 0;
        e.saisie.clear();
        // Stop first, so that no clock acts on the missing grid while the message is open.
        if (gameRunning())
            startOrStopClicked();
        m_platform.message(QStringLiteral("Le dictionnaire ne contient aucun mot de %1 lettres.").arg(asked));
        return;
    }
    const int L = e.longueur;

    e.objectif = false;
    m_controls.refreshBoard();
    Chargefond();
    e.gauche = gaucheFor(L);
    e.saisie.clear();
    e.ligne = 0;
    e.nbtapees = 0;
    e.colonne = 0;
    e.solution = false;

    m_board.setFont(boardFont(QStringLiteral("courier new"), kFontPoints, true));
    e.couleurfond = kNavy;
    m_board.setFontColor(kBlack);
    m_board.setLightLettersOnNavy(o.lightLetters);

    // The secret comes from the table's pool of everyday words, or with "Mots rares" from every word but the never drawn;
    // the word of the day's from its calendar.
    if (daily) {
        e.motcherche = m_daily.secret;
    } else {
        const int range = o.rareWords ? e.mots[L].rareRange(words) : e.mots[L].drawRange(words);
        m_platform.reseedRandom();
        e.motcherche = e.mots[L].slot(std::clamp(m_platform.randomBelow(range), 0, range - 1)).toByteArray();
    }
    // The grid that just ended stays in the board's reading until this one ends.
    m_previousGrid = m_grid.outcome == GridOutcome::Playing ? GridRecord() : m_grid;
    m_grid.start(L, e.motcherche);

    e.connues = QByteArray(kKnownLettersSize, ' ');
    setLetterAt(e.connues, 1, letterAt(e.motcherche, 1));

    for (int c = 1; c <= L; ++c)
        for (int r = 1; r <= kEntryRow; ++r) {
            m_board.setBrushColor(kNavy);
            m_board.rectangle(cellRect(e.gauche, c, r));
        }

    m_board.setBrushColor(e.couleurfond);
    m_board.drawText(setLetterPosition(e.gauche, e.colonne + 1, e.ligne + 1), e.motcherche.left(1));

    if (o.secondLetter) {
        // Neither the first nor the last letter.
        const int k = 2 + std::clamp(m_platform.randomBelow(L - 2), 0, L - 3);
        setLetterAt(e.connues, k, letterAt(e.motcherche, k));
        m_board.drawText(setLetterPosition(e.gauche, k, 1), e.motcherche.mid(k - 1, 1));
    }
    m_board.setBrushColor(e.couleurfond);

    e.tempsmot = o.secondsPerWord;
    m_controls.setMaximum(ctl::tps, e.tempsmot);
    m_controls.setPosition(ctl::tps, e.tempsmot);
    m_controls.refreshBoard();
    m_controls.boardChanged();

    GameEvent started{GameEventKind::GridStarted};
    started.length = L;
    started.player = e.joueur;
    started.given = e.connues.left(L);
    tell(started);
}

} // namespace peldo
