#!/usr/bin/env bash
# Builds the BDL reader's libFuzzer target with clang in build-fuzz/ and fuzzes it for about a
# minute (FUZZ_SECONDS overrides). The seed corpus is copied to a scratch folder, so the tree is
# never modified. A crash or a sanitizer report fails the script; the input that caused it stays in
# build-fuzz/hallazgos/ and is printed whole (base64) so that a CI log alone can replay it.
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
mkdir -p "$trabajo/corpus"
cp fuzz/corpus/* "$trabajo/corpus/"
# Findings of this run only; they outlive the scratch folder.
hallazgos="$raiz/$build/hallazgos"
rm -rf "$hallazgos"
mkdir -p "$hallazgos"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$trabajo"
status=0
"$raiz/$build/fuzz/leer_bdl_fuzz" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=25 \
  -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$hallazgos/" corpus || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$hallazgos")" ]; then
  echo "fuzz: the reader failed (exit $status); input(s) kept in $build/hallazgos/:" >&2
  for f in "$hallazgos"/*; do
    [ -e "$f" ] || continue
    nombre="$(basename "$f")"
    echo "--- $nombre ($(stat -c %s "$f") bytes), base64:" >&2
    base64 "$f" >&2
    echo "--- end of $nombre. Replay: $build/fuzz/leer_bdl_fuzz $build/hallazgos/$nombre" \
      "(from a log: decode the lines above with base64 -d)" >&2
  done
  exit 1
fi
echo "fuzz: no crash, no sanitizer report"
