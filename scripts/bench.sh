#!/usr/bin/env bash
# Measures the game next to plain SDL2 programs doing the same work and prints medians and
# ratios (game / plain), each median with its spread (lowest-highest round): frames of the busiest
# screens, the particle screens in a real window (frames a second and CPU), start-up to the first
# drawn title frame (instructions, wall time, peak memory) and idle CPU on the title and in the
# room, in a window and (where the browser build and chromium are there) in a browser tab.
# Windows open on a private Xvfb display; sound goes to SDL's dummy device. BENCHMARKS.md says
# how and why.
# usage: scripts/bench.sh [ROUNDS]   (interleaved rounds per measurement, default 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-7}
callgrind_rounds=${CALLGRIND_ROUNDS:-3}
idle_seconds=${IDLE_SECONDS:-10}

"$root/scripts/install-deps.sh" bench
build=${BENCH_BUILD_DIR:-$root/build-bench}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGASROOM_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target gasroom gasroom_bench startup_game startup_plain window_frames \
    idle_room >/dev/null

tmp=$(mktemp -d)
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
for n in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

median() { sort -g | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
row() { printf '%-44s %22s %22s %7s\n' "$@"; }

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
    "load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
row "measurement (median)" "game" "plain SDL2" "ratio"

# Frames: Google Benchmark's repetitions interleaved at random across all benchmarks.
SDL_VIDEODRIVER=dummy "$build/tests/gasroom_bench" --benchmark_repetitions="$rounds" \
    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.5 \
    --benchmark_out="$tmp/frames.json" --benchmark_out_format=json >/dev/null 2>&1
python3 - "$tmp/frames.json" <<'EOF'
import json, statistics, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
# Every repetition's CPU time per frame; one repetition gives no aggregates.
times = {}
for b in runs:
    if b.get("run_type", "iteration") == "iteration":
        times.setdefault(b["run_name"], []).append(b["cpu_time"])
def cell(name):
    t = times[name]
    return "%.0f (%.0f-%.0f)" % (statistics.median(t), min(t), max(t))
pairs = [("busy scene frame, drawn (us CPU)", "EngineBusyFrame/drawn:1", "PlainSdlBusyFrame"),
         ("game-over frame, drawn (us CPU)", "GameOverFrame", "PlainSdlGameOverFrame"),
         ("game-over frame, its own triangles (us CPU)", "GameOverFrame", "PlainSdlGameOverReplay"),
         ("masked-man frame, drawn (us CPU)", "StoryFrame", "PlainSdlStoryFrame"),
         ("room frame, drawn (us CPU)", "RoomFrame", "PlainSdlRoomFrame")]
for label, game, plain in pairs:
    if game in times and plain in times:
        print("%-44s %22s %22s %7.2f" % (label, cell(game), cell(plain),
              statistics.median(times[game]) / statistics.median(times[plain])))
EOF

# The game-over frame in instructions, which the machine's load does not move: the rasterising of
# one drawn frame at the busiest moment (the game's kept frame drawn; the plain program's replay
# of the same frame's triangles), simulation left out on both sides.
for program in game plain; do
    if [ "$program" = game ]; then
        filter='^GameOverFrame$' collect='cocos2d::SdlRenderer::drawKeptFrame()'
    else
        filter='^PlainSdlGameOverReplay$'
        collect='PlainTextures::draw(SDL_Renderer*, RecordedFrame const&) const'
    fi
    (cd "$root/resources" && SDL_VIDEODRIVER=dummy valgrind --tool=callgrind \
        --toggle-collect="$collect" --callgrind-out-file="$tmp/frame.$program" \
        "$build/tests/gasroom_bench" --benchmark_filter="$filter" --benchmark_min_time=0.01 \
        >"$tmp/frame.$program.out" 2>/dev/null)
    # Per iteration of the run (under valgrind its first iteration already fills the minimum time).
    iterations=$(awk -v name="${filter//[\^\$]/}" '$1 == name {print $NF}' "$tmp/frame.$program.out")
    awk -v n="${iterations:-1}" '/^totals:/ {printf "%d\n", $2 / n}' "$tmp/frame.$program" \
        >"$tmp/frame.$program.ir"
done
row "game-over frame, instructions (millions)" "$(($(cat "$tmp/frame.game.ir") / 1000000))" \
    "$(($(cat "$tmp/frame.plain.ir") / 1000000))" \
    "$(ratio "$(cat "$tmp/frame.game.ir")" "$(cat "$tmp/frame.plain.ir")")"

# The particle screens in a real window: the game's own program and loop against a plain SDL
# program replaying the game's triangles, rounds alternating which goes first. Each prints
# "fps F cpu C frame M" (CPU of every thread but the sound mixer's, GL rasteriser included, as a
# share of a core and in ms a frame).
for i in $(seq "$rounds"); do
    order="plain game"
    [ $((i % 2)) -eq 0 ] && order="game plain"
    for screen in gameover title; do
        for program in $order; do
            "$build/tests/window_frames" "$program" "$screen" >>"$tmp/window.$program.$screen"
        done
    done
done
spread() {
    sort -g | awk '{v[NR] = $1}
        END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
             printf "%.1f (%.1f-%.1f)", m, v[1], v[NR]}'
}
for screen in gameover title; do
    label=$([ "$screen" = gameover ] && echo "game over" || echo "title burst")
    for field in 2 4 6; do
        unit=$(case $field in 2) echo "frames a second" ;; 4) echo "% of a core" ;; *) echo "ms CPU a frame" ;; esac)
        game=$(awk -v f="$field" '{print $f}' "$tmp/window.game.$screen")
        plain=$(awk -v f="$field" '{print $f}' "$tmp/window.plain.$screen")
        row "$label in a window ($unit)" "$(spread <<<"$game")" "$(spread <<<"$plain")" \
            "$(ratio "$(median <<<"$game")" "$(median <<<"$plain")")"
    done
