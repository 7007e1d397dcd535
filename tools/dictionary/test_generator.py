# SPDX-License-Identifier: GPL-3.0-or-later
"""Unit tests of the dictionary generator on a tiny hand-made dictionary.

No network, no hunspell: the generator's hunspell check is switched off here.
"""

import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accents  # noqa: E402
import calendar_words  # noqa: E402
import generate  # noqa: E402
import hunspell_lexicon  # noqa: E402
import offensive  # noqa: E402
import ranking  # noqa: E402
import word_filters  # noqa: E402

AFF = """\
SET UTF-8
FLAG long
NEEDAFFIX ()
KEEPCASE ||
NOSUGGEST --

SFX S. Y 2
SFX S. 0 0/L' [^sxz] is:sg
SFX S. 0 s [^sxz] is:pl

SFX F. Y 4
SFX F. 0 0 . is:mas is:sg
SFX F. 0 s . is:mas is:pl
SFX F. 0 e . is:fem is:sg
SFX F. 0 es . is:fem is:pl

SFX X. Y 2
SFX X. 0 0 al is:sg
SFX X. l ux al is:pl

SFX a0 Y 5
SFX a0 er er er po:infi
SFX a0 er ant [^g]er po:ppre
SFX a0 ger geant ger po:ppre
SFX a0 er ons [^g]er po:ipre po:1pl
SFX a0 ger geons ger po:ipre po:1pl

SFX p+ Y 4
SFX p+ er é er po:ppas is:mas is:sg
SFX p+ er és er po:ppas is:mas is:pl
SFX p+ er ée er po:ppas is:fem is:sg
SFX p+ er ées er po:ppas is:fem is:pl

SFX F+ Y 4
SFX F+ 0 0 t is:mas is:sg
SFX F+ 0 s t is:mas is:pl
SFX F+ 0 te t is:fem is:sg
SFX F+ 0 tes t is:fem is:pl

SFX Fc Y 4
SFX Fc 0 0 eur is:mas is:sg
SFX Fc 0 s eur is:mas is:pl
SFX Fc eur rice eur is:fem is:sg
SFX Fc eur rices eur is:fem is:pl

PFX Um Y 2
PFX Um 0 0/S. .
PFX Um 0 kilo/S.() .

PFX L' Y 1
PFX L' 0 l' [aeiouhéœ]
"""

DIC = """\
25
maison/S.() po:nom is:fem
cheval/X.() po:nom is:mas
manger/a0p+() po:v1_it_x__a
grand/F.() po:adj
mètre/Um() po:nom is:mas
cœur/S.() po:nom is:mas
Paris/L' po:npr is:epi is:inv
Jeanne po:prn is:fem is:sg
SNCF/L' po:nom is:fem is:inv
kmol/||-- po:nom is:mas is:inv
ex-voto/L' po:nom is:mas is:inv
abrupto po:loc.adv
rapidement po:adv
tréma/S.() po:nom is:mas
docteur/F.() po:nom po:titr
messieurs po:titr is:mas is:pl
Mme/S.() po:titr is:fem
élève/S.() po:nom is:epi
acteur/Fc() po:nom
chat/F+() po:nom
fatiguer/a0p+() po:v1__t_q_zz
penser/a0p+() po:v1_itn___a
pensée/S.() po:nom is:fem
certain/F.() po:adj
certain/F.() po:mg po:detind
"""

ADMITTED = {
    "MAISON", "MAISONS", "CHEVAL", "CHEVAUX", "MANGER", "MANGEANT", "MANGE", "MANGES", "MANGEE",
    "MANGEES", "GRAND", "GRANDS", "GRANDE", "GRANDES", "METRE", "METRES", "KILOMETRE", "KILOMETRES",
    "COEUR", "COEURS", "RAPIDEMENT", "TREMA", "TREMAS",
    "DOCTEUR", "DOCTEURS", "DOCTEURE", "DOCTEURES", "MESSIEURS",
    "ELEVE", "ELEVES", "ACTEUR", "ACTEURS", "ACTRICE", "ACTRICES", "CHATS", "CHATTE", "CHATTES",
    "FATIGUER", "FATIGUANT", "FATIGUE", "FATIGUES", "FATIGUEE", "FATIGUEES",
    "PENSER", "PENSANT", "PENSE", "PENSES", "PENSEE", "PENSEES", "CERTAIN", "CERTAINS", "CERTAINE", "CERTAINES",
}


