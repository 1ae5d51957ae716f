#!/usr/bin/env bash
# Regenerates every sound clip of the game (effects, voice lines, ambience and
# music loops) from scratch with sox and espeak-ng. Nothing is downloaded:
# every clip is synthesised here, so the output is reproducible.
#
# Usage: tools/sounds/make_sounds.sh [OUTPUT_DIR]   (default: assets/sounds)
#
# All clips are mono, 22050 Hz. Effects and voices are 16-bit WAV; the music
# loops are Ogg Vorbis when this sox can write it, WAV otherwise.
set -euo pipefail
shopt -s inherit_errexit

need() { # need COMMAND PACKAGE
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "error: '$1' is missing; install the Debian package '$2' (apt-get install $2)" >&2
        exit 1
    fi
}
need sox sox
need soxi sox
need espeak-ng espeak-ng
need awk mawk

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
OUT=${1:-$ROOT/assets/sounds}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)

RATE=22050
TMP=$(mktemp -d "${TMPDIR:-/tmp}/turf-sounds.XXXXXX")
trap 'rm -rf "$TMP"' EXIT

# Music loops: Ogg Vorbis if this sox build can write it, else WAV.
if sox -h 2>/dev/null | grep -q '^AUDIO FILE FORMATS:.*\bvorbis\b'; then
    MEXT=ogg
else
    MEXT=wav
    echo "warning: this sox cannot write Ogg Vorbis; music loops will be .wav" >&2
fi

# ---------------------------------------------------------------- helpers ---

# Every sox call: quiet except for failures, repeatable random numbers (noise,
# dither), so reruns give the same sounds.
S() { sox -R -V1 "$@"; }
# Intermediate files: mono float WAV, so partial mixes never clip.
TF=(-r "$RATE" -c 1 -e floating-point -b 32)
# gen OUT EFFECTS... : synthesise from nothing (the effects must start with synth).
gen() { local out=$1; shift; S -r "$RATE" -c 1 -n "${TF[@]}" "$out" "$@"; }
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
secs2samples() { awk -v s="$1" -v r="$RATE" 'BEGIN { printf "%d", s * r + 0.5 }'; }

# hz NOTE : frequency of a note name such as C4, F#2 or Bb3 (A4 = 440 Hz).
hz() {
    awk -v n="$1" 'BEGIN {
        b["C"] = 0; b["D"] = 2; b["E"] = 4; b["F"] = 5; b["G"] = 7; b["A"] = 9; b["B"] = 11
        s = b[substr(n, 1, 1)]; r = substr(n, 2)
        if (substr(r, 1, 1) == "#") { s++; r = substr(r, 2) }
        else if (substr(r, 1, 1) == "b") { s--; r = substr(r, 2) }
        printf "%.3f", 440 * 2 ^ (((r + 1) * 12 + s - 69) / 12) }'
}

# A bank of each noise colour; noise() hands out consecutive, non-overlapping
# stretches of it, so no two layers share the same noise.
NOISE_LEN=90
for colour in white pink brown; do
    gen "$TMP/bank_$colour.wav" synth "$NOISE_LEN" "${colour}noise" highpass 15
done
NOISE_POS=0
# noise COLOUR DURATION OUT [EFFECTS...]
noise() {
    local colour=$1 dur=$2 out=$3; shift 3
    if awk -v p="$NOISE_POS" -v d="$dur" -v l="$NOISE_LEN" 'BEGIN { exit !(p + d > l) }'; then
        NOISE_POS=0
    fi
    S "$TMP/bank_$colour.wav" "${TF[@]}" "$out" trim "$NOISE_POS" "$dur" "$@"
    NOISE_POS=$(calc "$NOISE_POS + $dur + 0.137")
}

# mixw OUT ITEM... [-- EFFECTS...]
# ITEM is "VOLUME FILE [START_SECONDS]". Each input is first normalised to
# -14 dBFS, so VOLUME alone sets its weight in the mix.
MIXN=0
mixw() {
    local out=$1; shift
    local args=() vol file start tmp n=0
    while (($#)) && [[ $1 != -- ]]; do
        read -r vol file start <<<"$1"; shift
        MIXN=$((MIXN + 1)); tmp="$TMP/mix_$MIXN.wav"
        S "$file" "${TF[@]}" "$tmp" gain -n -14 pad "${start:-0}"
        args+=(-v "$vol" "$tmp"); n=$((n + 1))
    done
    [[ ${1:-} == -- ]] && shift
    if ((n > 1)); then
        S -m "${args[@]}" "${TF[@]}" "$out" "$@"
    else
        S "${args[@]}" "${TF[@]}" "$out" "$@"
    fi
}

# finish IN NAME PEAK_DB [EFFECTS...] : write the final clip into OUT.
finish() {
    local in=$1 name=$2 peak=$3; shift 3
    local opts=(-r "$RATE" -c 1)
    case $name in
        *.ogg) opts+=(-C 3) ;;
        *) opts+=(-e signed-integer -b 16) ;;
    esac
    S "$in" "${opts[@]}" "$OUT/$name" "$@" norm "$peak"
    echo "  $name"
}

