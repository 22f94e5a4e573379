# shellcheck shell=bash
# What every step of the CI run shares: the step's scratch folder, removed
# on every exit, failed or not, with the wine server of the Windows step;
# the tools a fresh machine may lack; the Linux build the later steps play
# against. Sourced by each step, which runs in a shell of its own from the
# project's root.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
jobs=$(nproc 2>/dev/null || echo 2)
data_files=()  # filled by read_data_files

# Every scratch folder of this step lies under one. It is the temporary
# folder of every tool the run starts too, so that what they leave there
# (the fuzz target's folder, lintian's files, wine's server socket) goes
# with it.
scratch=$(mktemp -d)
export TMPDIR=$scratch
wineserver=
clean_up() {
  if [ -n "$wineserver" ] && [ -n "${WINEPREFIX:-}" ]; then
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A fresh folder under the step's scratch folder.
scratch_folder() { mktemp -d "$scratch/$1.XXXXXX"; }

have() { command -v "$1" >/dev/null; }
have_package() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }

# Installs the Debian packages named, if any are.
install_packages() {
  [ $# -gt 0 ] || return 0
  echo "== installing: $*"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" </dev/null
}

# What building and testing the Linux game needs.
need_linux_tools() {
  local need=()
  have cmake || need+=(cmake)
  have ninja || need+=(ninja-build)
  have g++ || need+=(g++)
  have tmux || need+=(tmux)
  have strace || need+=(strace)
  have_package libgtest-dev || need+=(libgtest-dev)
  install_packages "${need[@]}"
}

# clang, its fuzzing runtime (which comes with the clang of the same major
# version), clang-format and clang-tidy.
need_clang_tools() {
  local need=()
  have clang++ || need+=(clang)
  have ninja || need+=(ninja-build)
  have clang-format || need+=(clang-format)
  have clang-tidy || need+=(clang-tidy)
  install_packages "${need[@]}"
  local probe
  probe=$(scratch_folder fuzz-probe)
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
  if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    install_packages "libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev"
  fi
}

# What configuring the browser build needs: Emscripten, Node and npm, and
# the page's npm packages as the lock file pins them (no browser is
# downloaded).
need_web_tools() {
  local need=()
  [ -f /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake ] || need+=(emscripten)
  have node || need+=(nodejs)
  have npm || need+=(npm)
  install_packages "${need[@]}"
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefer-offline --no-audit --no-fund --loglevel=error </dev/null
}

# The Linux game and its tests in build/, which the install step installs
# and the Windows and web steps compare their scripted games with; built
# here when a step runs alone.
linux_build() {
  need_linux_tools
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$jobs" >/dev/null
}

# The game's pages and team files, as a build lists them
# (cmake/data_files.cmake), into the array data_files.
read_data_files() {
  mapfile -t data_files <"$1/data_files.txt"
  [ ${#data_files[@]} -gt 0 ] || { echo "$1/data_files.txt lists no data file"; exit 1; }
}

# The project's version, which names the package and the zip.
project_version() { sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"; }

# Lists the files missing under a root; fails when any is.
must_hold() {
  local root=$1 missing=0
  shift
  for file in "$@"; do
    [ -f "$root/$file" ] || { echo "missing: $file"; missing=1; }
  done
  return $missing
}