def tiny_lexicon():
    return hunspell_lexicon.read_lexicon(AFF, DIC)


def admitted_words():
    aff, analyses = tiny_lexicon()
    flags = frozenset({aff.keepcase, aff.nosuggest})
    return generate.build_candidates(analyses, flags)


class FoldTest(unittest.TestCase):
    def test_letters_fold_to_plain_capitals(self):
        cases = [
            ("éèêë", "EEEE"), ("àâä", "AAA"), ("îï", "II"), ("ôö", "OO"), ("ùûü", "UUU"),
            ("ÿ", "Y"), ("ç", "C"), ("cœur", "COEUR"), ("nævus", "NAEVUS"),
            ("garçon", "GARCON"), ("maïs", "MAIS"), ("noël", "NOEL"), ("abc", "ABC"),
        ]
        for word, folded in cases:
            with self.subTest(word=word):
                self.assertEqual(word_filters.fold(word), folded)

    def test_anything_else_is_unplayable(self):
        for word in ["Paris", "ex-voto", "l'arbre", "1er", "cañon", "porte monnaie", "ſ", "", "MAISON"]:
            with self.subTest(word=word):
                self.assertIsNone(word_filters.fold(word))

    def test_length_counts_after_folding(self):
        self.assertTrue(word_filters.fits_length(word_filters.fold("cœur")))     # 4 letters, 5 folded
        self.assertFalse(word_filters.fits_length(word_filters.fold("noël")))
        self.assertTrue(word_filters.fits_length("A" * 10))
        self.assertFalse(word_filters.fits_length("A" * 11))
        self.assertFalse(word_filters.fits_length(None))


class ExpansionTest(unittest.TestCase):
    def forms(self, stem):
        _, analyses = tiny_lexicon()
        return {a.form: a for a in analyses if a.stem == stem}

    def test_suffixes_keep_their_tags(self):
        forms = self.forms("manger")
        self.assertEqual(set(forms), {"manger", "mangeant", "mangeons", "mangé", "mangés", "mangée", "mangées"})
        self.assertIn("po:1pl", forms["mangeons"].tags)
        self.assertIn("po:ppas", forms["mangées"].tags)
        self.assertEqual(forms["mangées"].lemma, "manger")

    def test_strip_and_condition(self):
        self.assertEqual(set(self.forms("cheval")), {"cheval", "chevaux"})

    def test_prefix_with_continuation_suffix(self):
        forms = self.forms("mètre")
        self.assertEqual(set(forms), {"mètre", "mètres", "kilomètre", "kilomètres"})
        self.assertEqual(forms["kilomètres"].lemma, "kilomètre")

    def test_needaffix_stem_is_not_a_form_but_plain_stem_is(self):
        _, analyses = tiny_lexicon()
        forms = {a.form for a in analyses}
        self.assertIn("rapidement", forms)
        self.assertIn("maison", forms)         # through the empty suffix, not the bare stem
        self.assertNotIn("l'maison", forms)    # elision prefixes are never applied


class AdmissionTest(unittest.TestCase):
    def test_exactly_the_playable_forms(self):
        self.assertEqual(set(admitted_words()), ADMITTED)

    def test_refused_kinds(self):
        words = admitted_words()
        for refused in ["MANGEONS", "PARIS", "JEANNE", "SNCF", "KMOL", "EXVOTO", "ABRUPTO", "MMES"]:
            with self.subTest(word=refused):
                self.assertNotIn(refused, words)

    def test_a_form_is_kept_when_one_reading_is_admitted(self):
        # "mangé" (participle) is admitted although the conjugated "mange" folds the same way.
        self.assertIn("mangé", admitted_words()["MANGE"].forms)


