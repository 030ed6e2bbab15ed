#!/usr/bin/env bash
# The folders of game/ are layers: each includes only those before it in this order (and the
# engine). A folder that includes a later one, or game/ code outside the folders, fails here.
set -u
cd "$1" || exit 2
order=(host playerdata board menus play app)
status=0
for ((i = 0; i < ${#order[@]}; i++)); do
  folder=${order[$i]}
  allowed="engine|game/GameInfo.h"
  for ((j = 0; j <= i; j++)); do allowed="$allowed|game/${order[$j]}/"; done
  while IFS= read -r hit; do
    echo "layers: $hit includes a later layer"
    status=1
  done < <(grep -rnE '#include "' "game/$folder" | grep -vE "#include \"($allowed)")
done
exit $status
