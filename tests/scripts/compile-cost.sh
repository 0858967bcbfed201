#!/bin/sh
# scripts/compile-cost in front of ccache, making a precompiled header: the sum it writes beside
# the header is the same from two clones (their folders differ, their headers do not), changes
# when a header the precompiled one reads changes, and is not written when the compile fails.
# Usage: compile-cost.sh <repository root> <C++ compiler>. Skipped (77) without ccache.
set -eu
root="$1"
compiler="$2"
command -v ccache >/dev/null || exit 77
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A precompiled header of one project header, made in <clone> as the build makes one.
make_header() {
  clone="$1"
  mkdir -p "$clone/src" "$clone/build"
  printf '%s\n' "$2" > "$clone/src/Value.h"
  printf '#include "Value.h"\n' > "$clone/build/pch.hxx"
  : > "$clone/build/pch.hxx.cxx"
  (cd "$clone/build" && CCACHE_BASEDIR="$clone" CCACHE_DISABLE=1 \
    "$root/scripts/compile-cost" "$clone/build/cost.log" ccache "$compiler" -std=c++20 -I"$clone/src" \
      -x c++-header -include "$clone/build/pch.hxx" -o "$clone/build/pch.hxx.gch" -c "$clone/build/pch.hxx.cxx")
}

make_header "$work/one" "inline int value() { return 1; }"
make_header "$work/second-clone" "inline int value() { return 1; }"
[ -s "$work/one/build/pch.hxx.gch.sum" ] || fail "no sum beside the precompiled header"
cmp -s "$work/one/build/pch.hxx.gch.sum" "$work/second-clone/build/pch.hxx.gch.sum" \
  || fail "two clones of the same header have different sums"

make_header "$work/changed" "inline int value() { return 2; }"
cmp -s "$work/one/build/pch.hxx.gch.sum" "$work/changed/build/pch.hxx.gch.sum" \
  && fail "a changed header kept the sum of the old one"

if make_header "$work/broken" "inline int value() { return }" 2>/dev/null; then
  fail "a header that does not compile was reported compiled"
fi
[ -e "$work/broken/build/pch.hxx.gch.sum" ] && fail "a failed compile left a sum"
echo "compile-cost: precompiled header sums hold"