# sfx NAME LENGTH PEAK_DB ITEM... [-- EFFECTS...] : mix, cut to length, write.
sfx() {
    local name=$1 len=$2 peak=$3; shift 3
    local items=() post=()
    while (($#)) && [[ $1 != -- ]]; do items+=("$1"); shift; done
    [[ ${1:-} == -- ]] && { shift; post=("$@"); }
    mixw "$TMP/sfx.wav" "${items[@]}" -- ${post[@]+"${post[@]}"} highpass 25 \
        pad 0 "$len" trim 0 "$len" fade t 0 "$len" 0.012
    finish "$TMP/sfx.wav" "$name" "$peak"
}

# xloop IN OUT LOOP_SECONDS XFADE_SECONDS
# Makes a seamless loop from IN (at least LOOP+XFADE long): the stretch just
# past the loop end is cross-faded (equal power) into the stretch before it.
xloop() {
    local in=$1 out=$2 l x
    l=$(secs2samples "$3"); x=$(secs2samples "$4")
    S "$in" "${TF[@]}" "$TMP/xl_body.wav" trim "${x}s" "$((l - x))s"
    S "$in" "${TF[@]}" "$TMP/xl_out.wav" trim "${l}s" "${x}s" fade q 0 "${x}s" "${x}s"
    S "$in" "${TF[@]}" "$TMP/xl_in.wav" trim 0 "${x}s" fade q "${x}s"
    S -m -v 1 "$TMP/xl_out.wav" -v 1 "$TMP/xl_in.wav" "${TF[@]}" "$TMP/xl_seam.wav"
    S "$TMP/xl_body.wav" "$TMP/xl_seam.wav" "${TF[@]}" "$out"
}

# ------------------------------------------------------------- sequencer ---
# A song is a set of layers on a grid of ticks (16th notes, TICK samples each).
# A layer is a list of tokens, each taking STEP ticks (NAME:K takes K steps);
# "." is a rest. The instrument function i_NAME TOKEN SECONDS OUT renders one
# token; the sequencer cuts it to its slot with a tiny fade.
TICK=2756

seg() { # seg INSTRUMENT TOKEN SAMPLES -> prints the clip path
    local instr=$1 tok=$2 len=$3
    local f="$TMP/seg_${instr}_${tok}_${len}.wav"
    if [[ ! -f $f ]]; then
        if [[ $tok == . ]]; then
            S -r "$RATE" -c 1 -n "${TF[@]}" "$f" trim 0 "${len}s"
        else
            "i_$instr" "$tok" "$(calc "$len / $RATE")" "$TMP/raw.wav"
            S "$TMP/raw.wav" "${TF[@]}" "$f" pad 0 "${len}s" trim 0 "${len}s" fade t 0 "${len}s" 60s
        fi
    fi
    printf '%s\n' "$f"
}

layer() { # layer OUT INSTRUMENT STEP_TICKS TOKEN...
    local out=$1 instr=$2 step=$3; shift 3
    local parts=() tok k f
    for tok in "$@"; do
        k=1; [[ $tok == *:* ]] && k=${tok##*:}
        f=$(seg "$instr" "${tok%%:*}" $((k * step * TICK)))
        parts+=("$f")
    done
    S "${parts[@]}" "${TF[@]}" "$out"
}

ticks2secs() { calc "$1 * $TICK / $RATE"; }

# loop_music IN NAME TICKS [EFFECTS...] : apply the effects (reverb...), fold
# everything that rings past the loop end back onto its start, write.
loop_music() {
    local in=$1 name=$2 len=$(($3 * TICK)); shift 3
    S "$in" "${TF[@]}" "$TMP/m_wet.wav" gain -n -10 pad 0 3 "$@"
    S "$TMP/m_wet.wav" "${TF[@]}" "$TMP/m_body.wav" trim 0 "${len}s"
    S "$TMP/m_wet.wav" "${TF[@]}" "$TMP/m_tail.wav" trim "${len}s"
    S -m -v 1 "$TMP/m_body.wav" -v 1 "$TMP/m_tail.wav" "${TF[@]}" "$TMP/m_loop.wav"
    finish "$TMP/m_loop.wav" "music_$name.$MEXT" -3
}

# --------------------------------------------------------- instruments ---
# Drums: the token is the velocity: X accent, x normal, g ghost.
vel() { case $1 in X) echo 1.0 ;; x) echo 0.7 ;; *) echo 0.3 ;; esac; }

