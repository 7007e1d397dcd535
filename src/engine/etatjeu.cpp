// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/etatjeu.h"

#include "grid/text.h"

namespace peldo {
namespace {

// True when every byte is a capital A to Z. An empty text also passes, so an empty secret is
// caught by the size check beside the call.
bool isUpperWord(const QByteArray& text)
{
    for (char c : text)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

} // namespace

QStringList invariantViolations(const EtatJeu& e, bool revealRunning)
{
    QStringList broken;
    // Each failed rule appends its own text, so one call lists every broken rule, not only the
    // first.
    auto check = [&broken](bool ok, const char* rule) {
        if (!ok)
            broken.append(QString::fromLatin1(rule));
    };
    check(e.couleurprec == 0 || e.couleurprec == kRed || e.couleurprec == kYellow || e.couleurprec == kNavy,
          "couleurprec is 0, red, yellow or navy");
    check(!e.solution || e.ligne == kSolutionRow, "solution is set only with ligne 7");
    if (e.longueur < kMinWordLength || e.longueur > kMaxWordLength)
        return broken; // no grid in play: the remaining rules describe a grid

    const int L = e.longueur;
    check(e.motcherche.size() == L && isUpperWord(e.motcherche), "motcherche has longueur letters A..Z");
    check(e.connues.size() == kKnownLettersSize, "connues has 19 characters");
    check(letterAt(e.connues, 1) == letterAt(e.motcherche, 1), "connues starts with the secret's first letter");
    // Only positions 1 to longueur are checked; the rest of the 19 characters may hold anything.
    bool knownMatch = true;
    for (int i = 1; i <= L; ++i) {
        const char k = letterAt(e.connues, i);
        knownMatch = knownMatch && (k == ' ' || k == letterAt(e.motcherche, i));
    }
    check(knownMatch, "every known letter is a space or the secret's letter");
    check(e.nbtapees >= 0 && e.nbtapees <= L && e.saisie.size() == e.nbtapees, "saisie holds nbtapees letters");
    check(!revealRunning || e.nbtapees == 0, "no letters are typed while the reveal runs");
    // colonne may stand one past the last cell: with longueur 6, a colonne of 7 passes and 8
    // fails.
    check(e.colonne >= 0 && e.colonne <= L + 1, "colonne is within 0..longueur+1");
    check(!revealRunning || e.propose.size() == L, "propose has longueur characters while the reveal runs");
    // ligne 7 is the solution row, the same bound that the solution check above uses.
    check(e.ligne >= 0 && e.ligne <= kSolutionRow, "ligne is within 0..7");
    return broken;
}

} // namespace peldo
