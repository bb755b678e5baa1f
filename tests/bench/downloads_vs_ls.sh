#!/bin/bash
# The Downloads menu benchmark beside `ls -t` on the same 10,000-file folder, in one run.
# Usage: downloads_vs_ls.sh path/to/orrinet_bench [runs]
set -euo pipefail
bench=${1:?path to orrinet_bench}
runs=${2:-30}
folder=$(mktemp -d "${TMPDIR:-/tmp}/orrinet-downloads-XXXXXX")
trap 'rm -rf "$folder"' EXIT
for i in $(seq 0 9999); do : > "$folder/download-$i.bin"; done

# Warm the caches the same way for both.
ls -t "$folder" > /dev/null

# Mean wall and CPU (user + system, children included) time of one run, in milliseconds.
per_run() {
    local TIMEFORMAT='%R %U %S' times
    times=$( { time (for _ in $(seq "$runs"); do "$@" > /dev/null; done) ; } 2>&1 )
    read -r real user sys <<< "$times"
    printf 'wall %7.2f ms, cpu %7.2f ms' "$(echo "$real * 1000 / $runs" | bc -l)" "$(echo "($user + $sys) * 1000 / $runs" | bc -l)"
}

echo "ls -t over 10,000 files:    $(per_run ls -t "$folder")  per run, process start included"
echo "ls -d (process start only): $(per_run ls -d "$folder")  per run"
ORRINET_BENCH_DOWNLOADS=$folder "$bench" --benchmark_filter=DownloadsMenu10000Files \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