gen "$TMP/d_kick_body.wav" synth 0.45 sine 160/42 fade l 0 0.45 0.45
noise white 0.01 "$TMP/d_kick_click.wav" highpass 1500 fade l 0 0.01 0.01
mixw "$TMP/d_kick.wav" "1 $TMP/d_kick_body.wav" "0.35 $TMP/d_kick_click.wav"

noise white 0.3 "$TMP/d_snare_noise.wav" band 2200 1800 fade l 0 0.3 0.3
gen "$TMP/d_snare_body.wav" synth 0.15 sine 200/160 fade l 0 0.15 0.15
mixw "$TMP/d_snare.wav" "0.9 $TMP/d_snare_noise.wav" "0.7 $TMP/d_snare_body.wav" -- overdrive 4

noise white 0.08 "$TMP/d_hat.wav" highpass 7000 fade l 0 0.08 0.08
noise white 0.09 "$TMP/d_shaker.wav" band 6000 2500 fade q 0.025 0.09 0.065

gen "$TMP/d_rim_tone.wav" synth 0.05 sine 1750 fade l 0 0.05 0.05
noise white 0.04 "$TMP/d_rim_noise.wav" band 2800 1200 fade l 0 0.04 0.04
mixw "$TMP/d_rim.wav" "0.7 $TMP/d_rim_tone.wav" "0.6 $TMP/d_rim_noise.wav"

noise white 0.25 "$TMP/d_clap.wav" band 1400 900 fade l 0.003 0.25 0.247 tremolo 90 60

noise white 2.5 "$TMP/d_crash.wav" highpass 3500 fade l 0 2.5 2.5

i_kick() { S "$TMP/d_kick.wav" "${TF[@]}" "$3" vol "$(vel "$1")"; }
i_snare() { S "$TMP/d_snare.wav" "${TF[@]}" "$3" vol "$(vel "$1")"; }
i_hat() { S "$TMP/d_hat.wav" "${TF[@]}" "$3" vol "$(vel "$1")"; }
i_shaker() { S "$TMP/d_shaker.wav" "${TF[@]}" "$3" vol "$(vel "$1")"; }
i_rim() { S "$TMP/d_rim.wav" "${TF[@]}" "$3" vol "$(vel "$1")"; }
i_clap() { S "$TMP/d_clap.wav" "${TF[@]}" "$3" vol "$(vel "$1")"; }

# Plucked bass with a sine underneath for weight.
i_pbass() {
    local f d; f=$(hz "$1"); d=$(calc "$2 + 0.3")
    # pluck only runs at 44.1-48 kHz; sox resamples it on output.
    S -r 44100 -c 1 -n "${TF[@]}" "$TMP/pb_a.wav" synth "$d" pluck "$f" lowpass 1100
    gen "$TMP/pb_b.wav" synth "$d" sine "$f" fade l 0 "$(calc "$d * 1.6")" "$(calc "$d * 1.6")" trim 0 "$d"
    mixw "$3" "0.8 $TMP/pb_a.wav" "0.6 $TMP/pb_b.wav"
}

# Punchy detuned sawtooth bass with a quick filter-ish decay.
i_sbass() {
    local f f2 d; f=$(hz "$1"); f2=$(calc "$f * 1.006"); d=$(calc "$2 + 0.05")
    gen "$TMP/sb_a.wav" synth "$d" sawtooth "$f" synth sawtooth mix "$f2" \
        lowpass 700 lowpass 1400 fade l 0 0.5 0.5 trim 0 "$d"
    gen "$TMP/sb_b.wav" synth "$d" square "$(calc "$f / 2")" lowpass 200 fade l 0 0.6 0.6 trim 0 "$d"
    mixw "$3" "0.8 $TMP/sb_a.wav" "0.45 $TMP/sb_b.wav" -- overdrive 6
}

# Soft electric piano: sine with a little second harmonic and tremolo.
i_ep() {
    local f d; f=$(hz "$1"); d=$(calc "$2 + 0.4")
    gen "$TMP/ep_a.wav" synth "$d" sine "$f" fade l 0.01 "$(calc "$d * 2.2")" "$(calc "$d * 2.2")" trim 0 "$d"
    gen "$TMP/ep_b.wav" synth "$d" sine "$(calc "$f * 2")" fade l 0.005 "$d" "$d"
    gen "$TMP/ep_c.wav" synth 0.04 sine "$(calc "$f * 7")" fade l 0 0.04 0.04
    mixw "$3" "1 $TMP/ep_a.wav" "0.35 $TMP/ep_b.wav" "0.06 $TMP/ep_c.wav" -- tremolo 5 18
}

