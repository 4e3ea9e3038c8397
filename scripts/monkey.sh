#!/usr/bin/env bash
# Prints a script of random play for the headless game: taps and drags of raw touches anywhere on
# the screen, clicks on the controls a player could use at that moment (click-any), keys, the
# pointer button, shakes, the ad stand-in's modes and rewarded videos, application pauses and
# resumes, and settings; mode changes come from clicks on the mode and back controls. Every ROUND
# steps it dumps the state and checks the invariants that hold in any state. The same SEED gives the
# same script. After about one step in four the game runs on alone for up to IDLE frames (600 by
# default), which stretches a script of a few thousand steps over hours of play. A script whose
# `frames` lines come to fewer than MIN_FRAMES (0 by default) ends with idle frames up to that many,
# so that it lasts at least that long whatever the seed.
#   usage: scripts/monkey.sh SEED STEPS [WIDTHxHEIGHT [IDLE [MIN_FRAMES]]]
set -euo pipefail
seed=${1:-}
steps=${2:-}
size=${3:-1920x1080}
idle=${4:-600}
min_frames=${5:-0}
case $seed$steps$idle$min_frames in '' | *[!0-9]*)
    echo "usage: scripts/monkey.sh SEED STEPS [WIDTHxHEIGHT [IDLE [MIN_FRAMES]]]" >&2
    exit 2
    ;;
esac
width=${size%x*}
height=${size#*x}
case $width$height in '' | *[!0-9]*)
    echo "monkey: the size must be WIDTHxHEIGHT in pixels, got '$size'" >&2
    exit 2
    ;;
esac
round=${SPLURGE_MONKEY_ROUND:-50}
# Controls whose click would end the run rather than play on: the pause menu's quit, which asks
# whether to quit, and the question's yes. Escape is left out of the keys for the same reason (it
# asks too). Presses where a touch or the pointer happens to be, and the Return key on the selected
# control, can still reach the quit button: each such step is followed by a click on the question's
# no (WrongButton) whenever a question is up, so that no step after it can answer yes.
except="PauseQuit RightButton"
keys=(Space Return Backspace Tab LeftArrow RightArrow UpArrow DownArrow A S F)
ads=(reward fail notready noclose play)

RANDOM=$seed
frames=0  # of the script's frames lines

# A first click on the first control (the first mode) starts a mode before the random play begins.
printf 'wait 3\nclick-any 0 %s\nwait 0.6\n' "$except"
for ((i = 1; i <= steps; i++)); do
    r=$((RANDOM % 100))
    if ((r < 30)); then
        printf 'click-any %d %s\n' $RANDOM "$except"
    elif ((r < 50)); then
        fx=$((RANDOM % width)) fy=$((RANDOM % height))
        n=$((RANDOM % 4 + 1)) frames=$((frames + n))
        printf 'touch down 0 %d %d\nframes %d\ntouch up 0 %d %d\n' "$fx" "$fy" "$n" "$fx" "$fy"
    elif ((r < 62)); then
        fx=$((RANDOM % width)) fy=$((RANDOM % height))
        printf 'touch down 0 %d %d\n' "$fx" "$fy"
        for ((m = RANDOM % 8 + 1; m > 0; m--)); do
            fx=$(((fx + RANDOM % 301 - 150 + width) % width)) fy=$(((fy + RANDOM % 301 - 150 + height) % height))
            printf 'touch move 0 %d %d\n' "$fx" "$fy"
        done
        printf 'touch up 0 %d %d\n' "$fx" "$fy"
    elif ((r < 72)); then
        printf 'key %s\n' "${keys[RANDOM % ${#keys[@]}]}"
    elif ((r < 76)); then
        printf 'pointer 0\n'
    elif ((r < 80)); then
        printf 'shake\n'
    elif ((r < 85)); then
        printf 'ad %s\n' "${ads[RANDOM % ${#ads[@]}]}"
    elif ((r < 88)); then
        n=$((RANDOM % 30 + 1)) frames=$((frames + n))
        printf 'app pause\nframes %d\napp resume\n' "$n"
    elif ((r < 90)); then
        printf 'setting soundVolume 0.%d\n' $((RANDOM % 10))
    else
        n=$((RANDOM % 60 + 1)) frames=$((frames + n))
        printf 'frames %d\n' "$n"
    fi
    if ((r >= 30 && r < 76)); then printf 'click-if WrongButton\n'; fi
    if ((idle > 0 && RANDOM % 4 == 0)); then
        n=$(((RANDOM * 32768 + RANDOM) % idle + 1)) frames=$((frames + n))
        printf 'frames %d\n' "$n"
    fi
    if ((i % round == 0)); then
        printf 'dump\nexpect screen.width %d\nexpect screen.height %d\n' "$width" "$height"
    fi
done
# A day of frames at 60 a second is the most one line may ask for.
for ((; frames < min_frames; frames += 5184000)); do
    printf 'frames %d\n' $((min_frames - frames < 5184000 ? min_frames - frames : 5184000))
done
printf 'dump\nquit\n'
