# SPDX-License-Identifier: GPL-3.0-or-later
"""The pool: the words of each table that may be drawn as secrets.

Every word of a table is accepted as a guess, but a player can only find a
secret they know, and expects a word as a dictionary gives it. A word enters
the pool when:
  - it is a base word (base_words.py: a singular noun, a masculine singular
    adjective, an infinitive; no plural, feminine inflection, participle or
    grammar word), or the base-word review takes it in; and the review does
    not mark it as slang or familiar;
  - it is in everyday use: its own spelling is in the everyday frequency
    list, the one taken from film and television subtitles, or, for a
    masculine singular or an infinitive, a form of its own lemma is (MYRTILLE
    through MYRTILLES, REDOUTER through REDOUTE);
  - a second, independent source knows it: a bilingual dictionary has it as a
    headword or the thesaurus has an entry for it. Subtitles carry names,
    English and clipped slang (STREET, COLOC, TOMMY) that neither has;
  - no bad-word list flags it, even when the review keeps it as a guess;
  - it is not a spelling the player would take for something else, unless the
    hand review lets it in:
      * the spelling of a proper noun (ROBERT, BOSTON, JAPON),
      * an English word more common in English speech than in French speech
        (HOUSE, QUEEN),
      * a form whose frequency comes from a conjugated verb of the same
        spelling, not from the word itself (ETAIS, DEVONS, PARTONS);
  - the hand review does not keep it out (names the dictionary does not know
    as such, brands), and it is not a word never to be drawn (never_draw.py).
Each table then starts with its pool words, most common first.
"""

from collections import defaultdict
from dataclasses import dataclass, field

import base_words
import word_filters

# At most this many secrets of one length, the most common ones.
POOL_MOST = 3000
# An English word whose rank in English speech is this many times better
# than its rank in French speech is taken for English.
ENGLISH_MARGIN = 2
# A form is taken for a conjugated verb when that verb ranks this many times
# better than the lemma that makes the form admissible.
VERB_MARGIN = 10

REASONS = ("never drawn", "review") + base_words.REASONS + (
    "familiar", "not everyday", "unknown elsewhere", "bad-word list", "proper noun", "English",
    "conjugated look-alike")


@dataclass
class Homographs:
    """Spellings that mean something else than the word the game admits."""
    names: set = field(default_factory=set)                           # folded proper nouns
    conjugated: dict = field(default_factory=lambda: defaultdict(set))  # folded form -> verb lemmas


def homographs(analyses):
    found = Homographs()
    conjugated = word_filters.VERB_FORMS_ALL - word_filters.VERB_FORMS_KEPT
    for a in analyses:
        pos = a.values("po")
        if a.stem != a.stem.lower() or any(p in ("npr", "prn", "patr") for p in pos):
            folded = word_filters.fold(a.form.lower())
            if folded:
                found.names.add(folded)
        elif any(p in conjugated for p in pos):
            folded = word_filters.fold(a.form)
            if folded:
                found.conjugated[folded].add(a.lemma)
    return found


def first_ranks(words):
    """word -> its first position in a ranked list."""
    ranks = {}
    for i, w in enumerate(words):
        ranks.setdefault(w, i)
    return ranks


def everyday_uses(readings_by_form, everyday, names=frozenset()):
    """From the everyday list: (lemma -> best rank of a form that is the lemma or only that lemma's,
    lemma -> best rank of such a form other than the lemma itself). A form spelled as a proper noun
    (folded, in `names`) says nothing: the list is lower case, so "rosa" may be a name."""
    lemma_rank, other_rank = {}, {}
    for form, lemmas in readings_by_form.items():
        r = everyday.get(form)
        if r is None or word_filters.fold(form) in names:
            continue
        for lemma in lemmas:
            if form == lemma or len(lemmas) == 1:
                lemma_rank[lemma] = min(r, lemma_rank.get(lemma, r))
            if form != lemma and len(lemmas) == 1:
                other_rank[lemma] = min(r, other_rank.get(lemma, r))
    return lemma_rank, other_rank


def read_review(text):
    """'in WORD' / 'out WORD' lines -> (let in, keep out). '#' starts a comment."""
    return word_filters.read_decisions(text, "in", "out", "pool review")