# Marimba-like mallet: fundamental plus the inharmonic 4x and 9.9x partials.
i_mallet() {
    local f; f=$(hz "$1")
    gen "$TMP/ma_a.wav" synth 0.6 sine "$f" fade l 0.002 0.6 0.6
    gen "$TMP/ma_b.wav" synth 0.15 sine "$(calc "$f * 4")" fade l 0 0.15 0.15
    gen "$TMP/ma_c.wav" synth 0.04 sine "$(calc "$f * 9.9")" fade l 0 0.04 0.04
    mixw "$3" "1 $TMP/ma_a.wav" "0.3 $TMP/ma_b.wav" "0.08 $TMP/ma_c.wav"
}

# Short, dark minor-second stab for the fight loop; token is the root note.
i_stab() {
    local f; f=$(hz "$1")
    gen "$TMP/st.wav" synth 0.35 sawtooth "$f" synth sawtooth mix "$(calc "$f * 1.5")" \
        synth sawtooth mix "$(calc "$f * 2.119")" lowpass 1600 fade l 0.004 0.35 0.35
    S "$TMP/st.wav" "${TF[@]}" "$3" chorus 0.6 0.8 40 0.4 0.3 2 -t
}

# pad OUT SECONDS NOTE... : slow swelling chord of slightly detuned saws.
pad() {
    local out=$1 d=$2; shift 2
    local items=() n f i=0
    for n in "$@"; do
        f=$(hz "$n"); i=$((i + 1))
        gen "$TMP/pad_$i.wav" synth "$d" sawtooth "$f" synth sawtooth mix "$(calc "$f * 1.004")" \
            synth triangle mix "$(calc "$f * 0.998")"
        items+=("0.5 $TMP/pad_$i.wav")
    done
    mixw "$out" "${items[@]}" -- lowpass 900 lowpass 1500 chorus 0.7 0.9 55 0.4 0.25 2 -t \
        fade q 0.5 "$d" 1.0
}

# ============================================================== effects ===
echo "Generating sounds into $OUT"

# --- punches: a swish that rises (low band then a later high band) and a thud.
punch() { # punch N SWISH_LEN LOW_HZ HIGH_HZ THUD_HZ HIT_AT
    local n=$1 w=$2 lo=$3 hi=$4 th=$5 at=$6
    noise pink "$w" "$TMP/p_lo.wav" band "$lo" "$(calc "$lo * 0.8")" \
        fade h "$(calc "$w * 0.55")" "$w" "$(calc "$w * 0.45")"
    noise white "$w" "$TMP/p_hi.wav" band "$hi" "$(calc "$hi * 0.6")" \
        fade h "$(calc "$w * 0.7")" "$w" "$(calc "$w * 0.3")"
    gen "$TMP/p_thud.wav" synth 0.2 sine "$th/$(calc "$th * 0.35")" fade l 0 0.2 0.2
    noise brown 0.08 "$TMP/p_body.wav" lowpass 450 fade l 0.002 0.08 0.078
    noise white 0.03 "$TMP/p_slap.wav" band 1300 900 fade l 0 0.03 0.03
    sfx "punch$n.wav" 0.25 -1 \
        "0.45 $TMP/p_lo.wav 0" "0.3 $TMP/p_hi.wav 0.02" \
        "0.9 $TMP/p_thud.wav $at" "0.7 $TMP/p_body.wav $at" "0.35 $TMP/p_slap.wav $at" \
        -- overdrive 3
}
punch 1 0.15 450 1500 115 0.12
punch 2 0.13 520 1800 100 0.11
punch 3 0.17 400 1300 130 0.14

# --- body hits: a meaty thump, a slap and a low rumble.
hit() { # hit N THUMP_HZ SLAP_HZ CRACK_LEVEL
    local n=$1 th=$2 sl=$3 cr=$4
    gen "$TMP/h_thump.wav" synth 0.3 sine "$th/$(calc "$th * 0.4")" fade l 0 0.3 0.3
    noise white 0.06 "$TMP/h_slap.wav" band "$sl" "$(calc "$sl * 0.7")" fade l 0.001 0.06 0.059
    noise brown 0.15 "$TMP/h_body.wav" lowpass 600 fade l 0.002 0.15 0.148
    noise pink 0.02 "$TMP/h_crack.wav" highpass 2500 fade l 0 0.02 0.02
    sfx "hit$n.wav" 0.2 -1 \
        "1 $TMP/h_thump.wav" "0.6 $TMP/h_slap.wav" "0.6 $TMP/h_body.wav" "$cr $TMP/h_crack.wav" \
        -- overdrive 5
}
hit 1 95 900 0.2
hit 2 80 700 0.1
hit 3 110 1100 0.3

