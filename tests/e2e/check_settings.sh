#!/usr/bin/env bash
# The player's settings file, through the driver's --settings folder:
# - a file the game cannot use gives the defaults and one log line at start-up, and stays as it
#   was (a table of cases);
# - what the pause menu sets is written whole when the menu goes and read back by the next run;
# - the best escape is kept beside them, with keys of a later version;
# - a folder that cannot be written costs one log line and never the game;
# - without --settings nothing is read or written, not even in the player's own folder.
# Usage: check_settings.sh DRIVER
set -u
driver=$1
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL $*" >&2
    failures=$((failures + 1))
}
header='# gasroom settings, written by the game and read when it starts'

# From the title through the whole narration into the first room, its help panel closed.
to_room() {
    printf 'frames 2\nclick 240 128\nwait 2.1\nclick 240 192\nwait 1.1\n'
    for _ in $(seq 12); do printf 'click 416 30\n'; done
    printf 'frames 1\nclick 290 92\nframes 2\n'
}
# The pause menu: a quarter on the effects slider, half speed, back to the room.
set_quarter_and_half() {
    printf 'click 461 14\nframes 1\nclick 165 40\nclick 202 200\nframes 1\nclick 240 620\nframes 1\n'
}

# run NAME SETTINGS-ARGS... < SCRIPT: the driver's trace in $work/out; a failure unless it ran
# through with nothing on standard error.
run() {
    local name=$1
    shift
    "$driver" "$@" - >"$work/out" 2>"$work/err"
    local status=$?
    if [ "$status" -ne 0 ] || [ -s "$work/err" ]; then
        fail "$name: status $status"
        cat "$work/err" >&2
        return 1
    fi
}

# What stands in the folder, file types, permissions and contents: unchanged by a run that sets
# nothing.
snapshot() {
    (cd "$1" && find . -printf '%p %y %m\n' | sort && find . -type f -perm -u+r -exec md5sum {} + | sort)
}

# --- A file the game cannot use ---
printf 'frames 3\necho started\n' >"$work/start.script"
n=0
while IFS='|' read -r name make said; do
    n=$((n + 1))
    dir="$work/case-$n"
    mkdir "$dir"
    (cd "$dir" && eval "$make")
    before=$(snapshot "$dir")
    run "$name" --settings "$dir" <"$work/start.script" || continue
    logs=$(grep -c ' log settings: ' "$work/out")
    want="log settings: $dir/settings.txt: $said; the defaults are used"
    if [ "$logs" -ne 1 ] || ! sed -E 's/^[0-9.]+ //' "$work/out" | grep -qxF "$want"; then
        fail "$name: $logs settings lines, not '$want'"
        grep ' log ' "$work/out" >&2
    fi
    grep -q ' echo started' "$work/out" || fail "$name: the game did not start"
    grep -q ' audio .*-volume' "$work/out" && fail "$name: a volume was set"
    [ "$(snapshot "$dir")" = "$before" ] || fail "$name: the folder changed"
done <<'CASES'
missing|:|no such file yet
empty|: >settings.txt|empty
garbage|printf '\177ELF\002\001garbage\n' >settings.txt|line 1: not a key=value line
volume out of range|printf 'effects-volume=0.5\nmusic-volume=7\n' >settings.txt|line 2: not a value music-volume takes
negative volume|printf 'effects-volume=-0.5\n' >settings.txt|line 1: not a value effects-volume takes
best out of range|printf 'best-escape=1e9\n' >settings.txt|line 1: not a value best-escape takes
truncated|printf 'effects-volume=0.25\nmusic-volu' >settings.txt|line 2: not a key=value line
unknown speed|printf 'clock=fast\n' >settings.txt|line 1: not a value clock takes
a directory in its place|mkdir settings.txt|not a plain file
a pipe in its place|mkfifo settings.txt|not a plain file
far too large|printf '%070000d\n' 0 >settings.txt|larger than a settings file can be
CASES

# Permissions hold back any user but the superuser.
if [ "$(id -u)" -ne 0 ]; then
    dir="$work/unreadable"
    mkdir "$dir"
    printf 'effects-volume=0.25\n' >"$dir/settings.txt"
    chmod 000 "$dir/settings.txt"
    if run unreadable --settings "$dir" <"$work/start.script"; then
        [ "$(grep -c ' log settings: .*; the defaults are used$' "$work/out")" -eq 1 ] ||
            fail "unreadable: not one settings line"
        grep -q ' audio .*-volume' "$work/out" && fail "unreadable: a volume was set"
    fi
fi

