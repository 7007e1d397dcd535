# SPDX-License-Identifier: GPL-3.0-or-later
"""Unit tests of the base-word rules on the tiny hand-made dictionary of test_generator."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import base_words  # noqa: E402
from test_generator import admitted_words  # noqa: E402


class JudgeTest(unittest.TestCase):
    def test_each_kind_of_form(self):
        # word -> (base word?, reason when not)
        expected = {
            "MAISON": (True, ""), "MAISONS": (False, "plural"), "CHEVAL": (True, ""), "CHEVAUX": (False, "plural"),
            "MANGER": (True, ""), "MANGE": (False, "participle"), "MANGEES": (False, "participle"),
            "MANGEANT": (False, "participle"),
            "GRAND": (True, ""), "GRANDE": (False, "feminine"), "GRANDES": (False, "plural"),
            "ACTEUR": (True, ""), "ACTRICE": (True, ""), "ACTRICES": (False, "plural"),   # a noun of its own
            "CHATTE": (False, "feminine"),                                                  # the masculine's feminine
            "ELEVE": (True, ""), "DOCTEUR": (True, ""), "MESSIEURS": (False, "plural"),
            "RAPIDEMENT": (False, "adverb"), "CERTAIN": (False, "grammar"), "CERTAINES": (False, "grammar"),
            "PENSEE": (True, ""),     # the noun; the verb's feminine participle does not hide it
            "PENSE": (False, "participle"), "FATIGUE": (False, "participle"),
        }
        words = admitted_words()
        for word, (base, reason) in expected.items():
            with self.subTest(word=word):
                verdict = base_words.judge(words[word].readings)
                self.assertEqual((verdict.base, verdict.reason), (base, reason))

    def test_a_spelling_that_another_word_outranks_is_that_word_s_form(self):
        # PENSEE: the noun gives it a gender of its own, so the participle never hides it; a noun with no
        # gender of its own (as "chat" makes "chatte") is hidden when the other word is the common one.
        words = admitted_words()
        self.assertTrue(base_words.judge(words["PENSEE"].readings, lambda lemma: False,
                                         lambda lemma, form: True).base)
        self.assertEqual(base_words.judge(words["ACTRICE"].readings).forms, {"actrice"})
        self.assertTrue(base_words.judge(words["ACTRICE"].readings).feminine_only)
        self.assertFalse(base_words.judge(words["ACTEUR"].readings).feminine_only)

    def test_review_lines(self):
        review = base_words.read_review("# note\nbase FATIGUE  # an adjective\nfamiliar BOULOT\n\n")
        self.assertEqual(review, {"base": {"FATIGUE"}, "familiar": {"BOULOT"}})
        for text in ["keep FATIGUE", "base fatigue", "base FATIGUE\nfamiliar FATIGUE"]:
            with self.subTest(text=text), self.assertRaises(ValueError):
                base_words.read_review(text)


if __name__ == "__main__":
    unittest.main()
