#!/usr/bin/env bash
# The replay tool on levels it cannot read: exit 1, the reader's line naming the file, and
# no JSON line (a level number with no file at all is a bad argument: exit 2); a level it
# can read still plays and exits 0.
#
#   replay_tool_check.sh SUGARFALL_TOOL   (run from the checkout, where res/ is)
set -u

tool="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
: >"$scratch/map_7.tmx"
printf '<map version="1.8"><objectgroup name="element">' >"$scratch/map_8.tmx"
printf '<?xml version="1.0"?>\n<map version="1.8" orientation="orthogonal" width="1" height="1" tilewidth="64" tileheight="64"/>\n' >"$scratch/map_9.tmx"

fail=0
expect() {
  local want="$1" line="$2"
  shift 2
  local out err status
  out="$("$@" 2>"$scratch/err")"
  status=$?
  err="$(cat "$scratch/err")"
  if ((status != want)); then
    echo "FAIL: $* exited $status, expected $want"
    fail=1
  fi
  if [[ -n "$line" ]] && ! grep -qF "$line" <<<"$err"; then
    echo "FAIL: $* printed no line with: $line"
    echo "$err"
    fail=1
  fi
  if ((want == 1)) && [[ -n "$out" ]]; then
    echo "FAIL: $* printed a board for a level it could not read"
    fail=1
  fi
}

expect 2 'replay: --level 999: no level file map/map_999.tmx' "$tool" replay --level 999
expect 1 "$scratch/map_7.tmx\": bad XML" "$tool" replay --level-file "$scratch/map_7.tmx"
expect 1 "$scratch/map_8.tmx\": bad XML" "$tool" replay --level-file "$scratch/map_8.tmx"
expect 1 "has no object group \"element\"" "$tool" replay --level-file "$scratch/map_9.tmx"
expect 1 "replay: level 9 could not be read" "$tool" replay --level-file "$scratch/map_9.tmx"
expect 0 "" "$tool" replay --level 1 --swap 9,3,8,3
exit $fail
