#!/usr/bin/env bash
# Stands in for the game in scripts/crash-loop.sh and leaves, without any timing, the state of a
# kill in the middle of the first save of record "AD": the index copy that lists "AD" stored, no copy
# of "AD". The loop's measure of the play (on "measure-BACKEND") stores that state in the loop's data
# directory beside it ("BACKEND") and ends; the loop's play runs there wait for the kill and store
# nothing; its starts are the game REAL_GAME. With CUT_LOSES_AD each start first logs a completed
# save of "AD" that storage never got: a real loss, for the audit after the next kill to find.
#   usage: cut-game.sh ARGUMENTS OF THE GAME
set -euo pipefail
data='' script=''
args=("$@")
for ((i = 0; i + 1 < $#; i++)); do
    case ${args[i]} in
        --data-dir) data=${args[i + 1]} ;;
        --script) script=${args[i + 1]} ;;
    esac
done
if [ "$(basename "$script")" != play.txt ]; then
    [ -z "${CUT_LOSES_AD:-}" ] || echo "INFO saved AD_First (saveCount 2)" >&2
    exec "$REAL_GAME" "$@"
fi
[ "$(basename "$data")" = "measure-$SPLURGE_SAVING_METHOD" ] || exec sleep 60
loop_data=$(dirname "$data")/$SPLURGE_SAVING_METHOD
index='{"AD":null,"saveCount":1}'
if [ "$SPLURGE_SAVING_METHOD" = FileSaving ]; then
    mkdir -p "$loop_data/File"
    printf '%s' "$index" >"$loop_data/File/AllFileName_First"
else
    mkdir -p "$loop_data"
    printf '{"AllFileName_First":"%s"}' "${index//\"/\\\"}" >"$loop_data/prefs.json"
fi
