#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset, clang) and runs each one for SECONDS seconds (default 20) from its
# seed corpus in tests/fuzz/corpus/. New inputs go to a scratch corpus, never into the committed one.
# A crash stops the run and leaves the input that caused it in the current folder (crash-<hash>).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for name in dictionary list_file code_page background wave settings; do
    mkdir -p "$scratch/$name"
    echo "== ${name}_fuzz for ${seconds} s"
    status=0
    QT_QPA_PLATFORM=offscreen "build/fuzz/tests/fuzz/${name}_fuzz" "$scratch/$name" "tests/fuzz/corpus/$name" \
        -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 >"$scratch/$name.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|==|SUMMARY|Done)" "$scratch/$name.log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$scratch/$name.log" >&2
        echo "${name}_fuzz failed (exit status $status)" >&2
        exit 1
    fi
done
