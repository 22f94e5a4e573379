#!/usr/bin/env bash
# The Windows installer of one version replaced by the next one's, under
# wine, in a wine folder of its own:
#   msi_upgrade.sh OLDER.msi NEWER.msi WINE
# The two share an upgrade code and each has a product code of its own, so
# that `msiexec /i NEWER.msi /qn` over the older one removes it: the newer
# one alone is left in "Apps & features", with cricket.exe in its folder,
# and removing it leaves no file of the game.
set -euo pipefail
older=$(realpath "$1")
newer=$(realpath "$2")
wine=$3
fail() { echo "FAIL: $*"; exit 1; }
property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }
work=$(mktemp -d)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
trap '"$wineserver" -k 2>/dev/null || true; "$wineserver" -w 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX=$work/wine HOME=$work/home WINEDEBUG=-all WINEARCH=win64 \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir "$HOME"

old_code=$(property "$older" ProductCode)
new_code=$(property "$newer" ProductCode)
if [ -z "$old_code" ] || [ -z "$new_code" ]; then fail "an installer names no product code"; fi
[ "$(property "$older" ProductVersion)" != "$(property "$newer" ProductVersion)" ] ||
  fail "the two installers are of one version"
[ "$(property "$older" UpgradeCode)" = "$(property "$newer" UpgradeCode)" ] ||
  fail "the two versions have upgrade codes of their own: the newer would install beside the older"
[ "$old_code" != "$new_code" ] ||
  fail "the two versions have one product code, $old_code: the newer cannot replace the older"

"$wine" wineboot --init >/dev/null 2>&1 || true
"$wineserver" -w
cp "$older" "$work/older.msi"
cp "$newer" "$work/newer.msi"
windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
listed() {
  "$wine" reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" >/dev/null 2>&1
}
game=$WINEPREFIX/drive_c/Program\ Files/Cricket\ Chase/cricket.exe

"$wine" msiexec /i "$(windows_path "$work/older.msi")" /qn || fail "msiexec /i of the older failed"
listed "$old_code" || fail "the older one is not in Apps & features"
"$wine" msiexec /i "$(windows_path "$work/newer.msi")" /qn || fail "msiexec /i of the newer failed"
"$wineserver" -w
listed "$new_code" || fail "the newer one is not in Apps & features"
! listed "$old_code" || fail "the older one is still in Apps & features beside the newer"
[ -f "$game" ] || fail "after the upgrade there is no $game"
"$wine" msiexec /x "$(windows_path "$work/newer.msi")" /qn || fail "msiexec /x of the newer failed"
"$wineserver" -w
! listed "$new_code" || fail "the newer one is still in Apps & features after its removal"
left=$(cd "$WINEPREFIX/drive_c" && find . -iname '*cricket*')
[ -z "$left" ] || fail "removing the upgraded game left: $left"
echo "the installer of $(property "$newer" ProductVersion) replaced that of $(property "$older" ProductVersion), and was removed without a trace"
