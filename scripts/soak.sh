#!/usr/bin/env bash
# Plays the headless game at random (scripts/monkey.sh) for SECONDS of real time (600 by default) on
# a fresh data directory, then asks it to stop, and checks that
#   - it did not crash and shut down cleanly (exit status 0 after the stop),
#   - no line of the script failed, no `expect` of the invariants included,
#   - its resident memory at the end is less than 5 % above what it was after the warm-up (the first
#     half of the time, at least 10 seconds): the game's memory grows towards a plateau as the random
#     play reaches new states, which takes a while (one seed's game grew 4.2 % from 12 s to 60 s and
#     2.2 % from 30 s to 60 s), so an earlier warm-up let the seed decide a short soak; a leak keeps
#     growing.
# The game plays at most 1000 times as fast as real time (--max-speed), and its script holds
# more frames than it can play in SECONDS at that speed, so the stop always comes before the script's
# end, however fast the machine. Prints the seed first, then
#   soak: S s, F frames, resident memory A kB after warm-up, B kB at the end (+P %), seed N
# The seed is SPLURGE_SOAK_SEED when set, else random; the same seed plays the same script, frame for
# frame, up to the stop. The data directory and the log of a failed soak are kept in build/soak/.
# Exits 1 when a check fails.
#   usage: scripts/soak.sh [SECONDS]
# The game is SPLURGE_BIN when set, else the release build, built when needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
case $seconds in '' | *[!0-9]* | 0)
    echo "usage: scripts/soak.sh [SECONDS]" >&2
    exit 2
    ;;
esac
seed=${SPLURGE_SOAK_SEED:-$((RANDOM * 32768 + RANDOM))}

if [ -n "${SPLURGE_BIN:-}" ]; then
    bin=$SPLURGE_BIN
else
    [ -f "$root/build/release/CMakeCache.txt" ] || (cd "$root" && cmake --preset release >/dev/null)
    cmake --build "$root/build/release" --target splurge -j "${SPLURGE_JOBS:-$(nproc)}" >/dev/null
    bin=$root/build/release/src/app/splurge
fi
[ -x "$bin" ] || {
    echo "soak: $bin is missing" >&2
    exit 2
}

work=$(mktemp -d "${TMPDIR:-/tmp}/splurge-soak-XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy TZ=UTC
# A sanitized game holds freed memory in the allocator's quarantine, 256 MB by default, which fills
# for minutes and would count as growth; even a small one swings the resident memory by 10 % as it
# recycles. Without it the check sees the game's own memory (a use after free is then caught only
# until the memory is reused). Options given in ASAN_OPTIONS come after, so they win.
export ASAN_OPTIONS="quarantine_size_mb=0:thread_local_quarantine_size_kb=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

# A script fits in 1 MiB, about 16,000 steps (fewer for a seed whose steps come out longer), with the
# game's own frames between them (up to 180 a second of the soak). The game's speed is capped at 1000
# times real time (a sanitized build plays far slower, a release build about twice as fast), and the
# script holds at least twice the frames the game can play at that speed, idle ones at its end when
# its random steps hold fewer.
max_speed=1000
echo "soak: seed $seed (SPLURGE_SOAK_SEED=$seed plays the same script)"
steps=16000
until
    "$root/scripts/monkey.sh" "$seed" "$steps" 1920x1080 $((seconds * 180)) $((seconds * 60 * max_speed * 2)) \
        >"$work/play.txt"
    [ "$(wc -c <"$work/play.txt")" -le 1048576 ]
do steps=$((steps * 9 / 10)); done

rss_kb() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB$/\1/p' "/proc/$1/status" 2>/dev/null || true; }

"$bin" --headless --data-dir "$work/data" --clock 1767225600 --max-speed "$max_speed" --script "$work/play.txt" \
    >"$work/dumps.jsonl" 2>"$work/log.txt" &
pid=$!
warm=$((seconds / 2 > 10 ? seconds / 2 : 10))
((warm < seconds)) || warm=$((seconds / 2))
start=$(date +%s)
warm_rss=
end_rss=
ended_early=
while :; do
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
        ended_early=1
        break
    fi
    now=$(($(date +%s) - start))
    rss=$(rss_kb "$pid")
    if [ -z "$warm_rss" ] && ((now >= warm)) && [ -n "$rss" ]; then warm_rss=$rss; fi
    [ -n "$rss" ] && end_rss=$rss
    ((now >= seconds)) && break
done
kill -TERM "$pid" 2>/dev/null || true
status=0
wait "$pid" || status=$?
played=$(($(date +%s) - start))

problems=()
if [ -n "$ended_early" ]; then
    problems+=("the game ended after $played s, before the stop (exit status $status)")
elif [ "$status" -ne 0 ]; then
    problems+=("the game did not shut down cleanly after the stop: exit status $status")
fi
failed=$(grep -E '^[^ ]+:[0-9]+: ' "$work/log.txt" | head -3 || true)
[ -z "$failed" ] || problems+=("a script line failed: $failed")
frames=$(tail -n 1 "$work/dumps.jsonl" | sed -n 's/.*"frame":\([0-9]*\).*/\1/p')
growth=none
if [ -n "$warm_rss" ] && [ -n "$end_rss" ]; then
    growth=$(awk -v a="$warm_rss" -v b="$end_rss" 'BEGIN { printf "%+.1f", (b - a) * 100 / a }')
    if ((end_rss * 100 >= warm_rss * 105)); then
        problems+=("resident memory grew from $warm_rss kB to $end_rss kB")
    fi
else
    problems+=("no resident memory after the warm-up of $warm s")
fi

echo "soak: $played s, ${frames:-no} frames, resident memory ${warm_rss:-?} kB after warm-up, ${end_rss:-?} kB at the end ($growth %), seed $seed"
[ ${#problems[@]} -eq 0 ] && exit 0
kept=$root/build/soak
rm -rf "$kept"
mkdir -p "$kept"
cp -r "$work/data" "$work/log.txt" "$work/play.txt" "$kept/" 2>/dev/null || true
for p in "${problems[@]}"; do echo "soak: $p" >&2; done
echo "soak: the data directory, log and script are kept in $kept" >&2
exit 1
