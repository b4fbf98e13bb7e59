# Music recipes: the room's tense loop and the ending's open-air loop. Sourced by build.sh.

# The room: a low detuned drone, a quickened heartbeat, a ticking clock, a few dissonant plucks
# and a cold wind, 16 s that loop seamlessly (every periodic part repeats a whole number of times in 16 s).
build_startBG() {
    local p=16 d="$tmp/startBG"
    mkdir -p "$d"
    sx "$d/drone.wav" synth 32 sawtooth 55 synth 32 sawtooth mix 55.25 synth 32 sine mix 82.5 \
        lowpass 320 tremolo 0.125 35 gain -12
    # Heartbeat at 75 beats a minute: 20 beats in the loop.
    sx "$d/lub.wav" synth 0.16 sine 72-38 fade q 0.004 0.16 0.12
    sx "$d/dub.wav" synth 0.13 sine 64-36 fade q 0.004 0.13 0.1 gain -5
    line "$d/beat1.wav" "$d/lub.wav" "$(sil 0.09)" "$d/dub.wav" "$(sil 0.42)"
    sox "$d/beat1.wav" -e floating-point -b 32 "$d/beats.wav" repeat 39 lowpass 180 gain -3
    # Four plucked notes a loop, a semitone and a tritone apart.
    local segs=() i n
    i=0
    for n in 45 46 52 51; do
        sx44 "$d/m$i.wav" synth 4 pluck "$(hz "$n")" synth 4 pluck mix "$(hz $((n + 12)))" \
            fade h 0.005 4 1.5 lowpass 1800
        segs+=("$d/m$i.wav")
        i=$((i + 1))
    done
    line "$d/motif.wav" "${segs[@]}" "${segs[@]}"
    fx "$d/motif.wav" "$d/motif_wet.wav" reverb 60 50 90 gain -6
    # A faint glassy whistle that rises and falls twice a loop.
    sx "$d/glass.wav" synth 32 sine 880 synth 32 sine mix 932.25 tremolo 0.125 100 gain -30
    sx "$d/wind.wav" synth 32 brownnoise lowpass 420 tremolo 0.0625 70 gain -4
    # A clock ticking every second, tick and tock a tone apart: the countdown in the walls.
    sx "$d/tick.wav" synth 0.05 sine 1800 synth 0.05 whitenoise mix gain -8 highpass 1200 \
        fade l 0.001 0.05 0.045
    sx "$d/tock.wav" synth 0.05 sine 1600 synth 0.05 whitenoise mix gain -8 highpass 1200 \
        fade l 0.001 0.05 0.045
    line "$d/ticktock.wav" "$d/tick.wav" "$(sil 0.95)" "$d/tock.wav" "$(sil 0.95)"
    sox "$d/ticktock.wav" -e floating-point -b 32 "$d/clock.wav" repeat 15 reverb 20 50 40 gain -6
    mixv "$d/mix.wav" 0.45 "$d/drone.wav" 0.5 "$d/beats.wav" 0.4 "$d/motif_wet.wav" \
        0.25 "$d/glass.wav" 0.3 "$d/wind.wav" 0.12 "$d/clock.wav"
    seamless "$d/mix.wav" "$d/loop.wav" "$p" 1
    wav16 "$d/loop.wav" "$out/startBG.wav" -5
}

# The ending: a major-key harp arpeggio under a soft flute tune and a warm pad, 100 beats a
# minute, eight bars (C, C, Am, Am, F, F, G, G) = 19.2 s, looping.
build_GameWinBG() {
    local p=19.2 d="$tmp/GameWinBG"
    mkdir -p "$d"
    local chords=("48 55 60 64 67 64 60 55" "48 55 60 64 67 64 60 55"
        "45 52 57 60 64 60 57 52" "45 52 57 60 64 60 57 52"
        "41 48 53 57 60 57 53 48" "41 48 53 57 60 57 53 48"
        "43 50 55 59 62 59 55 50" "43 50 55 59 62 59 55 50")
    # Harp: four interleaved tracks, so that each note rings for four eighths (1.2 s).
    local k bar n idx chord segs tracks=()
    for k in 0 1 2 3; do
        segs=()
        [ "$k" -gt 0 ] && segs+=("$(sil "$(awk -v k="$k" 'BEGIN { printf "%.1f", k * 0.3 }')")")
        idx=0
        for bar in "${chords[@]}" "${chords[@]}"; do
            for n in $bar; do
                if [ $((idx % 4)) -eq "$k" ]; then
                    local f="$d/harp_$n.wav"
                    [ -f "$f" ] || sx44 "$f" synth 1.2 pluck "$(hz "$n")" lowpass 2800 fade h 0.003 1.2 0.3
                    segs+=("$f")
                fi
                idx=$((idx + 1))
            done
        done
        line "$d/harp$k.wav" "${segs[@]}"
        tracks+=("$d/harp$k.wav")
    done
    mixeven "$d/harp.wav" "${tracks[@]}"
    # Pad: one chord per bar pair, swelling in and out.
    segs=()
    for chord in "60 64 67" "57 60 64" "53 57 60" "55 59 62"; do
        set -- $chord
        local f="$d/pad_$1.wav"
        sx "$f" synth 4.8 triangle "$(hz "$1")" synth 4.8 triangle mix "$(hz "$2")" \
            synth 4.8 triangle mix "$(hz "$3")" \
            lowpass 900 fade h 0.8 4.8 0.8
        segs+=("$f")
    done
    line "$d/pad.wav" "${segs[@]}" "${segs[@]}"
    # Tune: MIDI note and length in beats (0.6 s each), 32 beats.
    local tune="76 2 79 1 76 1 74 2 72 2 72 2 76 1 81 1 79 4 81 2 79 1 77 1 76 2 72 2 74 2 76 1 74 1 71 2 74 2"
    segs=()
    set -- $tune
    while [ $# -gt 0 ]; do
        local len f
        len=$(awk -v b="$2" 'BEGIN { printf "%.1f", b * 0.6 }')
        f="$d/flute_$1_$2.wav"
        [ -f "$f" ] || sx "$f" synth "$len" triangle "$(hz "$1")" synth "$len" sine mix "$(hz "$1")" \
            lowpass 2500 tremolo 5 12 fade h 0.06 "$len" 0.12
        segs+=("$f")
        shift 2
    done
    line "$d/tune.wav" "${segs[@]}" "${segs[@]}"
    mixv "$d/dry.wav" 0.5 "$d/harp.wav" 0.3 "$d/pad.wav" 0.35 "$d/tune.wav"
    fx "$d/dry.wav" "$d/wet.wav" chorus 0.6 0.8 45 0.3 0.3 2 -s reverb 40 50 80
    seamless "$d/wet.wav" "$d/loop.wav" "$p" 0.05
    sox "$d/loop.wav" -e signed-integer -b 16 "$d/loop16.wav" norm -4
    lame --quiet -m m -b 64 "$d/loop16.wav" "$out/GameWinBG.mp3"
}
