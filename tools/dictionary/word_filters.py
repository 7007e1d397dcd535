# SPDX-License-Identifier: GPL-3.0-or-later
"""What the game admits: folding to "A".."Z" and the filters on Hunspell readings."""

import re

MIN_LENGTH = 5
MAX_LENGTH = 10

# Lower-case letters a French word may be written with before folding.
_FOLD = {
    "à": "a", "â": "a", "ä": "a",
    "é": "e", "è": "e", "ê": "e", "ë": "e",
    "î": "i", "ï": "i",
    "ô": "o", "ö": "o",
    "ù": "u", "û": "u", "ü": "u",
    "ÿ": "y",
    "ç": "c",
    "œ": "oe", "æ": "ae",
}
_LOWER_WORD = re.compile("^[a-z" + "".join(_FOLD) + "]+$")
_PLAIN = re.compile("^[A-Z]+$")

# Parts of speech whose readings never make a playable word: proper nouns of
# places, first names and family names, roman numerals, word pieces,
# punctuation and the dictionary's own error markers. Titles are not among
# them: the abbreviated ones (Mme, Dr) are written with capitals and fall to
# that rule, while the written-out ones are words (docteur, maman, messieurs).
EXCLUDED_POS = frozenset({
    "npr", "prn", "patr", "nbro", "pfx", "sfx", "err", "ponc", "sign",
})
# The only verb forms the game takes: infinitive, present and past participles.
VERB_FORMS_KEPT = frozenset({"infi", "ppre", "ppas"})
VERB_FORMS_ALL = VERB_FORMS_KEPT | frozenset({
    "ipre", "iimp", "ipsi", "ifut", "cond", "spre", "simp", "impe",
})


def fold(word):
    """Upper-case "A".."Z" spelling of a lower-case French word, or None.

    Accents are dropped and ligatures spelled out; anything else (capitals,
    digits, hyphens, apostrophes, foreign letters) makes the word unplayable.
    """
    if not _LOWER_WORD.match(word):
        return None
    return "".join(_FOLD.get(c, c) for c in word).upper()


def is_plain_word(text):
    return bool(_PLAIN.match(text))


def read_decisions(text, first, second, name):
    """Lines '<first> WORD' and '<second> WORD' -> (first set, second set).

    '#' starts a comment; WORD is plain capitals. A word given both ways is an error.
    """
    sets = {first: set(), second: set()}
    for number, raw in enumerate(text.splitlines(), 1):
        parts = raw.split("#", 1)[0].split()
        if not parts:
            continue
        if len(parts) != 2 or parts[0] not in sets or not is_plain_word(parts[1]):
            raise ValueError("%s line %d: expected '%s WORD' or '%s WORD'" % (name, number, first, second))
        sets[parts[0]].add(parts[1])
    clash = sets[first] & sets[second]
    if clash:
        raise ValueError("%s gives these words both ways: %s" % (name, ", ".join(sorted(clash))))
    return sets[first], sets[second]


def fits_length(folded):
    return folded is not None and MIN_LENGTH <= len(folded) <= MAX_LENGTH


def is_verb(pos):
    return len(pos) > 1 and pos[0] == "v" and pos[1].isdigit()


def reading_admitted(analysis, excluded_flags=frozenset()):
    """Whether one Hunspell reading of a form is a word the game admits.

    excluded_flags: stem flags that mark symbols and fragments (KEEPCASE,
    NOSUGGEST in the French dictionary).
    """
    if analysis.stem_flags & excluded_flags:
        return False
    # Capitals anywhere in the stem or the form: proper noun, acronym or symbol.
    if analysis.stem != analysis.stem.lower() or analysis.form != analysis.form.lower():
        return False
    if fold(analysis.form) is None:
        return False
    pos = analysis.values("po")
    if not pos:
        return False
    if any(p in EXCLUDED_POS for p in pos):
        return False
    if any(is_verb(p) for p in pos):
        return any(p in VERB_FORMS_KEPT for p in pos)
    if any(p in VERB_FORMS_ALL for p in pos):
        return False
    # A word that only lives inside a fixed phrase ("ex abrupto") is no word on its own.
    if all(p.startswith("loc.") for p in pos):
        return False
    return True
