#!/usr/bin/env bash
# The level checker as designers run it: on a folder of broken levels it prints one line
# per problem, naming the file (as the folder was given) and the cell, and exits 1.
#
#   levels_tool_check.sh SUGARFALL_TOOL FIXTURE_DIR
set -u

tool="$1"
dir="$2"
out="$("$tool" levels "$dir")"
status=$?
echo "$out"
if ((status != 1)); then
  echo "FAIL: exit status $status, expected 1"
  exit 1
fi
expect=(
  "$dir/map_206.tmx: row 5, column 3: gets no new pieces: no creator, warp gate or fed cell above it feeds it (nor the 4 cells below it)"
  "$dir/map_204.tmx: row 3, column 1: a run of 3 of colour 1 across is already formed"
  "levels: 10 files checked, 20 problems"
)
for line in "${expect[@]}"; do
  if ! grep -qxF "$line" <<<"$out"; then
    echo "FAIL: missing line: $line"
    exit 1
  fi
done
