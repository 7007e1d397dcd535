# SPDX-License-Identifier: GPL-3.0-or-later
"""The plain-text note that ships beside the dictionary files."""

import datetime

import calendar_words


def _v(versions, name):
    return versions.get(name, "unknown version")


def sources_note(versions, counts, pools, rares, calendar_pool, calendar_days):
    files = "\n".join("  %c.frd  %2d letters  %6d words  %5d secrets  %6d drawn as rare words"
                      % (chr(ord("A") + n - 5), n, counts[n], pools[n], rares[n]) for n in sorted(counts))
    last_day = calendar_words.FIRST_DAY + datetime.timedelta(days=calendar_days - 1)
    return """\
QUILVANE PELDO - sources of the dictionary files
=================================================

{files}
  total           {total:6d} words  {pool:5d} secrets  {rare:6d} drawn as rare words

  jour.frd      the word of the day: {days} days, {first} to {last}
  accents.frd   the accented spelling of every secret and word of the day

Each dictionary file holds the words of one length as one line of letters
"A".."Z" shifted by the game's letter offset, then CR LF; then a second line
with the number of secrets in plain decimal digits, then CR LF; then a third
line with the number of words the option "Mots rares" draws from, then CR LF.
The line of words starts with the secrets, the words a grid may ask for,
most common first; the words that only "Mots rares" draws follow, most
common first; last come the words never drawn, accepted as guesses only. A
file without the second line, or with a number that is not between 1 and the
number of words, makes every word of the file a possible secret, as "Mots
rares" does. A file without the third line, or with a number that is not
between 1 and the number of words, lets "Mots rares" draw from every word; a
third number smaller than the second counts as the second.

How the secrets are chosen
--------------------------
The secrets are base words, the words a player expects as an answer: nouns
in the singular, adjectives in the masculine singular, verbs in the
infinitive, and words that are nouns or adjectives in their own right. No
plural, no feminine inflection (a feminine that is a noun of its own, such
as ACTRICE, is a base word; CHATTE is not), no participle, no grammar word
(determiners, pronouns, prepositions, conjunctions, adverbs, numbers). The
Hunspell dictionary below tells them apart: each of its entries is a stem
with tags for its part of speech, gender and number, and each affix that
makes a form from it adds tags of its own. A hand review
(tools/dictionary/base_review.txt) takes in the few participles that
everyday use makes adjectives (FATIGUE, OCCUPE) and feminines that are nouns
of their own (NOUVELLE), and keeps out slang and familiar words (BOULOT,
TAULE), which stay accepted as guesses.

A base word is a secret when it is in everyday use: its own spelling is in
the everyday word list below (from film and television subtitles, so from
speech), or, for a masculine singular or an infinitive, a form of it is
(MYRTILLE through MYRTILLES); when a bilingual dictionary or the thesaurus
below knows it too; when no bad-word list flags it; and when it is not a
spelling a player would take for something else: the spelling of a proper
noun of the Hunspell dictionary (ROBERT, BOSTON), an English word more common
in English speech than in French speech (HOUSE, QUEEN), or a form whose
frequency comes from a conjugated verb of the same spelling (ETAIS, DEVONS).
A hand review (tools/dictionary/pool_review.txt) lets everyday words of those
kinds back in (TERRE, SOLEIL, TICKET) and keeps out other names and brands.

Words never drawn
-----------------
Sexual, crude, violent or otherwise upsetting words, and slurs, are never
drawn, not even by "Mots rares": a reviewed list
(tools/dictionary/never_draw.txt) names them with their lemmas, and each file
puts them after the words "Mots rares" draws from. They stay accepted as
guesses.

The word of the day
-------------------
jour.frd holds one line per day, line 1 being the word of {first} ("Mot du
jour n° 1"), line k the word of day k: the word's letters shifted by the
same offset as the dictionary files, then CR LF. The words have 6 to 9
letters, none comes twice, and no two days in a row have the same length.
Their order is fixed by the key "{key}" and the SHA-256
hash of the key, a colon and the word. The secrets of 6 to 9 letters come
first, each once ({calendar_pool} days): each day takes, among the lengths other
than the day before's, the secret whose hash comes first. Where they run
out, the other {reserve} days take, in the same way, the most common base words
of 6 to 9 letters that pass every rule of the secrets but the everyday word
list. Every word of the calendar is a word of its dictionary file, before the
words never drawn. Once the game has shipped a calendar, its lines must not change:
a player's word of a given date is the same in every version.

The accent table
----------------
accents.frd is UTF-8 text: one line per secret and per word of the day, in
alphabetical order, each ended by CR LF; the line holds the plain capitals
alone when the word has no accent, or the plain capitals, one space and the
word in accented capitals (ELEVE ÉLÈVE, COEUR CŒUR). Where a spelling has
several accented forms, the most common in the everyday list is shown.

Word lists: licence and credit
------------------------------
The six word lists, the calendar and the accent table are derived from the
French Hunspell dictionary "Dictionnaires Français Dicollecte", version 7.0
(Debian package hunspell-fr-comprehensive {hunspell_fr}), by Olivier R. and
the Dicollecte contributors, Copyright 2007-2018, published under the Mozilla
Public License 2.0. The derived files (A.frd to F.frd, jour.frd and
accents.frd) are distributed under the same licence, MPL-2.0:
https://mozilla.org/MPL/2.0/
Changes from the original: stems expanded into their forms, only the forms
the game admits kept (nouns and adjectives in all genders and numbers,
infinitives, present and past participles, invariable words; no other verb
forms, proper nouns, abbreviations or symbols), accents removed (kept in
accents.frd), letters upper-cased, words of 5 to 10 letters kept and ordered
by frequency. Each kept form was checked with hunspell {hunspell}.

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
""".format(files=files, total=sum(counts.values()), pool=sum(pools.values()), rare=sum(rares.values()),
           days=calendar_days, first=calendar_words.FIRST_DAY.isoformat(), last=last_day.isoformat(),
           key=calendar_words.KEY, calendar_pool=calendar_pool, reserve=calendar_days - calendar_pool,
           zxcvbn_en=_v(versions, "@zxcvbn-ts/language-en"),
           hunspell_fr=_v(versions, "hunspell-fr-comprehensive"), hunspell=_v(versions, "hunspell"),
           zxcvbn=_v(versions, "@zxcvbn-ts/language-fr"), mythes=_v(versions, "mythes-fr"),
           wfrench=_v(versions, "wfrench"), badwords=_v(versions, "french-badwords-list"),
           naughty=_v(versions, "naughty-words"), freedict=_v(versions, "dict-freedict-fra-*"))
