# One-shot effect recipes. Each layer starts well below full scale; the shipped file is normalised.

# A stone slab grinding open for about 6 s: a jolt, a rough scraping rumble, a heavy stop.
build_Rock() {
    local d="$tmp/Rock"
    mkdir -p "$d"
    sx "$d/scrape.wav" synth 6 brownnoise gain -6 bandpass 260 0.8q \
        tremolo 9.3 45 tremolo 2.7 35 tremolo 0.6 25 fade q 0.4 6 0.5
    sx "$d/grit.wav" synth 6 whitenoise gain -12 bandpass 1400 2q \
        tremolo 13.1 60 tremolo 3.3 40 fade q 0.5 6 0.6
    sx "$d/rumble.wav" synth 6 sine 38 synth 6 sine mix 39.3 fade q 0.6 6 0.8
    sx "$d/jolt.wav" synth 0.4 sine 70-35 fade q 0.005 0.4 0.35
    sx "$d/stop.wav" synth 0.9 sine 60-28 synth 0.9 brownnoise mix lowpass 300 fade q 0.004 0.9 0.8
    at "$d/stop_at.wav" 5.6 "$d/stop.wav"
    mixv "$d/mix.wav" 0.45 "$d/scrape.wav" 0.25 "$d/grit.wav" 0.05 "$d/rumble.wav" \
        0.4 "$d/jolt.wav" 0.5 "$d/stop_at.wav"
    fx "$d/mix.wav" "$d/wet.wav" pad 0 0.3 reverb 40 50 70
    wav16 "$d/wet.wav" "$out/Rock.wav" -1
}

