#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the six dictionary files A.frd .. F.frd from the French Hunspell
dictionary, ranked by word frequency, each with its pool of secrets first and
its never-drawn words last; the word-of-the-day calendar jour.frd; and the
accent table accents.frd. Python 3 standard library only.

Run through rebuild.sh, which installs the inputs first.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time
from collections import Counter, defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accents  # noqa: E402
import base_words  # noqa: E402
import calendar_words  # noqa: E402
import hunspell_lexicon  # noqa: E402
import never_draw  # noqa: E402
import offensive  # noqa: E402
import pool  # noqa: E402
import ranking  # noqa: E402
import word_filters  # noqa: E402
from sources_note import sources_note  # noqa: E402

TARGET_TOTAL = 75000
TABLE_SLOTS = 20001
LENGTHS = range(word_filters.MIN_LENGTH, word_filters.MAX_LENGTH + 1)


def read_decalage(header_text):
    """The letter offset as the game defines it in its header."""
    m = re.search(r"\bdecalage\s*=\s*(0[xX][0-9a-fA-F]+|\d+)\s*;", header_text)
    if not m:
        raise ValueError("no 'decalage = N;' in the dictionary format header")
    value = int(m.group(1), 0)
    if not 0 <= value <= 255:
        raise ValueError("decalage %d is not one byte" % value)
    for letter in range(ord("A"), ord("Z") + 1):
        if (letter + value) % 256 in (13, 26):
            raise ValueError("decalage %d stores '%c' as a line or text end" % (value, letter))
    return value


def encode(words, decalage, pool_size, rare_size=None):
    """One file's content: the words run together, each byte shifted, then CR LF, the pool size and
    the number of slots "Mots rares" draws from (every word unless told), each in plain decimal digits
    and followed by CR LF. A loader that reads only the first line sees the words and nothing else."""
    rare_size = len(words) if rare_size is None else rare_size
    data = "".join(words).encode("ascii")
    return bytes((b + decalage) % 256 for b in data) + b"\r\n%d\r\n%d\r\n" % (pool_size, rare_size)


def decode(data, decalage, length):
    """(words, pool size, rare size) of a dictionary file; absent numbers are 0 (for checks and reports)."""
    lines = data.split(b"\r\n")
    text = bytes((b - decalage) % 256 for b in lines[0]).decode("latin-1")
    words = [text[i:i + length] for i in range(0, len(text) - length + 1, length)]
    numbers = [int(x) if x.isdigit() else 0 for x in lines[1:3]] + [0, 0]
    return words, numbers[0], numbers[1]


def write_atomic(path, data):
    folder = os.path.dirname(os.path.abspath(path))
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".tmp-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def build_candidates(analyses, excluded_flags):
    """Folded word -> Candidate, from the readings the game admits."""
    candidates = {}
    for a in analyses:
        if not word_filters.reading_admitted(a, excluded_flags):
            continue
        folded = word_filters.fold(a.form)
        if not word_filters.fits_length(folded):
            continue
        c = candidates.setdefault(folded, ranking.Candidate(folded))
        c.forms.add(a.form)
        c.lemmas.add(a.lemma)
        c.readings.append(a)
        unit = a.form.startswith(ranking.UNIT_PREFIXES) and not a.stem.startswith(ranking.UNIT_PREFIXES)
        c.unit_forms = c.unit_forms and unit
    return candidates


