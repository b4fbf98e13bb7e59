# Helpers shared by the sound recipes: sourced by build.sh, which sets $tmp and $RATE.
# Intermediate files are 32-bit float mono at $RATE; levels stay low until the final `norm`.

# sx OUT ARGS...: sox with no input, writing an intermediate file.
sx() {
    local out=$1
    shift
    sox -r "$RATE" -c 1 -n -e floating-point -b 32 "$out" "$@"
}

# sx44 OUT ARGS...: as sx, for sox's plucked string, which synthesises only at 44.1 to 48 kHz.
sx44() {
    local out=$1
    shift
    sox -r 44100 -c 1 -n -e floating-point -b 32 "$out" "$@" rate "$RATE"
}

# fx IN OUT EFFECTS...: runs effects on an intermediate file.
fx() {
    local in=$1 out=$2
    shift 2
    sox "$in" -e floating-point -b 32 "$out" "$@"
}

# at OUT START IN: IN delayed by START seconds.
at() {
    sox "$3" -e floating-point -b 32 "$1" pad "$2"
}

# mixv OUT VOL IN [VOL IN]...: sums inputs with explicit gains (lengths may differ).
mixv() {
    local out=$1
    shift
    local args=()
    while [ $# -gt 0 ]; do
        args+=(-v "$1" "$2")
        shift 2
    done
    if [ ${#args[@]} -eq 2 ]; then
        sox "${args[@]}" -e floating-point -b 32 "$out"
    else
        sox -m "${args[@]}" -e floating-point -b 32 "$out"
    fi
}

# mixeven OUT IN...: averages many inputs (each scaled by 1/n), for event tracks.
mixeven() {
    local out=$1
    shift
    if [ $# -eq 1 ]; then
        cp "$1" "$out"
    else
        sox -m "$@" -e floating-point -b 32 "$out"
    fi
}

# fit IN OUT LEN: pads with silence or trims so that OUT lasts exactly LEN seconds.
fit() {
    sox "$1" -e floating-point -b 32 "$tmp/fit.wav" pad 0 "$3"
    sox "$tmp/fit.wav" -e floating-point -b 32 "$2" trim 0 "$3"
}

# seamless IN OUT L X: IN holds at least two periods of L seconds of material that repeats every L
# seconds (reverb tails of the first period spill into the second). OUT is the second period with
# its last X seconds cross-faded into the X seconds that lead into it, so the end flows into the
# start: periodic parts match exactly and noise changes smoothly.
seamless() {
    local in=$1 out=$2 len=$3 x=$4
    local short tail
    short=$(awk -v l="$len" -v x="$x" 'BEGIN { printf "%.6f", l - x }')
    tail=$(awk -v l="$len" -v x="$x" 'BEGIN { printf "%.6f", 2 * l - x }')
    sox "$in" -e floating-point -b 32 "$tmp/seam_a.wav" trim "$len" "$short"
    sox "$in" -e floating-point -b 32 "$tmp/seam_b.wav" trim "$tail" "$x" fade h 0 "$x" "$x"
    sox "$in" -e floating-point -b 32 "$tmp/seam_c.wav" trim "$short" "$x" fade h "$x"
    mixv "$tmp/seam_d.wav" 1 "$tmp/seam_b.wav" 1 "$tmp/seam_c.wav"
    sox "$tmp/seam_a.wav" "$tmp/seam_d.wav" -e floating-point -b 32 "$out"
}

# wav16 IN OUT PEAK [EFFECTS...]: the shipped form of a WAV, 16-bit PCM, peak at PEAK dBFS.
# Music peaks lower than effects and voices so that the voice lines stand above it.
wav16() {
    local in=$1 out=$2 peak=$3
    shift 3
    sox "$in" -e signed-integer -b 16 "$out" "$@" norm "$peak"
}

# hz MIDI: the frequency of a MIDI note number (69 = A4 = 440 Hz).
hz() {
    awk -v m="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((m - 69) / 12) }'
}

# line OUT SEGMENT...: one track made by playing segments one after another.
line() {
    local out=$1
    shift
    sox "$@" -e floating-point -b 32 "$out"
}

# sil LEN: prints the path of a silence of LEN seconds, making it on first use.
sil() {
    local f="$tmp/silence_$1.wav"
    [ -f "$f" ] || sx "$f" trim 0 "$1"
    echo "$f"
}
