#!/usr/bin/env bash
# Measures the browser version's download and the time to its title: builds the site
# (scripts/build-web.sh), serves it from 127.0.0.1 with its precompressed copies as a host would,
# and opens it LOADS times each in headless chromium on the loopback and on a phone's network
# (9 Mbit/s, 150 ms round trip). Prints medians with their spread. BENCHMARKS.md has the figures.
# usage: scripts/bench-web.sh [LOADS]   (loads per network, default 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" browser
"$root/scripts/build-web.sh" >/dev/null
python3 "$root/tests/web/load_times.py" "${WEB_BUILD_DIR:-$root/build-web}/site" "${1:-7}"
