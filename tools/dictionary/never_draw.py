# SPDX-License-Identifier: GPL-3.0-or-later
"""Words never drawn, even by the option "Mots rares".

Each dictionary file's third line says how many of its first slots that
option draws from; the reviewed words of never_draw.txt (sexual, crude,
violent or otherwise upsetting words, and slurs) lie after those slots, so
they are accepted as guesses and never asked for.
"""

from word_filters import fold, is_plain_word


def read_list(text):
    """One WORD a line ('#' starts a comment) -> set of words."""
    words = set()
    for number, raw in enumerate(text.splitlines(), 1):
        parts = raw.split("#", 1)[0].split()
        if not parts:
            continue
        if len(parts) != 1 or not is_plain_word(parts[0]):
            raise ValueError("never-draw list line %d: expected one WORD in capitals" % number)
        words.add(parts[0])
    return words


def never_drawn(candidates, listed):
    """The candidates whose own spelling or one of whose lemmas is listed."""
    return {word for word, c in candidates.items()
            if word in listed or any(fold(lemma) in listed for lemma in c.lemmas)}


def arrange(table, pool_size, never):
    """A table whose pool comes first, with the never-drawn words moved to its end.

    Returns (words in file order, M: how many slots "Mots rares" draws from). The pool holds no
    never-drawn word, so it stays first and whole."""
    head = table[:pool_size]
    if any(c.word in never for c in head):
        raise ValueError("a never-drawn word is in the pool")
    rest = [c for c in table[pool_size:] if c.word not in never]
    tail = [c for c in table[pool_size:] if c.word in never]
    return head + rest + tail, pool_size + len(rest)
