#!/usr/bin/env bash
# The programs that draw through the GL driver end cleanly: `shot` and the windowed game
# (ended as a closed window ends it, by SIGTERM) exit 0. In the sanitizer build that means
# no leak report at exit either: the driver's caches must stay reachable after SDL quits.
#
#   clean_exit_check.sh SUGARFALL_TOOL SUGARFALL_GAME   (run from the checkout, where res/ is)
set -u

tool="$1"
game="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail=0

report() {
  echo "FAIL: $1 exited $2"
  grep -m 20 -E "Sanitizer|leak|#[0-9]" "$scratch/err"
  fail=1
}

"$tool" shot --frames 30 --out "$scratch/game.png" >/dev/null 2>"$scratch/err"
status=$?
((status == 0)) || report "shot" "$status"

# The game runs until its first frame is shown (a minute at most), plays a second, then is
# closed.
"$game" >/dev/null 2>"$scratch/err" &
pid=$!
for _ in $(seq 600); do
  grep -q "first frame shown" "$scratch/err" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
sleep 1
kill -TERM "$pid" 2>/dev/null
wait "$pid"
status=$?
((status == 0)) || report "the game" "$status"
exit $fail
