#!/usr/bin/env bash
# Kills the game N times at a random moment while it changes and saves its settings and plays, on
# one data directory for each save back-end (PlayerPrefs, FileSaving, or the BACKENDs named), and
# checks after every kill that
#   - every stored copy and the preference store can still be read (save-audit),
#   - every record still holds its last save that was complete ("saved NAME (saveCount N)" in the
#     log of the killed run) or a newer one,
#   - no two names of the store (prefs.json, prefs.json.prev, the copies in File/) share one file,
#   - the game starts again on that directory and reads its data without an error.
# With --power-loss each kill is followed by damage to the newest file of the store (cut to half its
# length), as a power cut in the middle of its write could leave it; then the game must still start
# and read every record, having lost no more than the damaged file held: each record still has the
# newest copy that the other files hold. Errors that report the damaged file are expected.
# Prints per back-end: crash-loop: N kills, L lost, U unreadable, S shared (BACKEND[, power loss])
# where L counts the kills after which a completed save was gone, U those after which something
# could not be read or the game did not start cleanly, and S those after which two names shared a
# file. The data directory of the first failure is kept in build/crash-loop/ (or SPLURGE_CRASH_KEPT).
# Exits 1 when any count is not 0.
# Each kill falls at a random moment of a whole run, or of the span FROM-TO (milliseconds after the
# start) with --window. With --fresh every kill is made on a new, empty data directory, so that the
# kills cut the first start's writes (the first copy of every record and of the index). The delays
# come from the seed printed first, SPLURGE_CRASH_SEED when set, else random.
#   usage: scripts/crash-loop.sh [--power-loss] [--fresh] [--window FROM-TO] N [PlayerPrefs|FileSaving...]
# The game is SPLURGE_BIN when set (save-audit then SAVE_AUDIT, or the one beside the game's build),
# else the release build, built when needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: scripts/crash-loop.sh [--power-loss] [--fresh] [--window FROM-TO] N [PlayerPrefs|FileSaving...]"
power=
fresh=
window=
while [ $# -gt 0 ]; do
    case $1 in
        --power-loss) power=1 ;;
        --fresh) fresh=1 ;;
        --window)
            window=${2:-}
            shift
            ;;
        *) break ;;
    esac
    shift
done
if [ -n "$window" ]; then
    if ! [[ $window =~ ^([0-9]+)-([0-9]+)$ ]] || [ "${BASH_REMATCH[1]}" -ge "${BASH_REMATCH[2]}" ]; then
        echo "$usage" >&2
        exit 2
    fi
    from=$((10#${BASH_REMATCH[1]})) to=$((10#${BASH_REMATCH[2]}))
fi
kills=${1:-}
case $kills in '' | *[!0-9]*)
    echo "$usage" >&2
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

seed=${SPLURGE_CRASH_SEED:-$((RANDOM * 32768 + RANDOM))}
case $seed in '' | *[!0-9]*)
    echo "crash-loop: SPLURGE_CRASH_SEED must be a number" >&2
    exit 2
    ;;
esac
echo "crash-loop: seed $seed"
RANDOM=$seed

work=$(mktemp -d "${TMPDIR:-/tmp}/splurge-crash-loop-XXXXXX")
trap 'rm -rf "$work"' EXIT
kept=${SPLURGE_CRASH_KEPT:-$root/build/crash-loop}
export SDL_AUDIODRIVER=dummy TZ=UTC

# The play: the desk toy's taps and shakes, settings changed back and forth with a save each, rewarded
# videos (each saves "AD"), and pauses of the application.
play=$work/play.txt
{
    printf 'wait 3\nclick ModeScatter\nwait 0.6\nclick TitleStart\nwait 0.5\n'
    for i in $(seq 1 40); do
        printf 'tap button\ntap button\ntap button\nsetting soundVolume 0.%d5\nsetting shake %s\n' \
            $((i % 9)) "$([ $((i % 2)) = 1 ] && echo true || echo false)"
        printf 'ad play\nwait 1.2\nclick AdClose\nsetting musicVolume 0.%d\napp pause\napp resume\nshake\nframes 5\n' $((i % 9 + 1))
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

# Prints the newest file of the store in DIR, relative to DIR. On a tie the main store counts as
# newer than the previous one, which is written just before it.
newest_file() {
    {
        for f in "$1/prefs.json" "$1/prefs.json.prev"; do [ -f "$f" ] && printf '%s\n' "$f"; done
        [ -d "$1/File" ] && find "$1/File" -maxdepth 1 -type f ! -name '*.tmp-*'
    } | xargs -r -d '\n' stat -c '%.9Y %n' | sort -s -k1,1nr | head -n 1 | cut -d' ' -f2- | sed "s|^$1/||"
}

# The newest readable copy of each record in DIR: "NAME NEWEST" lines.
newest_copies() {
    "$audit" "$1" "$backend" | awk '$1 == "copies" { print $2, $5 }'
}

# Prints what is wrong with storage in DIR after a kill: "lost ...", "unreadable ..." or "shared ..."
# lines. With --power-loss, copies that earlier damage left unreadable stay so until they are
# written again (a record whose only copy was damaged has none until its next save), so only what
# a kill lost counts; damage_newest judges what the damage took.
audit_storage() {
    local line what name readable unreadable newest store=missing previous=missing
    declare -A newest_of=()
    while read -r line; do
        read -r what name readable unreadable newest _ <<<"$line"
        case $what in
            store) store=$name ;;
            previous) previous=$name ;;
            copies)
                [ -n "$power" ] || [ "$unreadable" -eq 0 ] || echo "unreadable $unreadable copies of $name"
                newest_of[$name]=$newest
                ;;
            linked) echo "shared one file: ${line#linked }" ;;
        esac
    done < <("$audit" "$1" "$backend")
    if [ -z "$power" ] && [ "$store" = unreadable ]; then
        echo "unreadable the preference store (the previous one: $previous)"
    fi
    for name in "${!saved[@]}"; do
        if [ "${newest_of[$name]:--1}" -lt "${saved[$name]}" ]; then
            echo "lost $name: its newest copy holds saveCount ${newest_of[$name]:-none}, the last completed save ${saved[$name]}"
        fi
    done
}