class DecalageTest(unittest.TestCase):
    def test_reads_the_constant(self):
        header = "namespace peldo {\ninline constexpr std::uint8_t decalage = 100;\n}\n"
        self.assertEqual(generate.read_decalage(header), 100)
        self.assertEqual(generate.read_decalage("constexpr auto decalage = 0x10;"), 16)

    def test_refuses_missing_or_unusable_values(self):
        for header in ["int other = 3;", "decalage = 300;", "decalage = 204;", "decalage = 217;"]:
            with self.subTest(header=header), self.assertRaises(ValueError):
                generate.read_decalage(header)

    def test_encoding_is_one_line_of_shifted_letters_then_the_pool_and_rare_sizes(self):
        data = generate.encode(["MAISON", "CHEVAL"], 100, 1, 2)
        words, rest = data[:12], data[12:]
        self.assertEqual(words[0], ord("M") + 100)
        self.assertEqual(bytes((b - 100) % 256 for b in words), b"MAISONCHEVAL")
        self.assertFalse(set(words) & {10, 13, 26})
        self.assertEqual(rest, b"\r\n1\r\n2\r\n")
        self.assertEqual(generate.decode(data, 100, 6), (["MAISON", "CHEVAL"], 1, 2))
        self.assertTrue(generate.encode([], 100, 0, 0).endswith(b"\r\n0\r\n0\r\n"))


class OffensiveTest(unittest.TestCase):
    def candidates(self):
        out = {}
        for word, lemma in [("GROSMOT", "grosmot"), ("GROSMOTS", "grosmot"), ("BANDE", "bande"),
                            ("BANDES", "bande"), ("BANDANT", "bander"), ("ORTIE", "ortie"),
                            ("PELOTE", "peloter"), ("PELOTEE", "peloter")]:
            c = ranking.Candidate(word)
            c.lemmas.add(lemma)
            out[word] = c
        return out

    def test_deny_takes_the_lemma_allow_keeps_the_word(self):
        flagged = offensive.read_flag_list("grosmot\nbande\nbandant\nphrase entière\n")
        deny, allow = offensive.read_review("deny GROSMOT  # vulgar\nallow BANDE\n\n# note\n"
                                            "deny PELOTER\nallow PELOTE\n")
        removed, unreviewed = offensive.screen(self.candidates(), flagged, deny, allow)
        self.assertEqual(set(removed), {"GROSMOT", "GROSMOTS", "BANDANT", "PELOTEE"})
        self.assertEqual(unreviewed, ["BANDANT"])
        self.assertEqual(removed["GROSMOTS"], "denied")

    def test_bad_review_lines_are_refused(self):
        for text in ["remove FOO", "deny foo", "deny FOO BAR", "deny FOO\nallow FOO"]:
            with self.subTest(text=text), self.assertRaises(ValueError):
                offensive.read_review(text)


