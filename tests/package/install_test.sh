#!/usr/bin/env bash
# The game installed two ways, `cmake --install` into a scratch prefix and the Debian package
# unpacked into a scratch root: each tree holds the programs, the game's files, the desktop
# entry, the icons, the AppStream metadata and the man page; the installed game, started from
# another directory, makes its installed files its working directory; the installed driver plays
# the start-up script from there; and the package depends on the SDL libraries and the fonts.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
root=$2
tmp=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# CPack runs file and dpkg-shlibdeps on the programs; without them it stops with a message far
# from the cause, so every outside program the test needs is asked for by name first.
for tool in cmake cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh)"
done

check_tree() {
    local usr=$1
    for f in bin/gasroom bin/gasroom-driver share/gasroom/PicLib.plist share/gasroom/PicLib.picture \
        share/gasroom/QuestionLib.que share/gasroom/fonts.conf share/gasroom/sound/startBG.wav \
        share/applications/gasroom.desktop share/metainfo/gasroom.metainfo.xml \
        share/man/man6/gasroom.6; do
        [ -e "$usr/$f" ] || fail "$usr: $f is missing"
    done
    for size in 16 32 48 64 128 256; do
        [ -e "$usr/share/icons/hicolor/${size}x${size}/apps/gasroom.png" ] ||
            fail "$usr: no ${size}x${size} icon"
    done
    desktop-file-validate "$usr/share/applications/gasroom.desktop" ||
        fail "$usr: the desktop entry is not valid"
    # Errors only: the id is a plain name, as no domain of ours could prefix it.
    if appstreamcli validate --no-net "$usr/share/metainfo/gasroom.metainfo.xml" | grep '^E:'; then
        fail "$usr: the AppStream metadata has errors"
    fi

    # Started from elsewhere, the game enters its installed files (and keeps running).
    (cd / && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec "$usr/bin/gasroom") \
        >"$tmp/game.out" 2>&1 &
    game=$!
    sleep 2
    kill -0 "$game" 2>/dev/null || { cat "$tmp/game.out" >&2; fail "$usr: the game stopped"; }
    [ "$(readlink "/proc/$game/cwd")" = "$(cd "$usr/share/gasroom" && pwd -P)" ] ||
        fail "$usr: the game runs in $(readlink "/proc/$game/cwd")"
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=""

    (cd / && bash "$root/tests/e2e/check_trace.sh" "$usr/bin/gasroom-driver" \
        "$root/tests/e2e/startup.script" "$root/tests/e2e/startup.expect") >/dev/null ||
        fail "$usr: the installed driver does not play the start-up"
}

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
check_tree "$tmp/prefix"

cpack --config "$build/CPackConfig.cmake" -B "$tmp/package" >/dev/null
deb=$(ls "$tmp"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 \
    libfontconfig1 libtinyxml2 fonts-arphic-gkai00mp fonts-wqy-microhei fonts-wqy-zenhei \
    fonts-smiley-sans fonts-liberation2; do
    [[ "$depends" == *"$dependency"* ]] || fail "the package does not depend on $dependency: $depends"
done
dpkg-deb -x "$deb" "$tmp/root"
check_tree "$tmp/root/usr"
echo "installed and packaged: $(basename "$deb")"