# --- footsteps: a soft scuff on a heel thump, each a little different.
step() { # step N SCUFF_HZ HEEL_HZ GRIT_LEVEL SCUFF_LEN
    local n=$1 sc=$2 he=$3 gr=$4 sl=$5
    noise pink "$sl" "$TMP/f_scuff.wav" lowpass "$sc" highpass 120 fade t 0.004 "$sl" "$(calc "$sl - 0.01")"
    gen "$TMP/f_heel.wav" synth 0.1 sine "$he/$(calc "$he * 0.7")" fade l 0 0.1 0.1
    noise white 0.04 "$TMP/f_grit.wav" highpass 2500 fade l 0 0.04 0.04
    sfx "footstep$n.wav" 0.12 -6 \
        "0.7 $TMP/f_scuff.wav" "0.6 $TMP/f_heel.wav" "$gr $TMP/f_grit.wav 0.012"
}
step 1 900 75 0.15 0.09
step 2 1100 68 0.22 0.08
step 3 800 82 0.12 0.1
step 4 1000 72 0.18 0.085

# --- groans: buzzy swept sawtooth voice through vowel-ish resonances.
groan() { # groan OUT LEN F_START F_END
    local out=$1 len=$2 a=$3 b=$4
    gen "$TMP/g_voice.wav" synth "$len" sawtooth "$a/$b" synth "$len" sawtooth mix "$(calc "$a * 1.012")/$(calc "$b * 0.99")" \
        lowpass 1700 equalizer 600 1.2q +10 equalizer 1050 2q +6 highpass 90 tremolo 7 22
    noise pink "$len" "$TMP/g_breath.wav" band 900 700
    mixw "$out" "1 $TMP/g_voice.wav" "0.25 $TMP/g_breath.wav" -- \
        overdrive 8 fade h 0.05 "$len" "$(calc "$len * 0.5")"
}
thump() { # thump OUT HZ
    gen "$TMP/t_a.wav" synth 0.35 sine "$2/$(calc "$2 * 0.4")" fade l 0 0.35 0.35
    noise brown 0.25 "$TMP/t_b.wav" lowpass 260 fade l 0.002 0.25 0.248
    noise white 0.05 "$TMP/t_c.wav" band 700 500 fade l 0 0.05 0.05
    mixw "$1" "1 $TMP/t_a.wav" "0.8 $TMP/t_b.wav" "0.3 $TMP/t_c.wav"
}
groan "$TMP/death_groan.wav" 0.75 135 80
thump "$TMP/death_thump.wav" 75
sfx death.wav 1.0 -1 "1 $TMP/death_groan.wav 0" "0.9 $TMP/death_thump.wav 0.68" -- reverb 15 50 30

groan "$TMP/edeath_groan.wav" 0.5 165 105
thump "$TMP/edeath_thump.wav" 90
sfx enemy_death.wav 0.6 -1 "1 $TMP/edeath_groan.wav 0" "0.5 $TMP/edeath_thump.wav 0.42" -- reverb 12 50 25

# --- heal: a soft rising arpeggio (E major) over a faint upward shimmer.
items=()
t=0
for n in E5 G#5 B5 E6; do
    f=$(hz "$n")
    gen "$TMP/heal_$n.wav" synth 0.5 sine "$f" synth sine mix "$(calc "$f * 2.001")" fade l 0.012 0.9 0.9 trim 0 0.5
    items+=("0.6 $TMP/heal_$n.wav $t")
    t=$(calc "$t + 0.065")
done
gen "$TMP/heal_sweep.wav" synth 0.35 sine 700/2100 fade h 0.15 0.35 0.2
sfx heal.wav 0.4 -3 "${items[@]}" "0.15 $TMP/heal_sweep.wav 0" -- lowpass 6000 reverb 40 60 40