# --- Kept from run to run ---
dir="$work/kept"
{ to_room; set_quarter_and_half; printf 'echo done\n'; } >"$work/set.script"
if run "first run" --settings "$dir" <"$work/set.script"; then
    expected=$(printf '%s\neffects-volume=0.25\nmusic-volume=1\nclock=half\n' "$header")
    [ "$(cat "$dir/settings.txt" 2>/dev/null)" = "$expected" ] ||
        fail "first run wrote: $(cat "$dir/settings.txt" 2>&1)"
    [ "$(ls -A "$dir")" = "settings.txt" ] || fail "first run left: $(ls -A "$dir")"
    [ "$(grep -c ' log settings: .*no such file yet' "$work/out")" -eq 1 ] ||
        fail "first run: the missing file was not said once"
fi
{ to_room; printf 'state\nwait 10\nstate\nclick 461 14\nframes 1\ndump\n'; } >"$work/again.script"
if run "second run" --settings "$dir" <"$work/again.script"; then
    grep -q ' log settings' "$work/out" && fail "second run: $(grep ' log settings' "$work/out")"
    grep -qxE '[0-9.]+ audio effects-volume 0\.25' "$work/out" ||
        fail "second run: the effects volume was not set at start-up"
    grep -q ' audio music-volume' "$work/out" && fail "second run: the music volume was set"
    times=$(grep -oE ' state timeLeft=[0-9.]+' "$work/out" | cut -d= -f2)
    spent=$(echo "$times" | awk 'NR == 1 { a = $1 } NR == 2 { printf "%.1f", a - $1 }')
    [ "$spent" = "5.0" ] || fail "second run: ten seconds at half speed cost $spent"
    grep -qE '^    ControlSlider tag=20 .*value=0\.25 ' "$work/out" ||
        fail "second run: the effects slider does not show 0.25"
    grep -qE '^      MenuItemFont tag=5 .*color=\(255,214,64\)' "$work/out" ||
        fail "second run: half speed is not marked"
fi

# --- The best escape, beside keys of a later version ---
dir="$work/best"
mkdir "$dir"
printf '%s\nclock=normal\nbest-escape=10\nlater-key=kept as it was\n' "$header" >"$dir/settings.txt"
script_dir=$(cd "$(dirname "$0")" && pwd)
if run "best escape" --settings "$dir" <"$script_dir/winning_path.script"; then
    best=$(sed -n 's/^best-escape=//p' "$dir/settings.txt")
    shown=$(grep -oE 'text="最佳纪录 : [0-9.]+秒"' "$work/out")
    awk -v best="$best" 'BEGIN { exit !(best > 59 && best < 60) }' ||
        fail "best escape: kept '$best'"
    [ "$shown" = "text=\"最佳纪录 : $(printf '%.1f' "$best")秒\"" ] || fail "best escape: shown $shown"
    grep -qx 'later-key=kept as it was' "$dir/settings.txt" || fail "best escape: the later key was lost"
fi
printf '%s\nbest-escape=75\n' "$header" >"$dir/settings.txt"
if run "best not beaten" --settings "$dir" <"$script_dir/winning_path.script"; then
    grep -q 'text="最佳纪录 : 75秒"' "$work/out" || fail "best not beaten: 75 not shown"
    [ "$(sed -n 's/^best-escape=//p' "$dir/settings.txt")" = 75 ] || fail "best not beaten: replaced"
fi

# --- A folder that cannot be written: a file stands where a folder of its path should be ---
printf 'not a folder\n' >"$work/blocker"
if run "unwritable" --settings "$work/blocker/gasroom" < <(to_room; set_quarter_and_half; printf 'click 461 14\nframes 1\nclick 240 40\nclick 240 620\nframes 1\nstate\n'); then
    [ "$(grep -c ' log settings: ' "$work/out")" -eq 2 ] ||
        fail "unwritable: not one line at start-up and one for the writes"
    grep -qE ' log settings: cannot write .*/blocker/gasroom/settings\.txt: .*; the changes last until the game ends$' "$work/out" ||
        fail "unwritable: the failed write was not said"
    grep -qE ' state timeLeft=' "$work/out" || fail "unwritable: the game did not go on"
    [ "$(cat "$work/blocker")" = "not a folder" ] || fail "unwritable: the blocking file changed"
fi

# --- No settings folder: the player's own folders are never touched ---
mkdir "$work/home"
if HOME="$work/home" XDG_CONFIG_HOME="$work/xdg" run "no folder" <"$work/set.script"; then
    grep -q ' log settings' "$work/out" && fail "no folder: $(grep ' log settings' "$work/out")"
    [ -z "$(ls -A "$work/home")" ] && [ ! -e "$work/xdg" ] || fail "no folder: something was written"
fi

[ "$failures" -eq 0 ] && echo "settings: every case held"
exit $((failures > 0))
