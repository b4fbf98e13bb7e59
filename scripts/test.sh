#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless.
# --sanitize: the same as a debug build, asserts on, with the address and undefined-behaviour
# sanitizers, in build-sanitize/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
configure=()
case "${1:-}" in
    "") ;;
    --sanitize)
        export BUILD_DIR=$root/build-sanitize BUILD_TYPE=Debug
        configure=(-DGASROOM_SANITIZE=ON)
        ;;
    *)
        echo "usage: $0 [--sanitize]" >&2
        exit 2
        ;;
esac
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "${configure[@]}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The browser version's tests need its site, which scripts/test-web.sh builds and tests.
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure -j"$(nproc)" -LE web
