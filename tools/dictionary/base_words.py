# SPDX-License-Identifier: GPL-3.0-or-later
"""Base words: the forms a player expects as the answer to a grid.

Every form of the tables stays accepted as a guess; only base words may be
secrets. A form is a base word when one of its Hunspell readings is:
  - a noun in the singular (or invariable), of the gender its dictionary
    entry gives it, or of its feminine when that feminine is a noun of its
    own (ACTRICE from ACTEUR, not CHATTE from CHAT);
  - an adjective in the masculine singular (or of one form for both genders);
  - a noun that only exists in the plural (OBSEQUES);
  - a verb's infinitive;
and no reading makes it a grammar word (determiners, pronouns, prepositions,
conjunctions, the dictionary's "mot grammatical"). Past participles are
verb forms; the few that everyday use makes adjectives of their own
(FATIGUE, PRESSE) come in by hand review, in the masculine singular.

The readings are those the lexicon gives: each .dic entry is a stem with its
own tags (po: part of speech, is: gender and number), and each affix adds its
own. Which tags came from the stem tells an entry's own gender from one that
an affix makes.
"""

from dataclasses import dataclass, field

import word_filters

# Parts of speech of grammar words.
GRAMMAR_POS = frozenset({
    "mg", "det", "detind", "detpos", "detdem", "detneg", "detex", "prodem", "proind", "prorel", "proint",
    "properobj", "propersuj", "proneg", "proadv", "prep", "prepv", "cj", "cjco", "cjsub", "negadv", "advint",
    "preverb", "loc.prep", "loc.prepv", "loc.cj", "loc.cjsub", "nb",
})
NOUN_POS = frozenset({"nom", "titr"})
ADJECTIVE_POS = frozenset({"adj"})

# Why a form is no base word, from the strongest reason down.
REASONS = ("grammar", "plural", "feminine", "participle", "adverb", "other")


@dataclass(frozen=True)
class Reading:
    """What one Hunspell reading says about a form, reduced to what the pool needs."""
    kind: str                    # "base" or one of REASONS
    gendered_noun: bool = False  # a base noun whose entry gives its gender (la pensée, le produit)
    past: bool = False           # a past participle
    own_feminine: bool = False   # a base noun that is the feminine of another (ACTRICE)


def _pos(analysis):
    return set(analysis.values("po"))


def _is(tags):
    return {t[3:] for t in tags if t.startswith("is:")}


def _own_feminine(analysis):
    """Whether a feminine made by an affix is a noun of its own: the entry is a noun only (no adjective
    reading to inflect) and the feminine is not the masculine with an "e" (or a doubled consonant and
    an "e") added: ACTRICE, INFIRMIERE, PRINCESSE, not AVOCATE or CHATTE."""
    stem_pos = {t[3:] for t in analysis.stem_tags() if t.startswith("po:")}
    if not (stem_pos & NOUN_POS) or "adj" in stem_pos:
        return False
    masculine, feminine = analysis.stem, analysis.form
    return feminine not in (masculine + "e", masculine + masculine[-1:] + "e")


def read(analysis):
    """The Reading of one admitted Hunspell analysis."""
    pos = _pos(analysis)
    if pos & GRAMMAR_POS:
        return Reading("grammar")
    if any(word_filters.is_verb(p) for p in pos):
        if "infi" in pos:
            return Reading("base")
        return Reading("participle", past="ppas" in pos)
    if pos & (NOUN_POS | ADJECTIVE_POS):
        noun = bool(pos & NOUN_POS)
        stem_is = _is(analysis.stem_tags())
        all_is = _is(analysis.tags)
        if "pl" in all_is:
            # A noun the dictionary only knows in the plural (OBSEQUES), not a title's plural (MESSIEURS).
            plural_only = "pl" in stem_is and "nom" in pos
            return Reading("base", gendered_noun=True) if plural_only else Reading("plural")
        if "fem" in all_is and "fem" not in stem_is:
            return Reading("base", own_feminine=True) if _own_feminine(analysis) else Reading("feminine")
        return Reading("base", gendered_noun=noun and bool(stem_is & {"mas", "fem", "epi"}))
    if "adv" in pos or "loc.adv" in pos:
        return Reading("adverb")
    return Reading("other")


@dataclass
class Verdict:
    base: bool
    reason: str = ""                            # one of REASONS when not base
    forms: set = field(default_factory=set)     # the spellings of its base readings
    feminine_only: bool = False                 # every base reading is the feminine of another noun


def judge(analyses, has_own_use=lambda lemma: True, outranks=lambda lemma, form: False):
    """Whether a candidate, given all its admitted readings, is a base word, and why not.

    A form that is also an inflection of another word (a participle, a feminine, a plural: NETTE of
    NET, PROFITANT of PROFITER) keeps a base reading only where that reading's word lives apart from
    the other: a noun whose entry gives it a gender beside a past participle (la pensée, le produit),
    or a word with other forms of its own in everyday use (has_own_use(lemma): BRILLANTE, HABITANTS),
    or one whose spelling the other word does not outrank (outranks(other lemma, form)).
    """
    readings = [(a, read(a)) for a in analyses]
    kinds = {r.kind for _, r in readings}
    verdict = Verdict(base=False)
    if "grammar" in kinds:
        verdict.reason = "grammar"
        return verdict

    def lives_apart(a, r):
        if any(word_filters.is_verb(p) for p in a.values("po")):
            return True   # an infinitive
        others = [(b, o) for b, o in readings if o.kind in ("participle", "feminine", "plural") and b.lemma != a.lemma]
        if not others:
            return True
        if r.gendered_noun and all(o.past for _, o in others):
            return True
        return has_own_use(a.lemma) or not any(outranks(b.lemma, a.form) for b, _ in others)

    base = [(a, r) for a, r in readings if r.kind == "base" and lives_apart(a, r)]
    verdict.forms = {a.form for a, _ in base}
    verdict.feminine_only = bool(base) and all(r.own_feminine for _, r in base)
    if verdict.forms:
        verdict.base = True
        return verdict
    verdict.reason = next((reason for reason in REASONS if reason in kinds), "other")
    return verdict


REVIEW_KINDS = ("base", "familiar")


def read_review(text):
    """Lines 'base WORD' and 'familiar WORD' -> {"base": words, "familiar": words}. '#' starts a comment.

    base: a base word the tags miss (a participle that everyday use makes an adjective, in the masculine
    singular: FATIGUE; a feminine noun of its own: NOUVELLE; an adjective the dictionary also lists as a
    grammar word: CERTAIN);
    familiar: slang or a familiar word, never a secret (it stays a guess).
    """
    base, familiar = word_filters.read_decisions(text, "base", "familiar", "base-word review")
    return {"base": base, "familiar": familiar}
