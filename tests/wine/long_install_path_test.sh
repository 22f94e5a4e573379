#!/usr/bin/env bash
# The Windows game installed in a folder deeper than the 260 units of the
# old MAX_PATH (its manifest says it takes long paths), and started from
# another folder, finds its pages and team files beside itself as anywhere
# else: it asks for its own path again when the first answer filled the
# room it gave.
#   long_install_path_test.sh RUNNER WINE cricket.exe DATA_FROM_PROGRAM FIXTURES TRANSCRIPTS
set -euo pipefail
runner=$1
wine=$2
game=$3
data_from_program=$4
fixtures=$5
transcripts=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Three folders of 120 units each (240 bytes in UTF-8, under the 255 bytes a
# Linux file system takes in a name).
part=$(printf 'Крикет%.0s' $(seq 20))
program_dir=$work/Games/$part/$part/$part
data_dir=$program_dir/$data_from_program
mkdir -p "$program_dir" "$data_dir" "$work/play"
cp "$game" "$program_dir/cricket.exe"
cp "$fixtures"/standard/* "$data_dir/"
units=$(($(printf 'Z:%s' "$program_dir/cricket.exe" | iconv -f UTF-8 -t UTF-16LE | wc -c) / 2))
if [ "$units" -le 260 ]; then
  echo "FAIL the test's own folder is only $units units long"
  exit 1
fi

# A page (the one-player page) and a team file (India) are both read.
case=$transcripts/predefined_team_listing
status=0
(cd "$work/play" &&
  "$runner" "$wine" "$program_dir/cricket.exe" <"$case.in" >"$work/out" 2>"$work/err") ||
  status=$?
if [ "$status" != 0 ] || ! cmp -s "$work/out" "$case.out"; then
  echo "FAIL the game in a folder of $units units: status $status, and its output differs:"
  diff "$case.out" "$work/out" | head -20 | cat -v
  head -5 "$work/err" | cat -v
  exit 1
fi
echo "the game in a folder of $units units finds its data beside itself"
