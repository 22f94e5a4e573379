#!/usr/bin/env bash
# The browser build under Node (web/run_node.js) where the Linux game is
# careful: a working folder that is gone or whose path is too long, data
# files that would make it wait (a lease held by another program, a pipe
# swapped in after the game looked, a plain file whose read waits), a page
# that is a pipe, and standard streams that fail, are slow or do not block.
# Each case writes the Linux game's line on standard error and ends with its
# status, never with a page of script; the lines are written out here.
#
#   tests/web/runner_test.sh NODE CRICKET_JS [LINUX_CRICKET]
#
# With the Linux game as well, each case that it can play the same way is
# played by it too and must give the same output, error line and status
# (its data folder, named in some lines, is the only difference allowed).
# Every function named check_* is one case, run in its own subshell.
# shellcheck disable=SC2317  # the checks are called through their names
set -uo pipefail
node=$1
game=$(realpath "$2")
linux=${3:+$(realpath "$3")}
tests=$(realpath "$(dirname "$0")/..")
runner=$tests/../web/run_node.js
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

readonly built_in_data=/cricket/share/cricket-chase
# Up to the team menu: game, one player, the page's pause, Amateur, a
# predefined team, India.
readonly to_india=$'2\n1\nx\n1\n1\n1\n'

fail() {
  echo "    $*"
  exit 1
}

