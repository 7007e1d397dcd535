#!/usr/bin/env bash
# Installs what is missing, builds an optimised game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"
exec build/release/quilvane-peldo
