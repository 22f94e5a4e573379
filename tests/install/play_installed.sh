#!/usr/bin/env bash
# Plays a short game with an installed cricket started from an empty folder
# elsewhere: it must find its pages and team files in its own data folder.
# Folders of the same names in the working folder are passed over; then a
# team file dropped into the working folder must win over the installed one.
#   play_installed.sh path/to/installed/cricket [EMULATOR...]
# A game built for another machine is started through the emulator's words
# given (e.g. qemu-aarch64 -L /usr/aarch64-linux-gnu).
set -euo pipefail
game=$(realpath "$1")
shift
emulator=("$@")
[ -x "$game" ] || { echo "FAIL: no program at $game"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# General instructions, then one player: the page's pause, level 1, a
# predefined team (India), one over, openers 1 and 2, and 7 to leave.
answers='1\nx\n1\nx\n1\n1\n1\n1\n1\n2\n7\n'

expect() {
  grep -qF -- "$2" <<<"$1" || { echo "FAIL: $3: never saw \"$2\""; echo "$1" | head -60; exit 1; }
}

status=0
output=$(cd "$work" && printf %b "$answers" | "${emulator[@]}" "$game") || status=$?
[ "$status" = 0 ] || { echo "FAIL: exit status $status"; echo "$output" | head -60; exit 1; }
expect "$output" "HOW A BALL IS PLAYED" "the general page"
expect "$output" "ONE PLAYER GAME" "the one-player page"
expect "$output" "1.  Arjun Malhotra" "the India team file"
expect "$output" "Your opponent has scored" "the target"

# Folders named like the team and the page, as a home folder may hold, are
# passed over: the installed files are read.
mkdir "$work/India" "$work/inst1.txt"
status=0
output=$(cd "$work" && printf %b "$answers" | "${emulator[@]}" "$game") || status=$?
[ "$status" = 0 ] || { echo "FAIL: exit status $status beside folders India and inst1.txt"; exit 1; }
expect "$output" "HOW A BALL IS PLAYED" "the general page beside a folder of its name"
expect "$output" "1.  Arjun Malhotra" "the India team file beside a folder of its name"
rmdir "$work/India" "$work/inst1.txt"

printf '1 Own Opener\n' >"$work/India"
status=0
output=$(cd "$work" && printf %b "$answers" | "${emulator[@]}" "$game") || status=$?
[ "$status" = 0 ] || { echo "FAIL: exit status $status with a team file of our own"; exit 1; }
expect "$output" "1.  Own Opener" "the team file in the working folder"
if grep -qF "Arjun Malhotra" <<<"$output"; then
  echo "FAIL: the installed India was read although the working folder has one"
  exit 1
fi
echo "installed game: pages and team files found from $work"
