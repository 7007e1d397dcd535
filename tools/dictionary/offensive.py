# SPDX-License-Identifier: GPL-3.0-or-later
"""Offensive words: bad-word lists flag, a hand review decides.

Bad-word lists flag innocent words too (a list that flags a slang sense also
flags the everyday one), so nothing they say is final: every flagged word
needs a line in the review file, "deny WORD" or "allow WORD". A deny line
covers the whole lemma (CONNARD takes CONNARDS and CONNARDE with it). A word
flagged but not yet reviewed stays out, and the tool lists it.
"""

from word_filters import fold, read_decisions


def read_flag_list(text):
    """Single words of a bad-word list, folded; phrases and odd spellings are skipped."""
    out = set()
    for line in text.splitlines():
        word = fold(line.strip().lower())
        if word:
            out.add(word)
    return out


def read_review(text):
    """'deny WORD' / 'allow WORD' lines -> (deny set, allow set). '#' starts a comment."""
    return read_decisions(text, "deny", "allow", "review file")


def _names(candidate):
    names = {candidate.word}
    for text in candidate.lemmas:
        folded = fold(text)
        if folded:
            names.add(folded)
    return names


def screen(candidates, flagged, deny, allow):
    """Splits candidates into kept and removed.

    Returns (removed: {word: reason}, unreviewed: sorted flagged words with no decision).
    """
    removed, unreviewed = {}, set()
    for word in sorted(candidates):
        names = _names(candidates[word])
        if word in allow:
            continue
        if names & deny:
            removed[word] = "denied"
        elif names & flagged:
            if names & allow:
                continue
            removed[word] = "flagged, not reviewed"
            unreviewed.add(word)
    return removed, sorted(unreviewed)
