#!/usr/bin/env bash
# Builds the BDL reader's libFuzzer target with clang in build-fuzz/ and fuzzes it for about a
# minute (FUZZ_SECONDS overrides). The seed corpus is copied to a scratch folder, so the tree is
# never modified. A crash or a sanitizer report fails the script.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"

bash scripts/install-deps.sh

build=build-fuzz
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DAT_FUZZ=ON -DAT_TESTS=OFF
fi
cmake --build "$build" --target leer_bdl_fuzz

trabajo="$(mktemp -d "${TMPDIR:-/tmp}/leer_bdl_fuzz.XXXXXX")"
trap 'rm -rf "$trabajo"' EXIT
mkdir -p "$trabajo/corpus" "$trabajo/hallazgos"
cp fuzz/corpus/* "$trabajo/corpus/"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$trabajo"
status=0
"$raiz/$build/fuzz/leer_bdl_fuzz" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=25 \
  -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$trabajo/hallazgos/" corpus || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A hallazgos)" ]; then
  echo "fuzz: the reader failed (exit $status); reproducer(s):" >&2
  for f in hallazgos/*; do
    [ -e "$f" ] || continue
    echo "--- $f" >&2
    od -c "$f" | head -40 >&2
  done
  exit 1
fi
echo "fuzz: no crash, no sanitizer report"
