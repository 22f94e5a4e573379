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

# The line on standard error for a data file of KIND called NAME, found in
# the working directory (a folder is passed over).
refusal_line() {
  case $1 in
    proc_self_mem) echo "cricket: cannot read $2 (looked in .): Input/output error" ;;
    folder) # passed over, and not installed beside this game either
      echo "cricket: cannot open $2 (looked in . and" \
        "$(realpath -m "$(dirname "$game")/../share/cricket-chase")): not a plain file" ;;
    *) echo "cricket: cannot open $2 (looked in .): not a plain file" ;;
  esac
}

# expect_page_refused_in DIR ERROR_LINE: the general page played in DIR
# gives the main menu, then only the page's message, and ERROR_LINE alone on
# standard error.
expect_page_refused_in() {
  local dir=$1
  run_game "$dir" '1\n'
  [ "$status" = 1 ] || fail "exit status $status, not 1"
  [ "$(cat "$dir/.out"; echo .)" = "${main_menu}Could not open instruction file"$'\n.' ] ||
    fail "output: $(head -c 300 "$dir/.out" | od -c | head -5)"
  [ "$(cat "$dir/.err")" = "$2" ] || fail "standard error: $(head -c 300 "$dir/.err")"
}

# The general page as KIND.
expect_page_refused() {
  local dir
  dir=$(fresh_folder)
  make_special "$dir" inst1.txt "$1"
  expect_page_refused_in "$dir" "$(refusal_line "$1" inst1.txt)"
}