# --- payout: two bright coin notes with metallic partials.
coin() { # coin OUT NOTE LEN
    local f; f=$(hz "$2")
    gen "$TMP/c_a.wav" synth "$3" sine "$f" fade l 0.001 "$(calc "$3 * 1.5")" "$(calc "$3 * 1.5")" trim 0 "$3"
    gen "$TMP/c_b.wav" synth "$3" sine "$(calc "$f * 2.76")" fade l 0 "$3" "$3"
    gen "$TMP/c_c.wav" synth "$3" square "$f" lowpass 5000 fade l 0 "$(calc "$3 * 0.5")" "$(calc "$3 * 0.5")" \
        pad 0 "$(calc "$3 * 0.5")"
    mixw "$1" "1 $TMP/c_a.wav" "0.35 $TMP/c_b.wav" "0.2 $TMP/c_c.wav"
}
coin "$TMP/coin1.wav" B5 0.12
coin "$TMP/coin2.wav" E6 0.43
noise white 0.01 "$TMP/coin_tick.wav" highpass 4000 fade l 0 0.01 0.01
sfx payout.wav 0.5 -2 "0.8 $TMP/coin1.wav 0" "1 $TMP/coin2.wav 0.075" "0.3 $TMP/coin_tick.wav 0" \
    -- reverb 25 40 30

# --- UI click.
gen "$TMP/click_tone.wav" synth 0.03 sine 1900/1100 fade l 0 0.03 0.03
noise white 0.008 "$TMP/click_tick.wav" highpass 3000 fade l 0 0.008 0.008
sfx click.wav 0.05 -6 "1 $TMP/click_tone.wav" "0.5 $TMP/click_tick.wav"

# --- ambient city: rumble, distant traffic swells and a faint mains hum.
noise brown 6.6 "$TMP/a_rumble.wav" lowpass 250 highpass 25
noise pink 6.6 "$TMP/a_traffic.wav" band 550 450 lowpass 1200 tremolo 0.3 35
noise pink 2.6 "$TMP/a_pass1.wav" band 480 350 fade h 1.3 2.6 1.3
noise pink 2.2 "$TMP/a_pass2.wav" band 340 250 fade h 0.9 2.2 1.3
noise white 6.6 "$TMP/a_air.wav" band 2500 2000 lowpass 4000
mixw "$TMP/a_noise.wav" "1 $TMP/a_rumble.wav" "0.55 $TMP/a_traffic.wav" \
    "0.5 $TMP/a_pass1.wav 0.9" "0.4 $TMP/a_pass2.wav 3.6" "0.07 $TMP/a_air.wav"
xloop "$TMP/a_noise.wav" "$TMP/a_loop.wav" 6 0.6
# 60 and 120 Hz repeat exactly every 6 s, so the hum loops without a seam.
gen "$TMP/a_hum.wav" synth 6 sine 60 synth sine mix 120 lowpass 300
mixw "$TMP/ambient.wav" "1 $TMP/a_loop.wav" "0.05 $TMP/a_hum.wav"
finish "$TMP/ambient.wav" ambient_city.wav -6

# --- rain: broadband hiss plus random droplet ticks, cross-faded into a loop.
noise white 4.6 "$TMP/r_hiss.wav" highpass 1200 lowpass 8000
noise pink 4.6 "$TMP/r_body.wav" band 1100 1400
noise brown 4.6 "$TMP/r_low.wav" lowpass 220
RANDOM=4242
drops=()
total=0
while awk -v t="$total" 'BEGIN { exit !(t < 4.6) }'; do
    # Draw the random numbers here: a $(...) subshell would reseed RANDOM.
    r_gap=$((RANDOM % 80)) r_band=$((2500 + RANDOM % 4000)) r_vol=$((RANDOM % 80))
    gap=$(calc "0.005 + $r_gap / 1000")
    S -r "$RATE" -c 1 -n "${TF[@]}" "$TMP/r_gap_${#drops[@]}.wav" trim 0 "$gap"
    drops+=("$TMP/r_gap_${#drops[@]}.wav")
    noise white 0.012 "$TMP/r_drop_${#drops[@]}.wav" band "$r_band" 1500 \
        fade l 0 0.012 0.012 vol "$(calc "0.2 + $r_vol / 100")"
    drops+=("$TMP/r_drop_${#drops[@]}.wav")
    total=$(calc "$total + $gap + 0.012")
done
S "${drops[@]}" "${TF[@]}" "$TMP/r_drops.wav"
mixw "$TMP/r_mix.wav" "0.8 $TMP/r_hiss.wav" "0.6 $TMP/r_body.wav" "0.25 $TMP/r_low.wav" "0.35 $TMP/r_drops.wav"
xloop "$TMP/r_mix.wav" "$TMP/r_loop.wav" 4 0.5
finish "$TMP/r_loop.wav" rain_loop.wav -4

# --- engine: firing pulses at whole-number frequencies (periodic every second)
# over a cross-faded noise rumble.
gen "$TMP/e_tone.wav" synth 3 square 30 0 0 18 synth sawtooth mix 60 synth sine mix 90 \
    lowpass 450 lowpass 900 tremolo 15 40 overdrive 10 trim 1 1
