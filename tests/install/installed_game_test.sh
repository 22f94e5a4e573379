#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the prefix elsewhere, and
# plays the moved game from an empty folder: the install is relocatable.
#   installed_game_test.sh path/to/cmake path/to/build program-dir [EMULATOR...]
# A cross build's game is played through the emulator's words given.
set -euo pipefail
cmake=$1
build=$2
program_dir=$3
shift 3
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$cmake" --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
"$here/play_installed.sh" "$scratch/moved/$program_dir/cricket" "$@"
