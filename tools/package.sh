#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game's Debian package from this checkout (its files as they are now, committed or not) in a
# copy under build/deb/, which then holds the .deb and the .changes. Installs what is missing first: the
# packaging tools of tools/debian-packaging.txt, and the build dependencies that debian/control names.
# The build runs the test suite headless, as Debian's builds do; DEB_BUILD_OPTIONS=nocheck skips it.
# With --lint, lintian then checks the package and fails on an error or a warning.
# Usage: [DEB_BUILD_OPTIONS=nocheck] tools/package.sh [--lint]
set -euo pipefail
cd "$(dirname "$0")/.."
lint=false
case "${1-}" in
    --lint) lint=true ;;
    "") ;;
    *) echo "usage: $0 [--lint]" >&2; exit 2 ;;
esac

tools/install-deps.sh tools/debian-packaging.txt
profiles=()
[[ " ${DEB_BUILD_OPTIONS-} " =~ [[:space:]]nocheck[[:space:]] ]] && profiles=(-Pnocheck)
if ! unmet=$(dpkg-checkbuilddeps "${profiles[@]}" 2>&1); then
    echo "Installing the build dependencies (${unmet##*: })"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq --no-install-recommends "${profiles[@]}" ./
fi

# dpkg-buildpackage writes its results beside the source folder: build in a copy, so they land in build/deb/.
version=$(dpkg-parsechangelog -SVersion)
out=build/deb
src=$out/quilvane-peldo-$version
rm -rf "$out"
mkdir -p "$src"
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
    tar --null -T - -cf - | tar -xf - -C "$src"
(cd "$src" && dpkg-buildpackage -us -uc -b "${profiles[@]}")
rm -rf "$src"

changes=$(ls "$out"/*.changes)
if $lint; then
    lintian --fail-on error,warning --display-info --pedantic "$changes"
    echo "lintian: no error or warning"
fi
ls "$out"/*.deb
