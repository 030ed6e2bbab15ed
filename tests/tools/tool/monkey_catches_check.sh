#!/usr/bin/env bash
# The monkey catches a break and hands back a script that repeats it. Its data folder holds a
# save whose bomb count is -4: the game reads it as the default and logs the value, a line no
# healthy run prints. The monkey stops on that step with exit 1, writes the script, plays it
# again itself from a copy of the folder as it was (the folder it played on has been saved
# over by then) and says the break repeats; `drive` on another copy logs the same line.
#
#   monkey_catches_check.sh SUGARFALL_TOOL FIXTURE_FOLDER   (run from the checkout, where res/ is)
set -u

tool="$1"
fixture="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
fail=0

check() {
  if ! eval "$2"; then
    echo "FAIL: $1"
    fail=1
  fi
}

cp -r "$fixture" "$scratch/data"
"$tool" monkey --seed 5 --steps 200 --kill-every 7 --data "$scratch/data" --out "$scratch/out" \
  >"$scratch/summary" 2>"$scratch/err"
status=$?
script="$scratch/out/monkey-5.drive"
check "the monkey exits 1 on the break (it exited $status)" '((status == 1))'
named='"breaks":1,"break":{"kind":"log","problem":"an unexpected log line: settings: \"item_3\" is -4'
check "the summary names the break: $(cat "$scratch/summary")" 'grep -qF "$named" "$scratch/summary"'
check "the summary says the break repeats" 'grep -qF "\"repeats\":true" "$scratch/summary"'
check "the script is written" '[[ -s "$script" ]]'
check "the script says how to repeat it" 'grep -q "^# repeat: sugarfall-tool drive --seed 5 --data COPY --script monkey-5.drive" "$script"'

cp -r "$fixture" "$scratch/copy"
"$tool" drive --seed 5 --data "$scratch/copy" --script "$script" >/dev/null 2>"$scratch/drive_err"
check "drive repeats the logged line" 'grep -q "settings: \"item_3\" is -4" "$scratch/drive_err"'
exit $fail
