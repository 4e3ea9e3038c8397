#!/usr/bin/env bash
# The crash loop's verdict on a kill between the index write of a record's first save and the
# record's first copy, on each save back-end, with the stand-in game cut-game.sh: no fault while
# that save never completed; a lost and unreadable record once the log shows that it completed.
#   usage: first-save-cut.sh GAME SAVE_AUDIT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/splurge-first-save-cut-XXXXXX")
trap 'rm -rf "$work"' EXIT
export REAL_GAME=$1 SAVE_AUDIT=$2 SPLURGE_BIN=$here/cut-game.sh SPLURGE_CRASH_KEPT=$work/kept
failed=0
for backend in FileSaving PlayerPrefs; do
    for loses in '' 1; do
        # The first kill finds the cut save; with the loss, its start logs the save that the second
        # kill then finds missing.
        expected="2 kills, ${loses:-0} lost, ${loses:-0} unreadable, 0 shared ($backend)"
        summary=$(CUT_LOSES_AD=$loses "$here/../../scripts/crash-loop.sh" --window 0-1 2 "$backend" \
            2>"$work/err" | tail -n 1) || true
        if [ "$summary" != "crash-loop: $expected" ]; then
            echo "$backend${loses:+ with the save logged}: expected '$expected', got '$summary'" >&2
            cat "$work/err" >&2
            failed=1
        fi
    done
done
exit $failed
