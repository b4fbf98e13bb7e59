# Ambience recipes: the gas hiss and the ending's outdoor bed, both seamless loops.

# Gas pouring from a pipe: a bright hiss over a hollow body and a low pressure rumble, 4 s.
build_gas() {
    local p=4 d="$tmp/gas"
    mkdir -p "$d"
    sx "$d/hiss.wav" synth 10 whitenoise gain -10 highpass 1800 lowpass 8000 tremolo 1.75 12
    sx "$d/body.wav" synth 10 pinknoise gain -6 bandpass 900 1.2q tremolo 0.5 25
    sx "$d/rumble.wav" synth 10 brownnoise lowpass 200
    mixv "$d/mix.wav" 0.35 "$d/hiss.wav" 0.3 "$d/body.wav" 0.25 "$d/rumble.wav"
    seamless "$d/mix.wav" "$d/loop.wav" "$p" 1.5
    wav16 "$d/loop.wav" "$out/gas.wav" -2
}

# One bird call for the outdoor bed: kind 1 a rising double chirp, 2 a falling three-note
# warble, 3 a high trill.
bird() {
    local out=$1 kind=$2 d="$tmp/birds"
    case $kind in
        1)
            sx "$d/c1.wav" synth 0.07 sine 2800-4300 fade q 0.01 0.07 0.03
            line "$out" "$d/c1.wav" "$(sil 0.06)" "$d/c1.wav"
            ;;
        2)
            sx "$d/w1.wav" synth 0.11 sine 3700-3500 tremolo 32 40 fade q 0.015 0.11 0.04
            sx "$d/w2.wav" synth 0.11 sine 3300-3100 tremolo 32 40 fade q 0.015 0.11 0.04
            sx "$d/w3.wav" synth 0.16 sine 3000-2700 tremolo 32 40 fade q 0.015 0.16 0.08
            line "$out" "$d/w1.wav" "$(sil 0.03)" "$d/w2.wav" "$(sil 0.03)" "$d/w3.wav"
            ;;
        3)
            sx "$d/t1.wav" synth 0.035 sine 4600-5100 fade q 0.005 0.035 0.015
            line "$out" "$d/t1.wav" "$(sil 0.02)" "$d/t1.wav" "$(sil 0.02)" "$d/t1.wav" \
                "$(sil 0.02)" "$d/t1.wav" "$(sil 0.02)" "$d/t1.wav" "$(sil 0.02)" "$d/t1.wav"
            ;;
    esac
}

# Open air after the escape: wind in gusts, leaves stirring, a few birds, 12 s.
build_GameWinEff() {
    local p=12 d="$tmp/birds"
    mkdir -p "$d"
    bird "$d/b1.wav" 1
    bird "$d/b2.wav" 2
    bird "$d/b3.wav" 3
    # Start and bird call of each event in one 12 s loop.
    local events="0.8 1 2.3 3 3.1 2 5.6 1 6.9 3 8.2 2 9.0 1 10.7 3" segs=() t=0 start kind gap
    set -- $events
    while [ $# -gt 0 ]; do
        start=$1 kind=$2
        gap=$(awk -v s="$start" -v t="$t" 'BEGIN { printf "%.3f", s - t }')
        segs+=("$(sil "$gap")" "$d/b$kind.wav")
        t=$(awk -v s="$start" -v f="$d/b$kind.wav" -v l="$(soxi -D "$d/b$kind.wav")" \
            'BEGIN { printf "%.3f", s + l }')
        shift 2
    done
    line "$d/calls.wav" "${segs[@]}"
    fit "$d/calls.wav" "$d/period.wav" "$p"
    line "$d/twice.wav" "$d/period.wav" "$d/period.wav"
    fx "$d/twice.wav" "$d/birds.wav" gain -8 reverb 30 50 60
    sx "$d/wind.wav" synth 28 pinknoise gain -6 lowpass 650 tremolo 0.083333 60 tremolo 0.25 20
    sx "$d/leaves.wav" synth 28 whitenoise gain -10 bandpass 3200 1q tremolo 6.25 55 tremolo 1.75 45 \
        tremolo 0.25 60
    mixv "$d/mix.wav" 0.5 "$d/wind.wav" 0.2 "$d/leaves.wav" 0.45 "$d/birds.wav"
    seamless "$d/mix.wav" "$d/loop.wav" "$p" 1.5
    wav16 "$d/loop.wav" "$out/GameWinEff.wav" -4
}
