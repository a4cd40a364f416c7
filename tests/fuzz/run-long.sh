#!/usr/bin/env bash
# Runs the receiving-side fuzzer for 10^7 executions (or RUNS) over a scratch copy of the seed
# corpus, keeps its whole log, and prints its figures: executions, crashes, and how the coverage
# grew over time.
# Usage: tests/fuzz/run-long.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
runs=${2:-10000000}
fuzzer=$build/tests/fuzz/receive_fuzzer
log=$build/tests/fuzz/run-long.log
[ -x "$fuzzer" ] || { echo "no fuzzer at $fuzzer: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start=$SECONDS
status=0
"$fuzzer" -runs="$runs" -timeout=5 -rss_limit_mb=2048 -max_len=65539 -dict="$here/peer.dict" \
  -print_final_stats=1 "$work" "$here/corpus" 2>&1 |
  while IFS= read -r line; do printf '%6d s  %s\n' $((SECONDS - start)) "$line"; done > "$log" || status=$?

echo "executions: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
echo "crashes: $(grep -c -E 'ERROR: |==ERROR|deadly signal|Test unit written' "$log" || true)"
echo "coverage over time:"
# The first coverage line at or after each checkpoint, and the last one.
grep -E '#[0-9]+.*cov: ' "$log" |
  sed -E 's/^ *([0-9]+) s +#([0-9]+)[^c]*cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/\1 \2 \3 \4 \5/' |
  awk 'BEGIN { split("1 10 30 60 120 300 600 1200 1800 2700 3600 5400 7200 10800", marks, " "); m = 1 }
       { while (m in marks && $1 >= marks[m]) { show(); m++ } last = $0 }
       END { $0 = last; show() }
       function show() { printf "  %6d s  %10d runs  cov %5d  ft %6d  corpus %5d\n", $1, $2, $3, $4, $5 }'
echo "full log: $log"
exit "$status"
