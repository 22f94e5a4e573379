#!/usr/bin/env bash
# The browser build under Node follows a symbolic link in the working folder
# as the Linux game does: a team file that is a link, relative or absolute,
# is read from where it leads.
#
#   tests/web/linked_files_test.sh NODE CRICKET_JS
set -euo pipefail
node=$1
game=$(realpath "$2")
runner=$(realpath "$(dirname "$0")/../../web/run_node.js")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/play" "$scratch/elsewhere"
for n in 1 2 3 4 5 6 7 8 9 10 11; do echo "1 Linked Player $n"; done >"$scratch/elsewhere/India.real"
for n in 1 2 3 4 5 6 7 8 9 10 11; do echo "2 Far Player $n"; done >"$scratch/elsewhere/Pakistan.real"
ln -s ../elsewhere/India.real "$scratch/play/India"
ln -s "$scratch/elsewhere/Pakistan.real" "$scratch/play/Pakistan"

failed=0
for team in 1:"1.  Linked Player 1" 2:"1.  Far Player 1"; do
  choice=${team%%:*}
  expected=${team#*:}
  # Past the page, Amateur, a ready-made team, then the team; input ends there.
  played=$(cd "$scratch/play" && printf '2\n1\nx\n1\n1\n%s\n' "$choice" | "$node" "$runner" "$game") ||
    true  # a refused file ends the game with status 1: the listing tells
  if grep -qF "$expected" <<<"$played"; then
    echo "team $choice read through its link"
  else
    echo "team $choice: no \"$expected\" in the listing"
    failed=$((failed + 1))
  fi
done
[ "$failed" = 0 ]
