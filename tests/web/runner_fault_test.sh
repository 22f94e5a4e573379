#!/usr/bin/env bash
# The Node runner's own fault (here a game file that is not there) ends it
# with one line on standard error and status 1, and the line shows every
# control character of what it names (a path may hold any: C0, DEL, C1) as
# '?', so none reaches the terminal as a control; a command line without a
# game is a usage error (status 2):
#   runner_fault_test.sh NODE
set -euo pipefail
node=$1
runner=$(cd "$(dirname "$0")/../../web" && pwd)/run_node.js
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A folder whose name holds ESC, DEL and U+009B (CSI in UTF-8): no such
# folder, so the runner cannot load the game from it.
folder=$work/$'a\x1b[2Jb\x7fc\xc2\x9bd'
status=0
"$node" "$runner" "$folder/cricket.js" >"$work/out" 2>"$work/err" </dev/null || status=$?
[ "$status" = 1 ] || { echo "FAIL: status $status, not 1"; exit 1; }
[ ! -s "$work/out" ] || { echo "FAIL: standard output: $(od -c "$work/out" | head -3)"; exit 1; }
[ "$(wc -l <"$work/err")" = 1 ] || { echo "FAIL: not one line: $(od -c "$work/err" | head -5)"; exit 1; }
expected="cricket: Cannot find module '$work/a?[2Jb?c?d/cricket.js'"
[ "$(cat "$work/err")" = "$expected" ] ||
  { echo "FAIL: standard error was: $(od -c "$work/err" | head -8)"; exit 1; }
# Without a game to run: the usage, and status 2, as for any wrong command line.
status=0
"$node" "$runner" >"$work/out" 2>"$work/err" </dev/null || status=$?
[ "$status" = 2 ] || { echo "FAIL: without a game, status $status, not 2"; exit 1; }
grep -q '^usage: node run_node.js ' "$work/err" || { echo "FAIL: without a game: $(cat "$work/err")"; exit 1; }
echo "the runner's fault line shows its controls as ?, and its usage has status 2"
