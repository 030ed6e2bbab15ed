#!/usr/bin/env bash
# Every tool refuses a bad argument before it does any work: one line on standard error that
# names the flag and what is wrong, exit 2, quickly (a run that starts playing or reading runs
# into the time limit and fails).
#
#   bad_arguments_check.sh SUGARFALL_TOOL   (run from the checkout, where res/ is)
set -u

tool="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/folder" "$scratch/levels"
printf 'state\n' >"$scratch/ok.drive"
head -c 1048577 /dev/zero | tr '\0' '#' >"$scratch/big.drive"
cp res/map/map_1.tmx "$scratch/levels/map_1.tmx"

fail=0
# expect TEXT ARGS...: exit 2 within 10 s, TEXT on standard error, nothing on standard output.
expect() {
  local want="$1"
  shift
  local out status err
  out="$(timeout -k 2 10 "$tool" "$@" 2>"$scratch/err" </dev/null)"
  status=$?
  err="$(cat "$scratch/err")"
  if ((status != 2)); then
    echo "FAIL: $* exited $status, expected 2"
    fail=1
  elif ! grep -qF -- "$want" <<<"$err"; then
    echo "FAIL: $* printed no line with: $want"
    echo "$err"
    fail=1
  elif [[ -n "$out" ]]; then
    echo "FAIL: $* printed on standard output: ${out:0:200}"
    fail=1
  fi
}

s="$scratch"
while IFS='|' read -r want args; do
  [[ -z "$want" || "$want" == \#* ]] && continue
  want="${want%"${want##*[![:space:]]}"}"
  eval "set -- $args"
  expect "$want" "$@"
done <<EOF_CASES
# drive: the script is a regular file of at most 1 MB; the folders are folders
--script "$s/folder": not a regular file | drive --script "$s/folder"
--script "/dev/zero": not a regular file | drive --script /dev/zero
--script "$s/none.drive": no such file   | drive --script "$s/none.drive"
--script "$s/big.drive": 1048577 bytes   | drive --script "$s/big.drive"
--out "$s/ok.drive": not a folder        | drive --script "$s/ok.drive" --out "$s/ok.drive"
--data "$s/ok.drive": not a folder       | drive --script "$s/ok.drive" --data "$s/ok.drive"
--level-dir "$s/ok.drive": not a folder  | drive --script "$s/ok.drive" --level-dir "$s/ok.drive"
usage: sugarfall-tool drive              | drive --script "$s/ok.drive" --seed 1e3
usage: sugarfall-tool drive              | drive --script "$s/ok.drive" --seed 99999999999999999999
usage: sugarfall-tool drive              | drive --script "$s/ok.drive" --seed +4
# monkey: whole numbers within range, folders that are folders
usage: sugarfall-tool monkey             | monkey --seed 1 --steps 0
usage: sugarfall-tool monkey             | monkey --seed 1e3 --steps 5
--out "$s/ok.drive": not a folder        | monkey --seed 1 --steps 5 --out "$s/ok.drive"
--data "$s/ok.drive": not a folder       | monkey --seed 1 --steps 5 --data "$s/ok.drive"
# shot: whole numbers read whole and within range, a level that exists, a picture it can write
usage: sugarfall-tool shot               | shot --frames 1e3 --out "$s/a.png"
usage: sugarfall-tool shot               | shot --frames 99999999999 --out "$s/a.png"
usage: sugarfall-tool shot               | shot --frames 0 --out "$s/a.png"
usage: sugarfall-tool shot               | shot --frames " 5" --out "$s/a.png"
usage: sugarfall-tool shot               | shot --window 0x852 --out "$s/a.png"
usage: sugarfall-tool shot               | shot --window 9000x852 --out "$s/a.png"
usage: sugarfall-tool shot               | shot --window 480 --out "$s/a.png"
usage: sugarfall-tool shot               | shot --level 4294967297 --out "$s/a.png"
--level 999: no level file               | shot --level 999 --out "$s/a.png"
--out "$s/folder": a folder, not a file  | shot --out "$s/folder"
--out "$s/none/a.png": its folder does not exist | shot --out "$s/none/a.png"
unknown scene "board"                    | shot --scene board --out "$s/a.png"
# replay: a level file that is a file, a level that exists, numbers that fit
--level-file "$s/folder": not a regular file | replay --level-file "$s/folder"
--level-file "$s/none.tmx": no such file | replay --level-file "$s/none.tmx"
--level 999: no level file               | replay --level 999
usage: sugarfall-tool replay             | replay --level 4294967297
usage: sugarfall-tool replay             | replay --level 1 --seed 99999999999999999999
usage: sugarfall-tool replay             | replay --level 1 --seed 1.5
usage: sugarfall-tool replay             | replay --level 1 --swap 9,3,8,4294967299
usage: sugarfall-tool replay             | replay --level 1 --swap " 9,3,8,3"
usage: sugarfall-tool replay             | replay --level 1 --swap 9,3,8
usage: sugarfall-tool replay             | replay --level 1 --swap 9,3,8,3,
# autoplay: every level of the range has a file; the CSV can be written; the folder is one
--levels 61: no level file map/map_61.tmx | autoplay --levels 1-61
--level 61: no level file                | autoplay --level 61
--levels 2: no level file $s/levels/map_2.tmx | autoplay --levels 1-2 --level-dir "$s/levels"
--level-dir "$s/ok.drive": not a folder  | autoplay --level 1 --level-dir "$s/ok.drive"
--csv "$s/folder": a folder, not a file  | autoplay --level 1 --csv "$s/folder"
--csv "$s/none/a.csv": its folder does not exist | autoplay --level 1 --csv "$s/none/a.csv"
--plot "$s/folder": a folder, not a file | autoplay --level 1 --plot "$s/folder"
--plot "$s/none/a.png": its folder does not exist | autoplay --level 1 --plot "$s/none/a.png"
usage: sugarfall-tool autoplay           | autoplay --level 1 --attempts 1e3
usage: sugarfall-tool autoplay           | autoplay --level 1 --seed 18446744073709551616
EOF_CASES
exit $fail
