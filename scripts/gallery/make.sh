#!/usr/bin/env bash
# scripts/gallery/make.sh BUILD OUT: plays the gallery's drive scripts with BUILD's tools
# and writes OUT/gallery.png (the contact sheet) and OUT/turn.png (a turn, animated); the
# shots go to BUILD/gallery/shots/. ./gallery runs it for docs/, CTest for its own folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="$1"
target="$2"
jobs="$(nproc 2>/dev/null || echo 2)"

# Levels with a lesson on a move (level 1's is the new player's), those with a lesson on a
# new kind of obstruction, the first level of each new layer or board shape
# (docs/levels.md), and the maps beyond the first levels.
LESSONS="2 3 4 5 6 10"
KINDS="7 9 13 15 20 21 23 25 30 35 37"
BOARDS="8 11 14 17 27 41"
MAPS="30 60"

out="$build/gallery"
rm -rf "$out"
mkdir -p "$out/scripts" "$out/shots" "$out/logs" "$target"

# One script a level from a template: @LEVEL@ the level, @BEFORE@ the one passed before it.
from_template() {
  local template="$1" level
  shift
  for level in "$@"; do
    sed -e "s/@LEVEL@/$level/g" -e "s/@BEFORE@/$((level - 1))/g" "scripts/gallery/$template.drive.in" \
      >"$out/scripts/${template}_$level.drive"
    echo "$out/scripts/${template}_$level.drive"
  done
}

scripts=(scripts/gallery/new_player.drive)
scripts+=($(from_template map $MAPS))
scripts+=(scripts/gallery/map_popups.drive scripts/gallery/no_energy.drive)
scripts+=($(from_template lesson $LESSONS))
scripts+=($(from_template kind $KINDS))
scripts+=($(from_template board $BOARDS))
scripts+=(scripts/gallery/play_items.drive scripts/gallery/play_end.drive scripts/gallery/play_loss.drive)

export SDL_AUDIODRIVER=dummy
# A script that fails says where (its line's error), and the sheet is not made.
run_script() {
  local log="$GALLERY/logs/$(basename "$1").log"
  if ! "$BUILD"/tools/sugarfall-tool drive --script "$1" --out "$GALLERY/shots" >/dev/null 2>"$log"; then
    echo "gallery: $1 failed: $(grep -h '"error"' "$log" || tail -n 1 "$log")" >&2
    return 1
  fi
}
export -f run_script
export BUILD="$build" GALLERY="$out"
printf '%s\n' "${scripts[@]}" scripts/gallery/turn.drive | xargs -P "$jobs" -I{} bash -c 'run_script "$1"' _ {}

# The sheet shows the shots in the order the scripts above take them.
shots=()
for script in "${scripts[@]}"; do
  for name in $(sed -n 's/^shot \([^ #]*\).*/\1/p' "$script"); do shots+=("$out/shots/$name.png"); done
done
"$build"/tools/gallery/sugarfall-gallery sheet "$target/gallery.png" 10 140 "${shots[@]}"
"$build"/tools/gallery/sugarfall-gallery animate "$target/turn.png" 50 240 "$out"/shots/turn_*.png
echo "gallery: ${#shots[@]} shots on $target/gallery.png ($(du -k "$target/gallery.png" | cut -f1) KB)," \
  "$target/turn.png ($(du -k "$target/turn.png" | cut -f1) KB); the shots are in $out/shots/"
