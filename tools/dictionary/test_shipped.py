# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the shipped files against the lexicon they come from (skipped where the French Hunspell
dictionary is not installed; tools/dictionary/rebuild.sh installs it):
  - every secret and every word of the day is a base word by the lexicon's own tags, or one the
    base-word review takes in, and never a word the review marks familiar;
  - every word of a table whose spelling or lemma the never-draw list names lies after the slots
    "Mots rares" draws from;
  - the accent table writes every word as one of its own spellings in the lexicon.
The C++ tests (tests/core/dictionary_assets_test.cpp) check the files through the game's own readers.
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accents  # noqa: E402
import base_words  # noqa: E402
import calendar_words  # noqa: E402
import generate  # noqa: E402
import hunspell_lexicon  # noqa: E402
import never_draw  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
LEXICON = "/usr/share/hunspell/fr"


def read(path, mode="rb"):
    with open(path, mode) as f:
        return f.read()


@unittest.skipUnless(os.path.exists(LEXICON + ".dic"), "the French Hunspell dictionary is not installed")
class ShippedFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        decalage = generate.read_decalage(read(os.path.join(HERE, "..", "..", "src", "words", "dictionary_format.h"),
                                               "r"))
        aff, analyses = hunspell_lexicon.read_lexicon(read(LEXICON + ".aff", "r"), read(LEXICON + ".dic", "r"))
        cls.candidates = generate.build_candidates(analyses, frozenset(f for f in (aff.keepcase, aff.nosuggest) if f))
        cls.tables = {}
        for n in range(5, 11):
            name = "%c.frd" % chr(ord("A") + n - 5)
            cls.tables[n] = generate.decode(read(os.path.join(ASSETS, name)), decalage, n)
        cls.days = calendar_words.decode(read(os.path.join(ASSETS, "jour.frd")), decalage)
        cls.accents = accents.decode(read(os.path.join(ASSETS, "accents.frd")))
        cls.review = base_words.read_review(read(os.path.join(HERE, "base_review.txt"), "r"))
        cls.never = never_draw.read_list(read(os.path.join(HERE, "never_draw.txt"), "r"))

    def pool(self):
        return [w for words, size, _ in self.tables.values() for w in words[:size]]

    def test_every_secret_and_word_of_the_day_is_a_base_word(self):
        not_base = []
        for word in sorted(set(self.pool()) | set(self.days)):
            verdict = base_words.judge(self.candidates[word].readings)   # by the tags alone
            if (not verdict.base and word not in self.review["base"]) or word in self.review["familiar"]:
                not_base.append("%s (%s)" % (word, verdict.reason or "familiar"))
        self.assertEqual(not_base, [])

    def test_never_drawn_words_lie_after_the_rare_slots(self):
        for n, (words, _, rare) in self.tables.items():
            listed = never_draw.never_drawn({w: self.candidates[w] for w in words}, self.never)
            with self.subTest(length=n):
                self.assertEqual(sorted(w for w in words[:rare] if w in listed), [])
                self.assertGreater(len(listed), 0)

    def test_the_accent_table_writes_each_word_as_one_of_its_spellings(self):
        self.assertEqual(set(self.accents), set(self.pool()) | set(self.days))
        wrong = [word for word, shown in self.accents.items()
                 if shown not in {f.upper() for f in self.candidates[word].forms}]
        self.assertEqual(wrong, [])


if __name__ == "__main__":
    unittest.main()
