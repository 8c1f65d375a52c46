#!/usr/bin/env bash
# The game's speed, screen by screen, at 640 x 1136 on the software GL (see screens/ScreensBench.cpp), then the
# desktop host's CPU use on a virtual display, shown and minimised. Run it from a built tree: bench/screens.sh
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
cmake --build build --target bench_screens zumira >/dev/null
build/bench_screens build/assets

# The desktop host on a display of its own. Minimised, a window manager unmaps the window; with none, we do.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "Xvfb and xdotool are needed for the desktop host's CPU use" >&2
    exit 0
}
work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

build/zumira --data "$work/saves" --size 640x1136 --verbose >/dev/null 2>"$work/log" &
game=$!
window=$(timeout 20 xdotool search --sync --pid "$game" --name Zumira | head -n1)
sleep 4
# CPU seconds of the process over a span, as a share of one core.
cpu() {
    local ticks before after
    ticks=$(getconf CLK_TCK)
    before=$(awk '{print $14 + $15}' "/proc/$game/stat")
    sleep "$1"
    after=$(awk '{print $14 + $15}' "/proc/$game/stat")
    awk -v a="$before" -v b="$after" -v t="$ticks" -v s="$1" 'BEGIN {printf "%.1f%%", 100 * (b - a) / t / s}'
}
shown=$(cpu 6)
# The window draws only what changed: the log tells how many of the frames showed a picture.
pictures=$(grep -o 'Shown [0-9]* pictures in [0-9]* frames' "$work/log" | tail -n1 | awk '{print $2 " of " $5}' || true)
xdotool windowunmap "$window"
sleep 1
hidden=$(cpu 10)
printf '%-50s %9s of a core\n' "desktop host, shown (colour dialog)" "$shown"
printf '%-50s %9s frames\n' "desktop host, pictures shown in 5 s" "${pictures:-?}"
printf '%-50s %9s of a core\n' "desktop host, minimised" "$hidden"