def hunspell_rejects(forms, dictionary):
    """The forms that hunspell itself does not accept."""
    text = "\n".join(sorted(forms)) + "\n"
    out = subprocess.run(["hunspell", "-i", "utf-8", "-d", dictionary, "-l"], input=text.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
    return set(out.split())


def drop_forms(candidates, rejected):
    for word in sorted(candidates):
        c = candidates[word]
        c.forms -= rejected
        if not c.forms:
            del candidates[word]


def read_thesaurus(text):
    """(how many entries list each word as a synonym, the set of headwords)."""
    synonym_count, entries = Counter(), set()
    for line in text.splitlines()[1:]:
        if line.startswith("("):
            synonym_count.update(s.strip() for s in line.split("|")[1:])
        elif line:
            entries.add(line.split("|", 1)[0])
    return synonym_count, entries


def read_dictd_headwords(index_text):
    """Headwords of a dictd .index file (the database's own 00database* entries left out)."""
    heads = set()
    for line in index_text.splitlines():
        head = line.split("\t", 1)[0]
        if head and not head.startswith("00database"):
            heads.add(head)
    return heads


def parse_args(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--hunspell", required=True, help="dictionary path without .aff/.dic")
    p.add_argument("--frequency", required=True, nargs="+",
                   help="ranked word lists (JSON arrays); the first is everyday speech, the pool's source")
    p.add_argument("--english", required=True, help="ranked list of English speech (JSON array)")
    p.add_argument("--thesaurus", required=True, help="MyThes .dat file")
    p.add_argument("--word-list", required=True, help="plain word list, one word a line")
    p.add_argument("--bilingual", nargs="*", default=[], help="dictd .index files of French-X dictionaries")
    p.add_argument("--flag-lists", nargs="*", default=[], help="bad-word lists (text or JSON)")
    p.add_argument("--review", required=True, help="hand review of flagged words")
    p.add_argument("--pool-review", required=True, help="hand review of the secrets' pool")
    p.add_argument("--base-review", required=True, help="hand review of base words and familiar words")
    p.add_argument("--never-draw", required=True, help="reviewed list of words never drawn")
    p.add_argument("--header", required=True, help="header that defines decalage")
    p.add_argument("--out", required=True, help="folder for A.frd .. F.frd, jour.frd and accents.frd")
    p.add_argument("--versions", default="{}", help="JSON object of input versions for the note")
    p.add_argument("--calendar-days", type=int, default=calendar_words.DAYS,
                   help="days of the word-of-the-day calendar (default: %d, thirty years)" % calendar_words.DAYS)
    p.add_argument("--no-hunspell-check", action="store_true")
    p.add_argument("--dump", help="also write every candidate with its tier and rank (TSV), for review")
    return p.parse_args(argv)


def read_word_array(path):
    text = read_text(path)
    return json.loads(text) if path.endswith(".json") else text.splitlines()


def main(argv=None):
    args = parse_args(argv)
    started = time.monotonic()
    decalage = read_decalage(read_text(args.header))

    aff, analyses = hunspell_lexicon.read_lexicon(read_text(args.hunspell + ".aff"),
                                                  read_text(args.hunspell + ".dic"))
    excluded_flags = frozenset(f for f in (aff.keepcase, aff.nosuggest) if f)
    candidates = build_candidates(analyses, excluded_flags)
    print("forms expanded: %d, candidates of %d-%d letters: %d"
          % (len({a.form for a in analyses}), LENGTHS[0], LENGTHS[-1], len(candidates)))
    if not args.no_hunspell_check:
        rejected = hunspell_rejects({f for c in candidates.values() for f in c.forms}, args.hunspell)
        drop_forms(candidates, rejected)
        print("hunspell refused %d forms" % len(rejected))

    readings_by_form = defaultdict(set)
    for a in analyses:
        readings_by_form[a.form].add(a.lemma)
    frequency_lists = [read_word_array(p) for p in args.frequency]
    form_rank = ranking.rank_table(frequency_lists)
    lemma_rank = ranking.lemma_ranks(readings_by_form, form_rank)
    ranking.assign_tiers(candidates, form_rank, lemma_rank)

    evidence = ranking.Evidence()
    evidence.synonym_count, evidence.thesaurus_entries = read_thesaurus(read_text(args.thesaurus))
    evidence.word_list = set(read_text(args.word_list).split())
    for path in args.bilingual:
        evidence.translations.update(read_dictd_headwords(read_text(path)))
    families = ranking.family_names(candidates)
    features = {w: ranking.evidence_features(c, families, evidence)
                for w, c in candidates.items()}
    known = {w for w, c in candidates.items() if c.tier != ranking.TIER_FILLER}
    weights = ranking.evidence_weights(features, known)
    ranking.rank_fillers(candidates, features, weights)

    flagged = set()
    for path in args.flag_lists:
        flagged |= offensive.read_flag_list("\n".join(read_word_array(path)))
    deny, allow = offensive.read_review(read_text(args.review))
    removed, unreviewed = offensive.screen(candidates, flagged, deny, allow)
    for word in removed:
        del candidates[word]

    tables = ranking.select(candidates, TARGET_TOTAL, TABLE_SLOTS, LENGTHS)
    kept = {c.word: c for table in tables.values() for c in table}
    let_in, keep_out = pool.read_review(read_text(args.pool_review))
    never = never_draw.never_drawn(kept, never_draw.read_list(read_text(args.never_draw)))
    homographs = pool.homographs(analyses)
    everyday = pool.first_ranks(frequency_lists[0])
    everyday_lemma, everyday_other = pool.everyday_uses(readings_by_form, everyday, homographs.names)
    sources = pool.Sources(
        everyday=everyday,
        english=pool.first_ranks(read_word_array(args.english)),
        lemma_rank=lemma_rank,
        known_elsewhere={w for w, c in candidates.items()
                         if c.translations > 0 or dict(features[w])["thesaurus_entry"]},
        flagged=flagged, homographs=homographs, let_in=let_in, keep_out=keep_out,
        everyday_lemma=everyday_lemma, everyday_other=everyday_other,
        base_review=base_words.read_review(read_text(args.base_review)), never=never)
    pool_sizes, refused = pool.choose(tables, sources)
    reviewed = let_in | keep_out | sources.base_review["base"] | sources.base_review["familiar"]
    stale = sorted(reviewed - set(kept))
    if stale:
        print("the reviews name words that no table holds: " + " ".join(stale))
    if args.dump:
        write_dump(args.dump, candidates, tables, features, pool_sizes, refused)

    files, rare_sizes = {}, {}
    for n in LENGTHS:
        words, rare_sizes[n] = never_draw.arrange(tables[n], pool_sizes[n], never)
        files["%c.frd" % chr(ord("A") + n - LENGTHS[0])] = encode([c.word for c in words], decalage,
                                                                 pool_sizes[n], rare_sizes[n])
    pool_words = {c.word for n in LENGTHS for c in tables[n][:pool_sizes[n]]}
    # The calendar's reserve: base words that pass every rule of the pool but the everyday list; not the
    # feminines of agent nouns (BRAQUEUSE), which are only secrets where they are everyday words.
    reserve = sorted((c for c in kept.values()
                      if c.word not in pool_words and not pool.verdict(c, sources).feminine_only
                      and pool.refusal(c, sources, everyday_required=False) is None),
                     key=ranking.order_key)
    days = calendar_words.build(pool_words, [c.word for c in reserve], args.calendar_days)
    files["jour.frd"] = calendar_words.encode(days, decalage)
    ranks = [pool.first_ranks(words) for words in frequency_lists]
    files["accents.frd"] = accents.encode({
        w: accents.spelling(kept[w], pool.verdict(kept[w], sources).forms, ranks)
        for w in pool_words | set(days)})
    calendar_pool = sum(1 for w in days if w in pool_words)
    files["DICTIONARY-SOURCES.txt"] = sources_note(
        json.loads(args.versions), {n: len(tables[n]) for n in LENGTHS}, pool_sizes, rare_sizes,
        calendar_pool, len(days)).encode("utf-8")

    previous = read_previous(args.out, decalage)
    os.makedirs(args.out, exist_ok=True)
    for name in sorted(files):
        write_atomic(os.path.join(args.out, name), files[name])

    print_report(tables, pool_sizes, rare_sizes, refused, removed, unreviewed, weights)
    print("calendar: %d days, %d from the pools, %d from the reserve; first lengths %s"
          % (len(days), calendar_pool, len(days) - calendar_pool, " ".join(str(len(w)) for w in days[:10])))
    if previous:
        print_changes(previous, pool_words, refused)
    print("time: %.1f s" % (time.monotonic() - started))
    return 1 if unreviewed else 0


def read_previous(folder, decalage):
    """The pool words of the dictionary files a run replaces, or an empty set."""
    words = set()
    for n in LENGTHS:
        path = os.path.join(folder, "%c.frd" % chr(ord("A") + n - LENGTHS[0]))
        if os.path.exists(path):
            with open(path, "rb") as f:
                table, size, _ = decode(f.read(), decalage, n)
            words.update(table[:size])
    return words


def print_changes(previous, pool_words, refused):
    dropped = Counter(refused.get(w, "not in the tables") for w in previous - pool_words)
    print("pool words of the replaced files dropped: %d (%s); new pool words: %d"
          % (sum(dropped.values()), "; ".join("%s %d" % kv for kv in dropped.most_common()),
             len(pool_words - previous)))


def write_dump(path, candidates, tables, features, pool_sizes, refused):
    kept = {c.word for table in tables.values() for c in table}
    secrets = {c.word for n, table in tables.items() for c in table[:pool_sizes[n]]}
    lines = ["word\tkept\tsecret\ttier\trank\tsynonyms\tevidence\tforms\tlemmas"]
    for c in sorted(candidates.values(), key=ranking.order_key):
        secret = "yes" if c.word in secrets else refused.get(c.word, "")
        lines.append("\t".join([c.word, "yes" if c.word in kept else "no", secret, ranking.TIER_NAMES[c.tier],
                                "%.6f" % c.rank, str(c.synonyms),
                                ",".join("%s=%s" % f for f in features[c.word]),
                                ",".join(sorted(c.forms)), ",".join(sorted(c.lemmas))]))
    write_atomic(path, ("\n".join(lines) + "\n").encode("utf-8"))


def print_report(tables, pool_sizes, rare_sizes, refused, removed, unreviewed, weights):
    total = 0
    print("length  words  frequent  lemma  filler  pool  rare")
    for n, table in tables.items():
        tiers = Counter(c.tier for c in table)
        total += len(table)
        print("%6d %6d %9d %6d %7d %5d %5d" % (n, len(table), tiers[0], tiers[1], tiers[2], pool_sizes[n],
                                             rare_sizes[n]))
    print("total %d, pool %d, never drawn %d" % (total, sum(pool_sizes.values()),
                                                 total - sum(rare_sizes.values())))
    reasons = Counter(refused.values())
    print("kept out of the pool: " + "; ".join("%s %d" % (r, reasons[r]) for r in pool.REASONS if reasons[r]))
    print("evidence weights: " + "; ".join("%s=%s %.2f" % (k[0], k[1], v) for k, v in weights.items()))
    print("removed as offensive: %d (%s)" % (len(removed), " ".join(sorted(removed))))
    if unreviewed:
        print("FLAGGED BUT NOT REVIEWED (left out; add 'deny' or 'allow' lines): " + " ".join(unreviewed))


if __name__ == "__main__":
    sys.exit(main())
