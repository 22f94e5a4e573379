#!/usr/bin/env bash
# The Windows installer installed, played and removed under wine, in a wine
# folder of its own whose user is named Zoë:
#   msi_round_trip.sh MSI WINE DATA_FILES
# (DATA_FILES: the build's list of the game's pages and team files,
# build-windows/data_files.txt.)
# `msiexec /i MSI /qn` puts cricket.exe with its pages, team files, README,
# licence and licence notices in C:\Program Files\Cricket Chase, a
# Start-menu shortcut that starts it there with --wait-at-end, and an
# entry in "Apps & features" with the version, the publisher and the icon. The game is played from the
# shortcut's working folder as the shortcut starts it, and from an empty
# folder in Zoë's profile (its data found beside cricket.exe). Installed
# once more in a folder of Zoë's own (INSTALLDIR), it is played from there.
# Each time `msiexec /x MSI /qn` must leave no file of the game, no
# shortcut and no registry entry that names it.
set -euo pipefail
msi=$(realpath "$1")
wine=$2
mapfile -t data_files <"$3"
[ ${#data_files[@]} -gt 0 ] || { echo "FAIL: $3 lists no data file"; exit 1; }
cd "$(dirname "$0")/../.."
source_dir=$PWD
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
trap '"$wineserver" -k 2>/dev/null || true; "$wineserver" -w 2>/dev/null || true; rm -rf "$work"' EXIT
# Nothing reaches the home folder of whoever runs it: no menu entries of
# wine's own (winemenubuilder off), and its home is the scratch folder's.
export WINEPREFIX=$work/wine HOME=$work/home USER=Zoë LOGNAME=Zoë WINEDEBUG=-all WINEARCH=win64 \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir "$HOME"
"$wine" wineboot --init >/dev/null 2>&1 || true
"$wineserver" -w
profile=$WINEPREFIX/drive_c/users/Zoë
[ -d "$profile" ] || fail "wine made no profile for Zoë"
cp "$msi" "$work/cricket.msi"
msi_path=$("$wine" winepath -w "$work/cricket.msi" 2>/dev/null | tr -d '\r')
product_code=$(msiinfo export "$msi" Property | sed -n 's/^ProductCode\t\(.*\)$/\1/p' | tr -d '\r')
version=$(msiinfo export "$msi" Property | sed -n 's/^ProductVersion\t\(.*\)$/\1/p' | tr -d '\r')
if [ -z "$product_code" ] || [ -z "$version" ]; then
  fail "the installer names no product code or version"
fi
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product_code"

# Every file under drive_c, and the registry's lines, that name the game.
traces() {
  "$wineserver" -w
  (cd "$WINEPREFIX/drive_c" && find . -iname '*cricket*' | LC_ALL=C sort)
  grep -il 'cricket' "$WINEPREFIX"/*.reg || true
}
[ -z "$(traces)" ] || fail "the fresh wine folder already names the game: $(traces)"

registry_value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# Whether a file holds a text in UTF-16 (as a shortcut holds its paths).
holds_text() {
  local file text
  file=$(xxd -p "$1" | tr -d '\n')
  text=$(printf %s "$2" | iconv -f UTF-8 -t UTF-16LE | xxd -p | tr -d '\n')
  [[ $file == *"$text"* ]]
}

answers='1\nx\n1\nx\n1\n1\n1\n1\n1\n2\n7\n'
# Installs with msiexec's words given after /qn, plays the game from the
# folder given (Windows' name for it), and removes it again.
round_trip() {
  local folder=$1
  shift
  "$wine" msiexec /i "$msi_path" /qn "$@" || fail "msiexec /i failed"
  "$wineserver" -w
  local installed
  installed=$("$wine" winepath -u "$folder" 2>/dev/null | tr -d '\r')
  for file in cricket.exe README.txt LICENSE THIRD-PARTY-NOTICES.txt "${data_files[@]}"; do
    [ -f "$installed/$file" ] || fail "$folder lacks $file"
  done
  # The shortcut, in the Start menu, starts cricket.exe in its folder with --wait-at-end.
  local shortcut
  shortcut=$(find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/Cricket Chase.lnk' | head -1)
  [ -n "$shortcut" ] || fail "no Start-menu shortcut"
  holds_text "$shortcut" '--wait-at-end' || fail "the shortcut does not start the game with --wait-at-end"
  holds_text "$shortcut" "$folder\\" || fail "the shortcut does not start the game in $folder"
  # "Apps & features": the name, version, publisher and icon.
  [ "$(registry_value "$uninstall_key" DisplayName)" = "Cricket Chase" ] || fail "no Apps & features entry"
  [ "$(registry_value "$uninstall_key" DisplayVersion)" = "$version" ] || fail "the entry's version is not $version"
  [ "$(registry_value "$uninstall_key" Publisher)" = "The cricket developers" ] || fail "the entry names no publisher"
  local packed icon
  packed=$("$wine" reg query 'HKLM\Software\Classes\Installer\Products' 2>/dev/null |
    tr -d '\r' | sed -n 's/.*\\Products\\\([0-9A-F]*\)$/\1/p' | head -1)
  icon=$(registry_value "HKLM\\Software\\Classes\\Installer\\Products\\$packed" ProductIcon)
  [[ $icon == *cricket.ico ]] || fail "the product has no icon"
  # As the shortcut starts it: in its own folder, with --wait-at-end.
  local output status=0
  output=$(cd "$installed" && printf %b "$answers" | "$source_dir/cmake/run_under_wine" "$wine" cricket.exe --wait-at-end) ||
    status=$?
  [ "$status" = 0 ] || fail "the game from the shortcut's folder ended with status $status"
  for words in "HOW A BALL IS PLAYED" "1.  Arjun Malhotra" "Your opponent has scored" \
    "Press Enter to close this window."; do
    grep -qF "$words" <<<"$output" || fail "the game from the shortcut's folder never said \"$words\""
  done
  # From an empty folder in Zoë's profile: the data found beside cricket.exe.
  mkdir -p "$profile/Temp"
  TMPDIR=$profile/Temp tests/install/play_installed.sh "$installed/cricket.exe" \
    "$source_dir/cmake/run_under_wine" "$wine"
  "$wine" msiexec /x "$msi_path" /qn || fail "msiexec /x failed"
  local left
  left=$(traces)
  [ -z "$left" ] || fail "removing the game left: $left"
  echo "installed in $folder, played and removed without a trace"
}

round_trip 'C:\Program Files\Cricket Chase'
round_trip 'C:\users\Zoë\Cricket Chase' 'INSTALLDIR=C:\users\Zoë\Cricket Chase'
