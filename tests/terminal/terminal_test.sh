#!/usr/bin/env bash
# The game in a real terminal: a detached tmux session of fixed size, driven
# with send-keys and read with capture-pane. The size is the least the README
# asks of a player's terminal: 80 columns and 34 rows, in which a ball's
# whole screen, the scoreboard with the shot, its result and the pause after
# it, stays in view; there the game says nothing on standard error. A
# terminal of 80 by 24, as a desktop opens one, is told once, on standard
# error, that a ball's screen needs 80 by 34, and the game plays on.
#   terminal_test.sh path/to/cricket path/to/data
set -euo pipefail
game=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
session="cricket-terminal-$$"
cp "$data"/* "$work"/
small="cricket-small-terminal-$$"
cleanup() {
  tmux kill-session -t "$session" 2>/dev/null || true
  tmux kill-session -t "$small" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "---- screen ----"
  tmux capture-pane -p -t "$session" || true
  exit 1
}
screen() { tmux capture-pane -p -t "$session"; }
# Waits up to 5 seconds for the text to be on screen.
wait_for() {
  for _ in $(seq 1 100); do
    if screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.05
  done
  fail "never saw: $1"
}
keys() { tmux send-keys -t "$session" "$@"; }

# At 80 by 24 the note is the first line on screen, before the main menu,
# and the game goes on to ask as usual. Written with a line end, the note
# stays one line of standard error however the window wraps it.
note="cricket: the terminal is 80 columns by 24 rows; a ball's whole screen needs 80 by 34, so make it larger to see it all"
tmux new-session -d -s "$small" -x 80 -y 24 \
  "cd '$work' && '$game' 2>'$work/small-stderr'; echo \$? > '$work/small-exit'; sleep 60"
for _ in $(seq 1 100); do
  tmux capture-pane -p -t "$small" | grep -qF "2. Go to game :" && break
  sleep 0.05
done
tmux capture-pane -p -t "$small" | grep -qF "2. Go to game :" ||
  fail "at 80x24 the main menu never came"
[ "$(cat "$work/small-stderr")" = "$note" ] ||
  fail "at 80x24 standard error was: $(cat "$work/small-stderr")"
tmux send-keys -t "$small" 2 Enter 1 Enter
for _ in $(seq 1 100); do
  tmux capture-pane -p -t "$small" | grep -qF "Enter any character to continue..." && break
  sleep 0.05
done
tmux capture-pane -p -t "$small" | grep -qF "Enter any character to continue..." ||
  fail "at 80x24 the game did not go on"
[ "$(wc -l < "$work/small-stderr")" = 1 ] || fail "at 80x24 the note was not said once"
tmux kill-session -t "$small"

tmux new-session -d -s "$session" -x 80 -y 34 \
  "cd '$work' && '$game' 2>'$work/stderr'; echo \$? > '$work/exit'; sleep 60"

# The main menu is on screen before any key is pressed.
wait_for "2. Go to game :"
screen | head -1 | grep -qF "1. General Instructions :" || fail "main menu not at the top"

keys 2 Enter 1 Enter
wait_for "Enter any character to continue..."
keys x Enter
wait_for "3. PRO"
keys 1 Enter
wait_for "3. Modify a team"
keys 1 Enter 1 Enter
wait_for "Your team India :"
keys 1 Enter

# A prompt without a line end is flushed while the game waits for it.
wait_for "batsman 1:"
screen | grep -v '^$' | tail -1 | grep -qE "batsman 1:$" || fail "batsman 1: is not the last thing on screen"
keys 1 Enter 2 Enter

# After the clear, the scoreboard starts on the top line.
wait_for "or 7 to EXIT"
[ "$(screen | head -1)" = "//////////////////////////////////////////////////" ] || fail "scoreboard not at the top"
screen | sed -n 2p | grep -qF "India Score" || fail "title not on the second line"
screen | grep -q "Your team India" && fail "the listing survived the clear"

# One ball: while the game waits after its result, the scoreboard's top is
# still the screen's top line. A 3 scores, or is a wicket when the computer
# plays 3 too.
keys 3 Enter
for _ in $(seq 1 100); do
  screen | grep -qE "Enter a character to continue|New Batsmans no:" && break
  sleep 0.05
done
screen | grep -qE "Enter a character to continue|New Batsmans no:" || fail "no result after the ball"
[ "$(screen | head -1)" = "//////////////////////////////////////////////////" ] ||
  fail "the scoreboard's top scrolled away after the ball"
screen | sed -n 2p | grep -qF "India Score" || fail "title not on the second line after the ball"

# Play 3s until the innings of one over ends: a 3 is a shot, a pause key
# and a new batsman's number alike.
for _ in $(seq 1 60); do
  [ -f "$work/exit" ] && break
  keys 3 Enter
  sleep 0.1
done
[ -f "$work/exit" ] || fail "the game did not end"
[ "$(cat "$work/exit")" = 0 ] || fail "exit status $(cat "$work/exit")"
screen | grep -qE "Congratulations you have won the match|You Lost the game" || fail "no final banner on screen"
[ ! -s "$work/stderr" ] || fail "standard error: $(cat "$work/stderr")"

# The desktop entry's mode: keys typed ahead in one burst with the last
# answer are not taken for the Enter that closes the window; only an Enter
# pressed after the question is. The whole line typed before that Enter
# goes with it: none of it is left for what reads the terminal next (a
# shell, which would run it), here a cat of two seconds.
tmux kill-session -t "$session"
rm -f "$work/exit"
tmux new-session -d -s "$session" -x 80 -y 34 \
  "cd '$work' && '$game' --wait-at-end 2>'$work/stderr'; echo \$? > '$work/exit'; timeout --foreground 2 cat > '$work/after'; sleep 60"
wait_for "2. Go to game :"
keys 2 Enter 2 Enter
wait_for "Enter any character to continue..."
keys x Enter
wait_for "Player 1:"
keys 1 Enter
wait_for "Player 2:"
keys 3 Enter Enter
wait_for "Press Enter to close this window."
sleep 1
[ ! -f "$work/exit" ] || fail "the window closed on keys typed before its question"
keys -l 'yes'
keys Enter
for _ in $(seq 1 100); do
  [ -f "$work/exit" ] && break
  sleep 0.05
done
[ -f "$work/exit" ] || fail "Enter after the question did not end the game"
[ "$(cat "$work/exit")" = 0 ] || fail "exit status $(cat "$work/exit") after the closing Enter"
sleep 2.5
[ ! -s "$work/after" ] || fail "the closing line left for the terminal's next reader: $(cat -v "$work/after")"
echo "terminal test passed"
