# SPDX-License-Identifier: GPL-3.0-or-later
"""The word-of-the-day calendar, jour.frd: one word a day, from the pools.

Line k of the file is the word of day k, day 1 being the first day below.
Each line is the word's letters shifted by the dictionary files' offset,
then CR LF. The words have 6 to 9 letters, never come twice, and are drawn
in a fixed order: the pool words of those lengths first, in the order of a
keyed hash of the word, each day's length differing from the day before's;
then, when the pools run out before the calendar's end, the most common
base words that pass every rule of the pool but the everyday list ("reserve"
words), in the same kind of order. The order depends only on the key and on
the sets of words, never on the order of the tables.
"""

import datetime
import hashlib

FIRST_DAY = datetime.date(2026, 12, 1)
YEARS = 30
LENGTHS = range(6, 10)
KEY = "quilvane-peldo calendar 1"


def days_in_years(first_day, years):
    """Days from first_day up to the same date `years` later (exclusive)."""
    return (first_day.replace(year=first_day.year + years) - first_day).days


DAYS = days_in_years(FIRST_DAY, YEARS)


def hash_order(words, key=KEY):
    """The words in the order of a keyed hash: fixed, and shuffled with respect to the alphabet."""
    return sorted(words, key=lambda w: (_digest(w, key), w))


def build(pool_words, reserve_words, days=DAYS, key=KEY, spare=200):
    """The calendar's words, one a day, `days` of them, never twice and never two days in a row of the
    same length. The pool words come first: each day takes, among the lengths other than the day
    before's, the word that comes first in the keyed hash order, pool words before reserve words. The
    reserve's words are taken in their given order (most common first), only as many as the pools
    lack and `spare` more, so that the lengths can keep changing to the last day. Raises when there
    are not enough words."""
    pool = sorted(set(w for w in pool_words if len(w) in LENGTHS))
    taken = set(pool)
    reserve = []
    for w in reserve_words:
        if len(reserve) >= days - len(pool) + spare:
            break
        if len(w) in LENGTHS and w not in taken:
            reserve.append(w)
            taken.add(w)
    queues = {n: [] for n in LENGTHS}
    for phase, words in enumerate((pool, reserve)):
        for w in hash_order(words, key):
            queues[len(w)].append((phase, w))
    heads = {n: 0 for n in LENGTHS}
    chosen, previous = [], None
    while len(chosen) < days:
        open_lengths = [n for n in LENGTHS if n != previous and heads[n] < len(queues[n])]
        if not open_lengths:
            raise ValueError("only %d words for a calendar of %d days" % (len(chosen), days))
        best = min(open_lengths, key=lambda n: (queues[n][heads[n]][0], _digest(queues[n][heads[n]][1], key)))
        chosen.append(queues[best][heads[best]][1])
        heads[best] += 1
        previous = best
    return chosen


def _digest(word, key):
    return hashlib.sha256((key + ":" + word).encode("ascii")).digest()


def encode(words, decalage):
    """Each word's bytes shifted by the offset, then CR LF."""
    out = bytearray()
    for w in words:
        out += bytes((b + decalage) % 256 for b in w.encode("ascii")) + b"\r\n"
    return bytes(out)


def decode(data, decalage):
    """The words of a calendar file (for checks)."""
    lines = data.split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    return [bytes((b - decalage) % 256 for b in line).decode("ascii") for line in lines]
