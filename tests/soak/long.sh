#!/usr/bin/env bash
# A long random play, a run of zumira-drive --random per seed, several at once, from a new kitten and from a
# grown one in turn and in three window sizes, until the frames add up; then the frames per scene of all runs.
# A run that fails (a sanitizer report, a failed check, a hang, no stroke at the end) keeps its output and a
# picture beside the others, and is named with its seed at the end. Build the sanitizer preset first to run it
# under ASan and UBSan:
#   tests/soak/long.sh build/sanitize/zumira-drive OUT [FRAMES=5000000] [JOBS=5] [PER_RUN=200000] [FIRST_SEED=1]
set -uo pipefail
drive=$(readlink -f "$1")
out=$2
total=${3:-5000000}
jobs=${4:-5}
per_run=${5:-200000}
seed=${6:-1}
assets=$(readlink -f "$(dirname "$(readlink -f "$0")")/../../build/assets")
mkdir -p "$out"
sizes=(320x568 320x480 384x512)

# One run: new kittens on odd seeds, grown ones on even seeds.
play() {
    local s=$1 grown=()
    [ $((s % 2)) -eq 0 ] && grown=(--level 55 --coins 900000)
    rm -rf "$out/saves-$s"
    # The software GL on one thread, so that each run takes one core.
    LP_NUM_THREADS=1 UBSAN_OPTIONS=print_stacktrace=1 nice -n 10 "$drive" --data "$out/saves-$s" \
        --assets "$assets" --size "${sizes[$((s % 3))]}" "${grown[@]}" --random "$s" --frames "$per_run" \
        --failure-shot "$out/failed-$s.png" >"$out/run-$s.json" 2>"$out/run-$s.err"
    local rc=$?
    if [ $rc -eq 0 ]; then
        rm -rf "$out/saves-$s"
    else
        echo "seed $s failed ($rc): $(tail -n 3 "$out/run-$s.err" | tr '\n' ' ')" >&2
    fi
}

runs=$(((total + per_run - 1) / per_run))
for ((i = 0; i < runs; ++i)); do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    play $((seed + i)) &
done
wait

# Frames per scene over all runs, and the runs that did not end well.
cat "$out"/run-*.json | grep '"scenes"' | sed 's/.*"scenes":{//; s/}}$//' | tr ',' '\n' |
    awk -F'":' '{ sub(/^"/, "", $1); frames[$1] += $2; sum += $2 }
        END { for (s in frames) printf "%10d  %s\n", frames[s], s; printf "%10d  all\n", sum }' | sort -k2
for f in "$out"/run-*.err; do
    [ -s "$f" ] && echo "$(basename "$f" .err): $(tail -n 1 "$f")"
done
exit 0
