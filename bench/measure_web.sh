#!/usr/bin/env bash
# The browser build's download size (gzip) and its time to the first frame in headless
# Chromium (bench/measure_web.py says how). Builds nothing: run ./play --web or ./check --web
# first.
#
# usage: bench/measure_web.sh [ROUNDS]   (default 5; CORES=0,1 pins the browser to two cores)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/site/sugarfall.wasm ] || { echo "no build-web/site (./check --web builds it)" >&2; exit 1; }
if [ -n "${CORES:-}" ]; then
  exec taskset -c "$CORES" python3 bench/measure_web.py build-web/site "${1:-5}"
fi
exec python3 bench/measure_web.py build-web/site "${1:-5}"
