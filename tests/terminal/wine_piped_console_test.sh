#!/usr/bin/env bash
# The Windows game alone on a console of its own (as Explorer or `start`
# gives it one) but with its answers piped in from a file: the window still
# closes with the game, but no one is there to press Enter, so the game
# asks nothing at its end and ends at once with status 0. Wine's console on
# a terminal, a detached tmux session on a server of its own.
#   wine_piped_console_test.sh WINE path/to/cricket.exe path/to/data
set -euo pipefail
wine=$1
game=$(realpath "$2")
data=$(realpath "$3")
work=$(mktemp -d)
server="cricket-wine-piped-$$"
cp "$data"/* "$work"/
cp "$game" "$work/cricket.exe"
cleanup() { tmux -L "$server" kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
history() { tmux -L "$server" capture-pane -p -S - -t piped; }
fail() {
  echo "FAIL: $*"
  echo "---- screen ----"
  history || true
  exit 1
}

# The two-player mode to its end, from the file.
printf '2\n2\nx\n1\n3\n' >"$work/answers"
tmux -L "$server" new-session -d -s piped -x 100 -y 60 \
  "cd '$work' && '$wine' cricket.exe <answers; echo \$? >piped-status; sleep 60"
for _ in $(seq 1 300); do
  [ ! -s "$work/piped-status" ] || break
  sleep 0.1
done
[ -s "$work/piped-status" ] || fail "the game did not end"
[ "$(cat "$work/piped-status")" = 0 ] || fail "exit status $(cat "$work/piped-status")"
history | grep -qF "Player 2:" || fail "the game's last screen is not there"
! history | grep -qF "Press Enter to close this window." ||
  fail "with its answers from a file, the game asked for an Enter"
echo "wine piped console test passed"