noise brown 1.3 "$TMP/e_noise.wav" lowpass 350 tremolo 30 60
xloop "$TMP/e_noise.wav" "$TMP/e_nloop.wav" 1 0.25
mixw "$TMP/engine.wav" "1 $TMP/e_tone.wav" "0.6 $TMP/e_nloop.wav" -- highpass 20
finish "$TMP/engine.wav" engine_loop.wav -3

# --- tire screech: two wavering squeal tones and a hissy band of noise.
gen "$TMP/s_tone.wav" synth 1 sine 1900/1650 synth 1 sine mix 2450/2200 \
    bend 0.1,-70,0.3 0.1,90,0.3 tremolo 37 35
noise white 1 "$TMP/s_noise.wav" band 2100 500
sfx tire_screech.wav 1.0 -2 "1 $TMP/s_tone.wav" "0.6 $TMP/s_noise.wav" \
    -- highpass 500 overdrive 6 fade t 0.04 1 0.35

# =============================================================== voices ===
VOICE=
for v in en-us+m3 en-us en; do
    if espeak-ng -v "$v" -q "test" >/dev/null 2>&1; then VOICE=$v; break; fi
done
[[ -n $VOICE ]] || { echo "error: espeak-ng has no English voice" >&2; exit 1; }

voice() { # voice NAME TEXT
    espeak-ng -v "$VOICE" -p 30 -s 180 -g 0 -w "$TMP/v_raw.wav" "$2"
    S "$TMP/v_raw.wav" "${TF[@]}" "$TMP/v.wav" \
        silence 1 0.02 -45d reverse silence 1 0.02 -45d reverse \
        pitch -150 highpass 80 lowpass 5500 bass +4 180 overdrive 2 \
        compand 0.01,0.15 6:-70,-70,-40,-28,-20,-12,0,-6 0 -70 0.01 \
        pad 0.03 0.25 reverb 18 50 35
    finish "$TMP/v.wav" "$1.wav" -1
}
voice voice_spawn "This city is ours now. Let's take it back, block by block."
voice voice_after_spawn "Start with the nearest hood. Watch your back."
voice voice_first_hood "That's one hood. The rest of them won't go quietly."
voice voice_first_weapon "Now that's more like it. Let's see them laugh now."

# ================================================================ music ===
rm -f "$OUT"/music_calm.* "$OUT"/music_fight.* "$OUT"/music_shop.*

# --- calm: 4 bars of half-time groove in A minor (Am7 Fmaj7 Dm7 E7).
TICK=2756 # 16th note at 120 BPM
bar=$(ticks2secs 16)
pad "$TMP/c_p1.wav" "$(calc "$bar + 0.8")" A3 C4 E4 G4
pad "$TMP/c_p2.wav" "$(calc "$bar + 0.8")" F3 A3 C4 E4
pad "$TMP/c_p3.wav" "$(calc "$bar + 0.8")" D3 F3 A3 C4
pad "$TMP/c_p4.wav" "$(calc "$bar + 0.8")" E3 G#3 B3 D4
layer "$TMP/c_bass.wav" pbass 2 \
    A1:3 A2 . E2:2 G2   F1:3 F2 . C2:2 E2   D2:3 D2 . A1:2 C2   E2:3 E2 . B1:2 G#1
layer "$TMP/c_keys.wav" ep 2 \
    E5:3 D5 C5:4   A4:3 C5 E5:4   F5:3 E5 D5:2 C5:2   B4:4 G#4:4
calm_kick=(x . . x . . . .)
calm_rim=(. . . . x . . g)
calm_hat=(g x g x g x g X)
layer "$TMP/c_kick.wav" kick 2 "${calm_kick[@]}" "${calm_kick[@]}" "${calm_kick[@]}" "${calm_kick[@]}"
layer "$TMP/c_rim.wav" rim 2 "${calm_rim[@]}" "${calm_rim[@]}" "${calm_rim[@]}" "${calm_rim[@]}"
layer "$TMP/c_hat.wav" shaker 2 "${calm_hat[@]}" "${calm_hat[@]}" "${calm_hat[@]}" "${calm_hat[@]}"
mixw "$TMP/calm.wav" \
    "0.5 $TMP/c_p1.wav 0" "0.5 $TMP/c_p2.wav $(ticks2secs 16)" \
    "0.5 $TMP/c_p3.wav $(ticks2secs 32)" "0.5 $TMP/c_p4.wav $(ticks2secs 48)" \
    "0.75 $TMP/c_bass.wav" "0.4 $TMP/c_keys.wav" "0.55 $TMP/c_kick.wav" \
    "0.22 $TMP/c_rim.wav" "0.12 $TMP/c_hat.wav"
