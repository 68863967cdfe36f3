#!/bin/sh
# Makes the game's sounds from nothing but sox synthesis: short, soft, levelled to one loudness.
# Usage: tools/sounds/make_sounds.sh [OUT]   (default resources/Sounds)
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../../resources/Sounds"}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

rate=44100
# Every clip ends at this average level (dBFS RMS), with its peaks kept under -3 dBFS.
target_rms=-24

gen() { # name, sox arguments after the output file
    name=$1
    shift
    sox -n -r $rate -c 1 -b 16 "$tmp/$name.wav" "$@"
}

note() { # name, seconds, frequency, wave, delay: a plucked note that dies away
    sox -n -r $rate -c 1 -b 16 "$tmp/$1.wav" synth "$2" "$4" "$3" fade q 0.004 "$2" "$(echo "$2 * 0.9" | bc -l)" pad "$5" 0
}

level() { # name: to the target loudness, then into OGG
    rms=$(sox "$tmp/$1.wav" -n stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
    gain=$(echo "$target_rms - ($rms)" | bc -l)
    sox "$tmp/$1.wav" "$tmp/$1.levelled.wav" gain "$gain"
    peak=$(sox "$tmp/$1.levelled.wav" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
    # A clip with sharp peaks gives up loudness rather than clip.
    if [ "$(echo "$peak > -3" | bc -l)" = 1 ]; then
        sox "$tmp/$1.levelled.wav" "$tmp/$1.peak.wav" gain -n -3
        mv "$tmp/$1.peak.wav" "$tmp/$1.levelled.wav"
    fi
    sox "$tmp/$1.levelled.wav" -C 4 "$out/$1.ogg"
}

# A soft wooden tap, and a brighter one for the menus.
gen Tap synth 0.07 sine 740 sine 1480 fade q 0.002 0.07 0.06 lowpass 2500
gen MenuTap synth 0.09 sine 880:660 fade q 0.002 0.09 0.08 lowpass 3000
# A low "uh-uh": two dull notes going down.
note refused1 0.12 220 triangle 0
note refused2 0.16 185 triangle 0.15
sox -m "$tmp/refused1.wav" "$tmp/refused2.wav" "$tmp/Refused.wav" lowpass 900
# Three light footfalls for one move to the next point.
gen step synth 0.045 brownnoise lowpass 500 fade q 0.003 0.045 0.035 pad 0 0.09
sox "$tmp/step.wav" "$tmp/Steps.wav" repeat 2
# The pen on paper: filtered noise that rubs.
gen Segment synth 0.3 pinknoise sinc 2000-6000 tremolo 24 50 fade h 0.02 0.3 0.1
# A round pop.
gen Stamp synth 0.12 sine 260:880 fade q 0.004 0.12 0.09
# Paint poured: a soft gurgle of low noise.
gen Fill synth 0.8 brownnoise lowpass 900 tremolo 7 60 fade h 0.15 0.8 0.35
# A tiny bright pin.
note Sticker 0.25 1568 sine 0
# Sad: a slow slide down.
gen Error synth 0.6 triangle 392:262 tremolo 5 20 fade h 0.02 0.6 0.3 lowpass 1600
# A swish backwards.
gen Undo synth 0.28 whitenoise sinc 600-3500 fade h 0.12 0.28 0.12
# A cheerful chime: C, E, G, C going up and ringing together.
note done1 0.9 523.25 sine 0
note done2 0.8 659.25 sine 0.11
note done3 0.7 783.99 sine 0.22
note done4 0.8 1046.5 sine 0.33
sox -m "$tmp/done1.wav" "$tmp/done2.wav" "$tmp/done3.wav" "$tmp/done4.wav" "$tmp/Done.wav"

for name in Tap MenuTap Refused Steps Segment Stamp Fill Sticker Error Undo Done; do
    level "$name"
done
echo "sounds written to $out"