# A fresh folder holding the standard data files; prints its path.
fresh_folder() {
  local dir
  dir=$(mktemp -d "$scratch/run.XXXXXX")
  cp "$tests"/fixtures/standard/* "$dir"/
  echo "$dir"
}

# The browser build as a command: "${wasm[@]}" [RUNNER_OPTIONS] "$game".
wasm=("$node" "$runner")

# play LABEL DIR INPUT COMMAND...: plays in DIR, INPUT (printf escapes) as
# standard input from a file, for at most 10 seconds: standard output to
# $scratch/LABEL.out, standard error to LABEL.err, the status to LABEL.status.
# COMMAND may be one of the functions below that set a stream or the folder
# up; they give the game the same 10 seconds.
play() {
  local play_label=$1 play_dir=$2 play_input=$3
  shift 3
  printf '%b' "$play_input" >"$scratch/$play_label.in"
  local play_status=0 play_limit=(timeout 10)
  ! declare -F "$1" >/dev/null || play_limit=()
  (cd "$play_dir" && "${play_limit[@]}" "$@" <"$scratch/$play_label.in" \
    >"$scratch/$play_label.out" 2>"$scratch/$play_label.err") || play_status=$?
  echo "$play_status" >"$scratch/$play_label.status"
  [ "$play_status" != 124 ] || fail "$play_label: still running after 10 seconds"
}

# expect LABEL STATUS ERROR_LINE: the run ended so, with that one line (or
# nothing, for an empty ERROR_LINE) on standard error.
expect() {
  local label=$1 status=$2 line=$3 wanted
  [ "$(cat "$scratch/$label.status")" = "$status" ] ||
    fail "$label: status $(cat "$scratch/$label.status"), not $status; error: $(head -c 300 "$scratch/$label.err")"
  if [ -n "$line" ]; then wanted=$line$'\n'; else wanted=; fi
  [ "$(cat "$scratch/$label.err"; echo .)" = "$wanted." ] ||
    fail "$label: standard error was \"$(head -c 300 "$scratch/$label.err")\", not \"$line\""
}

# same_as_linux LABEL: the Linux game's run LABEL.linux wrote what LABEL did.
same_as_linux() {
  local label=$1 folder
  folder=$(realpath -m "$(dirname "$linux")/../share/cricket-chase")
  cmp -s "$scratch/$label.out" "$scratch/$label.linux.out" ||
    fail "$label: the Linux game wrote other output"
  [ "$(cat "$scratch/$label.status")" = "$(cat "$scratch/$label.linux.status")" ] ||
    fail "$label: the Linux game ended with $(cat "$scratch/$label.linux.status")"
  [ "$(sed "s|$folder|$built_in_data|" "$scratch/$label.linux.err")" = "$(cat "$scratch/$label.err")" ] ||
    fail "$label: the Linux game wrote \"$(cat "$scratch/$label.linux.err")\""
}

# ---- The working folder --------------------------------------------------------

check_working_folder_gone() {
  local gone_dir
  gone_dir=$(fresh_folder)
  # Removes the folder it plays in, once in it.
  gone() {
    [[ $gone_dir == "$scratch"/run.* ]] || fail "gone: $gone_dir is not a scratch folder"
    (cd "$gone_dir" && rm -r -- "$gone_dir" && exec timeout 10 "$@")
  }
  play gone / '1\n' gone "${wasm[@]}" --no-built-in-data "$game"
  expect gone 1 "cricket: cannot open inst1.txt (looked in . and $built_in_data): No such file or directory"
  grep -qx 'Could not open instruction file' "$scratch/gone.out" || fail "gone: no message"
  mkdir "$gone_dir"
  play gone.built_in / '1\n' gone "${wasm[@]}" "$game"
  expect gone.built_in 0 ""
  grep -q 'HOW A BALL IS PLAYED' "$scratch/gone.built_in.out" || fail "gone: no built-in page"
  if [ -n "$linux" ]; then
    mkdir "$gone_dir"
    play gone.linux / '1\n' gone "$linux"
    same_as_linux gone
  fi
}

check_working_folder_path_too_long() {
  local top_dir deep_name
  top_dir=$(fresh_folder)
  deep_name=$(printf 'd%.0s' {1..200})
  # 25 folders of 200 letters: 5,000 bytes, more than PATH_MAX.
  (cd "$top_dir" && for _ in {1..25}; do mkdir "$deep_name" && cd "$deep_name" || exit 1; done &&
    cp "$tests"/fixtures/standard/* .) || fail "cannot make the deep folder"
  deep_play() {
    (cd "$top_dir" && for _ in {1..25}; do cd "$deep_name" || exit 1; done &&
      exec timeout 10 "$@")
  }
  play long / '1\n' deep_play "${wasm[@]}" --no-built-in-data "$game"
  expect long 0 ""
  play short "$top_dir" '1\n' "${wasm[@]}" --no-built-in-data "$game"
  cmp -s "$scratch/long.out" "$scratch/short.out" || fail "long: not the game played in a short path"
  if [ -n "$linux" ]; then
    play long.linux / '1\n' deep_play "$linux"
    same_as_linux long
  fi
}

# A data file linked to a name longer than a folder entry may be: its open
# fails, and the game says why in Linux's words, not the C library's own.
check_data_file_name_too_long() {
  local dir long_name
  dir=$(fresh_folder)
  long_name=$(printf 'n%.0s' {1..300})
  ln -sf "$dir/$long_name" "$dir/inst1.txt"
  play too_long "$dir" '1\n' "${wasm[@]}" --no-built-in-data "$game"
  expect too_long 1 "cricket: cannot open inst1.txt (looked in .): File name too long"
  if [ -n "$linux" ]; then
    play too_long.linux "$dir" '1\n' "$linux"
    same_as_linux too_long
  fi
}

# ---- Data files that would make the game wait ------------------------------------

check_lease_held_on_team_file() {
  local dir holder
  dir=$(fresh_folder)
  # Another program holds a write lease: opening the file waits (up to
  # /proc/sys/fs/lease-break-time) unless it is opened without waiting.
  perl -e 'use Fcntl; $SIG{IO} = "IGNORE"; open(my $f, "<", $ARGV[0]) or die;
    fcntl($f, 1024, F_WRLCK) or die "no lease: $!\n"; open(my $r, ">", $ARGV[1]); close $r;
    sleep 60' "$dir/India" "$scratch/lease_held" 2>"$scratch/lease.err" &
  holder=$!
  # shellcheck disable=SC2064  # the holder's number, now
  trap "kill $holder 2>/dev/null" EXIT  # whatever the check's outcome
  for _ in {1..100}; do [ -e "$scratch/lease_held" ] || ! kill -0 "$holder" 2>/dev/null && break; sleep 0.05; done
  if [ ! -e "$scratch/lease_held" ]; then
    echo "    (skipped: no lease here: $(cat "$scratch/lease.err"))"
    return 0
  fi
  play lease "$dir" "$to_india" "${wasm[@]}" "$game"
  expect lease 1 "cricket: cannot open India (looked in .): Resource temporarily unavailable"
  [ -z "$linux" ] || { play lease.linux "$dir" "$to_india" "$linux" && same_as_linux lease; }
}

check_pipe_swapped_in_after_the_look() {
  local dir
  dir=$(fresh_folder)
  play swapped "$dir" "$to_india" env NODE_OPTIONS="--require $tests/web/data_file_hooks.js" \
    CRICKET_TEST_HOOK=fifo-at-open:India "$node" "$runner" "$game"
  expect swapped 1 "cricket: cannot open India (looked in .): not a plain file"
  grep -qx 'Could not open team file' "$scratch/swapped.out" || fail "swapped: no message"
  if [ -n "$linux" ]; then
    rm "$dir/India" && mkfifo "$dir/India"  # for Linux, there from the start
    play swapped.linux "$dir" "$to_india" "$linux"
    same_as_linux swapped
  fi
}

check_pipe_swapped_in_and_out_again() {
  local dir
  dir=$(fresh_folder)
  # The name leads to the plain file again by the time the game looks at
  # what it opened: what it opened, a pipe, is what counts, as on Linux.
  play swapped_back "$dir" "$to_india" env NODE_OPTIONS="--require $tests/web/data_file_hooks.js" \
    CRICKET_TEST_HOOK=fifo-at-open-then-back:India "$node" "$runner" "$game"
  expect swapped_back 1 "cricket: cannot open India (looked in .): not a plain file"
}

check_read_that_would_wait() {
  local dir
  dir=$(fresh_folder)
  play would_wait "$dir" "$to_india" env NODE_OPTIONS="--require $tests/web/data_file_hooks.js" \
    CRICKET_TEST_HOOK=read-would-wait:India "$node" "$runner" "$game"
  expect would_wait 1 "cricket: cannot read India (looked in .): Resource temporarily unavailable"
  grep -qx 'Could not open team file' "$scratch/would_wait.out" || fail "would_wait: no message"
}

check_plain_file_whose_read_waits() {
  local dir
  # /proc/kmsg is a plain file whose read waits for the kernel's next
  # message; only root may read it (the game takes any messages waiting).
  if [ ! -r /proc/kmsg ] || [ ! -f /proc/kmsg ]; then
    echo "    (skipped: /proc/kmsg cannot be read here)"
    return 0
  fi
  dir=$(fresh_folder)
  ln -sf /proc/kmsg "$dir/India"
  play kmsg "$dir" "$to_india" "${wasm[@]}" "$game"
  expect kmsg 1 "cricket: cannot read India (looked in .): Resource temporarily unavailable"
}

check_page_that_is_a_pipe() {
  local dir
  dir=$(fresh_folder)
  rm "$dir/inst1.txt" && mkfifo "$dir/inst1.txt"
  # The built-in page is there too: the pipe in the working folder is the
  # one the player meant, and it is refused, not passed over.
  play page_pipe "$dir" '1\n' "${wasm[@]}" "$game"
  expect page_pipe 1 "cricket: cannot open inst1.txt (looked in .): not a plain file"
  [ -z "$linux" ] || { play page_pipe.linux "$dir" '1\n' "$linux" && same_as_linux page_pipe; }
}

# ---- Standard streams ------------------------------------------------------------

check_output_to_a_full_device() {
  local dir
  dir=$(fresh_folder)
  full() { exec timeout 10 "$@" >/dev/full; }
  play full "$dir" '1\n' full "${wasm[@]}" "$game"
  expect full 1 "cricket: cannot write to standard output: No space left on device"
  [ -z "$linux" ] || { play full.linux "$dir" '1\n' full "$linux" && same_as_linux full; }
}

check_input_that_is_a_folder() {
  local dir
  dir=$(fresh_folder)
  from_folder() { exec timeout 10 "$@" <.; }
  play folder "$dir" '' from_folder "${wasm[@]}" "$game"
  expect folder 1 "cricket: cannot read standard input: Is a directory"
  [ -z "$linux" ] || { play folder.linux "$dir" '' from_folder "$linux" && same_as_linux folder; }
}

check_reader_gone() {
  local dir
  dir=$(fresh_folder)
  # The reader has gone before the game writes; SIGPIPE is ignored (Node
  # always ignores it), so the write fails with its reason.
  to_nobody() {
    trap '' PIPE
    { sleep 0.3; timeout 10 "$@"; echo "$?" >"$scratch/to_nobody.status"; } | true
    exit "$(cat "$scratch/to_nobody.status")"
  }
  play gone_reader "$dir" '1\n' to_nobody "${wasm[@]}" "$game"
  expect gone_reader 1 "cricket: cannot write to standard output: Broken pipe"
  [ -z "$linux" ] || { play gone_reader.linux "$dir" '1\n' to_nobody "$linux" &&
    same_as_linux gone_reader; }
}

check_full_non_blocking_output() {
  local dir
  dir=$(fresh_folder)
  # A page of 200 KB: far more than a pipe holds.
  for _ in {1..2500}; do echo "A long page, written to a pipe that nobody reads for a while."; done \
    >"$dir/inst1.txt"
  play plain "$dir" '1\n' "${wasm[@]}" "$game"
  play slow_reader "$dir" '1\n' "$node" "$tests/web/nonblocking_streams.js" output \
    "$scratch/slow_reader.in" "$scratch/slow_reader.piped" "$node" "$runner" "$game"
  expect slow_reader 0 ""
  [ "$(wc -c <"$scratch/slow_reader.piped")" -gt 150000 ] || fail "slow_reader: the page was not written"
  cmp -s "$scratch/slow_reader.piped" "$scratch/plain.out" ||
    fail "slow_reader: not what the game writes to a file"
  if [ -n "$linux" ]; then
    play slow_reader.linux "$dir" '1\n' "$node" "$tests/web/nonblocking_streams.js" output \
      "$scratch/slow_reader.linux.in" "$scratch/slow_reader.linux.piped" "$linux"
    cmp -s "$scratch/slow_reader.piped" "$scratch/slow_reader.linux.piped" ||
      fail "slow_reader: the Linux game wrote other output"
    same_as_linux slow_reader
  fi
}

check_non_blocking_input_with_late_writer() {
  local dir
  dir=$(fresh_folder)
  cp "$tests/transcripts/answers_typed_ahead.in" "$scratch/late.typed"
  play late "$dir" '' "$node" "$tests/web/nonblocking_streams.js" input \
    "$scratch/late.typed" "$scratch/late.played" "$node" "$runner" --no-built-in-data "$game"
  expect late 0 ""
  cmp -s "$scratch/late.played" "$tests/transcripts/answers_typed_ahead.out" ||
    fail "late: not the transcript answers_typed_ahead.out"
  if [ -n "$linux" ]; then
    play late.linux "$dir" '' "$node" "$tests/web/nonblocking_streams.js" input \
      "$scratch/late.typed" "$scratch/late.linux.played" "$linux"
    cmp -s "$scratch/late.linux.played" "$tests/transcripts/answers_typed_ahead.out" ||
      fail "late: the Linux game did not write answers_typed_ahead.out"
    same_as_linux late
  fi
}

# in_hung_up_terminal LABEL DIR SIGHUP_SETUP COMMAND...: plays COMMAND in
# DIR in a terminal (a tmux server of its own), under a shell that sets
# SIGHUP up with SIGHUP_SETUP, until the main menu is on screen; then the
# server is killed, so the terminal hangs up. Standard error goes to
# $scratch/LABEL.err and the status to LABEL.status.
in_hung_up_terminal() {
  local label=$1 dir=$2 setup=$3 server="cricket-hangup-$$"
  shift 3
  local command
  printf -v command '%q ' "$@"
  rm -f "$scratch/$label.status"
  tmux -L "$server" new-session -d -x 80 -y 34 \
    "cd '$dir' && sh -c '$setup; $command 2>\"$scratch/$label.err\"; echo \$? >\"$scratch/$label.status\"'"
  local _
  for _ in {1..100}; do
    tmux -L "$server" capture-pane -p -t 0 2>/dev/null | grep -qF "2. Go to game :" && break
    sleep 0.1
  done
  tmux -L "$server" capture-pane -p -t 0 | grep -qF "2. Go to game :" ||
    { tmux -L "$server" kill-server; fail "$label: no main menu on the terminal"; }
  tmux -L "$server" kill-server
  for _ in {1..100}; do
    [ -s "$scratch/$label.status" ] && return 0
    sleep 0.1
  done
  fail "$label: still running 10 seconds after its terminal hung up"
}

# The terminal hangs up while the game waits at its main menu: with SIGHUP
# ignored (the Linux game's way to a line) or left as it is, the runner ends
# as the Linux game does, with its line and status 1, and nothing of Node's
# own (an assertion and its stack, status 134) on standard error.
check_terminal_hang_up() {
  command -v tmux >/dev/null || { echo "    (skipped: no tmux)"; return 0; }
  local dir line="cricket: cannot read standard input: Input/output error"
  dir=$(fresh_folder)
  in_hung_up_terminal hup_ignored "$dir" 'trap "" HUP' "${wasm[@]}" "$game"
  expect hup_ignored 1 "$line"
  # A shell's trap with a command leaves SIGHUP as it was to what it starts.
  in_hung_up_terminal hup_default "$dir" 'trap "echo >/dev/null" HUP' "${wasm[@]}" "$game"
  expect hup_default 1 "$line"
  if [ -n "$linux" ]; then
    in_hung_up_terminal hup_ignored.linux "$dir" 'trap "" HUP' "$linux"
    expect hup_ignored.linux 1 "$line"
  fi
}

# Standard output the non-blocking master of a pty whose other side has
# closed (tests/environment/run_with, beside the Linux game): every write
# says "not yet" once the pty is full. The runner ends as the Linux game
# does, with its line and status 1, at once and with little of the
# processor (one that waits and writes again for ever never ends).
check_hung_up_output() {
  local run_with
  run_with=${linux:+$(dirname "$linux")/tests/run_with}
  if [ -z "$run_with" ] || [ ! -x "$run_with" ]; then
    echo "    (skipped: no Linux game's run_with)"
    return 0
  fi
  local dir
  dir=$(fresh_folder)
  local started=$SECONDS
  (cd "$dir" && yes 0 | timeout 10 "$run_with" hung-up-stdout -- "$(command -v "$node")" "$runner" "$game" \
    2>"$scratch/hung_up.err"; echo "${PIPESTATUS[1]}" >"$scratch/hung_up.status")
  expect hung_up 1 "cricket: cannot write to standard output: Input/output error"
  ((SECONDS - started <= 5)) || fail "hung_up: took $((SECONDS - started)) seconds"
  (cd "$dir" && yes 0 | timeout 10 "$run_with" hung-up-stdout -- "$linux" \
    2>"$scratch/hung_up.linux.err"; echo "${PIPESTATUS[1]}" >"$scratch/hung_up.linux.status")
  expect hung_up.linux 1 "cricket: cannot write to standard output: Input/output error"
}

# ---- The closing wait ---------------------------------------------------------

# No window closes with the browser build's game, so --wait-at-end asks
# nothing there: the two-player mode ends as it does without the option,
# with status 0 and nothing on standard error.
check_wait_at_end_asks_nothing() {
  local dir
  dir=$(fresh_folder)
  play wait "$dir" '2\n2\nx\n1\n3\n' "${wasm[@]}" "$game" --wait-at-end
  expect wait 0 ""
  cmp -s "$scratch/wait.out" "$tests/transcripts/two_player_mode.out" ||
    fail "wait: the output is not the two-player mode's"
}

# ---- The runner's own faults -------------------------------------------------------

# Under a limit of the address space of 8 GiB, Node's WebAssembly cannot
# set its guard regions aside: the runner then ends with the game's own
# line for memory that runs out, and status 1. Started with
# --disable-wasm-trap-handler (as build-web/cricket-node is, where Node has
# it), the game plays.
check_address_space_of_8_gib() {
  local dir
  dir=$(fresh_folder)
  play limited "$dir" '2\n2\nx\n1\n3\n' sh -c 'ulimit -v 8388608 && exec "$@"' sh \
    "${wasm[@]}" "$game"
  if [ "$(cat "$scratch/limited.status")" = 0 ]; then
    cmp -s "$scratch/limited.out" "$tests/transcripts/two_player_mode.out" ||
      fail "limited: the output is not the two-player mode's"
  else
    expect limited 1 "cricket: out of memory"
  fi
  if "$node" --disable-wasm-trap-handler -e 0 2>/dev/null; then
    play bounds_checked "$dir" '2\n2\nx\n1\n3\n' sh -c 'ulimit -v 8388608 && exec "$@"' sh \
      "$node" --disable-wasm-trap-handler "$runner" "$game"
    expect bounds_checked 0 ""
    cmp -s "$scratch/bounds_checked.out" "$tests/transcripts/two_player_mode.out" ||
      fail "bounds_checked: the output is not the two-player mode's"
  fi
}

check_runner_fault_is_one_line() {
  # A game file that is not there: one line and status 1, no script.
  play no_game / '' "$node" "$runner" "$scratch/missing.js"
  expect no_game 1 "missing: Cannot find module '$scratch/missing.js'"
}

# A path may hold any character: the runner's own line shows each control
# character in it, C1 ones too, as '?', in the program's name and in the
# fault alike. It stays one line: the fault's first, which here ends at
# the line feed in the path.
check_runner_fault_shows_control_characters_as_question_marks() {
  local name=$'a\e]0;title\a\r\xc2\x9b2J\nb'
  play control_name / '' "$node" "$runner" "$scratch/$name.js"
  expect control_name 1 "a?]0;title???2J?b: Cannot find module '$scratch/a?]0;title???2J"
}

# ---- Every check ---------------------------------------------------------------

failed=0
checks=$(declare -F | awk '$3 ~ /^check_/ { print $3 }')
for check in $checks; do
  if ("$check"); then
    echo "ok   ${check#check_}"
  else
    echo "FAIL ${check#check_}"
    failed=$((failed + 1))
  fi
done
echo "runner: $(wc -w <<<"$checks") cases, $failed failed"
[ "$failed" = 0 ]
