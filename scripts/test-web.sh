#!/usr/bin/env bash
# Tests the browser version: builds its site (scripts/build-web.sh) and the Linux build whose
# driver draws the reference pictures, installs chromium if missing, and runs the browser tests
# (CTest's label "web"): the game played in headless chromium with the mouse, by touch and with
# the keyboard.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" browser
"$root/scripts/build-web.sh"
"$root/scripts/build.sh"
ctest --test-dir "${BUILD_DIR:-$root/build}" -L web --output-on-failure
