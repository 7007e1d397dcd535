# SPDX-License-Identifier: GPL-3.0-or-later
"""The accent table, accents.frd: how the secrets are written for the player's eyes.

The board shows plain capitals; texts that name a solution show it as the
dictionary writes it (ELEVE -> ÉLÈVE, COEUR -> CŒUR). The file is UTF-8 text,
one word a line in alphabetical order, each line ended by CR LF: the plain
capitals alone when the word has no accent, or the plain capitals, one
space and the accented capitals.
"""

import word_filters


def spelling(candidate, base_forms, ranks):
    """The spelling to show: among its base readings' spellings (or, for a word only the review makes
    a base word, among all its spellings), the most common one (`ranks`: ranked lists as
    {spelling: position}, the first one deciding first; unknown spellings last), then the first in
    alphabetical order."""
    forms = sorted(base_forms or candidate.forms)
    best = min(forms, key=lambda f: tuple(r.get(f, float("inf")) for r in ranks) + (f,))
    return best.upper()


def encode(entries):
    """{plain: accented capitals} -> the file's bytes."""
    lines = []
    for plain in sorted(entries):
        accented = entries[plain]
        if word_filters.fold(accented.lower()) != plain:
            raise ValueError("%s is not written %s" % (plain, accented))
        lines.append(plain if accented == plain else plain + " " + accented)
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


def decode(data):
    """The file's bytes -> {plain: accented capitals} (for checks)."""
    entries = {}
    for line in data.decode("utf-8").split("\r\n"):
        if not line:
            continue
        plain, _, accented = line.partition(" ")
        entries[plain] = accented or plain
    return entries