@dataclass
class Sources:
    everyday: dict                    # form -> rank in the everyday list
    english: dict                     # form -> rank in English speech
    lemma_rank: dict                  # lemma -> relative rank (ranking.lemma_ranks)
    known_elsewhere: set              # words a second source knows
    flagged: set                      # words a bad-word list flags
    homographs: Homographs
    let_in: set = field(default_factory=set)
    keep_out: set = field(default_factory=set)
    everyday_lemma: dict = field(default_factory=dict)   # lemma -> everyday rank (everyday_uses)
    everyday_other: dict = field(default_factory=dict)   # lemma -> everyday rank of its other forms
    base_review: dict = field(default_factory=lambda: {k: set() for k in base_words.REVIEW_KINDS})
    never: set = field(default_factory=set)              # words never drawn (never_draw.py)


def verdict(c, sources):
    """The base-word verdict of a candidate (base_words.judge), kept on it."""
    if getattr(c, "verdict", None) is None:
        def outranks(lemma, form):
            mine = sources.everyday.get(form)
            return lemma in sources.everyday_lemma and (mine is None or sources.everyday_lemma[lemma] < mine)
        c.verdict = base_words.judge(c.readings, lambda lemma: lemma in sources.everyday_other, outranks)
    return c.verdict


def own_rank(c, sources):
    return min((sources.everyday[f] for f in c.forms if f in sources.everyday), default=None)


def everyday_rank(c, sources):
    """Its own spelling's rank in the everyday list or, for a base form that is its lemma (a masculine
    singular, an infinitive), its lemma's; None when neither is there."""
    own = own_rank(c, sources)
    if own is not None:
        return own
    lemmas = {f for f in verdict(c, sources).forms if f in c.lemmas}
    return min((sources.everyday_lemma[l] for l in lemmas if l in sources.everyday_lemma), default=None)


def english_like(c, sources):
    own = own_rank(c, sources)
    english = min((sources.english[f] for f in c.forms if f in sources.english), default=None)
    return own is not None and english is not None and english * ENGLISH_MARGIN < own


def borrowed_from_verb(c, sources):
    verbs = sources.homographs.conjugated.get(c.word, set())
    own = c.lemmas - verbs
    if not verbs or not own:
        return False   # not a look-alike, or the participle or infinitive of that very verb
    verb = min((sources.lemma_rank[l] for l in verbs if l in sources.lemma_rank), default=None)
    if verb is None:
        return False
    mine = min((sources.lemma_rank[l] for l in own if l in sources.lemma_rank), default=None)
    return mine is None or mine > verb * VERB_MARGIN


def refusal(c, sources, everyday_required=True):
    """Why a candidate is no secret, or None. everyday_required=False judges it by every rule but
    the everyday list (for the calendar's reserve)."""
    if c.word in sources.never:
        return "never drawn"
    if c.word in sources.keep_out:
        return "review"
    v = verdict(c, sources)
    if not v.base and c.word not in sources.base_review["base"]:
        return v.reason
    if c.word in sources.base_review["familiar"]:
        return "familiar"
    if everyday_required and everyday_rank(c, sources) is None:
        return "not everyday"
    if c.word not in sources.known_elsewhere:
        return "unknown elsewhere"
    if ({c.word} | {word_filters.fold(l) for l in c.lemmas}) & sources.flagged:
        return "bad-word list"
    if c.word in sources.let_in:
        return None
    if c.word in sources.homographs.names:
        return "proper noun"
    if english_like(c, sources):
        return "English"
    if borrowed_from_verb(c, sources):
        return "conjugated look-alike"
    return None


def choose(tables, sources):
    """Puts each table's pool first. Returns ({length: pool size}, {word: refusal} of the tables' words)."""
    sizes, refused = {}, {}
    for n, table in tables.items():
        pool = []
        for c in table:
            why = refusal(c, sources)
            if why:
                refused[c.word] = why
            else:
                pool.append(c)
        pool.sort(key=lambda c: everyday_rank(c, sources))
        for c in pool[POOL_MOST:]:
            refused[c.word] = "not everyday"
        chosen = {c.word for c in pool[:POOL_MOST]}
        tables[n] = [c for c in table if c.word in chosen] + [c for c in table if c.word not in chosen]
        sizes[n] = len(chosen)
    return sizes, refused
