#!/usr/bin/env bash
# Renders TMX maps with Tiled's own tmxrasterizer, so that every map we ship or test with
# also opens in the editor the level designers use.
#
#   tmxrasterizer_check.sh TMXRASTERIZER PATH...
#
# Each PATH is a .tmx file or a folder whose *.tmx files (not those of its sub-folders) are
# checked. A map passes when the rasterizer exits 0, writes a non-empty image, prints
# nothing that reads as an error, and every picture its tilesets name (in the map and in
# the .tsx files it uses) exists: tmxrasterizer exits 0 and stays silent on a missing
# picture. Each run is cut off after 60 s, as a broken zlib stream can make it hang.
set -u

rasterizer="$1"
shift

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"

# Prints the values of attribute $2 of the <$1 ...> tags in file $3.
attribute_values() {
  grep -o "<$1 [^>]*" "$3" | grep -o " $2=\"[^\"]*\"" | sed "s/^ $2=\"//; s/\"\$//"
}

# Prints the missing pictures of one .tmx or .tsx file, resolved against its folder.
missing_pictures() {
  local file="$1" dir source
  dir="$(dirname "$file")"
  while IFS= read -r source; do
    [[ -n "$source" && ! -f "$dir/$source" ]] && echo "$dir/$source"
  done < <(attribute_values image source "$file")
  while IFS= read -r source; do
    if [[ -f "$dir/$source" ]]; then
      missing_pictures "$dir/$source"
    else
      echo "$dir/$source (tileset)"
    fi
  done < <(attribute_values tileset source "$file")
}

check_map() {
  local map="$1" out="$work/out.png" status missing
  rm -f "$out"
  timeout 60 "$rasterizer" "$map" "$out" >"$work/stdout" 2>"$work/stderr"
  status=$?
  if ((status != 0)); then
    echo "FAIL $map: tmxrasterizer exited with $status"
    cat "$work/stdout" "$work/stderr"
    return 1
  fi
  if [[ ! -s "$out" ]]; then
    echo "FAIL $map: no image written"
    return 1
  fi
  if grep -Eiq "error|fail|cannot|can't|could not|unable|missing|not found|invalid|corrupt" "$work/stderr" "$work/stdout"; then
    echo "FAIL $map: tmxrasterizer reported a problem"
    cat "$work/stdout" "$work/stderr"
    return 1
  fi
  missing="$(missing_pictures "$map")"
  if [[ -n "$missing" ]]; then
    echo "FAIL $map: missing pictures:"
    echo "$missing"
    return 1
  fi
  echo "ok   $map"
}

maps=()
for path in "$@"; do
  if [[ -d "$path" ]]; then
    for map in "$path"/*.tmx; do
      [[ -f "$map" ]] && maps+=("$map")
    done
  else
    maps+=("$path")
  fi
done
if ((${#maps[@]} == 0)); then
  echo "FAIL no TMX maps found in: $*"
  exit 1
fi

failed=0
for map in "${maps[@]}"; do
  check_map "$map" || failed=$((failed + 1))
done
echo "${#maps[@]} maps checked, $failed failed"
((failed == 0))
