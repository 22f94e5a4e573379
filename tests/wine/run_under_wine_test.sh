#!/usr/bin/env bash
# The runner that every program of the Windows build goes through
# (cmake/run_under_wine) hands on what the program did: its status, a
# failing one too, and both its streams, a program that ran once; a
# program wine could not start is started once more, and fails when twice
# in a row it never starts.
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

# A stand-in for wine: the first $fails starts fail as wine's do when the
# program never started, saying $words on standard error; the others run
# a program that writes "out". $work/starts counts the starts.
cat >"$work/stand-in-wine" <<'WINE'
#!/usr/bin/env bash
starts=$(($(cat "$STAND_IN/starts") + 1))
echo "$starts" >"$STAND_IN/starts"
if [ "$starts" -le "$STAND_IN_FAILS" ]; then
  [ -z "$STAND_IN_WORDS" ] || echo "$STAND_IN_WORDS" >&2
  exit 1
fi
echo out
WINE
chmod +x "$work/stand-in-wine"
# stand_in FAILS WORDS: runs the runner over the stand-in.
stand_in() {
  echo 0 >"$work/starts"
  STAND_IN=$work STAND_IN_FAILS=$1 STAND_IN_WORDS=$2 \
    "$runner" "$work/stand-in-wine" program.exe >"$work/out" 2>"$work/err" </dev/null
  status=$?
  starts=$(cat "$work/starts")
}
server_words="wine: chdir to /tmp/wine-0/server-fe00-af4023 : No such file or directory"
# Wine silent, or saying only that its server's folder went: started again.
for words in "" "$server_words"; do
  stand_in 1 "$words"
  expect "status after a start that failed with '$words'" "$status" 0
  expect "starts after one that failed with '$words'" "$starts" 2
  expect "output after one that failed with '$words'" "$(cat "$work/out")" out
done
stand_in 2 "$server_words"
expect "status when it cannot start twice" "$status" 1
expect "starts when it cannot start twice" "$starts" 2
# The program's own words on standard error: it ran and failed, so it is
# not started again, and its words are passed on.
stand_in 1 "cricket: cannot open inst1.txt"
expect "status of a program that failed" "$status" 1
expect "starts of a program that failed" "$starts" 1
expect "its words" "$(cat "$work/err")" "cricket: cannot open inst1.txt"

[ "$failed" = 0 ] && echo "run_under_wine passes on what the program did"
exit "$failed"
