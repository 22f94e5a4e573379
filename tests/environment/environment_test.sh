#!/usr/bin/env bash
# The built game against what lies around it: standard streams a careless
# environment can hand it (output that cannot be written, input that fails
# or does not block), data files that are not plain files or fail while they
# are read, and a team file that tries to drive the terminal.
#   environment_test.sh path/to/cricket path/to/data path/to/run_with
# Every function named check_* is one case, run in its own subshell and under
# `timeout` so that nothing can hang; add a case by adding a function.
# shellcheck disable=SC2317  # the checks are called through their names
set -uo pipefail
game=$(realpath "$1")
data=$(realpath "$2")
run_with=$(realpath "$3")
tests=$(realpath "$(dirname "$0")/..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

readonly clear_screen=$'\e[H\e[2J'
readonly main_menu=$'1. General Instructions :\n\n2. Go to game :\n'
# The two-player game: short, and the same whatever the clock says.
readonly two_player_input=$'2\n2\nx\n1\n3\n'
# Up to the team menu: game, one player, the page's pause, Amateur, a
# predefined team, India.
readonly to_india=$'2\n1\nx\n1\n1\n1\n'

# ---- Helpers -----------------------------------------------------------------

# Ends the current check with a message.
fail() {
  echo "    $*"
  exit 1
}

# A fresh folder holding copies of the data files; prints its path.
fresh_folder() {
  local dir
  dir=$(mktemp -d "$scratch/run.XXXXXX")
  cp "$data"/* "$dir"/
  echo "$dir"
}

# run_game DIR INPUT: plays in DIR with INPUT (printf escapes) as standard
# input from a file, for at most 10 seconds. The first MiB of standard output
# goes to DIR/.out, standard error to DIR/.err, the exit status to $status.
run_game() {
  local dir=$1
  printf '%b' "$2" >"$dir/.in"
  set +e
  (
    cd "$dir" && timeout 10 "$game" <.in 2>.err | head -c 1048576 >.out
    exit "${PIPESTATUS[0]}"
  )
  status=$?
  set -e
  [ "$status" != 124 ] || fail "the game was still running after 10 seconds"
}

# make_special DIR NAME KIND: NAME in DIR becomes a file of that kind.
make_special() {
  local path=$1/$2
  rm -f "$path"
  case $3 in
    folder) mkdir "$path" ;;
    fifo) mkfifo "$path" ;;  # and no writer ever opens it
    dev_zero) ln -s /dev/zero "$path" ;;
    dev_urandom) ln -s /dev/urandom "$path" ;;
    proc_self_mem) ln -s /proc/self/mem "$path" ;;  # regular, but reading it gives EIO
    *) fail "no such kind: $3" ;;
  esac
}

# The general page as KIND: the main menu, then only the page's message.
expect_page_refused() {
  local dir
  dir=$(fresh_folder)
  make_special "$dir" inst1.txt "$1"
  run_game "$dir" '1\n'
  [ "$status" = 1 ] || fail "exit status $status, not 1"
  [ "$(cat "$dir/.out"; echo .)" = "${main_menu}Could not open instruction file"$'\n.' ] ||
    fail "output: $(head -c 300 "$dir/.out" | od -c | head -5)"
  [ ! -s "$dir/.err" ] || fail "standard error: $(head -c 300 "$dir/.err")"
}

# The India team file as KIND: the team menu, then only the team file's
# message, and no listing.
expect_team_file_refused() {
  local dir
  dir=$(fresh_folder)
  make_special "$dir" India "$1"
  run_game "$dir" "$to_india"
  [ "$status" = 1 ] || fail "exit status $status, not 1"
  local last_lines=$'5. England\nCould not open team file\n'
  [ "$(tail -c "${#last_lines}" "$dir/.out"; echo .)" = "$last_lines." ] ||
    fail "output ends: $(tail -c 100 "$dir/.out" | od -c | head -5)"
  ! grep -q "Your team" "$dir/.out" || fail "the team was listed"
  [ ! -s "$dir/.err" ] || fail "standard error: $(head -c 300 "$dir/.err")"
}

# ---- Data files that are not plain files, or whose reading fails ------------

check_folder_as_page() { expect_page_refused folder; }
check_folder_as_team_file() { expect_team_file_refused folder; }
check_fifo_with_no_writer_as_page() { expect_page_refused fifo; }
check_fifo_with_no_writer_as_team_file() { expect_team_file_refused fifo; }
check_dev_zero_link_as_page() { expect_page_refused dev_zero; }
check_dev_zero_link_as_team_file() { expect_team_file_refused dev_zero; }
check_dev_urandom_link_as_page() { expect_page_refused dev_urandom; }
check_dev_urandom_link_as_team_file() { expect_team_file_refused dev_urandom; }
check_failing_read_as_page() { expect_page_refused proc_self_mem; }
check_failing_read_as_team_file() { expect_team_file_refused proc_self_mem; }

# ---- The terminal belongs to the player -------------------------------------

# Names that would set the clipboard, make the terminal type into the game,
# clear the screen, retitle the window or ring the bell. Played up to the
# first scoreboard, then left with 7.
check_escape_sequences_in_a_team_file_stay_off_the_terminal() {
  local dir
  dir=$(fresh_folder)
  {
    printf '1 \e]52;c;aGVsbG8=\a\n'
    printf '1 \e[6n\n'
    printf '1 \e[2J\e[H\n'
    printf '1 \e]0;title\e\\\n'
    printf '1 \eP+q544e\e\\\n'
    printf '1 Bell\a\a\n'
    for n in 7 8 9 10 11; do printf '1 \e[1;31mRed %s\e[0m\n' "$n"; done
  } >"$dir/India"
  run_game "$dir" "${to_india}0\n1\n2\n7\n"
  [ "$status" = 0 ] || fail "exit status $status, not 0"
  local out
  out=$(cat "$dir/.out")
  [[ $out == *$'\n1.  ?]52;c;aGVsbG8=?\n2.  ?[6n\n'* ]] || fail "the listing does not show the names"
  [[ $out == *$'\n ?[1;31mRed 11?[0m                                              0\n'* ]] ||
    fail "the scoreboard does not show the names"
  local without_clears=${out//"$clear_screen"/}
  [[ $without_clears != *$'\e'* ]] || fail "an escape byte other than a screen clear was written"
  [[ $out != *$'\a'* ]] || fail "a bell byte was written"
  [ "${#without_clears}" -lt "${#out}" ] || fail "no screen clear at all"
}

# ---- The standard streams ---------------------------------------------------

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

# The usage and the version are output like any other: a failed write is
# never a success.
check_options_on_full_output_end_with_status_1() {
  local option status
  for option in --help -h --version; do
    fresh_work
    timeout 10 "$game" "$option" </dev/null >/dev/full 2>"$work/err"
    status=$?
    expect_status "$status" 1 &&
      expect_error_line "cricket: cannot write to standard output: No space left on device" ||
      return 1
  done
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

# ---- Running every check -----------------------------------------------------

failed=0
for check in $(compgen -A function check_); do
  if ("$check"); then
    echo "ok   $check"
  else
    echo "FAIL $check"
    failed=1
  fi
done
exit "$failed"
