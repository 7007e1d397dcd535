// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game_state.h"

#include "grid/text.h"

namespace peldo {
namespace {

// Empty text returns true, since nothing fails the loop. The secret's size check, made in the same
// expression, rejects an empty secret.
bool isUpperWord(const QByteArray& text)
{
    for (char c : text)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

} // namespace

QStringList invariantViolations(const GameState& e, bool revealRunning)
{
    QStringList broken;
    // The lambda records a rule's text only when it fails. The checks go on after a failure, so
    // the list holds every broken rule.
    auto check = [&broken](bool ok, const char* rule) {
        if (!ok)
            broken.append(QString::fromLatin1(rule));
    };
    check(e.shownColour == 0 || e.shownColour == kRed || e.shownColour == kYellow || e.shownColour == kNavy,
          "shownColour is 0, red, yellow or navy");
    check(!e.showingSolution || e.row == kSolutionRow, "showingSolution is set only with row 7");
    if (e.length < kMinWordLength || e.length > kMaxWordLength)
        return broken; // no grid in play: the remaining rules describe a grid

    const int L = e.length;
    check(e.secret.size() == L && isUpperWord(e.secret), "secret has length letters A..Z");
    check(e.knownLetters.size() == kKnownLettersSize, "knownLetters has 19 characters");
    // Position 1 is the first letter: positions count from 1, as the loop below does up to length.
    check(letterAt(e.knownLetters, 1) == letterAt(e.secret, 1), "knownLetters starts with the secret's first letter");
    bool knownMatch = true;
    // Letters past length in the 19 characters are never looked at: with length 6, positions 7 to
    // 19 may hold anything.
    for (int i = 1; i <= L; ++i) {
        const char k = letterAt(e.knownLetters, i);
        knownMatch = knownMatch && (k == ' ' || k == letterAt(e.secret, i));
    }
    check(knownMatch, "every known letter is a space or the secret's letter");
    check(e.typedCount >= 0 && e.typedCount <= L && e.typed.size() == e.typedCount, "typed holds typedCount letters");
    // Both reveal rules bind only while the reveal clock runs; otherwise any typed letters and any
    // proposal size pass.
    check(!revealRunning || e.typedCount == 0, "no letters are typed while the reveal runs");
    check(e.column >= 0 && e.column <= L + 1, "column is within 0..length+1");
    check(!revealRunning || e.proposal.size() == L, "proposal has length characters while the reveal runs");
    check(e.row >= 0 && e.row <= kSolutionRow, "row is within 0..7");
    return broken;
}

} // namespace peldo