# A deep struck bell: inharmonic partials (hum, prime, minor third, fifth, nominal and higher),
# each dying away at its own pace, the prime beating slowly against its neighbour.
build_dong() {
    local d="$tmp/dong" f=87.31 parts=() i=0
    mkdir -p "$d"
    # Ratio to the prime, level in dB, length of the decay in seconds.
    local partials="0.5 -2 7 1.0 0 6 1.008 -4 6 1.19 -7 4 1.5 -11 3 2.0 -5 3.5 2.52 -13 2 3.0 -15 1.5 4.07 -19 1 5.3 -24 0.7"
    set -- $partials
    while [ $# -gt 0 ]; do
        sx "$d/p$i.wav" synth "$3" sine "$(awk -v f="$f" -v r="$1" 'BEGIN { printf "%.3f", f * r }')" \
            gain "$2" fade l 0.002 "$3" "$3"
        parts+=(0.16 "$d/p$i.wav")
        i=$((i + 1))
        shift 3
    done
    sx "$d/strike.wav" synth 0.04 brownnoise lowpass 1500 fade q 0.001 0.04 0.035
    parts+=(0.3 "$d/strike.wav")
    mixv "$d/mix.wav" "${parts[@]}"
    fx "$d/mix.wav" "$d/wet.wav" pad 0 0.5 reverb 50 40 100
    wav16 "$d/wet.wav" "$out/dong.wav" -1
}

# A bright two-note chime rising a fifth: glassy bar partials.
build_ring() {
    local d="$tmp/ring" n f
    mkdir -p "$d"
    for n in 88 95; do
        f=$(hz "$n")
        sx "$d/n$n.wav" synth 1.2 sine "$f" fade l 0.002 1.2 1.2 \
            synth 1.2 sine mix "$(awk -v f="$f" 'BEGIN { printf "%.2f", f * 2.76 }')" \
            fade l 0.002 1.2 1.0
    done
    at "$d/n95_at.wav" 0.12 "$d/n95.wav"
    mixv "$d/mix.wav" 0.5 "$d/n88.wav" 0.5 "$d/n95_at.wav"
    fx "$d/mix.wav" "$d/wet.wav" pad 0 0.2 reverb 30 50 50
    wav16 "$d/wet.wav" "$out/ring.wav" -1
}

# A harsh double buzz: two detuned square waves, slightly overdriven.
build_error() {
    local d="$tmp/error"
    mkdir -p "$d"
    sx "$d/bz.wav" synth 0.2 square 110 synth 0.2 square mix 117 gain -6 overdrive 8 \
        lowpass 2500 fade q 0.005 0.2 0.02
    line "$d/mix.wav" "$d/bz.wav" "$(sil 0.08)" "$d/bz.wav"
    wav16 "$d/mix.wav" "$out/error.wav" -1
}

# A wet thud: a low body blow, a short gurgling squelch and a few drips.
build_blood() {
    local d="$tmp/blood" t i=0 drips=()
    mkdir -p "$d"
    sx "$d/thump.wav" synth 0.2 sine 85-35 fade q 0.003 0.2 0.18
    sx "$d/squelch.wav" synth 0.2 pinknoise gain -6 bandpass 700 1.5q tremolo 40 60 \
        fade q 0.005 0.2 0.15
    sx "$d/drip.wav" synth 0.04 sine 900-400 fade q 0.002 0.04 0.03
    for t in 0.35 0.5 0.62; do
        at "$d/drip$i.wav" "$t" "$d/drip.wav"
        drips+=(0.06 "$d/drip$i.wav")
        i=$((i + 1))
    done
    mixv "$d/mix.wav" 0.35 "$d/thump.wav" 0.6 "$d/squelch.wav" "${drips[@]}"
    fx "$d/mix.wav" "$d/wet.wav" pad 0 0.2 reverb 20 50 40
    wav16 "$d/wet.wav" "$out/blood.wav" -1
}

# A vowel-like voice: sawtooth sweeping from F1 to F2 Hz through formant peaks.
voiced() {
    local out=$1 len=$2 from=$3 to=$4 f1=$5 f2=$6
    sx "$out" synth "$len" sawtooth "$from-$to" gain -26 highpass 120 \
        equalizer "$f1" 2q +14 equalizer "$f2" 2q +10 equalizer 2800 3q +6 lowpass 3500
}

# A death cry: a strangled scream, a fit of coughs, a gasp and a last groan.
build_dead2() {
    local d="$tmp/dead2" i=0 coughs=() cue
    mkdir -p "$d"
    voiced "$d/cry_v.wav" 1.3 380 220 850 1250
    fx "$d/cry_v.wav" "$d/cry_r.wav" overdrive 10 tremolo 6 15 fade q 0.08 1.3 0.5
    sx "$d/cry_n.wav" synth 1.3 pinknoise gain -20 bandpass 1500 1q fade q 0.08 1.3 0.5
    mixv "$d/cry.wav" 0.8 "$d/cry_r.wav" 0.3 "$d/cry_n.wav"
    # Start time and pitch of each cough.
    for cue in 1.55:150 1.85:135 2.2:160 2.95:128 3.25:120; do
        voiced "$d/cv$i.wav" 0.22 "${cue#*:}" "$((${cue#*:} - 20))" 500 1500
        sx "$d/cn$i.wav" synth 0.22 whitenoise gain -8 bandpass 600 0.7q
        mixv "$d/c$i.wav" 0.6 "$d/cv$i.wav" 0.5 "$d/cn$i.wav"
        fx "$d/c$i.wav" "$d/ce$i.wav" fade q 0.01 0.22 0.18 pad "${cue%%:*}"
        coughs+=(1.4 "$d/ce$i.wav")
        i=$((i + 1))
    done
    sx "$d/gasp.wav" synth 0.45 pinknoise gain -10 bandpass 2000 2q fade q 0.3 0.45 0.1 pad 2.45
    voiced "$d/groan_v.wav" 1.2 110 80 500 900
    fx "$d/groan_v.wav" "$d/groan.wav" tremolo 9 40 fade q 0.2 1.2 0.9 pad 3.6
    mixv "$d/mix.wav" 0.5 "$d/cry.wav" "${coughs[@]}" 0.5 "$d/gasp.wav" 0.7 "$d/groan.wav"
    fx "$d/mix.wav" "$d/wet.wav" pad 0 0.3 reverb 25 50 50
    wav16 "$d/wet.wav" "$out/dead2.wav" -1
}

# A metal valve clanks open and gas bursts in with a rush that then settles.
build_gas_open() {
    local d="$tmp/gas_open" parts=() i=0 cue
    mkdir -p "$d"
    # Frequency and decay of each ringing partial of the clank.
    for cue in 523:0.4 1187:0.3 2093:0.2 3350:0.15; do
        sx "$d/k$i.wav" synth "${cue#*:}" sine "${cue%%:*}" fade l 0.001 "${cue#*:}" "${cue#*:}"
        parts+=(0.25 "$d/k$i.wav")
        i=$((i + 1))
    done
    sx "$d/click.wav" synth 0.012 whitenoise gain -6 fade q 0.001 0.012 0.01
    parts+=(0.5 "$d/click.wav")
    mixv "$d/clank.wav" "${parts[@]}"
    fx "$d/clank.wav" "$d/clank2.wav" gain -5 pad 0.17
    sx "$d/hiss.wav" synth 2.75 whitenoise gain -10 highpass 1500 lowpass 8000 tremolo 3.5 15 \
        fade q 0.12 2.75 1.2 pad 0.25
    sx "$d/whoomp.wav" synth 0.4 brownnoise gain -4 lowpass 300 fade q 0.03 0.4 0.3 pad 0.25
    mixv "$d/mix.wav" 0.6 "$d/clank.wav" 0.4 "$d/clank2.wav" 0.5 "$d/hiss.wav" 0.5 "$d/whoomp.wav"
    fx "$d/mix.wav" "$d/wet.wav" reverb 30 50 60
    wav16 "$d/wet.wav" "$out/gas_open.wav" -1
}

# Clothes rustling: grains of band-passed noise of varying colour, with a soft fabric thump.
build_yifu() {
    local d="$tmp/yifu" grains=() i=0 cue start len centre level
    mkdir -p "$d"
    # Start, length, centre frequency and level in dB of each grain.
    for cue in 0:0.25:2200:-2 0.18:0.12:3400:-6 0.35:0.3:1800:0 0.6:0.1:4000:-8 \
        0.72:0.22:2600:-3 0.95:0.4:2000:-1 1.3:0.15:3000:-7 1.45:0.25:2400:-4; do
        IFS=: read -r start len centre level <<<"$cue"
        sx "$d/g$i.wav" synth "$len" whitenoise gain -12 bandpass "$centre" 0.8q tremolo 25 30 \
            gain "$level" fade h 0.03 "$len" 0.06 pad "$start"
        grains+=(0.5 "$d/g$i.wav")
        i=$((i + 1))
    done
    sx "$d/thump.wav" synth 0.2 brownnoise gain -8 lowpass 300 fade q 0.01 0.2 0.15 pad 0.35
    mixv "$d/mix.wav" "${grains[@]}" 0.4 "$d/thump.wav"
    sox "$d/mix.wav" -C 4 "$out/yifu.ogg" norm -1
}
