#!/usr/bin/env bash
# Run by ctest before every other test of the Windows build (the fixture
# wine_folder): starts one program in the wine folder, alone, so that a
# new folder is made whole before the tests start their programs eight at
# a time. Started together in a folder that does not exist yet, each
# program may find it half made ("wine: could not load kernel32.dll",
# "wine: fixed a temporary directory error, please try running the same
# command again"), and the rest then wait for ever.
#   wine_folder_ready.sh RUNNER WINE
set -uo pipefail
runner=$1
wine=$2
if ! "$runner" "$wine" cmd /c exit 0 </dev/null >/dev/null; then
  echo "FAIL wine cannot start a program in ${WINEPREFIX:-its own wine folder}"
  exit 1
fi
echo "the wine folder ${WINEPREFIX:-} is ready"
