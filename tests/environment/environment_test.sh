#!/usr/bin/env bash
# The built game under the standard streams a careless environment can hand
# it: output that cannot be written, input that fails or does not block.
#   environment_test.sh path/to/cricket path/to/data path/to/run_with
# Every check is a function named check_*; each runs the game in a fresh
# copy of the data folder, under `timeout` so that nothing can hang.
# shellcheck disable=SC2317  # the checks are called through their names
set -uo pipefail
game=$(realpath "$1")
data=$(realpath "$2")
run_with=$(realpath "$3")
tests=$(realpath "$(dirname "$0")/..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The two-player game: short, and the same whatever the clock says.
two_player_input=$'2\n2\nx\n1\n3\n'
main_menu=$'1. General Instructions :\n\n2. Go to game :\n'

# A fresh working folder with the data files (or the files of the folder
# given); the game's standard error goes to $work/err.
fresh_work() {
  work=$(mktemp -d "$scratch/run-XXXXXX")
  cp "${1:-$data}"/* "$work"/
  cd "$work" || exit 1
}

problem() {
  echo "  $*"
  return 1
}

expect_status() {
  [ "$1" = "$2" ] || problem "exit status $1, expected $2"
}

expect_error_line() {
  local got
  got=$(cat "$work/err")
  [ "$got" = "$1" ] || problem "standard error: '$got', expected '$1'"
}

check_full_output_ends_with_status_1() {
  fresh_work
  timeout 10 "$game" <<<"$two_player_input" >/dev/full 2>"$work/err"
  local status=$?
  expect_status "$status" 1 &&
    expect_error_line "cricket: cannot write to standard output: No space left on device"
}

check_closed_output_ends_with_status_1() {
  fresh_work
  timeout 10 "$game" <<<"$two_player_input" >&- 2>"$work/err"
  local status=$?
  expect_status "$status" 1 &&
    expect_error_line "cricket: cannot write to standard output: Bad file descriptor"
}

# Refused answers for ever: the game writes the main menu again and again
# until its output is gone.
check_reader_gone_with_sigpipe_ignored_ends_with_status_1() {
  fresh_work
  local started=$SECONDS
  yes 0 | (
    trap '' PIPE
    exec timeout 10 "$game" 2>"$work/err"
  ) | head -c 1 >/dev/null
  local statuses=("${PIPESTATUS[@]}")
  expect_status "${statuses[1]}" 1 &&
    expect_error_line "cricket: cannot write to standard output: Broken pipe" &&
    { ((SECONDS - started <= 5)) || problem "took $((SECONDS - started)) seconds"; }
}

check_reader_gone_kills_with_sigpipe() {
  fresh_work
  yes 0 | timeout 10 "$run_with" default-sigpipe -- "$game" 2>"$work/err" | head -c 1 >/dev/null
  local statuses=("${PIPESTATUS[@]}")
  expect_status "${statuses[1]}" $((128 + 13)) && expect_error_line ""
}

check_directory_input_ends_with_status_1() {
  fresh_work
  timeout 10 "$game" <"$work" >"$work/out" 2>"$work/err"
  local status=$?
  expect_status "$status" 1 &&
    expect_error_line "cricket: cannot read standard input: Is a directory" &&
    { [ "$(cat "$work/out"; echo .)" = "$main_menu." ] || problem "output: $(cat "$work/out")"; }
}

check_closed_input_ends_with_status_1() {
  fresh_work
  timeout 10 "$game" <&- >"$work/out" 2>"$work/err"
  local status=$?
  expect_status "$status" 1 &&
    expect_error_line "cricket: cannot read standard input: Bad file descriptor"
}

# The answers come a line at a time, the first long after the game has
# started waiting on a non-blocking pipe; the game is the golden two-player
# dialogue, played on the pages its transcript was made with.
check_nonblocking_input_with_late_writer_is_played_to_its_end() {
  fresh_work "$tests/fixtures/standard"
  {
    sleep 1
    local line
    while IFS= read -r line; do
      printf '%s\n' "$line"
      sleep 0.2
    done <<<"${two_player_input%$'\n'}"
  } | timeout 20 "$run_with" nonblocking-stdin -- "$game" >"$work/out" 2>"$work/err"
  local status=${PIPESTATUS[1]}
  expect_status "$status" 0 && expect_error_line "" &&
    { cmp -s "$work/out" "$tests/transcripts/two_player_mode.out" ||
      problem "output differs from two_player_mode.out"; }
}

failed=0
for check in $(declare -F | awk '{print $3}' | grep '^check_'); do
  if "$check"; then
    echo "pass: $check"
  else
    echo "FAIL: $check"
    failed=1
  fi
done
exit "$failed"