# expect_team_file_refused_in DIR ERROR_LINE: the India team file played in
# DIR gives the team menu, then only the team file's message and no listing,
# and ERROR_LINE alone on standard error.
expect_team_file_refused_in() {
  local dir=$1
  run_game "$dir" "$to_india"
  [ "$status" = 1 ] || fail "exit status $status, not 1"
  local last_lines=$'5. England\nCould not open team file\n'
  [ "$(tail -c "${#last_lines}" "$dir/.out"; echo .)" = "$last_lines." ] ||
    fail "output ends: $(tail -c 100 "$dir/.out" | od -c | head -5)"
  ! grep -q "Your team" "$dir/.out" || fail "the team was listed"
  [ "$(cat "$dir/.err")" = "$2" ] || fail "standard error: $(head -c 300 "$dir/.err")"
}

# The India team file as KIND.
expect_team_file_refused() {
  local dir
  dir=$(fresh_folder)
  make_special "$dir" India "$1"
  expect_team_file_refused_in "$dir" "$(refusal_line "$1" India)"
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

# The kernel's log: a plain file by its look, whose read waits for the
# kernel's next message. Refused at once, not waited on. Only root may read
# it (and reading it takes the messages waiting there).
check_kernel_log_as_team_file() {
  if ! (: </proc/kmsg) 2>/dev/null; then
    echo "    skipped: /proc/kmsg cannot be opened here (it needs root)"
    return 0
  fi
  local dir
  dir=$(fresh_folder)
  ln -sf /proc/kmsg "$dir/India"
  expect_team_file_refused_in "$dir" \
    "cricket: cannot read India (looked in .): Resource temporarily unavailable"
}

# The India team file's name swapped, again and again, between a plain
# file and a link to /dev/zero while the game opens it: whatever the moment
# of the swap, the device is never opened (strace shows what each open gave;
# an open as a path alone, O_PATH, opens nothing). Bounded: 200 games, or
# 30 seconds.
check_team_file_swapped_for_a_device_is_never_opened() {
  if ! command -v strace >/dev/null || ! strace -qq -e trace=none true 2>/dev/null; then
    echo "    skipped: no strace, or it may not trace here"
    return 0
  fi
  local dir swapper
  dir=$(fresh_folder)
  (
    cd "$dir" || exit 1
    mv India India.plain
    ln -s India.plain to-plain
    ln -s /dev/zero to-device
    while :; do
      cp -P to-plain India.next && mv -T India.next India
      cp -P to-device India.next && mv -T India.next India
    done
  ) &
  swapper=$!
  printf '%b' "$to_india" >"$dir/.in"
  local game_count started=$SECONDS opened_device=0
  for ((game_count = 0; game_count < 200 && SECONDS - started < 30; ++game_count)); do
    (cd "$dir" && timeout 10 strace -f -y -qq -e trace=open,openat -o .trace "$game" <.in \
      >/dev/null 2>&1)
    if grep -v O_PATH "$dir/.trace" | grep -q '= [0-9]*</dev/zero'; then
      opened_device=1
      grep -v O_PATH "$dir/.trace" | grep '</dev/zero' | head -2
      break
    fi
  done
  kill "$swapper"
  wait "$swapper" 2>/dev/null
  ((opened_device == 0)) || fail "/dev/zero was opened, in game $((game_count + 1))"
  ((game_count >= 20)) || fail "only $game_count games in 30 seconds"
}

# ---- Data files too large, in the wrong encoding, missing, or the output ---

check_page_over_a_mebibyte() {
  local dir
  dir=$(fresh_folder)
  head -c 1048577 /dev/zero | tr '\0' p >"$dir/inst1.txt"
  expect_page_refused_in "$dir" "cricket: cannot open inst1.txt (looked in .): larger than 1 MiB"
}

# 64 GiB that take no room on the disk: refused at once, not read for minutes.
check_huge_team_file() {
  local dir
  dir=$(fresh_folder)
  truncate -s 64G "$dir/India"
  expect_team_file_refused_in "$dir" "cricket: cannot open India (looked in .): larger than 1 MiB"
}

check_utf16_page() {
  local dir
  dir=$(fresh_folder)
  printf '\xff\xfeP\0a\0g\0e\0\n\0' >"$dir/inst1.txt"
  expect_page_refused_in "$dir" \
    "cricket: cannot open inst1.txt (looked in .): saved as UTF-16; save it as UTF-8"
}

check_utf16_team_file() {
  local dir
  dir=$(fresh_folder)
  printf '\xfe\xff\0001\0 \0A\0\n' >"$dir/India"
  expect_team_file_refused_in "$dir" \
    "cricket: cannot open India (looked in .): saved as UTF-16; save it as UTF-8"
}

# Not in the working directory, and the build tree has no data folder: both
# places are named.
check_missing_page_names_both_places() {
  local dir
  dir=$(fresh_folder)
  rm "$dir/inst1.txt"
  local installed
  installed=$(realpath -m "$(dirname "$game")/../share/cricket-chase")
  expect_page_refused_in "$dir" \
    "cricket: cannot open inst1.txt (looked in . and $installed): No such file or directory"
}

# `cricket >> inst1.txt`: the page is not copied into itself; the file gets
# the main menu and the message, and nothing more.
check_output_appended_to_its_own_page() {
  local dir
  dir=$(fresh_folder)
  printf 'A page of its own\n' >"$dir/inst1.txt"
  printf '1\n' >"$dir/.in"
  (cd "$dir" && timeout 10 "$game" <.in >>inst1.txt 2>.err)
  local status=$?
  [ "$status" = 1 ] || fail "exit status $status, not 1"
  [ "$(cat "$dir/inst1.txt"; echo .)" = \
    $'A page of its own\n'"${main_menu}Could not open instruction file"$'\n.' ] ||
    fail "the page became: $(head -c 300 "$dir/inst1.txt" | od -c | head -5)"
  [ "$(cat "$dir/.err")" = \
    "cricket: cannot open inst1.txt (looked in .): it is the game's own standard output" ] ||
    fail "standard error: $(cat "$dir/.err")"
}

# Written by an editor that starts UTF-8 files with a byte-order mark.
check_team_file_with_byte_order_mark() {
  local dir
  dir=$(fresh_folder)
  printf '\xef\xbb\xbf' | cat - "$data/India" >"$dir/India"
  run_game "$dir" "$to_india"
  local expected
  expected=$(cd "$(fresh_folder)" && timeout 10 "$game" <<<"$to_india" 2>/dev/null)
  [ "$(cat "$dir/.out")" = "$expected" ] || fail "listing: $(grep -A2 'Your team' "$dir/.out")"
  grep -q $'^1\\. ' "$dir/.out" || fail "no first player"
  ! grep -q $'\xef\xbb\xbf' "$dir/.out" || fail "the mark was shown"
}

# A game that cannot tell where it lies says so beside the one folder it
# looked in, and looks in no folder made up from a wrong place: started
# through the dynamic loader (whose own place the system then gives), and
# started from a folder whose path is longer than the system gives back.
# Both need the game itself, not a script that starts it through an
# emulator.
check_game_that_cannot_tell_its_place_says_so() {
  if [ "$(head -c 4 "$game")" != $'\x7fELF' ] || ! command -v readelf >/dev/null; then
    echo "    skipped: the game is started through a script, or there is no readelf"
    return 0
  fi
  local line="cricket: cannot open inst1.txt (looked in . only, as the game cannot tell where it is installed): No such file or directory"
  local loader dir deep_name
  loader=$(readelf -l "$game" | sed -n 's/.*Requesting program interpreter: \(.*\)]$/\1/p')
  [ -n "$loader" ] || { echo "    (a game linked statically: no loader to start it with)"; }
  fresh_work
  rm -f ./*
  if [ -n "$loader" ]; then
    printf '1\n' | timeout 10 "$loader" "$game" >"$work/out" 2>"$work/err"
    expect_status "$?" 1 && expect_error_line "$line" || return 1
  fi
  deep_name=$(printf 'd%.0s' {1..200})
  for _ in {1..25}; do mkdir "$deep_name" && cd "$deep_name" || return 1; done
  cp "$game" ./cricket
  printf '1\n' | timeout 10 ./cricket >"$work/out" 2>"$work/err"
  local status=$?
  # A sanitizer's runtime says, in lines of its own, that it could not read
  # the name either.
  sed -i '/^==[0-9]*==/d' "$work/err"
  expect_status "$status" 1 && expect_error_line "$line"
}

# ---- Memory that runs out ---------------------------------------------------

# run_limited DIR KIB [ARGUMENT...]: the general page played in DIR with its
# address space limited to KIB kibibytes, the game given the arguments; the
# exit status to $status.
run_limited() {
  local dir=$1 kib=$2
  shift 2
  set +e
  # shellcheck disable=SC2016 # the inner shell expands its own arguments
  (cd "$dir" && printf '1\n' |
    timeout 10 bash -c 'ulimit -v "$1" && shift && exec "$@"' limited "$kib" "$game" "$@" \
      >.out 2>.err)
  status=$?
  set -e
}

# A page of 1 MiB played under address-space limits from 2 MiB to 24 MiB,
# a quarter of a MiB apart. Under each one the game cannot start at all
# (the loader cannot map a library, status 127), or plays the page and ends with
# status 0, or runs out of memory: then it says so in one line and ends
# with status 1, never by an abort. Somewhere on the way it must run out.
check_memory_that_runs_out_ends_with_status_1_and_a_line() {
  local dir
  dir=$(fresh_folder)
  head -c 1048576 /dev/zero | tr '\0' p >"$dir/inst1.txt"
  run_limited "$dir" 24576
  if [ "$status" != 0 ]; then
    echo "    skipped: the game cannot play under a limit of 24 MiB (a sanitizer build?)"
    return 0
  fi
  local kib ran_out=false
  for ((kib = 2048; kib <= 24576; kib += 256)); do
    run_limited "$dir" "$kib"
    case $status in
      0) [ ! -s "$dir/.err" ] || fail "under $kib KiB, status 0 and: $(head -c 300 "$dir/.err")" ;;
      1)
        [ "$(cat "$dir/.err")" = "cricket: out of memory" ] ||
          fail "under $kib KiB, status 1 and: $(head -c 300 "$dir/.err")"
        ran_out=true
        ;;
      127) ;; # the loader's own failure: the game never ends so
      *) fail "under $kib KiB, status $status and: $(head -c 300 "$dir/.err")" ;;
    esac
  done
  "$ran_out" || fail "the game never ran out of memory under any of the limits"
}

# Started with --wait-at-end, a game that runs out of memory still asks for
# Enter at its end, after its line on standard error, as any other end
# does: the question takes no memory.
check_memory_that_runs_out_still_asks_for_enter_with_wait_at_end() {
  local dir
  dir=$(fresh_folder)
  head -c 1048576 /dev/zero | tr '\0' p >"$dir/inst1.txt"
  run_limited "$dir" 24576 --wait-at-end
  if [ "$status" != 0 ]; then
    echo "    skipped: the game cannot play under a limit of 24 MiB (a sanitizer build?)"
    return 0
  fi
  local kib ran_out=false question=$'\nPress Enter to close this window.\n'
  for ((kib = 2048; kib <= 24576; kib += 256)); do
    run_limited "$dir" "$kib" --wait-at-end
    case $status in
      0 | 1)
        [ "$(tail -c ${#question} "$dir/.out")" = "${question%$'\n'}" ] ||
          fail "under $kib KiB, status $status and no question at the end: $(tail -c 100 "$dir/.out" | od -c | tail -4)"
        ;;& # and on
      1)
        [ "$(cat "$dir/.err")" = "cricket: out of memory" ] ||
          fail "under $kib KiB, status 1 and: $(head -c 300 "$dir/.err")"
        ran_out=true
        ;;
      0 | 127) ;; # 127: the loader's own failure, before the game started
      *) fail "under $kib KiB, status $status and: $(head -c 300 "$dir/.err")" ;;
    esac
  done
  "$ran_out" || fail "the game never ran out of memory under any of the limits"
}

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

# C1 controls, in UTF-8 and as raw bytes, that wiped the screen and set a
# scrolling region in GNU screen.
check_c1_controls_in_a_team_file_stay_off_the_terminal() {
  local dir
  dir=$(fresh_folder)
  {
    printf '1 Vik\xc2\x9b2J\xc2\x9b1;1HHACKED\n'
    printf '1 Vikram\xc2\x9b1;3r\n'
    printf '1 Raw\x9b2J\x9b1;1H\n'
    printf '1 Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m\n'
    for n in 5 6 7 8 9 10 11; do printf '1 Player %s\n' "$n"; done
  } >"$dir/India"
  run_game "$dir" "${to_india}0\n1\n2\n7\n"
  [ "$status" = 0 ] || fail "exit status $status, not 0"
  local out
  out=$(cat "$dir/.out")
  [[ $out == *$'\n1.  Vik?2J?1;1HHACKED\n2.  Vikram?1;3r\n3.  Raw?2J?1;1H\n'* ]] ||
    fail "the listing does not show the names"
  [[ $out == *$'\n Vikram?1;3r                          '* ]] ||
    fail "the scoreboard does not show the names"
  [[ $out == *$'Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m'* ]] || fail "a name in UTF-8 did not show"
  ! LC_ALL=C grep -av 'Zo' "$dir/.out" | LC_ALL=C grep -q $'[\x80-\x9f]' ||
    fail "a byte from 0x80 to 0x9F was written outside the name in UTF-8"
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

# A terminal whose other side has gone, on a non-blocking descriptor: each
# write says "not yet" and each wait says it has hung up. The game ends as
# at any write error, at once, and uses little of the processor on its way
# (a game that waits and writes again for ever uses all of it).
check_hung_up_output_ends_with_status_1() {
  fresh_work
  yes 0 | "$run_with" hung-up-stdout -- "$game" 2>"$work/err" &
  local game_pid=$! waited
  for waited in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    local before after
    before=$(cpu_ticks "$game_pid")
    sleep 1
    after=$(cpu_ticks "$game_pid")
    kill "$game_pid"
    problem "still running 5 seconds on; its last second took $((after - before)) of" \
      "$(getconf CLK_TCK) ticks of CPU"
    return 1
  fi
  wait "$game_pid"
  local status=$?
  expect_status "$status" 1 &&
    expect_error_line "cricket: cannot write to standard output: Input/output error"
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

# ---- The window that closes with the game -----------------------------------

# The desktop's menu entry starts `cricket --wait-at-end`: after the game's
# last line it asks for Enter and waits for it, as long as it takes, and
# only then ends, with the game's own status.
check_wait_at_end_waits_for_enter() {
  fresh_work "$tests/fixtures/standard"
  mkfifo keys
  timeout 20 "$game" --wait-at-end <keys >"$work/out" 2>"$work/err" &
  local game_pid=$!
  exec 3>keys
  printf '%s' "$two_player_input" >&3
  sleep 1
  kill -0 "$game_pid" 2>/dev/null || { exec 3>&-; problem "ended before Enter was pressed"; return 1; }
  printf 'x\n' >&3
  exec 3>&-
  wait "$game_pid"
  local status=$?
  expect_status "$status" 0 && expect_error_line "" &&
    { printf '\nPress Enter to close this window.\n' | cat "$tests/transcripts/two_player_mode.out" - |
      cmp -s - "$work/out" || problem "output: $(tail -c 100 "$work/out" | od -c | tail -5)"; }
}

# Answers piped in are not thrown away as keys typed ahead are: the line
# after the last answer is the Enter, and the game ends at once.
check_wait_at_end_takes_a_piped_line_as_the_enter() {
  fresh_work "$tests/fixtures/standard"
  printf '%s\n' "$two_player_input" | timeout 10 "$game" --wait-at-end >"$work/out" 2>"$work/err"
  local status=${PIPESTATUS[1]}
  expect_status "$status" 0 && expect_error_line "" &&
    { printf '\nPress Enter to close this window.\n' | cat "$tests/transcripts/two_player_mode.out" - |
      cmp -s - "$work/out" || problem "output: $(tail -c 100 "$work/out" | od -c | tail -5)"; }
}

# Output that cannot be written cannot ask for Enter: the game ends with
# its line and status 1 at once, not when its input ends 3 seconds later.
check_wait_at_end_on_unwritable_output_does_not_wait() {
  fresh_work
  local started=$SECONDS
  timeout 10 "$game" --wait-at-end < <(sleep 3) >/dev/full 2>"$work/err"
  local status=$? took=$((SECONDS - started))
  expect_status "$status" 1 &&
    expect_error_line "cricket: cannot write to standard output: No space left on device" &&
    { ((took < 2)) || problem "waited $took seconds with no question asked"; }
}

# A small stack (24 KiB) is enough to read and show a page: the game's
# readers keep no large block on it. Each case is a transcript, played
# whole on its own pages.
check_pages_are_played_on_a_small_stack() {
  local name status
  if ! (ulimit -s 24 && exec "$game" --version) >/dev/null 2>&1; then
    echo "  skipped: the game cannot start on a stack of 24 KiB (a sanitizer build?)"
    return 0
  fi
  for name in eof_at_general_pause two_player_mode; do
    fresh_work "$tests/fixtures/standard"
    (
      ulimit -s 24 || exit 99
      exec timeout 10 "$game" <"$tests/transcripts/$name.in" >"$work/out" 2>"$work/err"
    )
    status=$?
    expect_status "$status" 0 && expect_error_line "" &&
      { cmp -s "$work/out" "$tests/transcripts/$name.out" || problem "$name: output differs"; } ||
      return 1
  done
}

# Started from a shell without it, the game ends with its last line.
check_without_wait_at_end_the_game_ends_at_once() {
  fresh_work "$tests/fixtures/standard"
  mkfifo keys
  timeout 20 "$game" <keys >"$work/out" 2>"$work/err" &
  local game_pid=$!
  exec 3>keys
  printf '%s' "$two_player_input" >&3
  local waited
  for waited in $(seq 1 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  exec 3>&-
  wait "$game_pid"
  local status=$?
  ((waited < 50)) || problem "still running with its input open, 5 seconds after its last answer" &&
    expect_status "$status" 0 &&
    { cmp -s "$work/out" "$tests/transcripts/two_player_mode.out" || problem "output differs"; }
}

# The processor time a running process has used, user and system, in clock
# ticks (/proc/PID/stat, whose second field may hold spaces).
cpu_ticks() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  read -r -a fields <<<"${stat##*) }"
  echo $((fields[11] + fields[12]))
}

# A non-blocking input that has nothing yet is waited on, not asked again
# and again: over a second of waiting the game uses well under a fifth of a
# second of the processor (a game that asks in a loop uses all of it).
check_nonblocking_input_held_empty_is_waited_on_without_spinning() {
  fresh_work
  sleep 2.5 | "$run_with" nonblocking-stdin -- "$game" >"$work/out" 2>"$work/err" &
  local game_pid=$! before after
  sleep 0.5
  before=$(cpu_ticks "$game_pid") || problem "the game did not wait for its input" || return
  sleep 1
  after=$(cpu_ticks "$game_pid") || problem "the game did not wait for its input" || return
  local waited
  for waited in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
  done
  kill "$game_pid" 2>/dev/null && problem "the game did not end at the end of its input"
  wait "$game_pid"
  local status=$? used=$((after - before)) second
  second=$(getconf CLK_TCK)
  expect_status "$status" 0 && expect_error_line "" &&
    { ((used < second / 5)) || problem "a second's wait took $used of $second ticks of CPU"; }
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
