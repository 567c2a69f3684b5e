#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and fuzzes each for about a minute
# (FUZZ_SECONDS overrides): the BDL reader, and the desktop program's project import followed by
# the wall and slab generation. The seed corpora are copied to a scratch folder, so the tree is
# never modified; every path handed to a target is absolute (the import changes folders). A crash
# or a sanitizer report fails the script; the input that caused it stays in
# build-fuzz/hallazgos/<target>/ and is printed whole (base64) so that a CI log alone can replay
# it.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"

bash scripts/install-deps.sh

build=build-fuzz
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DAT_FUZZ=ON -DAT_TESTS=OFF
fi
cmake --build "$build" --target leer_bdl_fuzz importar_bdl_fuzz

trabajo="$(mktemp -d "${TMPDIR:-/tmp}/fuzz.XXXXXX")"
trap 'rm -rf "$trabajo"' EXIT
# Findings of this run only; they outlive the scratch folder.
rm -rf "$raiz/$build/hallazgos"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# fuzzear <target> <what it fuzzes> <seed file or folder>...
fuzzear() {
  local objetivo="$1" descripcion="$2"
  shift 2
  local corpus="$trabajo/$objetivo/corpus"
  local hallazgos="$raiz/$build/hallazgos/$objetivo"
  mkdir -p "$corpus" "$hallazgos"
  for semilla in "$@"; do
    if [ -d "$semilla" ]; then cp "$semilla"/* "$corpus/"; else cp "$semilla" "$corpus/"; fi
  done
  local status=0
  (cd "$trabajo/$objetivo" &&
    "$raiz/$build/fuzz/$objetivo" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=25 \
      -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$hallazgos/" "$corpus") || status=$?

  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$hallazgos")" ]; then
    echo "fuzz: $descripcion failed (exit $status); input(s) kept in $build/hallazgos/$objetivo/:" >&2
    for f in "$hallazgos"/*; do
      [ -e "$f" ] || continue
      nombre="$(basename "$f")"
      echo "--- $nombre ($(stat -c %s "$f") bytes), base64:" >&2
      base64 "$f" >&2
      echo "--- end of $nombre. Replay: $build/fuzz/$objetivo $build/hallazgos/$objetivo/$nombre" \
        "(from a log: decode the lines above with base64 -d)" >&2
    done
    return 1
  fi
}

fallos=0
fuzzear leer_bdl_fuzz "the reader" fuzz/corpus || fallos=1
fuzzear importar_bdl_fuzz "the import and generation" fuzz/corpus_importacion \
  "data/obra/Proyectos/Vivienda-Burgos/NewBDL_UMZ.INP" || fallos=1
if [ "$fallos" -ne 0 ]; then
  exit 1
fi
echo "fuzz: no crash, no sanitizer report"
