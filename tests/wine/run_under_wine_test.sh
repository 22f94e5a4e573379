#!/usr/bin/env bash
# The runner that every program of the Windows build goes through
# (cmake/run_under_wine) hands on what the program did: its status, a
# failing one too, and both its streams, started once; a program that
# cannot start at all fails, as twice in a row it never starts.
#   run_under_wine_test.sh RUNNER WINE path/to/exit_with.exe
set -uo pipefail
runner=$1
wine=$2
exit_with=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# run ARGUMENTS...: the runner's status in $status, its streams in
# $work/out and $work/err.
run() {
  "$runner" "$wine" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
}

expect() {
  local what=$1 got=$2 wanted=$3
  if [ "$got" != "$wanted" ]; then
    echo "FAIL $what: '$got', expected '$wanted'"
    failed=1
  fi
}

for code in 0 3; do
  run "$exit_with" "$code"
  expect "status of a program that ends with $code" "$status" "$code"
  expect "its standard output" "$(tr -d '\r' <"$work/out")" "out $code"
  expect "its standard error" "$(tr -d '\r' <"$work/err" | grep -x "err $code")" "err $code"
done

# A program that started and failed having written to its standard error
# alone is no program that wine failed to start: it runs once, and its
# failure is handed on.
run "$exit_with" 3 quiet
expect "status of a program that fails writing its standard error alone" "$status" 3
expect "its standard output" "$(tr -d '\r' <"$work/out")" ""
expect "its standard error" "$(tr -d '\r' <"$work/err")" "err 3"

run "$work/missing.exe"
[ "$status" -ne 0 ] || { echo "FAIL a missing program passed"; failed=1; }

printf 'not a program\n' >"$work/text.exe"
run "$work/text.exe"
[ "$status" -ne 0 ] || { echo "FAIL a file that is no program passed"; failed=1; }

[ "$failed" = 0 ] && echo "run_under_wine passes on what the program did"
exit "$failed"