done

# Start-up to the first drawn title frame: whole processes, plain and game taking turns first.
# The wall time runs from the launch to the first drawn frame, which each program reports: the
# exits differ (the plain program frees everything and closes its sound device, the game leaves
# that to the system) and are no part of starting up.
for i in $(seq "$rounds"); do
    order="plain game"
    [ $((i % 2)) -eq 0 ] && order="game plain"
    for program in $order; do
        GASROOM_LAUNCHED_AT=$EPOCHREALTIME /usr/bin/time -f "%e %M %U %S" \
            -o "$tmp/time.$program.$i" "$build/tests/startup_$program" >"$tmp/first.$program.$i"
    done
done
declare -A wall rss cpu instructions
for program in plain game; do
    wall[$program]=$(cat "$tmp"/first.$program.* | awk '$1 == "first-frame" {print $2}' | median)
    rss[$program]=$(cat "$tmp"/time.$program.* | awk '{print $2}' | median)
    cpu[$program]=$(cat "$tmp"/time.$program.* | awk '{print $3 + $4}' | median)
done
# Instructions of the main thread, where the start-up runs; the mixer's thread works in real
# time and would count the slowdown under valgrind. llvmpipe rasterises on the main thread.
for i in $(seq "$callgrind_rounds"); do
    for program in plain game; do
        LP_NUM_THREADS=0 valgrind --tool=callgrind --separate-threads=yes \
            --callgrind-out-file="$tmp/cg.$program.$i" "$build/tests/startup_$program" \
            >/dev/null 2>&1
        awk '/^totals:/ {print $2}' "$tmp/cg.$program.$i-01" >>"$tmp/ir.$program"
        rm -f "$tmp/cg.$program.$i"-*
    done
done
for program in plain game; do
    instructions[$program]=$(median <"$tmp/ir.$program")
done
row "start-up, instructions (millions)" "$((instructions[game] / 1000000))" \
    "$((instructions[plain] / 1000000))" "$(ratio "${instructions[game]}" "${instructions[plain]}")"
row "start-up to the first frame, wall time (s)" "${wall[game]}" "${wall[plain]}" \
    "$(ratio "${wall[game]}" "${wall[plain]}")"
row "start-up, CPU time, all threads (s)" "${cpu[game]}" "${cpu[plain]}" \
    "$(ratio "${cpu[game]}" "${cpu[plain]}")"
row "start-up, peak memory (MB)" "$((rss[game] / 1024))" "$((rss[plain] / 1024))" \
    "$(ratio "${rss[game]}" "${rss[plain]}")"

# Idle on the title and in the room (its countdown ticking) in a real window: CPU over a stretch
# after the first seconds, as a share of one core; the peak memory of the program running on
# the title is read on the way.
ticks=$(getconf CLK_TCK)
cpu_of() { awk '{print $14 + $15}' "/proc/$1/stat"; }
launch() {
    case "$1.$2" in
        game.title) "$build/gasroom" ;;
        game.room) "$build/tests/idle_room" ;;
        plain.title) "$build/tests/startup_plain" --stay ;;
        plain.room) "$build/tests/startup_plain" --room ;;
    esac
}
for i in $(seq 3); do
    for screen in title room; do
        for program in game plain; do
            launch "$program" "$screen" >/dev/null 2>&1 &
            pid=$!
            sleep 3
            before=$(cpu_of "$pid")
            sleep "$idle_seconds"
            after=$(cpu_of "$pid")
            [ "$screen" = room ] || awk '/VmHWM/ {print $2}' "/proc/$pid/status" >>"$tmp/hwm.$program"
            kill -TERM "$pid"
            wait "$pid" 2>/dev/null || true
            awk -v t=$((after - before)) -v hz="$ticks" -v s="$idle_seconds" \
                'BEGIN {printf "%.2f\n", 100 * t / hz / s}' >>"$tmp/idle.$program.$screen"
        done
    done
done
declare -A idle hwm
for program in plain game; do
    hwm[$program]=$(median <"$tmp/hwm.$program")
    for screen in title room; do
        idle[$program.$screen]=$(median <"$tmp/idle.$program.$screen")
    done
done
for screen in title room; do
    label=$([ "$screen" = title ] && echo "on the title" || echo "in the room")
    row "idle $label (% of a core)" "${idle[game.$screen]}" "${idle[plain.$screen]}" \
        "$(awk -v a="${idle[game.$screen]}" -v b="${idle[plain.$screen]}" \
            'BEGIN {print (b > 0 ? sprintf("%.2f", a / b) : "-")}')"
done
row "running on the title, peak memory (MB)" "$((hwm[game] / 1024))" "$((hwm[plain] / 1024))" \
    "$(ratio "${hwm[game]}" "${hwm[plain]}")"

# Idle in a browser tab: the whole browser's CPU (its page, compositor and GPU processes) with the
# game on the title and in the room, in headless chromium; only where the browser build and
# chromium are there (scripts/build-web.sh).
site=${WEB_SITE:-$root/build-web/site}
if [ -f "$site/gasroom.wasm" ] && command -v chromium >/dev/null; then
    python3 "$root/tests/bench/web/idle_tab.py" "$site" --seconds "$idle_seconds" --rounds 3
else
    echo "idle in a browser tab: skipped (no built site or no chromium)"
fi
