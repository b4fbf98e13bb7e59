#!/usr/bin/env bash
# A question bank that cannot be played stops the driver and the game before the title, with
# exit status 1 and every problem on standard error in Chinese, each under its row and column;
# a library file (.que) plays as the game reads it.
# Usage: check_question_bank.sh DRIVER GAME BANKS_DIR LIBRARY
set -u
absolute() {
    case $1 in /*) printf '%s' "$1" ;; *) printf '%s/%s' "$PWD" "$1" ;; esac
}
driver=$(absolute "$1") game=$(absolute "$2") banks=$(absolute "$3") library=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'state\n' >"$work/state.script"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect_refused NAME EXPECTED_STDERR COMMAND...
expect_refused() {
    local name=$1 expected=$2
    shift 2
    "$@" >"$work/out" 2>"$work/err"
    local status=$?
    if [ "$status" -ne 1 ]; then
        fail "$name: status $status, not 1"
    fi
    if grep -q 'scene run' "$work/out"; then
        fail "$name: the game started"
    fi
    if [ "$(cat "$work/err")" != "$expected" ]; then
        fail "$name: said"
        diff <(printf '%s\n' "$expected") "$work/err" >&2
    fi
}

faulty=$banks/faulty.csv
expected="题库 $faulty（按 GBK 编码读取）有以下问题，游戏没有启动：
第 2 行 A 列（题目）：没有填写题目
第 3 行 B 到 F 列（选项A 到 选项E）：只填了 1 个选项，每道题要有 2 到 5 个选项
第 4 行 G 列（答案）：答案是 D，可是选项D没有填写"
expect_refused "driver, faulty sheet" "$expected" "$driver" --questions "$faulty" "$work/state.script"
# The game itself, with no display for its message window: the terminal has the list.
expect_refused "game, faulty sheet" "$expected" \
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$game" --questions "$faulty"
# A relative path is the caller's, not the resources directory's.
cd "$banks"
expect_refused "driver, relative path" "$expected" "$driver" --questions faulty.csv \
    "$work/state.script"
cd - >/dev/null

expect_refused "driver, missing file" "题库 $work/none.csv 有以下问题，游戏没有启动：
读不了这个文件：找不到它，或者没有读它的权限" "$driver" --questions "$work/none.csv" "$work/state.script"

printf 'not a library' >"$work/broken.que"
expect_refused "driver, broken library" "题库 $work/broken.que 有以下问题，游戏没有启动：
从这个文件里读不出一道题：它不是游戏的题库文件（.que），老师的题库请存为 .csv" \
    "$driver" --questions "$work/broken.que" "$work/state.script"

# A library plays as it is, wherever it lies.
cp "$library" "$work/copy.que"
if ! "$driver" --questions "$work/copy.que" "$work/state.script" >"$work/out" 2>"$work/err" ||
    ! grep -q ' questions=162 ' "$work/out" || [ -s "$work/err" ]; then
    fail "driver, library: $(cat "$work/out" "$work/err")"
fi

[ "$failures" -eq 0 ] && echo "every bank was told as expected"
exit $((failures > 0))
