#!/usr/bin/env bash
# Every golden transcript played by the browser build of the game under Node
# (web/run_node.js): the game must write exactly NAME.out, end with
# NAME.status (0 where there is none), and write on standard error exactly
# tests/web/transcript_errors/NAME.err (the Linux game's lines, with the
# browser build's data folder), or nothing where there is no such file. Like the Linux game run from its build tree, it reads the
# working folder alone (the runner's --no-built-in-data). A case with a
# NAME.clock is played by the scripted game built the same way; with a Linux
# scripted game as well, each of those is played by both and both must
# write the same bytes.
#
#   tests/web/wasm_transcripts.sh [--one-byte-reads] NODE CRICKET_JS SCRIPTED_JS CASE_FOLDER_JS
#                                 [LINUX_SCRIPTED]
#
# With --one-byte-reads the runner hands the game one byte per read, so the
# game pauses at every byte it reads: a function that can be on the stack
# then and was not made able to pause (web/asyncify_only.txt) makes some
# case go wrong.
#
# Each case's folder is made by the browser build of cricket_case_folder,
# the same code that makes the transcript test's folders: the standard
# fixture files, changed by NAME.setup.
set -euo pipefail
cd "$(dirname "$0")/../.."
runner_options=()
if [ "${1:-}" = --one-byte-reads ]; then
  runner_options=(--one-byte-reads)
  shift
fi
node=$1
game=$(realpath "$2")
scripted=$(realpath "$3")
case_folder=$(realpath "$4")
linux=${5:+$(realpath "$5")}
runner=$PWD/web/run_node.js
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The runner shows the host's files to the game under its working directory,
# so the folder is named relative to it.
prepare() {
  local folder setup=$2
  folder=$(realpath -m --relative-to=. "$1")
  rm -rf "$folder"
  if [ -f "$setup" ]; then
    "$node" "$runner" --no-built-in-data "$case_folder" tests/fixtures "$folder" "$setup"
  else
    "$node" "$runner" --no-built-in-data "$case_folder" tests/fixtures "$folder"
  fi
}

# Plays one case with one program: output, error and status to
# $scratch/$label.*.
play() {
  local base=$1 label=$2
  shift 2
  prepare "$scratch/play" "$base.setup"
  local status=0
  (cd "$scratch/play" && "$@" <"$OLDPWD/$base.in" >"$scratch/$label.out" \
    2>"$scratch/$label.err") || status=$?
  echo "$status" >"$scratch/$label.status"
}

# The lines a case writes on standard error, naming the browser build's
# data folder; the Linux game names its own, the folder beside its build.
expected_errors() {
  local base=$1 label=$2 expected
  expected=tests/web/transcript_errors/$(basename "$base").err
  [ -f "$expected" ] || return 0
  if [ "$label" = linux ]; then
    sed "s|/cricket/share/cricket-chase|$(realpath -m "$(dirname "$linux")/../share/cricket-chase")|" \
      "$expected"
  else
    cat "$expected"
  fi
}

# Compares one label's run with the case's expected bytes and status.
check() {
  local base=$1 label=$2 expected_status
  expected_status=0
  if [ -f "$base.status" ]; then expected_status=$(tr -d '[:space:]' <"$base.status"); fi
  if ! cmp -s "$scratch/$label.out" "$base.out"; then
    echo "$(basename "$base"): the $label build wrote other bytes than $base.out"
    cmp "$scratch/$label.out" "$base.out" || true
    return 1
  fi
  if [ "$(cat "$scratch/$label.status")" != "$expected_status" ]; then
    echo "$(basename "$base"): the $label build ended with $(cat "$scratch/$label.status"), not $expected_status"
    return 1
  fi
  if ! cmp -s "$scratch/$label.err" <(expected_errors "$base" "$label"); then
    echo "$(basename "$base"): the $label build wrote on standard error:"
    diff <(expected_errors "$base" "$label") "$scratch/$label.err" || true
    return 1
  fi
}

played=0
failed=0
compared=0
for input in tests/transcripts/*.in; do
  base=${input%.in}
  if [ -f "$base.clock" ]; then
    cp "$base.clock" "$scratch/game.clock"
    play "$base" wasm "$node" "$runner" --no-built-in-data "${runner_options[@]}" "$scripted" \
      ../game.clock
    check "$base" wasm || failed=$((failed + 1))
    if [ -n "$linux" ]; then
      play "$base" linux "$linux" ../game.clock
      check "$base" linux || failed=$((failed + 1))
      cmp -s "$scratch/wasm.out" "$scratch/linux.out" || {
        echo "$(basename "$base"): the wasm and Linux scripted games differ"
        failed=$((failed + 1))
      }
      compared=$((compared + 1))
    fi
  else
    play "$base" wasm "$node" "$runner" --no-built-in-data "${runner_options[@]}" "$game"
    check "$base" wasm || failed=$((failed + 1))
  fi
  played=$((played + 1))
done
echo "wasm transcripts: $played played, $compared scripted games also played by Linux, $failed failed"
[ "$failed" = 0 ]
