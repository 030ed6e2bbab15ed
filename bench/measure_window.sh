#!/usr/bin/env bash
# The windowed game as a player's desktop runs it: a real window on an X server (Xvfb),
# drawn by Mesa's software rasteriser. For each screen, each core set (2 cores, then all)
# and each of ROUNDS rounds it starts the game and reports
#   start_ms  from exec to the first frame on screen (the game logs its first frame shown),
#   cores     CPU time of the game's process over WINDOW seconds after WARM_UP seconds,
#             divided by the wall time (1.0 is one core busy all the time),
#   peak_mb   the process's peak resident memory (VmHWM) at the end of the round,
# then the median of the rounds. Screens (SCREENS):
#   play    a new player's first screen: level 1 with its first tutorial popup, left alone;
#   played  the same with the tutorial tapped away after 2 s (SUGARFALL_TAP_AFTER=2): the
#           idle board with its HUD;
#   map     the level map of a player who has passed level 30 (a settings file saying so),
#           as the game opens it: scrolled to level 31, the day's sign-in popup over it;
#   mapped  the same map of a player who has signed in for the day: no popup;
#   still   the play screen with every node paused after 4 s (SUGARFALL_STILL_AFTER=4):
#           nothing moves, so nothing is drawn;
#   clear   the reference peer, not the game: bench/clear_window, a window of the game's
#           size cleared and swapped 60 times a second (built with SUGARFALL_BENCH=ON).
# Ways (MODES): "partial" is the game; "kept" the same binary copying its whole kept frame
# to the window each drawn frame instead of showing only the changed rectangles
# (SUGARFALL_KEPT_FRAME=1); "whole" every changed frame drawn whole (SUGARFALL_WHOLE_FRAMES=1).
# The still screen and the peer run "partial" only. The X server's own CPU is not counted.
#
# Then, where heaptrack is installed (MEMORY=0 leaves it out), one more run of each screen
# under heaptrack, on all cores, for MEMORY_SECONDS, splits the game's memory from the GL
# driver's (bench/memory_split.py says how): the game's own memory (its heap at the heap's
# peak, and its mappings at the end: the program, its libraries, SDL and X) and the driver's
# (its libraries, compiled shaders and images; its heap: the copies of the game's textures,
# the shaders being compiled, the rasteriser's buffers):
#   memory SCREEN own_mb X game_heap_mb A game_maps_mb B driver_heap_mb C driver_maps_mb D
# and the same for "levels": levels 31 and 32 played through the map by sugarfall-tool drive
# (the bot; the GL backend on SDL's offscreen driver), the peak over the whole path, and
# "levels_null", the same path on the null renderer: the game's heap alone, at its own peak.
#
# usage: bench/measure_window.sh [build-dir]
#   (environment: ROUNDS, WARM_UP, WINDOW, CORES2, CPUSETS, SCREENS, MODES, MEMORY, MEMORY_SECONDS;
#   GAME: another build's game to measure beside this build's peer)
set -euo pipefail

BUILD=${1:-build}
GAME=${GAME:-$BUILD/game/sugarfall}
PEER="$BUILD/bench/clear_window"
ROUNDS=${ROUNDS:-3}
WARM_UP=${WARM_UP:-5}
WINDOW=${WINDOW:-30}
CORES2=${CORES2:-0,1}
CPUSETS=${CPUSETS:-$CORES2 all}
SCREENS=${SCREENS:-clear play played map mapped still}
MODES=${MODES:-partial kept whole}
MEMORY=${MEMORY:-1}
MEMORY_SECONDS=${MEMORY_SECONDS:-12}
HERE=$(cd "$(dirname "$0")" && pwd)
TICKS=$(getconf CLK_TCK)
[ -x "$GAME" ] || { echo "no game at $GAME (build first)" >&2; exit 1; }
case " $SCREENS " in *" clear "*) [ -x "$PEER" ] || { echo "no peer at $PEER (build with SUGARFALL_BENCH=ON)" >&2; exit 1; } ;; esac
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/sugarfall-measure-XXXXXX")
DISPLAY_NUMBER=$((90 + RANDOM % 100))
Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
cleanup() { kill "$XVFB" 2>/dev/null || true; rm -rf "$WORK"; }
trap cleanup EXIT
sleep 1

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# A settings file of a player who has passed level 30: the game opens on the map. With a
# second argument, the player has signed in up to a day far ahead: no sign-in popup.
write_map_player() {
    local signed=""
    [ -n "${2:-}" ] && signed='    <string key="sign_in_date" value="2099-12-31"/>'
    mkdir -p "$1/sugarfall"
    cat >"$1/sugarfall/settings.xml" <<SETTINGS
<?xml version="1.0" encoding="UTF-8"?>
<settings version="1">
    <int key="cur_max_level" value="30"/>
$signed
</settings>
SETTINGS
}

# The process of program $2 below a launcher's (heaptrack runs it as a child).
game_below() {
    local pid=$1 program=$2 child
    for child in $(ps -o pid= --ppid "$pid"); do
        [ "$(readlink "/proc/$child/exe")" = "$(readlink -f "$program")" ] && { echo "$child"; return; }
        game_below "$child" "$program"
    done
}

