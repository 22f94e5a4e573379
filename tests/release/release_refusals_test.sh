#!/usr/bin/env bash
# tools/release refuses what would make a release that says what it is not,
# before it builds anything, and stops at the first step that fails:
#
#   tests/release/release_refusals_test.sh
#
# The script is run from a scratch repository that holds it alone, committed;
# its builds are stand-ins (an npm and a cmake that do nothing, a cpack
# that fails), so no case builds anything.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
repo=$work/repo
mkdir -p "$repo/tools" "$work/bin"
cp "$root/tools/release" "$repo/tools/release"
echo "a file of the commit" >"$repo/README"
git -C "$repo" init -q
git -C "$repo" add tools/release README
git -C "$repo" -c user.name=test -c user.email=test@example.org commit -q -m "the release script"
commit_time=$(git -C "$repo" log -1 --format=%ct)
# npm and cmake do nothing (cmake makes the folder it is given with -B);
# cpack fails, after a step that ran in that folder.
printf '#!/bin/sh\nexit 0\n' >"$work/bin/npm"
cat >"$work/bin/cmake" <<'EOF'
#!/bin/sh
while [ $# -gt 0 ]; do
  if [ "$1" = -B ]; then mkdir -p "$2"; fi
  shift
done
EOF
printf '#!/bin/sh\necho "the stand-in cpack fails"\nexit 1\n' >"$work/bin/cpack"
chmod +x "$work/bin/npm" "$work/bin/cmake" "$work/bin/cpack"

failed=0
# expect NAME STATUS WORDS COMMAND...: the command ends with STATUS and says WORDS.
expect() {
  local name=$1 status=$2 words=$3 said got=0
  shift 3
  said=$("$@" 2>&1 </dev/null) || got=$?
  if [ "$got" != "$status" ] || [[ $said != *"$words"* ]]; then
    echo "FAILED: $name: status $got (not $status), said: $said"
    failed=$((failed + 1))
  else
    echo "ok: $name"
  fi
}
release() { env -u SOURCE_DATE_EPOCH PATH="$work/bin:$PATH" "$repo/tools/release" "$@"; }

mkdir "$work/hidden" "$work/full"
touch "$work/hidden/.left-over" "$work/full/old.deb" "$work/a-file"
expect 'a folder that holds a hidden file' 2 'is not an empty folder' release "$work/hidden"
expect 'a folder that holds a file' 2 'is not an empty folder' release "$work/full"
expect 'a file, not a folder' 2 'is not an empty folder' release "$work/a-file"
[ -e "$repo/build-release" ] && { echo "FAILED: a refused release made build-release"; failed=$((failed + 1)); }

expect 'a SOURCE_DATE_EPOCH other than the commit'"'"'s time' 2 "not the commit's time $commit_time" \
  env SOURCE_DATE_EPOCH=$((commit_time - 86400)) PATH="$work/bin:$PATH" "$repo/tools/release" "$work/new1"

echo "a change" >>"$repo/README"
expect 'a working tree that differs from its commit' 2 'the working tree differs from its commit' \
  release "$work/new2"
git -C "$repo" checkout -q -- README

# A clean tree and a new folder: the builds start, in build-release/ made
# afresh, and the first that fails ends the release with its output.
mkdir -p "$repo/build-release/package"
touch "$repo/build-release/package/left-over"
expect 'the first step that fails ends it' 1 'tools/release: failed: cpack -G DEB' \
  release "$work/new3"
said=$(release "$work/new4" 2>&1 </dev/null || true)
if [[ $said != *'the stand-in cpack fails'* ]] || [[ $said == *'arm64'* ]]; then
  echo "FAILED: a failed step's output is shown and nothing after it runs: $said"
  failed=$((failed + 1))
else
  echo "ok: a failed step's output is shown and nothing after it runs"
fi
if [ -e "$repo/build-release/package/left-over" ]; then
  echo "FAILED: what an earlier build left in build-release/ is kept"
  failed=$((failed + 1))
else
  echo "ok: build-release/ is made afresh"
fi
if [ "$failed" != 0 ]; then
  echo "$failed failed"
  exit 1
fi
