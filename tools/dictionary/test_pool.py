# SPDX-License-Identifier: GPL-3.0-or-later
"""Unit tests of the secrets' pool on tiny hand-made candidates."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import hunspell_lexicon  # noqa: E402
import pool  # noqa: E402
import ranking  # noqa: E402


def reading(form, lemma, *tags, stem=None, stem_tags=-1):
    return hunspell_lexicon.Analysis(form, lemma, stem or lemma, frozenset(), tuple(tags), stem_tags)


def candidate(word, *lemmas, forms=None, tags=("po:nom", "is:mas", "is:sg"), stem_tags=2):
    """A candidate whose forms read as `tags` (a singular noun unless told) of its first lemma; the first
    `stem_tags` of them are the entry's own, the others an affix's."""
    c = ranking.Candidate(word)
    c.lemmas.update(lemmas)
    c.forms.update(forms or [word.lower()])
    c.readings = [reading(f, lemmas[0], *tags, stem_tags=stem_tags) for f in sorted(c.forms)]
    return c


# One word for each rule; the everyday list and the lemma ranks are made up.
CANDIDATES = [
    candidate("MAISON", "maison"),
    candidate("RARETE", "rareté", forms=["rareté"]),              # not in the everyday list
    candidate("TOMMY", "tommy"),                                   # no dictionary knows it
    candidate("GROSMOT", "grosmot"),                               # a bad-word list flags it
    candidate("ROBERT", "robert"),                                 # also a first name
    candidate("TERRE", "terre"),                                   # also a planet, let in
    candidate("HOUSE", "house"),                                   # English
    candidate("TICKET", "ticket"),                                 # English too, let in
    candidate("ETAIS", "étai", forms=["étais"]),                   # a noun, read as a verb
    candidate("PORTE", "porte", "porter"),                         # noun as common as the verb
    candidate("MANGE", "manger", forms=["mangé"],                  # a participle: no base word
              tags=("po:v1", "po:ppas", "is:mas", "is:sg"), stem_tags=1),
    candidate("PENIS", "pénis", forms=["pénis"]),                  # kept out by the review
    candidate("MAISONS", "maison", tags=("po:nom", "is:fem", "is:pl")),   # a plural
    candidate("BOULOT", "boulot"),                                 # familiar, by the review
    candidate("ORGASME", "orgasme"),                               # never drawn
    candidate("MYRTILLE", "myrtille"),                             # everyday through its plural only
]
EVERYDAY = ["étais", "porte", "house", "maison", "robert", "terre", "ticket", "tommy", "grosmot",
            "mangé", "pénis", "maisons", "boulot", "orgasme", "myrtilles"]
LEMMA_RANK = {"être": 0.0001, "étai": 0.2, "porter": 0.002, "porte": 0.001, "manger": 0.003,
              "maison": 0.001}


def sources(**changes):
    found = pool.homographs([
        reading("Robert", "Robert", "po:prn"),
        reading("Terre", "Terre", "po:npr"),
        reading("étais", "être", "po:v0", "po:iimp", stem="être"),
        reading("porte", "porter", "po:v1", "po:ipre", stem="porter"),
        reading("mange", "manger", "po:v1", "po:ipre", stem="manger"),
        reading("mangé", "manger", "po:v1", "po:ppas", stem="manger"),
    ])
    s = pool.Sources(
        everyday=pool.first_ranks(EVERYDAY), english=pool.first_ranks(["house", "ticket", "the"] + ["x"] * 10),
        lemma_rank=LEMMA_RANK, known_elsewhere={c.word for c in CANDIDATES} - {"TOMMY"},
        flagged={"GROSMOT"}, homographs=found, let_in={"TERRE", "TICKET"}, keep_out={"PENIS"},
        everyday_lemma={"myrtille": 14}, base_review={"base": set(), "familiar": {"BOULOT"}}, never={"ORGASME"})
    for k, v in changes.items():
        setattr(s, k, v)
    return s


class HomographsTest(unittest.TestCase):
    def test_names_and_conjugated_forms(self):
        found = sources().homographs
        self.assertEqual(found.names, {"ROBERT", "TERRE"})
        self.assertEqual(dict(found.conjugated), {"ETAIS": {"être"}, "PORTE": {"porter"}, "MANGE": {"manger"}})


class RefusalTest(unittest.TestCase):
    def test_each_rule(self):
        expected = {
            "MAISON": None, "RARETE": "not everyday", "TOMMY": "unknown elsewhere",
            "GROSMOT": "bad-word list", "ROBERT": "proper noun", "TERRE": None, "HOUSE": "English",
            "TICKET": None, "ETAIS": "conjugated look-alike", "PORTE": None, "MANGE": "participle",
            "PENIS": "review", "MAISONS": "plural", "BOULOT": "familiar", "ORGASME": "never drawn", "MYRTILLE": None,
        }
        s = sources()
        for c in CANDIDATES:
            with self.subTest(word=c.word):
                self.assertEqual(pool.refusal(c, s), expected[c.word])

    def test_the_base_word_review_takes_a_participle_in_and_the_other_rules_still_apply(self):
        s = sources(base_review={"base": {"MANGE", "TOMMY"}, "familiar": set()})
        self.assertIsNone(pool.refusal(CANDIDATES[10], s))
        self.assertEqual(pool.refusal(CANDIDATES[2], s), "unknown elsewhere")

    def test_the_reserve_is_judged_without_the_everyday_list(self):
        s = sources()
        self.assertEqual(pool.refusal(CANDIDATES[1], s, everyday_required=False), None)
        self.assertEqual(pool.refusal(CANDIDATES[12], s, everyday_required=False), "plural")

    def test_let_in_does_not_pass_a_bad_word_or_an_unknown_one(self):
        s = sources(let_in={"GROSMOT", "TOMMY"})
        self.assertEqual(pool.refusal(CANDIDATES[3], s), "bad-word list")
        self.assertEqual(pool.refusal(CANDIDATES[2], s), "unknown elsewhere")

    def test_a_noun_that_outranks_its_verb_is_no_look_alike(self):
        s = sources(lemma_rank=dict(LEMMA_RANK, étai=0.0005))
        self.assertIsNone(pool.refusal(CANDIDATES[8], s))


class EverydayUsesTest(unittest.TestCase):
    def test_a_lemma_is_in_everyday_use_through_forms_of_its_own_but_not_through_names(self):
        readings = {"myrtilles": {"myrtille"}, "myrtille": {"myrtille"}, "boule": {"boule", "bouler"},
                    "rosa": {"roser"}, "roser": {"roser"}}
        lemma, other = pool.everyday_uses(readings, {"myrtilles": 5, "boule": 1, "rosa": 2}, names={"ROSA"})
        self.assertEqual(lemma, {"myrtille": 5, "boule": 1})   # "boule" says nothing of the verb "bouler"
        self.assertEqual(other, {"myrtille": 5})


class ChooseTest(unittest.TestCase):
    def test_pool_comes_first_in_table_order_and_is_capped(self):
        table = [c for c in CANDIDATES if len(c.word) == 5]       # TOMMY TERRE HOUSE ETAIS PORTE MANGE PENIS
        tables = {5: list(table)}
        sizes, refused = pool.choose(tables, sources(base_review={"base": {"MANGE"}, "familiar": set()}))
        self.assertEqual(sizes, {5: 3})
        self.assertEqual([c.word for c in tables[5]], ["TERRE", "PORTE", "MANGE", "TOMMY", "HOUSE", "ETAIS", "PENIS"])
        self.assertEqual(refused["HOUSE"], "English")

        saved, pool.POOL_MOST = pool.POOL_MOST, 2
        try:
            tables = {5: list(table)}
            sizes, refused = pool.choose(tables, sources(base_review={"base": {"MANGE"}, "familiar": set()}))
        finally:
            pool.POOL_MOST = saved
        self.assertEqual(sizes, {5: 2})
        self.assertEqual([c.word for c in tables[5][:2]], ["TERRE", "PORTE"])   # the two most everyday
        self.assertEqual(refused["MANGE"], "not everyday")


class ReviewTest(unittest.TestCase):
    def test_lines(self):
        let_in, keep_out = pool.read_review("# note\nin TERRE  # the soil\n\nout PENIS\n")
        self.assertEqual((let_in, keep_out), ({"TERRE"}, {"PENIS"}))

    def test_bad_lines_are_refused(self):
        for text in ["keep TERRE", "in terre", "in TERRE SOL", "in TERRE\nout TERRE", "out ÉTÉ"]:
            with self.subTest(text=text), self.assertRaises(ValueError):
                pool.read_review(text)


if __name__ == "__main__":
    unittest.main()
