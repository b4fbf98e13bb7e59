# The masked man's seven voice lines: espeak-ng speaks each text of voice/ in Mandarin, then the
# voice is lowered and roughened and played through a small television speaker in a bare room.
build_voice() {
    local d="$tmp/voice" n
    mkdir -p "$d"
    for n in 1 2 3 4 5 6 7; do
        espeak-ng -v cmn-latn-pinyin -s 160 -p 30 -f "$here/voice/duihua_$n.txt" -w "$d/raw$n.wav"
        sox "$d/raw$n.wav" -e signed-integer -b 16 "$d/tv$n.wav" pad 0.15 0.4 gain -8 \
            pitch -300 bass +6 overdrive 6 sinc 140-3800 chorus 0.7 0.9 40 0.35 0.25 2 -t \
            reverb 15 50 30 norm -1
        lame --quiet -m m -b 48 "$d/tv$n.wav" "$out/voice/duihua_$n.mp3"
    done
}