class RankingTest(unittest.TestCase):
    def test_shared_forms_do_not_make_a_lemma_frequent(self):
        readings = {"boule": {"boule", "bouler"}, "bouler": {"bouler"}, "chevaux": {"cheval"}}
        ranks = ranking.lemma_ranks(readings, {"boule": 0.1, "chevaux": 0.2})
        self.assertEqual(ranks, {"boule": 0.1, "cheval": 0.2})   # the verb "bouler" gains nothing

    def test_tiers_and_order(self):
        words = admitted_words()
        ranking.assign_tiers(words, {"maison": 0.2, "grand": 0.1, "chevaux": 0.5},
                             {"maison": 0.2, "grand": 0.1, "cheval": 0.5})
        self.assertEqual(words["MAISONS"].tier, ranking.TIER_LEMMA)
        self.assertEqual(words["CHEVAUX"].tier, ranking.TIER_FREQUENT)
        self.assertEqual(words["COEUR"].tier, ranking.TIER_FILLER)
        tables = ranking.select(words, target_total=len(words), per_length_cap=20001, lengths=range(5, 11))
        self.assertEqual(tables[5][0].word, "GRAND")
        self.assertEqual([c.word for c in tables[6][:4]], ["MAISON", "GRANDE", "GRANDS", "CHEVAL"])

    def test_the_cut_keeps_a_lemma_whole_and_respects_the_cap(self):
        words = admitted_words()
        ranking.assign_tiers(words, {}, {})
        for c in words.values():
            c.rank = 0.0 if c.lemmas == {"tréma"} else 0.5
        tables = ranking.select(words, target_total=1, per_length_cap=20001, lengths=range(5, 11))
        self.assertEqual({c.word for t in tables.values() for c in t}, {"TREMA", "TREMAS"})
        capped = ranking.select(words, target_total=100, per_length_cap=2, lengths=range(5, 11))
        self.assertTrue(all(len(t) <= 2 for t in capped.values()))

    def test_evidence_ranks_fillers(self):
        words = admitted_words()
        ranking.assign_tiers(words, {"maison": 0.1}, {"maison": 0.1})
        evidence = ranking.Evidence(translations=ranking.Counter({"maison": 12, "cœur": 12}))
        families = ranking.family_names(words)
        features = {w: ranking.evidence_features(c, families, evidence) for w, c in words.items()}
        known = {w for w, c in words.items() if c.tier != ranking.TIER_FILLER}
        ranking.rank_fillers(words, features, ranking.evidence_weights(features, known))
        self.assertLess(words["COEURS"].rank, words["TREMA"].rank)
        self.assertEqual(words["COEUR"].rank, words["COEURS"].rank)   # one lemma, one score