# Damages the newest file of DIR (cut to half its length, as a power cut in the middle of its write
# could leave it) and prints what was lost beyond that one file: every record (and the index) must
# still hold, in what the game reads, the newest copy that the other files of the store hold, and a
# record the other files hold must still be readable. A second name of the damaged file, say, would
# take more. The first line printed is the damaged file's name.
damage_newest() {
    local file undamaged name newest
    file=$(newest_file "$1")
    [ -n "$file" ] || return 0
    printf '%s\n' "$file"
    # What the other files hold: a copy without the damaged file (cp -r copies every name as a file
    # of its own).
    undamaged=$work/undamaged
    rm -rf "$undamaged"
    cp -r "$1" "$undamaged"
    rm -f "$undamaged/$file"
    declare -A expected=()
    while read -r name newest; do expected[$name]=$newest; done < <(newest_copies "$undamaged")
    truncate -s $(($(stat -c %s "$1/$file") / 2)) "$1/$file"
    declare -A found=()
    while read -r name newest; do found[$name]=$newest; done < <(newest_copies "$1")
    for name in "${!expected[@]}"; do
        if [ "${found[$name]:--1}" -lt "${expected[$name]}" ]; then
            echo "lost $name: its newest readable copy holds saveCount ${found[$name]:-none}, the undamaged files ${expected[$name]}"
        fi
    done
}

# After damage, what storage holds is what the next saves build on: a record that lost its newest
# save counts from the copy it fell back to.
rebase_saves() {
    local name newest
    declare -A left=()
    while read -r name newest; do left[$name]=$newest; done < <(newest_copies "$1")
    for name in "${!saved[@]}"; do
        if [ "${saved[$name]}" -gt "${left[$name]:--1}" ]; then saved[$name]=${left[$name]:--1}; fi
    done
}

# Prints what the start's LOG shows to be wrong: every line but INFO ones. After damage the start
# reports the damaged file, as it should; then only a start that fails counts, and damage_newest
# says what was lost.
# One error line is no fault while the record has no completed save: "NAME存档正文不存在  置空", a
# record that the index lists without any copy. A record's first save writes the index before the
# record's first copy, so a kill between the two leaves just that; the game starts the record empty
# and its next save writes it afresh. As long as no save of NAME ever completed, that loses nothing;
# after one did, the line counts, and audit_storage reports the record lost.
audit_start() {
    [ -z "$power" ] || return 0
    local line cut_first_save='^ERROR (.+)存档正文不存在  置空$'
    while IFS= read -r line; do
        if [[ $line =~ $cut_first_save ]] && [ -z "${saved[${BASH_REMATCH[1]}]:-}" ]; then continue; fi
        printf 'unreadable at the start: %s\n' "$line"
    done < <(grep -v '^INFO' "$1" || true)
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
    shared=0
    for k in $(seq 1 "$kills"); do
        if [ -n "$fresh" ]; then
            rm -rf "$data"
            saved=()
        fi
        # A kill before the game's own redirection would leave the last run's log to be read as
        # this one's.
        : >"$work/run.log"
        game "$data" "$play" "$work/run.log" &
        pid=$!
        delay=$((RANDOM * 32768 + RANDOM))
        if [ -n "$window" ]; then
            delay=$((from + delay % (to - from)))
        else
            delay=$((delay % span))
        fi
        sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        note_saves "$work/run.log"

        problems=$(audit_storage "$data")
        damaged=
        if [ -n "$power" ]; then
            report=$(damage_newest "$data")
            damaged=$(head -n 1 <<<"$report")
            rebase_saves "$data"
            problems+=$'\n'$(tail -n +2 <<<"$report")$'\n'$(audit_storage "$data")
        fi
        if (game "$data" "$work/start.txt" "$work/start.log"); then
            problems+=$'\n'$(audit_start "$work/start.log")
        else
            problems+=$'\n'"unreadable: the game did not start: $(grep -v '^INFO' "$work/start.log" | head -3)"
        fi
        note_saves "$work/start.log"
        problems=$(sed '/^$/d' <<<"$problems" | sort -u)
        [ -z "$problems" ] && continue
        grep -q '^lost' <<<"$problems" && lost=$((lost + 1))
        grep -q '^unreadable' <<<"$problems" && unreadable=$((unreadable + 1))
        grep -q '^shared' <<<"$problems" && shared=$((shared + 1))
        echo "crash-loop: $backend kill $k after $delay ms${damaged:+, $damaged damaged}:" >&2
        sed 's/^/  /' <<<"$problems" >&2
        if [ ! -d "$kept/$backend" ]; then
            mkdir -p "$kept"
            cp -r "$data" "$kept/$backend"
            cp "$work/run.log" "$kept/$backend.run.log"
            echo "  data directory kept in $kept/$backend" >&2
        fi
    done
    echo "crash-loop: $kills kills, $lost lost, $unreadable unreadable, $shared shared ($backend${power:+, power loss})"
    [ $((lost + unreadable + shared)) -eq 0 ] || failed=1
    unset saved
done
exit ${failed:-0}
