# SPDX-License-Identifier: GPL-3.0-or-later
"""Unit tests of what the generator writes besides the tables: the never-drawn words' place, the
word-of-the-day calendar and the accent table."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accents  # noqa: E402
import calendar_words  # noqa: E402
import never_draw  # noqa: E402
import ranking  # noqa: E402


def candidates(*words_and_lemmas):
    out = []
    for word, lemma in words_and_lemmas:
        c = ranking.Candidate(word)
        c.lemmas.add(lemma)
        c.forms.add(lemma)
        out.append(c)
    return out


class NeverDrawTest(unittest.TestCase):
    def test_listed_words_and_their_lemmas_go_last_and_the_third_number_stops_before_them(self):
        table = candidates(("ARBRE", "arbre"), ("TERRE", "terre"), ("VIOLE", "violer"), ("POMME", "pomme"),
                           ("VIOLS", "viol"), ("TABLE", "table"))
        never = never_draw.never_drawn({c.word: c for c in table}, never_draw.read_list("# upsetting\nVIOLER\nVIOL\n"))
        self.assertEqual(never, {"VIOLE", "VIOLS"})
        words, rare = never_draw.arrange(table, 2, never)
        self.assertEqual([c.word for c in words], ["ARBRE", "TERRE", "POMME", "TABLE", "VIOLE", "VIOLS"])
        self.assertEqual(rare, 4)
        with self.assertRaises(ValueError):
            never_draw.arrange(table, 3, never)     # a never-drawn word in the pool

    def test_bad_list_lines_are_refused(self):
        for text in ["viol", "VIOL VIOLER", "ÉTÉ"]:
            with self.subTest(text=text), self.assertRaises(ValueError):
                never_draw.read_list(text)


class CalendarTest(unittest.TestCase):
    POOL = ["MAISON", "JARDIN", "CERISE", "FENETRE", "VOITURE", "ELEPHANT", "PRINTEMPS", "TABLE", "PROFESSEUR"]
    RESERVE = ["ABRICOT", "ACAJOU", "ABSINTHE", "ABSTRAIRE", "ABORDABLE", "ZZZZZZ"]

    def test_pool_words_first_lengths_change_every_day_and_no_word_comes_twice(self):
        days = calendar_words.build(self.POOL, self.RESERVE, days=9)
        self.assertEqual(len(set(days)), 9)
        self.assertTrue(all(6 <= len(w) <= 9 for w in days))
        self.assertTrue(all(len(a) != len(b) for a, b in zip(days, days[1:])), days)
        pool = {w for w in self.POOL if 6 <= len(w) <= 9}
        self.assertEqual(set(days[:len(pool) - 1]) - pool, set())  # the pool's words first
        self.assertLessEqual(set(days) - pool, set(self.RESERVE[:5]))

    def test_the_order_depends_on_the_key_and_the_sets_only(self):
        days = calendar_words.build(self.POOL, self.RESERVE, days=9)
        self.assertEqual(calendar_words.build(list(reversed(self.POOL)), self.RESERVE, days=9), days)
        self.assertNotEqual(calendar_words.build(self.POOL, self.RESERVE, days=9, key="another"), days)

    def test_too_few_words_is_an_error(self):
        with self.assertRaises(ValueError):
            calendar_words.build(["MAISON", "JARDIN"], [], days=2)   # two days of six letters in a row

    def test_thirty_years_and_the_file_format(self):
        self.assertEqual(calendar_words.DAYS, 10958)
        data = calendar_words.encode(["MAISON", "FENETRE"], 100)
        self.assertEqual(data, bytes(b + 100 for b in b"MAISON") + b"\r\n" + bytes(b + 100 for b in b"FENETRE") + b"\r\n")
        self.assertEqual(calendar_words.decode(data, 100), ["MAISON", "FENETRE"])


class AccentsTest(unittest.TestCase):
    def test_the_most_common_base_spelling_is_shown(self):
        peche = ranking.Candidate("PECHE")
        peche.forms.update({"pêche", "péché", "pêché"})
        ranks = [{"péché": 10, "pêche": 20}, {"pêche": 1}]
        self.assertEqual(accents.spelling(peche, {"pêche", "péché"}, ranks), "PÉCHÉ")
        self.assertEqual(accents.spelling(peche, {"pêche"}, ranks), "PÊCHE")
        self.assertEqual(accents.spelling(peche, set(), [{}]), "PÉCHÉ")    # no base spelling known: all of them

    def test_file_round_trip_and_checks(self):
        data = accents.encode({"ELEVE": "ÉLÈVE", "ARBRE": "ARBRE", "COEUR": "CŒUR"})
        self.assertEqual(data.decode("utf-8"), "ARBRE\r\nCOEUR CŒUR\r\nELEVE ÉLÈVE\r\n")
        self.assertEqual(accents.decode(data), {"ELEVE": "ÉLÈVE", "ARBRE": "ARBRE", "COEUR": "CŒUR"})
        with self.assertRaises(ValueError):
            accents.encode({"ELEVE": "ÉLITE"})


if __name__ == "__main__":
    unittest.main()
