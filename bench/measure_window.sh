#!/usr/bin/env bash
# The windowed game as a player's desktop runs it: a real window on an X server (Xvfb),
# drawn by Mesa's software rasteriser. For each core set (2 cores, then all) and each of
# ROUNDS rounds it starts the game (which opens on the play screen of level 1), and reports
#   start_ms  from exec to the first frame on screen (the game logs its first swap),
#   cores     CPU time of the game's process over WINDOW seconds after WARM_UP seconds,
#             divided by the wall time (1.0 is one core busy all the time),
#   peak_mb   the process's peak resident memory (VmHWM) at the end of the round,
# then the median of the rounds, for the game as it is ("partial") and with every changed
# frame drawn whole (SUGARFALL_WHOLE_FRAMES=1, "whole"). The X server's own CPU is not counted.
#
# usage: bench/measure_window.sh [build-dir]   (environment: ROUNDS, WARM_UP, WINDOW, CORES2)
set -euo pipefail

BUILD=${1:-build}
GAME="$BUILD/game/sugarfall"
ROUNDS=${ROUNDS:-3}
WARM_UP=${WARM_UP:-5}
WINDOW=${WINDOW:-30}
CORES2=${CORES2:-0,1}
TICKS=$(getconf CLK_TCK)
[ -x "$GAME" ] || { echo "no game at $GAME (build first)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

WORK=$(mktemp -d /tmp/sugarfall-measure-XXXXXX)
DISPLAY_NUMBER=$((90 + RANDOM % 100))
Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
cleanup() { kill "$XVFB" 2>/dev/null || true; rm -rf "$WORK"; }
trap cleanup EXIT
sleep 1

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# One round: prints "start_ms cores peak_mb".
round() {
    local cpus=$1 mode=$2 log="$WORK/game.log" start pid first before after
    rm -rf "$WORK/data"
    mkdir -p "$WORK/data"
    if [ "$mode" = whole ]; then export SUGARFALL_WHOLE_FRAMES=1; else unset SUGARFALL_WHOLE_FRAMES; fi
    start=$(date +%s.%N)
    if [ "$cpus" = all ]; then
        DISPLAY=":$DISPLAY_NUMBER" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$WORK/data" \
            "$GAME" >"$log" 2>&1 &
    else
        DISPLAY=":$DISPLAY_NUMBER" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$WORK/data" \
            taskset -c "$cpus" "$GAME" >"$log" 2>&1 &
    fi
    pid=$!
    sleep "$WARM_UP"
    first=$(sed -n 's/.*first frame shown at \([0-9.]*\).*/\1/p' "$log" | head -n 1)
    before=$(cpu_ticks "$pid")
    sleep "$WINDOW"
    after=$(cpu_ticks "$pid")
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v s="$start" -v f="${first:-0}" -v b="$before" -v a="$after" -v t="$TICKS" -v w="$WINDOW" -v p="$peak" \
        'BEGIN { printf "%.0f %.3f %.1f\n", (f > 0 ? (f - s) * 1000 : -1), (a - b) / t / w, p / 1024 }'
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average$(uptime | sed 's/.*load average//')"
echo "# rounds $ROUNDS, warm-up ${WARM_UP}s, window ${WINDOW}s, Xvfb 1280x1024x24, LIBGL_ALWAYS_SOFTWARE=1"
for cpus in "$CORES2" all; do
  for mode in partial whole; do
    : >"$WORK/rounds"
    for _ in $(seq "$ROUNDS"); do
        round "$cpus" "$mode" | tee -a "$WORK/rounds" | sed "s/^/#   cpus $cpus $mode round: /"
    done
    printf 'cpus %-6s %-7s start_ms %s cores %s peak_mb %s\n' "$cpus" "$mode" \
        "$(cut -d' ' -f1 "$WORK/rounds" | median)" "$(cut -d' ' -f2 "$WORK/rounds" | median)" \
        "$(cut -d' ' -f3 "$WORK/rounds" | median)"
  done
done
