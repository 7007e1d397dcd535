# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a Hunspell .aff/.dic pair and expands every stem into its forms,
keeping the morphological fields (po:, is:, st:) that the stock tools drop.

Only what the French dictionary uses is supported: long or single-character
flags, prefixes and suffixes with continuation classes, cross products,
NEEDAFFIX, KEEPCASE and NOSUGGEST.
"""

import re
from dataclasses import dataclass, field


@dataclass(frozen=True)
class AffixRule:
    kind: str          # "PFX" or "SFX"
    flag: str
    cross: bool
    strip: str
    add: str
    cont: tuple        # continuation flags
    cond: object       # compiled regex, matched against the root
    morph: tuple

    def applies(self, word):
        if self.kind == "SFX":
            return word.endswith(self.strip) and self.cond.search(word) is not None
        return word.startswith(self.strip) and self.cond.match(word) is not None

    def apply(self, word):
        if self.kind == "SFX":
            return word[:len(word) - len(self.strip)] + self.add
        return self.add + word[len(self.strip):]


@dataclass
class AffixFile:
    flag_mode: str = "char"
    needaffix: str = ""
    keepcase: str = ""
    nosuggest: str = ""
    forbidden: str = ""
    rules: dict = field(default_factory=dict)     # flag -> [AffixRule]

    def split_flags(self, text):
        if self.flag_mode == "long":
            return [text[i:i + 2] for i in range(0, len(text) - 1, 2)]
        if self.flag_mode == "num":
            return [f for f in text.split(",") if f]
        return list(text)


@dataclass(frozen=True)
class Analysis:
    """One reading of a form: the stem entry it comes from and its tags."""
    form: str
    lemma: str
    stem: str
    stem_flags: frozenset
    tags: tuple        # stem morph fields followed by the affixes' ones
    stem_tag_count: int = -1   # how many of `tags` are the stem's own; -1: all of them

    def stem_tags(self):
        return self.tags if self.stem_tag_count < 0 else self.tags[:self.stem_tag_count]

    def values(self, key):
        prefix = key + ":"
        return [t[len(prefix):] for t in self.tags if t.startswith(prefix)]


def _condition_regex(kind, cond):
    if cond == ".":
        pattern = ""
    else:
        pattern = cond
    return re.compile("^" + pattern if kind == "PFX" else pattern + "$")


def parse_aff(text):
    aff = AffixFile()
    headers = {}
    for raw in text.splitlines():
        parts = raw.split()
        if not parts or parts[0].startswith("#"):
            continue
        key = parts[0]
        if key == "FLAG" and len(parts) > 1:
            aff.flag_mode = parts[1]
        elif key == "NEEDAFFIX" and len(parts) > 1:
            aff.needaffix = parts[1]
        elif key == "KEEPCASE" and len(parts) > 1:
            aff.keepcase = parts[1]
        elif key == "NOSUGGEST" and len(parts) > 1:
            aff.nosuggest = parts[1]
        elif key == "FORBIDDENWORD" and len(parts) > 1:
            aff.forbidden = parts[1]
        elif key in ("PFX", "SFX") and len(parts) >= 4:
            flag = parts[1]
            if (flag not in headers) and parts[2] in ("Y", "N") and parts[3].isdigit() and len(parts) == 4:
                headers[flag] = parts[2] == "Y"
                aff.rules.setdefault(flag, [])
                continue
            if len(parts) < 5:
                raise ValueError("affix rule without condition: " + raw)
            strip = "" if parts[2] == "0" else parts[2]
            add, _, cont = parts[3].partition("/")
            add = "" if add == "0" else add
            aff.rules.setdefault(flag, []).append(AffixRule(
                kind=key, flag=flag, cross=headers.get(flag, False), strip=strip, add=add,
                cont=tuple(aff.split_flags(cont)), cond=_condition_regex(key, parts[4]),
                morph=tuple(parts[5:])))
    return aff


def parse_dic_line(line, aff):
    """'word/FLAGS tag tag' -> (word, [flags], [tags]); None for a blank line."""
    parts = line.split()
    if not parts:
        return None
    word, _, flags = parts[0].partition("/")
    return word, aff.split_flags(flags), parts[1:]


def _lemma(word, tags):
    for t in tags:
        if t.startswith("st:"):
            return t[3:]
    return word


def expand(word, flags, tags, aff):
    """Every (form, tags) a stem yields without elision, as Analysis records."""
    flagset = frozenset(flags)
    lemma = _lemma(word, tags)
    base_tags = tuple(tags)
    out = []

    def emit(form, lem, extra):
        out.append(Analysis(form, lem, word, flagset, base_tags + tuple(extra), len(base_tags)))

    if aff.needaffix not in flagset or not aff.needaffix:
        emit(word, lemma, ())
    suffixes = [r for f in flags if f in aff.rules for r in aff.rules[f]
                if r.kind == "SFX" and r.applies(word)]
    for s in suffixes:
        if aff.needaffix and aff.needaffix in s.cont:
            continue  # this form exists only with a further (elision) prefix
        emit(s.apply(word), lemma, s.morph)
    for f in flags:
        for p in aff.rules.get(f, ()):
            if p.kind != "PFX" or not p.applies(word):
                continue
            pword = p.apply(word)
            plemma = p.apply(lemma) if lemma == word else lemma
            if not (aff.needaffix and aff.needaffix in p.cont):
                emit(pword, plemma, p.morph)
            combined = [r for c in p.cont if c in aff.rules for r in aff.rules[c]
                        if r.kind == "SFX" and r.applies(word)]
            if p.cross:
                combined += [s for s in suffixes if s.cross]
            for s in combined:
                if aff.needaffix and aff.needaffix in s.cont:
                    continue
                emit(p.apply(s.apply(word)), plemma, p.morph + s.morph)
    return out


def read_lexicon(aff_text, dic_text):
    """Expands a whole dictionary: a list of Analysis records, in file order."""
    aff = parse_aff(aff_text)
    lines = dic_text.splitlines()
    start = 1 if lines and lines[0].strip().isdigit() else 0
    analyses = []
    for line in lines[start:]:
        parsed = parse_dic_line(line, aff)
        if parsed is None:
            continue
        word, flags, tags = parsed
        if aff.forbidden and aff.forbidden in flags:
            continue
        analyses.extend(expand(word, flags, tags, aff))
    return aff, analyses
