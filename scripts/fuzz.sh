#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers with clang (address and undefined-behaviour
# sanitizers) in build-fuzz/, then runs each for SECONDS (default 60) over its seeds: the test
# fixtures of its reader and the shipped files. A crash, hang, leak or sanitizer report fails
# the run and keeps the input in build-fuzz/artifacts/. Targets run one after another, each with
# the words of its format (tests/fuzz/TARGET.dict) for the mutations.
# usage: scripts/fuzz.sh [SECONDS [TARGET...]]   targets: question_library sprite_sheet particles
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(question_library sprite_sheet particles)

"$root/scripts/install-deps.sh" fuzz
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DGASROOM_FUZZ=ON -DGASROOM_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

engine=$root/tests/engine/fixtures
# Empties the seed directory $1 and copies the remaining files into it.
seed() {
    local dir=$1
    shift
    rm -rf "$dir" && mkdir -p "$dir"
    [ $# -eq 0 ] || cp "$@" "$dir"
}
# A sprite sheet input: the plist $1, a NUL byte, the picture $2; written to $3.
sheet() {
    { cat "$1"; printf '\0'; cat "$2"; } >"$3"
}

for target in "${targets[@]}"; do
    seeds=$build/seeds/$target
    case $target in
        question_library)
            seed "$seeds" "$root"/tests/state/fixtures/questions/*.que "$root/resources/QuestionLib.que"
            ;;
        sprite_sheet)
            seed "$seeds"
            picture=$engine/sheets/sheet.picture
            for plist in "$engine"/sheets/*.plist "$engine/damaged/frames.plist"; do
                sheet "$plist" "$picture" "$seeds/$(basename "$plist")"
            done
            sheet "$root/resources/PicLib.plist" "$picture" "$seeds/PicLib.plist"
            for other in "$engine"/damaged/picture.* "$engine"/damaged/*.png "$engine/tiny.picture"; do
                sheet "$engine/sheets/sheet_format3.plist" "$other" "$seeds/sheet-$(basename "$other")"
            done
            ;;
        particles)
            seed "$seeds" "$engine"/particle_*.plist "$engine"/particles/*.plist \
                "$engine"/damaged/*.plist "$root/resources/blood.plist" "$root/resources/smoke3.plist"
            ;;
        *)
            echo "unknown target: $target" >&2
            exit 2
            ;;
    esac
    corpus=$build/corpus/$target
    mkdir -p "$corpus" "$build/artifacts"
    echo "fuzzing $target for ${seconds}s"
    "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
        -print_final_stats=1 -dict="$root/tests/fuzz/$target.dict" -artifact_prefix="$build/artifacts/$target-" "$corpus" "$seeds"
done