loop_music "$TMP/calm.wav" calm 64 lowpass 6000 reverb 45 60 60

# --- fight: 150 BPM, E minor, 16th-note saw bass riff, four-on-the-floor,
# four riff bars and a chromatic build bar.
TICK=2205 # 16th note at 150 BPM
riff() { # riff ROOT OCTAVE_UP MINOR_THIRD FLAT_FIVE FOURTH
    echo "$1 $1 $2 $1 . $1 $3 $1 $1 $1 $2 $1 $4 . $5 $3"
}
# shellcheck disable=SC2046
layer "$TMP/f_bass.wav" sbass 1 \
    $(riff E2 E3 G2 Bb2 A2) $(riff E2 E3 G2 Bb2 A2) $(riff C2 C3 Eb2 Gb2 F2) $(riff B1 B2 D2 F2 E2) \
    E2:2 E2:2 F2:2 F2:2 F#2:2 F#2:2 G2 G2 G#2 A#2
fk=(X . . . x . . . X . . . x . x .)
fs=(. . . . X . . g . . . . X . . .)
fh=(x g X g x g X g x g X g x g X X)
layer "$TMP/f_kick.wav" kick 1 "${fk[@]}" "${fk[@]}" "${fk[@]}" "${fk[@]}" X . . . X . . . X . . . X . X X
layer "$TMP/f_snare.wav" snare 1 "${fs[@]}" "${fs[@]}" "${fs[@]}" "${fs[@]}" \
    . . . . X . . . g g x x X X X X
layer "$TMP/f_hat.wav" hat 1 "${fh[@]}" "${fh[@]}" "${fh[@]}" "${fh[@]}" "${fh[@]}"
layer "$TMP/f_stab.wav" stab 2 \
    E3:3 E3:2 . . .   E3:3 E3:2 . . .   C3:3 C3:2 . . .   B2:3 B2:2 . . . \
    . . . . . . . .
noise white 1.6 "$TMP/f_riser_f.wav" band 3000 2500 fade q 1.5 1.6 0.1
mixw "$TMP/fight.wav" \
    "0.8 $TMP/f_bass.wav" "0.75 $TMP/f_kick.wav" "0.5 $TMP/f_snare.wav" "0.18 $TMP/f_hat.wav" \
    "0.3 $TMP/f_stab.wav" "0.35 $TMP/d_crash.wav 0" "0.25 $TMP/f_riser_f.wav $(ticks2secs 64)"
loop_music "$TMP/fight.wav" fight 80 reverb 20 50 40

# --- shop: light C major bounce (C Am F G), mallet arpeggios over a plucked bass.
TICK=2756 # 16th note at 120 BPM
layer "$TMP/s_mallet.wav" mallet 2 \
    C5 E5 G5 E5 C6 G5 E5 G5   A4 C5 E5 C5 A5 E5 C5 E5 \
    F4 A4 C5 A4 F5 C5 A4 C5   G4 B4 D5 B4 G5 D5 B4 F5
layer "$TMP/s_bass.wav" pbass 2 \
    C2:2 G2 C3 . G2:2 E2   A1:2 E2 A2 . E2:2 C2   F1:2 C2 F2 . C2:2 A1   G1:2 D2 G2 . D2:2 B1
sk=(x . . . x . . .)
sc=(. . x . . . x .)
ss=(g x g x g x g x)
layer "$TMP/s_kick.wav" kick 2 "${sk[@]}" "${sk[@]}" "${sk[@]}" "${sk[@]}"
layer "$TMP/s_clap.wav" clap 2 "${sc[@]}" "${sc[@]}" "${sc[@]}" "${sc[@]}"
layer "$TMP/s_shaker.wav" shaker 1 "${ss[@]}" "${ss[@]}" "${ss[@]}" "${ss[@]}" \
    "${ss[@]}" "${ss[@]}" "${ss[@]}" "${ss[@]}"
mixw "$TMP/shop.wav" \
    "0.6 $TMP/s_mallet.wav" "0.6 $TMP/s_bass.wav" "0.35 $TMP/s_kick.wav" \
    "0.2 $TMP/s_clap.wav" "0.1 $TMP/s_shaker.wav"
loop_music "$TMP/shop.wav" shop 64 reverb 35 50 45

# ================================================================ report ===
echo
printf '%-24s %8s %9s\n' file seconds bytes
total=0
for f in "$OUT"/*.wav "$OUT"/*.ogg; do
    [[ -f $f ]] || continue
    size=$(stat -c %s "$f"); total=$((total + size))
    printf '%-24s %8.2f %9d\n' "$(basename "$f")" "$(soxi -D "$f")" "$size"
done
printf '%-24s %8s %9d\n' total "" "$total"