class EndToEndTest(unittest.TestCase):
    """The whole generator on the tiny dictionary: which words become secrets, which are never drawn, the
    calendar and the accent table."""

    def run_generator(self, folder, out):
        def put(name, text):
            path = os.path.join(folder, name)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            return path
        everyday = ["de", "maison", "grand", "chevaux", "manger", "mangé", "fatigué", "pensée", "actrice", "élève",
                    "certain", "maisons", "cœur", "chatte", "cheval", "grande"]
        known = ["cœur", "cheval", "grand", "maison", "manger", "fatiguer", "penser", "pensée", "acteur", "élève",
                 "certain", "chat"]
        args = [
            "--hunspell", os.path.join(folder, "fr"), "--no-hunspell-check",
            "--frequency", put("subs.json", json.dumps(everyday)),
            put("wiki.json", json.dumps(["rapidement"])),
            "--thesaurus", put("thes.dat", "UTF-8\ncœur|1\n(Nom)|maison|centre\n"),
            "--word-list", put("words.txt", "cœur\ntréma\n"),
            "--bilingual", put("fra-x.index", "00databaseinfo\tA\tB\n" + "".join(w + "\tA\tB\n" for w in known)),
            "--english", put("english.json", json.dumps(["grand", "the"])),
            "--flag-lists", put("bad.txt", "grande\n"),
            "--review", put("review.txt", "deny GRANDE\n"),
            "--pool-review", put("pool.txt", "out CHEVAUX  # for the test\n"),
            "--base-review", put("base.txt", "base FATIGUE  # everyday use makes it an adjective\n"),
            "--never-draw", put("never.txt", "CHEVAL\n"),
            "--header", put("format.h", "inline constexpr std::uint8_t decalage = 100;\n"),
            "--calendar-days", "5",
            "--out", out,
        ]
        put("fr.aff", AFF)
        put("fr.dic", DIC)
        with open(os.devnull, "w") as sink:
            saved, sys.stdout = sys.stdout, sink
            try:
                self.assertEqual(generate.main(args), 0)
            finally:
                sys.stdout = saved

    def read(self, out, name):
        with open(os.path.join(out, name), "rb") as f:
            return f.read()

    def table(self, out, length):
        return generate.decode(self.read(out, "%c.frd" % chr(ord("A") + length - 5)), 100, length)

    def test_files_and_determinism(self):
        with tempfile.TemporaryDirectory() as folder:
            first, second = os.path.join(folder, "a"), os.path.join(folder, "b")
            self.run_generator(folder, first)
            self.run_generator(folder, second)
            names = ["A.frd", "B.frd", "C.frd", "D.frd", "E.frd", "F.frd", "jour.frd", "accents.frd",
                     "DICTIONARY-SOURCES.txt"]
            for name in names:
                self.assertEqual(self.read(first, name), self.read(second, name), name)

            # Base words in everyday use are secrets, first in their tables; "grand" is taken for English.
            pools = {n: set(self.table(first, n)[0][:self.table(first, n)[1]]) for n in range(5, 11)}
            self.assertEqual(pools[5], {"ELEVE", "COEUR"})
            # PENSEE is the noun, not the verb's participle; ACTEUR is everyday through ACTRICE, a form of its own.
            self.assertEqual(pools[6], {"MAISON", "MANGER", "PENSEE", "ACTEUR"})
            self.assertEqual(pools[7], {"ACTRICE", "FATIGUE"})            # a noun of its own; the review's adjective
            words = {w for n in range(5, 11) for w in self.table(first, n)[0]}
            for guess in ["MAISONS", "CHATTE", "MANGE", "CERTAIN", "GRANDS", "CHEVAUX", "FATIGUEE", "PENSE"]:
                with self.subTest(guess=guess):
                    self.assertIn(guess, words)
                    self.assertNotIn(guess, set().union(*pools.values()))
            self.assertNotIn("GRANDE", words)                              # denied by the review

            # The third line: CHEVAL and its plural lie after the slots "Mots rares" draws from.
            six, six_pool, six_rare = self.table(first, 6)
            self.assertEqual(six_rare, len(six) - 1)
            self.assertEqual(six[-1], "CHEVAL")
            seven, _, seven_rare = self.table(first, 7)
            self.assertEqual(seven[seven_rare:], ["CHEVAUX"])

            # Five days from the secrets of 6 to 9 letters, never twice, never two days of one length in a row;
            # FATIGUER, a base word that no everyday list has, is the reserve where the lengths must change.
            days = calendar_words.decode(self.read(first, "jour.frd"), 100)
            self.assertEqual(len(set(days)), 5)
            self.assertLessEqual(set(days), pools[6] | pools[7] | {"FATIGUER"})
            self.assertTrue(all(len(a) != len(b) for a, b in zip(days, days[1:])), days)
            self.assertLessEqual(pools[7], set(days))
            self.assertTrue(self.read(first, "jour.frd").startswith(bytes([ord(days[0][0]) + 100])))

            accents_table = accents.decode(self.read(first, "accents.frd"))
            self.assertEqual(set(accents_table), set().union(*pools.values()) | set(days))
            self.assertEqual(accents_table["ELEVE"], "ÉLÈVE")
            self.assertEqual(accents_table["COEUR"], "CŒUR")
            self.assertEqual(accents_table["PENSEE"], "PENSÉE")
            self.assertEqual(accents_table["FATIGUE"], "FATIGUÉ")
            self.assertEqual(accents_table["MAISON"], "MAISON")

            note = self.read(first, "DICTIONARY-SOURCES.txt").decode("utf-8")
            self.assertIn("MPL-2.0", note)
            self.assertIn("B.frd   6 letters      15 words      4 secrets      14 drawn as rare words", note)
            self.assertIn("jour.frd      the word of the day: 5 days, 2026-12-01 to 2026-12-05", note)


if __name__ == "__main__":
    unittest.main()
