#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (in the asan preset's build, which holds them beside the
# tests) and runs every one for SECONDS seconds (default 10), or only the TARGETs named (json_reader,
# prefs, ...). Each target starts from its corpus in build/asan/fuzzing/corpus/TARGET, which keeps what
# earlier runs found and is seeded from the repository's own files. A crash's input is kept in
# build/asan/fuzzing/crashes/TARGET/ and the log of every run in build/asan/fuzzing/logs/. Exits 1 when a target
# crashed.
#   usage: scripts/fuzz.sh [SECONDS] [TARGET...]
# SPLURGE_FUZZ_JOBS runs that many targets at a time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
shift || true
case $seconds in '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2; exit 2 ;; esac

[ -f "$root/build/asan/CMakeCache.txt" ] || (cd "$root" && cmake --preset asan >/dev/null)
cmake --build "$root/build/asan" --target fuzz -j "${SPLURGE_JOBS:-$(nproc)}" >/dev/null
build=$root/build/asan
seeds=$root/fuzz/seeds
# The stores that the targets save flush every file to disk: in memory that costs nothing, on a
# disk it makes them thirty times slower.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

# Seeds of each target: files of the repository in the format the target reads.
seed_files() {
    case $1 in
        json_reader) echo "$root"/tests/data/conformance/json/*.json "$root"/assets/*/*.json "$seeds"/prefs/* ;;
        prefs) echo "$seeds"/prefs/* ;;
        save_copy) echo "$seeds"/save_copy/* ;;
        save_import) echo "$seeds"/save_import/* ;;
        language_table) echo "$root"/assets/lang/*.json ;;
        online_document | gb2312) echo "$seeds"/online_document/* ;;
        app_catalogue) echo "$root"/assets/online/*.json ;;
        word_list) echo "$root"/assets/words/*.txt ;;
        value_commands) echo "$seeds"/value_commands/* ;;
        scenario_script) echo "$root"/tests/scenarios/*.txt "$root"/tests/scenarios/online/*.txt ;;
    esac
}

# Largest input of each target, a little over its largest seed.
max_len() {
    case $1 in
        language_table | json_reader | scenario_script) echo 32768 ;;
        *) echo 8192 ;;
    esac
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for exe in "$build"/fuzz/fuzz_*; do targets+=("$(basename "$exe" | sed 's/^fuzz_//')"); done
fi

# Runs one target; prints its one-line result (on stderr with the crash's lines when it crashed).
run_target() {
    local target=$1
    local exe=$build/fuzz/fuzz_$target
    local corpus=$build/fuzzing/corpus/$target
    local crashes=$build/fuzzing/crashes/$target
    local log=$build/fuzzing/logs/$target.log
    mkdir -p "$corpus" "$crashes" "$(dirname "$log")"
    for seed in $(seed_files "$target"); do
        cp -n "$seed" "$corpus/" 2>/dev/null || true
        # The online document arrives in GB2312: its seeds go in that form too.
        if [ "$target" = online_document ] || [ "$target" = gb2312 ]; then
            iconv -f UTF-8 -t GB2312 "$seed" >"$corpus/$(basename "$seed").gb2312" 2>/dev/null || true
        fi
    done
    local status=0
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$exe" "$corpus" -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/" >"$log" 2>&1 || status=$?
    local runs entries
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    entries=$(find "$corpus" -type f | wc -l)
    if [ "$status" -eq 0 ]; then
        echo "fuzz $target: ${runs:-0} runs in ${seconds} s, corpus $entries, no crash"
    else
        echo "fuzz $target: FAILED (status $status) after ${runs:-?} runs; input in $crashes, log $log" >&2
        grep -m 20 -E 'ERROR|SUMMARY|property broken|runtime error' "$log" >&2 || true
        return 1
    fi
}

for target in "${targets[@]}"; do
    if [ ! -x "$build/fuzz/fuzz_$target" ]; then
        echo "fuzz: no target $target" >&2
        exit 2
    fi
done
# SPLURGE_FUZZ_JOBS targets at a time (default 1); each result line is printed when its target ends.
jobs=${SPLURGE_FUZZ_JOBS:-1}
failed=0
running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    run_target "$target" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit $failed
