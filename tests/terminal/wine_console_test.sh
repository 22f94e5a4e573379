#!/usr/bin/env bash
# The Windows game in a real console: wine's console on a terminal, a
# detached tmux session of fixed size on a server of its own, driven with
# send-keys and read with capture-pane. A team typed with letters outside
# ASCII must be listed in them, and the console's code pages and the modes
# of its keyboard and its screen must be the ones it had once the game has
# ended. A game alone on its console, as Explorer starts it, asks for Enter
# before its window closes, once, with --wait-at-end too; one started from
# Command Prompt, or by another program on its console, does not ask. A
# console window of 80 by 24 is told that a
# ball's screen needs 80 by 34. A line of keys longer than 1 KiB of UTF-8
# is read whole, as UTF-16 whatever the console's code page.
#   wine_console_test.sh WINE path/to/cricket.exe path/to/code_pages.exe \
#     path/to/console_keys.exe path/to/shared_console.exe path/to/data
set -euo pipefail
wine=$1
game=$(realpath "$2")
code_pages=$(realpath "$3")
console_keys=$(realpath "$4")
shared_console=$(realpath "$5")
data=$(realpath "$6")
work=$(mktemp -d)
server="cricket-wine-$$"
cp "$data"/* "$work"/
cp "$game" "$work/cricket.exe"
cp "$code_pages" "$work/code_pages.exe"
cp "$console_keys" "$work/console_keys.exe"
cp "$shared_console" "$work/shared_console.exe"
cleanup() { tmux -L "$server" kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "---- screen ----"
  screen || true
  exit 1
}
session=
screen() { tmux -L "$server" capture-pane -p -t "$session"; }
# Every line the session's terminal showed, those scrolled off it too.
history() { tmux -L "$server" capture-pane -p -S - -t "$session"; }
question="Press Enter to close this window."
# Waits up to 30 seconds (wine may take its time to start) for the text.
wait_for() {
  for _ in $(seq 1 300); do
    if screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  fail "never saw: $1"
}
keys() { tmux -L "$server" send-keys -t "$session" "$@"; }
# Types a line: its text as it stands, then Enter, once the console has
# taken the text.
line() {
  keys -l "$1"
  sleep 0.2
  keys Enter
  sleep 0.2
}
# Starts the session NAME of WIDTH by HEIGHT, running COMMAND in the work
# folder, and makes it the one the other functions drive.
start_session() {
  session=$1
  tmux -L "$server" new-session -d -s "$1" -x "$2" -y "$3" "cd '$work' && $4; sleep 60"
}
# From the first menu, the two-player mode up to the second player's
# question: the first player's team option is answered.
two_players_up_to_the_second() {
  line 2
  line 2
  wait_for "Enter any character to continue..."
  line x
  wait_for "3. Modify a team"
  line 1
  wait_for "Player 2:"
}
# Waits for FILE to hold something, up to TENTHS tenths of a second (10 s).
wait_for_file() {
  for _ in $(seq 1 "${2:-100}"); do
    [ ! -s "$1" ] || return 0
    sleep 0.1
  done
}

# A console on a terminal: wine gives the game a console of its own that
# reads the terminal's keys, as ReadConsoleW does on Windows. The code
# pages are set to 850 first, as a Western European console has them, and
# looked at before and after the game.
start_session game 100 60 \
  "'$wine' cmd /c 'chcp 850 >nul & code_pages.exe >before & cricket.exe 2>stderr & code_pages.exe >after'"

wait_for "2. Go to game :"
line 2
line 1
wait_for "Enter any character to continue..."
line x
wait_for "3. PRO"
line 1
wait_for "3. Modify a team"
line 2
wait_for "Enter your team name"
line 'Ångström'
wait_for "Enter any character to continue..."
line x
wait_for "Enter the players as specified in the instruction"
for n in $(seq 1 11); do
  line "Zoë Ångström $n"
  line 1
done
wait_for "Enter no of Overs in one Innings:"
screen | grep -qxF "Your team Ångström :" || fail "the team's name is not shown as typed"
screen | grep -qxF "1. Zoë Ångström 1" || fail "the first player's name is not shown as typed"
screen | grep -qxF "11. Zoë Ångström 11" || fail "the last player's name is not shown as typed"

# One over, then 3s until the innings ends: a 3 is a shot, a pause key and
# a new batsman's number alike.
line 1
wait_for "batsman 1:"
line 1
line 2
wait_for "or 7 to EXIT"
for _ in $(seq 1 60); do
  [ ! -s "$work/after" ] || break
  line 3
done
[ -s "$work/after" ] || fail "the game did not end"
# Started from Command Prompt, the game shares its console with the shell,
# which stays open: no question at the end.
! history | grep -qF "$question" || fail "a game started from Command Prompt asked: $question"
screen | grep -qE "Congratulations you have won the match|You Lost the game" || fail "no final banner"
[ "$(tr -d '\r' <"$work/before")" = "input 850 output 850 keyboard 0x1f7 screen 0x3" ] ||
  fail "the code pages and the modes before the game: $(cat "$work/before")"
[ "$(tr -d '\r' <"$work/after")" = "input 850 output 850 keyboard 0x1f7 screen 0x3" ] ||
  fail "the code pages and the modes after the game: $(cat "$work/after")"
[ ! -s "$work/stderr" ] || fail "standard error: $(cat "$work/stderr")"

# Alone on its console: the console closes with the game, so the game asks
# for Enter, and waits for it, after its last line (here the two-player
# mode's).
start_session alone 100 60 "'$wine' cricket.exe; echo \$? >alone-status"
wait_for "2. Go to game :"
two_players_up_to_the_second
# The last answer and two Enters in one burst: the Enter typed ahead does
# not close the window; the one after the question does.
keys 3 Enter Enter
wait_for "$question"
sleep 1
[ ! -e "$work/alone-status" ] || fail "the game ended without waiting for an Enter after its question"
line 'ë x'
wait_for_file "$work/alone-status"
[ "$(cat "$work/alone-status" 2>/dev/null)" = 0 ] || fail "no exit status 0 after Enter"
# Alone on its console and started with --wait-at-end, as the Start menu's
# shortcut starts it: the question is asked once, and one Enter ends it.
start_session waiting 100 60 "'$wine' cricket.exe --wait-at-end; echo \$? >waiting-status"
wait_for "2. Go to game :"
two_players_up_to_the_second
line 3
wait_for "$question"
line ''
wait_for_file "$work/waiting-status"
[ "$(cat "$work/waiting-status" 2>/dev/null)" = 0 ] ||
  fail "with --wait-at-end, no exit status 0 after one Enter"
[ "$(history | grep -cF "$question")" = 1 ] ||
  fail "with --wait-at-end, the question was not asked exactly once"
# A console window too small for a ball's screen: one line on standard
# error as the game starts, and the game plays on (here the two-player
# mode to its end). The game is started by another program on its console,
# so that the console has two, as Command Prompt and the game have on
# Windows: it is not alone, and does not ask.
start_session small 80 24 "'$wine' shared_console.exe cricket.exe 2>small-stderr; echo \$? >small-status"
wait_for "2. Go to game :"
note="cricket: the terminal is 80 columns by 24 rows; a ball's whole screen needs 80 by 34, so make it larger to see it all"
[ "$(tr -d '\r' <"$work/small-stderr")" = "$note" ] ||
  fail "at 80x24 standard error was: $(cat "$work/small-stderr")"
two_players_up_to_the_second
line 3
wait_for_file "$work/small-status"
! history | grep -qF "$question" || fail "a game sharing its console with one other asked: $question"
[ "$(cat "$work/small-status" 2>/dev/null)" = 0 ] || fail "at 80x24 no exit status 0"
# A line of keys pressed on the console, as the game reads them: UTF-8, the
# pair's too, and every byte of a line of more than 1 KiB.
start_session keys 100 60 "'$wine' cmd /c 'console_keys.exe >keys-read'; echo \$? >keys-status"
wait_for_file "$work/keys-status" 300
[ "$(cat "$work/keys-status" 2>/dev/null)" = 0 ] || fail "the keys' reader ended with no status 0"
{
  printf 'Zo\303\253 \360\237\217\217 '
  for _ in $(seq 1 300); do printf '\303\245'; done
  for _ in $(seq 1 300); do printf '\342\202\254'; done
  printf ' end\n'
} >"$work/keys-expected"
cmp "$work/keys-expected" "$work/keys-read" ||
  fail "the keys were read as: $(od -An -c "$work/keys-read" | head -5)"
echo "wine console test passed"
