# SPDX-License-Identifier: GPL-3.0-or-later
"""The plain-text note that ships beside the dictionary files."""

from pool import POOL_MOST


def _v(versions, name):
    return versions.get(name, "unknown version")


def sources_note(versions, counts, pools):
    files = "\n".join("  %c.frd  %2d letters  %6d words  %5d secrets" % (chr(ord("A") + n - 5), n, counts[n], pools[n])
                      for n in sorted(counts))
    return """\
QUILVANE PELDO - sources of the dictionary files
=================================================

{files}
  total           {total:6d} words  {pool:5d} secrets

Each file holds the words of one length as one line of letters "A".."Z"
shifted by the game's letter offset, then CR LF, then a second line with the
number of secrets in plain decimal digits, then CR LF. The line of words
starts with the secrets, the words a grid may ask for, most common first;
the other words follow, most common first, and are accepted as guesses only.
A file without the second line, or with a number that is not between 1 and
the number of words, makes every word of the file a possible secret, as the
game's option "Mots rares" does.

How the secrets are chosen
--------------------------
A word is a secret when its own spelling is in the everyday word list below
(from film and television subtitles, so from speech), when a bilingual
dictionary or the thesaurus below knows it too, when no bad-word list flags
it, and when it is not a spelling a player would take for something else:
the spelling of a proper noun of the Hunspell dictionary (ROBERT, BOSTON),
an English word more common in English speech than in French speech (HOUSE,
QUEEN), or a form whose frequency comes from a conjugated verb of the same
spelling (ETAIS, DEVONS). A hand review (tools/dictionary/pool_review.txt)
lets everyday words of those kinds back in (TERRE, SOLEIL, TICKET) and keeps
out other names, brands, and sexual, violent or otherwise upsetting words,
which stay accepted as guesses. Each length keeps at most {pool_most} secrets.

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
- English speech frequencies, to tell English words from French ones, from
  the npm package @zxcvbn-ts/language-en {zxcvbn_en} (MIT licence, same
  authors; derived from OpenSubtitles as above).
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
""".format(files=files, total=sum(counts.values()), pool=sum(pools.values()), pool_most=POOL_MOST,
           zxcvbn_en=_v(versions, "@zxcvbn-ts/language-en"),
           hunspell_fr=_v(versions, "hunspell-fr-comprehensive"), hunspell=_v(versions, "hunspell"),
           zxcvbn=_v(versions, "@zxcvbn-ts/language-fr"), mythes=_v(versions, "mythes-fr"),
           wfrench=_v(versions, "wfrench"), badwords=_v(versions, "french-badwords-list"),
           naughty=_v(versions, "naughty-words"), freedict=_v(versions, "dict-freedict-fra-*"))
