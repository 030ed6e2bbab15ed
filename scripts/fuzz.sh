# Runs every libFuzzer target of build-fuzz/ (tests/fuzz) for SECONDS each, from a corpus
# seeded with the game's own files and the test fixtures. New inputs stay in
# build-fuzz/corpus/<target>/ for the next run; a crash, leak or timeout leaves its input
# in build-fuzz/findings/<target>/ and fails the run. Sourced by ./check --fuzz.

# Seed files of each target, as find(1) patterns below the checkout.
fuzz_seeds() {
  case "$1" in
    TmxFuzz) find tests/fixtures/tmx res/map -name '*.tmx' -o -name '*.tsx' ;;
    LevelFuzz) find res/map tests/fixtures/board/map tests/fixtures/turn/map tests/fixtures/levelcheck -name 'map_*.tmx' ;;
    LayoutFuzz) find res tests/fixtures/ui -name '*.csb' ;;
    PlistFuzz) find res/effect tests/fixtures/particles -name '*.plist' ;;
    JsonFuzz) find res tests/fixtures/armature tests/fixtures/ui -name '*.ExportJson' ;;
    SettingsFuzz) find tests/fuzz/seeds/SettingsFuzz -type f ;;
    DataTableFuzz) find res/data tests/fixtures/data -name '*.xml' ;;
    GlyphFontFuzz) find res/fonts -name '*.glyphs' ;;
  esac
}

# One line per target: its executions, their rate, the corpus, and whether it found anything.
run_fuzz_targets() {
  local seconds="$1" dir="$2" failed=0 target
  for target in TmxFuzz LevelFuzz LayoutFuzz PlistFuzz JsonFuzz SettingsFuzz DataTableFuzz GlyphFontFuzz; do
    local corpus="$dir/corpus/$target" findings="$dir/findings/$target" log="$dir/fuzz-$target.log"
    mkdir -p "$corpus" "$findings"
    fuzz_seeds "$target" | while read -r seed; do cp -n "$seed" "$corpus/seed-${seed//\//_}" || true; done
    local status=0
    "$dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 || status=$?
    local runs rate
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    if ((status != 0)); then
      failed=1
      echo "fuzz: $target FAILED after ${runs:-?} runs: see $log and $findings/"
      grep -m1 -E "ERROR|runtime error|SUMMARY" "$log" || true
    else
      echo "fuzz: $target: ${runs:-?} runs in ${seconds} s (${rate:-?}/s), corpus $(ls "$corpus" | wc -l) inputs, no findings"
    fi
  done
  return $failed
}
