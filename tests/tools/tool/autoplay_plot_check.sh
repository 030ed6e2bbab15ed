#!/usr/bin/env bash
# autoplay --plot writes the difficulty curve as a PNG of 1280 x 720, with two levels played
# in parallel as with one played here, and leaves no file behind when the run is refused.
#
#   autoplay_plot_check.sh SUGARFALL_TOOL   (run from the checkout, where res/ is)
set -u

tool="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail=0

# size FILE: "WIDTH HEIGHT" from the PNG's header chunk.
size() {
  python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24])) if d[:8]==b"\x89PNG\r\n\x1a\n" else print("not a PNG")' "$1"
}

for args in "--level 1" "--levels 1-2 --jobs 2"; do
  rm -f "$scratch/curve.png"
  # shellcheck disable=SC2086
  "$tool" autoplay $args --attempts 2 --seed 5 --plot "$scratch/curve.png" >/dev/null 2>"$scratch/err"
  status=$?
  if ((status != 0)); then
    echo "FAIL: autoplay $args --plot exited $status"; cat "$scratch/err"; fail=1; continue
  fi
  got="$(size "$scratch/curve.png" 2>&1)"
  if [[ "$got" != "1280 720" ]]; then
    echo "FAIL: autoplay $args --plot wrote \"$got\", not a PNG of 1280 x 720"; fail=1
  fi
done

"$tool" autoplay --level 1 --attempts 2 --plot "$scratch/none/curve.png" >/dev/null 2>&1
status=$?
if ((status != 2)) || [[ -e "$scratch/none" ]]; then
  echo "FAIL: autoplay --plot into a missing folder exited $status"; fail=1
fi
exit $fail
