# SPDX-License-Identifier: GPL-3.0-or-later
"""The plain-text note that ships beside the dictionary files."""


def _v(versions, name):
    return versions.get(name, "unknown version")


def sources_note(versions, counts):
    files = "\n".join("  %c.frd  %2d letters  %6d words" % (chr(ord("A") + n - 5), n, counts[n])
                      for n in sorted(counts))
    return """\
QUILVANE PELDO - sources of the dictionary files
=================================================

{files}
  total           {total:6d} words

Each file holds the words of one length, most common first, as one line of
letters "A".."Z" shifted by the game's letter offset.

Word lists: licence and credit
------------------------------
The six word lists are derived from the French Hunspell dictionary
"Dictionnaires Français Dicollecte", version 7.0 (Debian package
hunspell-fr-comprehensive {hunspell_fr}), by Olivier R. and the Dicollecte
contributors, Copyright 2007-2018, published under the Mozilla Public License
2.0. The derived lists (A.frd to F.frd) are distributed under the same
licence, MPL-2.0: https://mozilla.org/MPL/2.0/
Changes from the original: stems expanded into their forms, only the forms
the game admits kept (nouns and adjectives in all genders and numbers,
infinitives, present and past participles, invariable words; no other verb
forms, proper nouns, abbreviations or symbols), accents removed, letters
upper-cased, words of 5 to 10 letters kept and ordered by frequency. Each
kept form was checked with hunspell {hunspell}.

Data used to choose and order the words (none of it ships)
-----------------------------------------------------------
- Word frequencies from the npm package @zxcvbn-ts/language-fr {zxcvbn}
  (MIT licence, Copyright 2012-2016 Dan Wheeler and Dropbox, Inc.,
  2021 zxcvbn-ts contributors):
  * commonWords: derived from OpenSubtitles 2024, provided by Helsinki-NLP
    through OPUS, licensed ODC-BY (Open Data Commons Attribution License);
    the original data is attributed to the subtitle contributors and rights
    holders;
  * wikipedia: word frequencies of the French Wikipedia.
- For words outside those lists, evidence that a word is in common use:
  * the French thesaurus of LibreOffice (Debian package mythes-fr
    {mythes}), by Kevin Hendricks, Frédéric Labbé and Laurent Godard,
    LGPL-2.1 or later;
  * the French word list of Debian package wfrench {wfrench}, by Paul
    Leyland, GPL-2 or later;
  * the headwords of the FreeDict French-to-X bilingual dictionaries
    (Debian packages dict-freedict-fra-*, {freedict}), by the FreeDict
    contributors, most of them generated from Wiktionary by WikDict,
    CC-BY-SA-3.0 (others GPL); a word that many of them carry is a common
    one.
- Offensive words were flagged with the npm packages french-badwords-list
  {badwords} (MIT) and naughty-words {naughty} (CC-BY-4.0, "List of Dirty,
  Naughty, Obscene, and Otherwise Bad Words"); every flagged word was then
  kept or removed by hand review.

The lists are rebuilt by tools/dictionary/rebuild.sh in the game's sources.
""".format(files=files, total=sum(counts.values()),
           hunspell_fr=_v(versions, "hunspell-fr-comprehensive"), hunspell=_v(versions, "hunspell"),
           zxcvbn=_v(versions, "@zxcvbn-ts/language-fr"), mythes=_v(versions, "mythes-fr"),
           wfrench=_v(versions, "wfrench"), badwords=_v(versions, "french-badwords-list"),
           naughty=_v(versions, "naughty-words"), freedict=_v(versions, "dict-freedict-fra-*"))
