#!/usr/bin/env bash
# The browser build's first visit (bytes over the wire, first frame, level 1 on screen and
# taking a swap) and its idle cost against a blank page, in headless Chromium
# (bench/measure_web.py says how). Builds nothing: run ./play --web or ./check --web first.
#
# usage: bench/measure_web.sh [ROUNDS]   (default 5; CORES=0,1 pins the browser to two cores)
set -euo pipefail
cd "$(dirname "$0")/.."
compgen -G "build-web/site/sugarfall.*.wasm" >/dev/null || { echo "no build-web/site (./check --web builds it)" >&2; exit 1; }
if [ -n "${CORES:-}" ]; then
  exec taskset -c "$CORES" python3 bench/measure_web.py build-web/site "${1:-5}"
fi
exec python3 bench/measure_web.py build-web/site "${1:-5}"
