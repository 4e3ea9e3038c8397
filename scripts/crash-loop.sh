#!/usr/bin/env bash
# Kills the game N times at a random moment while it changes and saves its settings and plays, on
# one data directory for each save back-end (PlayerPrefs, FileSaving, or the BACKENDs named), and
# checks after every kill that
#   - every stored copy and the preference store can still be read (save-audit),
#   - every record still holds its last save that was complete ("saved NAME (saveCount N)" in the
#     log of the killed run) or a newer one,
#   - the game starts again on that directory and reads its data without an error.
# Prints per back-end: crash-loop: N kills, L lost, U unreadable (BACKEND)
# where L counts the kills after which a completed save was gone and U those after which something
# could not be read or the game did not start cleanly. The data directory of the first failure is
# kept in build/crash-loop/. Exits 1 when something was lost or unreadable.
#   usage: scripts/crash-loop.sh N [PlayerPrefs|FileSaving...]
# The game is SPLURGE_BIN when set (save-audit then SAVE_AUDIT, or the one beside the game's build),
# else the release build, built when needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-}
case $kills in '' | *[!0-9]*)
    echo "usage: scripts/crash-loop.sh N [PlayerPrefs|FileSaving...]" >&2
    exit 2
    ;;
esac
shift
backends=("$@")
[ ${#backends[@]} -gt 0 ] || backends=(PlayerPrefs FileSaving)
for backend in "${backends[@]}"; do
    case $backend in PlayerPrefs | FileSaving) ;; *)
        echo "crash-loop: no save back-end '$backend'; they are PlayerPrefs and FileSaving" >&2
        exit 2
        ;;
    esac
done

if [ -n "${SPLURGE_BIN:-}" ]; then
    bin=$SPLURGE_BIN
    audit=${SAVE_AUDIT:-$(dirname "$(dirname "$(dirname "$bin")")")/tools/save-audit}
else
    [ -f "$root/build/release/CMakeCache.txt" ] || (cd "$root" && cmake --preset release >/dev/null)
    cmake --build "$root/build/release" --target splurge save-audit -j "${SPLURGE_JOBS:-$(nproc)}" >/dev/null
    bin=$root/build/release/src/app/splurge
    audit=$root/build/release/tools/save-audit
fi
for exe in "$bin" "$audit"; do
    [ -x "$exe" ] || {
        echo "crash-loop: $exe is missing" >&2
        exit 2
    }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/splurge-crash-loop-XXXXXX")
trap 'rm -rf "$work"' EXIT
kept=$root/build/crash-loop
export SDL_AUDIODRIVER=dummy TZ=UTC

# The play: the desk toy's taps and shakes, settings changed back and forth with a save each, rewarded
# videos (each saves "AD"), and pauses of the application.
play=$work/play.txt
{
    printf 'wait 3\nclick ModeScatter\nwait 0.6\nclick TitleStart\nwait 0.5\n'
    for i in $(seq 1 40); do
        printf 'tap button\ntap button\ntap button\nsetting soundVolume 0.%d5\nsetting shake %s\n' \
            $((i % 9)) "$([ $((i % 2)) = 1 ] && echo true || echo false)"
        printf 'ad play\nwait 1.2\nsetting musicVolume 0.%d\napp pause\napp resume\nshake\nframes 5\n' $((i % 9 + 1))
    done
} >"$play"
printf 'frames 2\n' >"$work/start.txt"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Runs the game on DIR with SCRIPT, its log in LOG. Started with `game ... &`, the game itself is the
# background job (exec), so that the kill reaches it and not a shell around it.
game() {
    exec env SPLURGE_SAVING_METHOD="$backend" "$bin" --headless --data-dir "$1" --clock 1767225600 \
        --script "$2" >/dev/null 2>"$3"
}

# Raises the last completed save of each record (file name "saved") by the lines of LOG.
note_saves() {
    local name count
    while read -r name count; do
        if [ "${saved[$name]:--1}" -lt "$count" ]; then saved[$name]=$count; fi
    done < <(sed -n 's/^INFO saved \(.*\)_\(First\|Second\|Third\|Forth\) (saveCount \(-\?[0-9]*\))$/\1 \3/p' "$1")
}

# Prints what is wrong with storage after a kill: "lost ..." or "unreadable ..." lines.
audit_storage() {
    local line what name readable unreadable newest
    declare -A newest_of=()
    while read -r line; do
        read -r what name readable unreadable newest <<<"$line"
        case $what in
            store) [ "$name" = ok ] || [ "$name" = missing ] || echo "unreadable the preference store: $line" ;;
            copies)
                [ "$unreadable" -eq 0 ] || echo "unreadable $unreadable copies of $name"
                newest_of[$name]=$newest
                ;;
        esac
    done < <("$audit" "$1" "$backend")
    for name in "${!saved[@]}"; do
        if [ "${newest_of[$name]:--1}" -lt "${saved[$name]}" ]; then
            echo "lost $name: its newest copy holds saveCount ${newest_of[$name]:-none}, the last completed save ${saved[$name]}"
        fi
    done
}

for backend in "${backends[@]}"; do
    data=$work/$backend
    declare -A saved=()
    # A whole run sets the span in which the kills fall.
    start=$(now_ms)
    (game "$work/measure-$backend" "$play" "$work/run.log") || {
        echo "crash-loop: the play script fails on its own:" >&2
        grep -v '^INFO' "$work/run.log" >&2 || true
        exit 1
    }
    span=$(($(now_ms) - start))
    lost=0
    unreadable=0
    for k in $(seq 1 "$kills"); do
        game "$data" "$play" "$work/run.log" &
        pid=$!
        delay=$((RANDOM * 32768 + RANDOM))
        delay=$((delay % span))
        sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        note_saves "$work/run.log"

        problems=$(audit_storage "$data")
        if (game "$data" "$work/start.txt" "$work/start.log"); then
            problems+=$'\n'$(grep -v '^INFO' "$work/start.log" | sed 's/^/unreadable at the start: /' || true)
        else
            problems+=$'\n'"unreadable: the game did not start: $(grep -v '^INFO' "$work/start.log" | head -3)"
        fi
        note_saves "$work/start.log"
        problems=$(sed '/^$/d' <<<"$problems")
        [ -z "$problems" ] && continue
        grep -q '^lost' <<<"$problems" && lost=$((lost + 1))
        grep -q '^unreadable' <<<"$problems" && unreadable=$((unreadable + 1))
        echo "crash-loop: $backend kill $k after $delay ms:" >&2
        sed 's/^/  /' <<<"$problems" >&2
        if [ ! -d "$kept/$backend" ]; then
            mkdir -p "$kept"
            cp -r "$data" "$kept/$backend"
            cp "$work/run.log" "$kept/$backend.run.log"
            echo "  data directory kept in $kept/$backend" >&2
        fi
    done
    echo "crash-loop: $kills kills, $lost lost, $unreadable unreadable ($backend)"
    [ $((lost + unreadable)) -eq 0 ] || failed=1
    unset saved
done
exit ${failed:-0}