# The memory line of one screen (see the header).
memory_round() {
    local screen=$1 launcher
    local -a env=(DISPLAY=":$DISPLAY_NUMBER" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$WORK/data")
    rm -rf "$WORK/data" "$WORK"/heap.*
    mkdir -p "$WORK/data"
    [ "$screen" = map ] && write_map_player "$WORK/data"
    [ "$screen" = mapped ] && write_map_player "$WORK/data" signed
    [ "$screen" = played ] && env+=(SUGARFALL_TAP_AFTER=2)
    [ "$screen" = still ] && env+=(SUGARFALL_STILL_AFTER=4)
    env "${env[@]}" heaptrack -o "$WORK/heap" "$GAME" >"$WORK/heaptrack.log" 2>&1 &
    launcher=$!
    sleep "$MEMORY_SECONDS"
    memory_line "$screen" "$launcher" "$GAME"
}

# Ends the run of program $3 below heaptrack's launcher $2 and prints its memory line $1:
# the mappings now, the heap at its peak.
memory_line() {
    local name=$1 launcher=$2 pid
    pid=$(game_below "$launcher" "$3")
    [ -n "$pid" ] || { echo "memory $name: nothing ran under heaptrack" >&2; return; }
    cp "/proc/$pid/smaps" "$WORK/smaps"
    kill "$pid"
    wait "$launcher" 2>/dev/null || true
    heaptrack_print --flamegraph-cost-type peak -F "$WORK/heap.stacks" "$WORK"/heap.*zst >/dev/null 2>&1
    echo "memory $name $(python3 "$HERE/memory_split.py" "$WORK/smaps" "$WORK/heap.stacks")"
}

# Levels 31 and 32 played through the map, as `sugarfall-tool drive` plays the game (on SDL's
# offscreen driver, as a script with a shot does): the memory line "levels" is that path's,
# the heap at its peak and the mappings once level 32 stands (its "state" line is out). The
# split is taken at the whole heap's peak, which may be a moment the driver holds the most;
# "levels_null" is the same path with no shot, on the null renderer: no driver, so its heap
# is the game's alone, at the game's own peak.
memory_levels() {
    local tool="$BUILD/tools/sugarfall-tool"
    [ -x "$tool" ] || return
    write_levels_script
    levels_run levels "$tool" "$WORK/levels.drive"
    grep -v '^shot ' "$WORK/levels.drive" >"$WORK/levels_null.drive"
    levels_run levels_null "$tool" "$WORK/levels_null.drive"
}

# Runs drive script $3 with tool $2 under heaptrack and prints memory line $1 once its state is out.
levels_run() {
    local launcher
    rm -f "$WORK"/heap.* "$WORK/levels.out"
    SDL_AUDIODRIVER=dummy heaptrack -o "$WORK/heap" "$2" drive --script "$3" --out "$WORK" \
        >"$WORK/levels.out" 2>"$WORK/heaptrack.log" &
    launcher=$!
    for _ in $(seq 600); do grep -q '"line":' "$WORK/levels.out" 2>/dev/null && break; sleep 0.5; done
    memory_line "$1" "$launcher" "$2"
}

write_levels_script() {
    cat >"$WORK/levels.drive" <<'SCRIPT'
set firstSaveData true
set cur_max_level 30
set lastday 3
until ItemInfoLayer
wait 2.5
tap head_tip
until LevelStartLayer
wait 1.1
tap LevelStartLayer/start
until GameScene
wait 3
bot
until GameWinLayer 60
wait 2.6
tap GameWinLayer/next
until LevelStartLayer 15
wait 1.1
tap LevelStartLayer/start
until GameScene
wait 3
shot level32
state
wait 86400
SCRIPT
}

# One round: prints "start_ms cores peak_mb".
round() {
    local screen=$1 cpus=$2 mode=$3 log="$WORK/game.log" start pid first before after program=$GAME
    local -a env=(DISPLAY=":$DISPLAY_NUMBER" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$WORK/data")
    rm -rf "$WORK/data"
    mkdir -p "$WORK/data"
    [ "$screen" = map ] && write_map_player "$WORK/data"
    [ "$screen" = mapped ] && write_map_player "$WORK/data" signed
    [ "$screen" = played ] && env+=(SUGARFALL_TAP_AFTER=2)
    [ "$screen" = still ] && env+=(SUGARFALL_STILL_AFTER=4)
    [ "$screen" = clear ] && program=$PEER
    [ "$mode" = whole ] && env+=(SUGARFALL_WHOLE_FRAMES=1)
    [ "$mode" = kept ] && env+=(SUGARFALL_KEPT_FRAME=1)
    start=$(date +%s.%N)
    if [ "$cpus" = all ]; then
        env "${env[@]}" "$program" >"$log" 2>&1 &
    else
        env "${env[@]}" taskset -c "$cpus" "$program" >"$log" 2>&1 &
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
for screen in $SCREENS; do
  for cpus in $CPUSETS; do
    for mode in $MODES; do
      case $screen in still | clear) [ "$mode" != partial ] && continue ;; esac
      : >"$WORK/rounds"
      for _ in $(seq "$ROUNDS"); do
          round "$screen" "$cpus" "$mode" | tee -a "$WORK/rounds" | sed "s/^/#   $screen cpus $cpus $mode round: /"
      done
      printf '%-5s cpus %-6s %-7s start_ms %s cores %s peak_mb %s\n' "$screen" "$cpus" "$mode" \
          "$(cut -d' ' -f1 "$WORK/rounds" | median)" "$(cut -d' ' -f2 "$WORK/rounds" | median)" \
          "$(cut -d' ' -f3 "$WORK/rounds" | median)"
    done
  done
done
if [ "$MEMORY" != 0 ] && command -v heaptrack >/dev/null; then
  for screen in $SCREENS; do memory_round "$screen"; done
  memory_levels
fi
echo "# load average at the end$(uptime | sed 's/.*load average//')"
