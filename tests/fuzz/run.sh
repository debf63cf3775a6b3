#!/usr/bin/env bash
# Runs every fuzz target for FUZZ_SECONDS (default 60) on a working copy of its corpus.
# New inputs stay in build/fuzz/work; a crash is copied into the target's corpus in the
# repository, where `make test` replays it from then on, and the run fails.
# Usage: tests/fuzz/run.sh BUILD_DIR [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
shift
seconds=${FUZZ_SECONDS:-60}
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=($(cd "$root/tests/fuzz/corpus" && ls))

status=0
for target in "${targets[@]}"; do
  corpus="$root/tests/fuzz/corpus/$target"
  work="$build/work/$target"
  crashes="$build/crashes/$target"
  mkdir -p "$work" "$crashes"
  log="$build/$target.log"
  # Standard error is the game's own diagnostics (script errors by the thousand): closed.
  if "$build/bin/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -close_fd_mask=2 -artifact_prefix="$crashes/" "$work" "$corpus" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz $target: $runs inputs in ${seconds} s, no crash"
  else
    status=1
    echo "fuzz $target: FAILED (log: $log)"
    grep -E '^(==[0-9]+==ERROR|SUMMARY)' "$log" | head -5 || true
    for found in "$crashes"/*; do
      [[ -f "$found" ]] || continue
      kept="$corpus/$(basename "$found")"
      cp "$found" "$kept"
      echo "  kept as a regression input: ${kept#$root/}"
    done
  fi
done
exit $status
