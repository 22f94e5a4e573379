#!/usr/bin/env bash
# An RPM of the game installed into a scratch root, played from there and
# removed again:
#   rpm_round_trip.sh RPM [EMULATOR...]
# The package holds only the game's files, in the distributions' layout
# (the program in /usr/bin, its data in /usr/share/cricket-chase), and owns no folder but its own; it needs every library the
# program links, as rpm's own names for them; installed (rpm --root, with
# its database inside the root), its game finds its data from an empty
# folder; removed (rpm -e), it leaves none of its files or folders and no
# other file but rpm's database. A package built for another machine has
# its game played through the emulator's words given (qemu-aarch64 -L
# /usr/aarch64-linux-gnu).
set -euo pipefail
package=$(realpath "$1")
shift
emulator=("$@")
cd "$(dirname "$0")/../.."
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(rpm -qp --qf '%{NAME}' "$package")
[ "$name" = cricket-chase ] || fail "the package is named $name"

# Its files, and the only folders it owns.
rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$package" >"$work/files"
while read -r mode path; do
  case $path in
    /usr/bin/cricket | /usr/share/cricket-chase | /usr/share/cricket-chase/* | \
      /usr/share/doc/cricket-chase | /usr/share/doc/cricket-chase/* | \
      /usr/share/man/man6/cricket.6.gz | /usr/share/applications/cricket-chase.desktop | \
      /usr/share/icons/hicolor/scalable/apps/cricket-chase.svg | \
      /usr/share/metainfo/cricket-chase.metainfo.xml) ;;
    *) fail "the package holds $path, outside its own folders" ;;
  esac
  if [ "${mode:0:1}" = d ]; then
    case $path in
      /usr/share/cricket-chase | /usr/share/doc/cricket-chase) ;;
      *) fail "the package owns the folder $path" ;;
    esac
  fi
done <"$work/files"
for wanted in /usr/bin/cricket /usr/share/man/man6/cricket.6.gz \
  /usr/share/doc/cricket-chase/README.md /usr/share/doc/cricket-chase/LICENSE \
  /usr/share/applications/cricket-chase.desktop /usr/share/metainfo/cricket-chase.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/cricket-chase.svg /usr/share/cricket-chase/inst1.txt \
  /usr/share/cricket-chase/India; do
  grep -qxE "[-a-z]{10} $wanted" "$work/files" || fail "the package lacks $wanted"
done
[ "$(rpm -qpL "$package")" = /usr/share/doc/cricket-chase/LICENSE ] ||
  fail "the package does not mark LICENSE as its licence"
rpm -qpd "$package" | grep -qx /usr/share/doc/cricket-chase/README.md ||
  fail "the package does not mark README.md as a document"

# Every library the program links is required, by rpm's name for it.
mkdir "$work/unpacked"
(cd "$work/unpacked" && rpm2cpio "$package" | cpio -idm --quiet)
requires=$(rpm -qpR "$package")
needed=$(readelf -d "$work/unpacked/usr/bin/cricket" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || fail "the program links no library?"
for library in $needed; do
  grep -qxF "$library()(64bit)" <<<"$requires" || fail "the package does not require $library"
done

# Installed into a scratch root, played, and removed.
root=$work/root
mkdir "$root"
# (--ignorearch: the arm64 package is installed on an x86-64 machine too.)
rpm --root "$root" --dbpath /var/lib/rpm --nodeps --ignorearch --install "$package"
[ "$(rpm --root "$root" --dbpath /var/lib/rpm -q cricket-chase).rpm" = "${package##*/}" ] ||
  fail "rpm does not know the package as installed"
rpm --root "$root" --dbpath /var/lib/rpm --verify --nodeps cricket-chase || fail "the installed files do not verify"
tests/install/play_installed.sh "$root/usr/bin/cricket" "${emulator[@]}"
.ci/check_metainfo "$root" usr
rpm --root "$root" --dbpath /var/lib/rpm --erase cricket-chase
# What is left are the empty folders above the package's own, which the
# distribution's own packages own (/usr/bin, /usr/share/man/man6, ...).
left=$(find "$root" -mindepth 1 ! -type d -printf '/%P\n' | grep -vE '^/var/lib/rpm/' || true)
[ -z "$left" ] || fail "removing the package left: $left"
while read -r _ path; do
  [ ! -e "$root$path" ] || fail "removing the package left $path"
done <"$work/files"
echo "$name: its files in its own folders, installed, played and removed without a trace"
