#!/usr/bin/env bash
# The service worker's cache is named from the site's content: the same
# files give the same name, one byte changed in any file a new one, and
# the files it keeps are every file of the site, each once, but itself and
# the page's build for opening from disk (the page is kept as './', and a
# changed page is a new name too).
#
#   tests/web/service_worker_name_test.sh CMAKE TEMPLATE SCRIPT
set -euo pipefail
cmake=$1
template=$2
script=$3
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
printf '<p>page</p>\n' >"$site/index.html"
printf 'const a = 1;\n' >"$site/page.js"
printf 'wasm' >"$site/cricket_streamed.wasm"
printf 'disk' >"$site/cricket.js"

name() {
  "$cmake" -DSITE="$site" -DTEMPLATE="$template" -P "$script"
  sed -n "s/^const kCache = '\(.*\)';$/\1/p" "$site/service_worker.js"
}

first=$(name)
again=$(name)
printf 'const a = 2;\n' >"$site/page.js"
changed=$(name)
printf '<p>other page</p>\n' >"$site/index.html"
page_changed=$(name)
printf 'other disk' >"$site/cricket.js"
disk_changed=$(name)
files=$(sed -n 's/^const kFiles = \[\(.*\)\];$/\1/p' "$site/service_worker.js")

failed=0
fail() {
  echo "FAILED: $1"
  failed=1
}
[[ $first =~ ^cricket-chase-[0-9a-f]{16}$ ]] || fail "the cache name is '$first'"
[ "$first" = "$again" ] || fail "the same files gave two names: $first, $again"
[ "$first" != "$changed" ] || fail "a changed page.js kept the name $first"
[ "$changed" != "$page_changed" ] || fail "a changed index.html kept the name $changed"
[ "$page_changed" = "$disk_changed" ] || fail "cricket.js, which the worker does not keep, changed the name"
[ "$files" = "'./', 'cricket_streamed.wasm', 'page.js'" ] || fail "the worker keeps $files"
[ "$failed" = 0 ] && echo "service worker name: ok ($first, then $changed)"
exit "$failed"
