# SPDX-License-Identifier: GPL-3.0-or-later
"""How common each candidate word is, and which words fill the tables.

Three tiers, in this order in every file:
  1. frequent: the word itself is in a ranked frequency list;
  2. lemma: another form of its lemma is (a known verb's participles, a known
     noun's plural...);
  3. filler: neither. The lists stop at a few tens of thousands of forms, so
     many everyday words (ortie, verglas, arrosoir) fall here next to
     technical ones. They are ranked by independent evidence that a word is
     mainstream (in how many bilingual dictionaries it is a headword, how many
     thesaurus entries cite it, a general word list), each piece weighted by
     how well it separates tiers 1-2 from tier 3, and taken best first.
"""

import math
import zlib
from collections import Counter, defaultdict
from dataclasses import dataclass, field

TIER_FREQUENT = 0
TIER_LEMMA = 1
TIER_FILLER = 2
TIER_NAMES = ("frequent", "lemma", "filler")

# Metric prefixes the dictionary glues onto unit names; the unit names they
# make (zettaweber, picolumen) are only kept when a list knows them.
UNIT_PREFIXES = ("yotta", "zetta", "exa", "peta", "péta", "téra", "giga", "méga", "kilo",
                 "hecto", "déca", "déci", "centi", "milli", "micro", "nano", "pico",
                 "femto", "atto", "zepto", "yocto")


@dataclass
class Candidate:
    word: str                                   # folded, "A".."Z"
    forms: set = field(default_factory=set)     # spellings it comes from
    lemmas: set = field(default_factory=set)
    unit_forms: bool = True                     # every reading is a prefixed unit
    tier: int = TIER_FILLER
    rank: float = 1.0                           # 0 = most common, within its tier
    synonyms: int = 0                           # thesaurus entries that list it
    translations: int = 0                       # bilingual dictionaries that have it
    readings: list = field(default_factory=list)  # the admitted Hunspell analyses of its forms

    def family(self):
        """A fixed stand-in for its lemma: all forms of one lemma share it."""
        return min(self.lemmas) if self.lemmas else self.word


def rank_table(ranked_lists):
    """form -> best relative rank in [0, 1) over several ranked lists."""
    best = {}
    for words in ranked_lists:
        n = len(words)
        for i, w in enumerate(words):
            r = i / n
            if r < best.get(w, 2.0):
                best[w] = r
    return best


def lemma_ranks(readings_by_form, form_rank):
    """lemma -> best rank of a form that can only be that lemma (or is the lemma).

    A form shared by two lemmas says nothing about the rarer one: "boule" is
    frequent as a noun, which does not make the verb "bouler" known.
    """
    best = {}
    for form, lemmas in readings_by_form.items():
        r = form_rank.get(form)
        if r is None:
            continue
        for lemma in lemmas:
            if (len(lemmas) == 1 or form == lemma) and r < best.get(lemma, 2.0):
                best[lemma] = r
    return best


def assign_tiers(candidates, form_rank, lemma_rank):
    for c in candidates.values():
        own = [form_rank[f] for f in c.forms if f in form_rank]
        via = [lemma_rank[l] for l in c.lemmas if l in lemma_rank]
        if own:
            c.tier, c.rank = TIER_FREQUENT, min(own)
        elif via:
            c.tier, c.rank = TIER_LEMMA, min(via)
        else:
            c.tier, c.rank = TIER_FILLER, 1.0


def _bucket(n):
    for i, edge in enumerate((1, 2, 3, 5, 9, 17, 33)):
        if n < edge:
            return i
    return 7


def family_names(candidates):
    """lemma -> the lemma and every candidate spelling of it.

    Evidence is looked up on the whole family, so that all forms of a lemma
    get the same score and come in or stay out together.
    """
    names = defaultdict(set)
    for c in candidates.values():
        for lemma in c.lemmas:
            names[lemma].add(lemma)
            names[lemma].update(c.forms)
    return names


@dataclass
class Evidence:
    """Independent signs that a word is in common use."""
    synonym_count: Counter = field(default_factory=Counter)     # thesaurus entries listing it
    thesaurus_entries: set = field(default_factory=set)         # thesaurus headwords
    word_list: set = field(default_factory=set)                 # a general word list
    translations: Counter = field(default_factory=Counter)      # bilingual dictionaries with it


def evidence_features(c, families, evidence):
    """Discrete facts about a candidate's lemma family."""
    names = sorted(set().union(*(families[l] for l in c.lemmas)) if c.lemmas else c.forms)
    c.synonyms = max(evidence.synonym_count.get(n, 0) for n in names)
    c.translations = max(evidence.translations.get(n, 0) for n in names)
    return (
        ("translated_in", _bucket(c.translations)),
        ("synonym_of", _bucket(c.synonyms)),
        ("thesaurus_entry", any(n in evidence.thesaurus_entries for n in names)),
        ("word_list", any(n in evidence.word_list for n in names)),
        ("prefixed_unit", c.unit_forms),
    )


def evidence_weights(features_by_word, known_words):
    """Log-likelihood ratio of each feature value, known words against the rest."""
    known, rest = Counter(), Counter()
    n_known = n_rest = 0
    for word in sorted(features_by_word):
        if word in known_words:
            known.update(features_by_word[word])
            n_known += 1
        else:
            rest.update(features_by_word[word])
            n_rest += 1
    keys = sorted(set(known) | set(rest), key=repr)
    return {k: math.log((known[k] + 1) / (n_known + 2)) - math.log((rest[k] + 1) / (n_rest + 2))
            for k in keys}


def rank_fillers(candidates, features_by_word, weights):
    """Gives every filler a rank in [0, 1): the best evidence first."""
    fillers = [c for c in candidates.values() if c.tier == TIER_FILLER]
    score = {c.word: sum(weights.get(f, 0.0) for f in features_by_word[c.word]) for c in fillers}
    hi = max(score.values(), default=0.0)
    lo = min(score.values(), default=0.0)
    span = (hi - lo) or 1.0
    for c in fillers:
        c.rank = (hi - score[c.word]) / span * 0.999999
    return score


def order_key(c):
    """Most common first. Fillers of equal evidence: the most translated and
    then most cited as a synonym first, then lemma by lemma in an order that
    favours no letter of the alphabet."""
    if c.tier != TIER_FILLER:
        return (c.tier, round(c.rank, 9), 0, 0, 0, "", c.word)
    family = c.family()
    return (c.tier, round(c.rank, 9), -c.translations, -c.synonyms,
            zlib.crc32(family.encode("utf-8")), family, c.word)


def select(candidates, target_total, per_length_cap, lengths):
    """Every frequent and lemma word, then fillers best first up to the target.

    Fillers are taken in one order for all lengths, so no length gets weaker
    words than another; the lemma at the cut is kept whole so that all its
    forms come in together.
    """
    chosen = [c for c in candidates.values() if c.tier != TIER_FILLER]
    fillers = sorted((c for c in candidates.values() if c.tier == TIER_FILLER), key=order_key)
    room = max(0, target_total - len(chosen))
    take = min(room, len(fillers))
    if take:
        last = order_key(fillers[take - 1])[:6]
        while take < len(fillers) and order_key(fillers[take])[:6] == last:
            take += 1
    chosen += fillers[:take]
    tables = defaultdict(list)
    for c in sorted(chosen, key=order_key):
        tables[len(c.word)].append(c)
    return {n: tables[n][:per_length_cap] for n in lengths}
