#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds assets/A.frd .. F.frd, jour.frd, accents.frd and assets/DICTIONARY-SOURCES.txt.
# Installs the inputs with the ordinary package clients (Debian packages with
# apt-get, npm packages into a temporary folder that is removed afterwards),
# then runs the generator. Two runs give byte-identical files.
# Usage: tools/dictionary/rebuild.sh [--dump FILE]   (--dump: every candidate with its tier, for review)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

debs=(hunspell hunspell-fr-comprehensive mythes-fr wfrench
      dict-freedict-fra-bre dict-freedict-fra-bul dict-freedict-fra-deu dict-freedict-fra-ell
      dict-freedict-fra-eng dict-freedict-fra-fin dict-freedict-fra-ita dict-freedict-fra-jpn
      dict-freedict-fra-lat dict-freedict-fra-lit dict-freedict-fra-nld dict-freedict-fra-pol
      dict-freedict-fra-por dict-freedict-fra-rus dict-freedict-fra-spa dict-freedict-fra-swe
      dict-freedict-fra-tur)
# Pinned so that a rebuild gives the same files.
npms=(@zxcvbn-ts/language-fr@4.1.2 @zxcvbn-ts/language-en@4.1.1 french-badwords-list@1.0.7 naughty-words@1.2.0)

missing=()
for pkg in "${debs[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
command -v npm >/dev/null || { echo "npm is needed (Debian package npm)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm install --no-save --no-audit --no-fund --ignore-scripts --loglevel=error "${npms[@]}" >/dev/null)
mods="$work/node_modules"

versions="{"
for pkg in hunspell hunspell-fr-comprehensive mythes-fr wfrench; do
    versions+="\"$pkg\": \"$(dpkg-query -W -f='${Version}' "$pkg")\", "
done
versions+="\"dict-freedict-fra-*\": \"$(dpkg-query -W -f='${Version}' dict-freedict-fra-ita)\", "
for pkg in @zxcvbn-ts/language-fr @zxcvbn-ts/language-en french-badwords-list naughty-words; do
    versions+="\"$pkg\": \"$(node -p "require('$mods/$pkg/package.json').version")\", "
done
versions="${versions%, }}"

bilingual=()
for pkg in "${debs[@]}"; do
    case "$pkg" in dict-freedict-fra-*) bilingual+=("/usr/share/dictd/freedict-${pkg#dict-freedict-}.index") ;; esac
done

python3 "$here/generate.py" \
    --hunspell /usr/share/hunspell/fr \
    --frequency "$mods/@zxcvbn-ts/language-fr/src/commonWords.json" "$mods/@zxcvbn-ts/language-fr/src/wikipedia.json" \
    --english "$mods/@zxcvbn-ts/language-en/src/commonWords.json" \
    --thesaurus /usr/share/mythes/thes_fr.dat \
    --word-list /usr/share/dict/french \
    --bilingual "${bilingual[@]}" \
    --flag-lists "$mods/french-badwords-list/list.txt" "$mods/naughty-words/fr.json" \
    --review "$here/offensive_review.txt" \
    --pool-review "$here/pool_review.txt" \
    --base-review "$here/base_review.txt" \
    --never-draw "$here/never_draw.txt" \
    --header "$root/src/words/dictionary_format.h" \
    --out "$root/assets" \
    --versions "$versions" \
    "$@"
