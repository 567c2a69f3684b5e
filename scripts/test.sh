#!/usr/bin/env bash
# Builds everything in Debug with AddressSanitizer and UndefinedBehaviorSanitizer in build-test/
# and runs every test. Safe to re-run: an unchanged tree configures and builds in seconds.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"

bash scripts/install-deps.sh

build=build-test
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAT_SANITIZE=ON -DAT_TESTS=ON
fi
cmake --build "$build"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A test that fails is run once more: on a loaded machine LeakSanitizer's closing scan of the
# window tests' processes now and then crashes in its own tracer ("Tracer caught signal 11") after
# the test has passed. A real failure fails twice; one that passed the second time is named at
# the end, so that an intermittent fault of the code is seen too.
salida="$(mktemp "${TMPDIR:-/tmp}/test_sh.XXXXXX")"
trap 'rm -f "$salida"' EXIT
resultado=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --repeat until-pass:2 2>&1 |
  tee "$salida" || resultado=$?
repetidos="$(bash scripts/repeated-tests.sh "$salida")"
if [ -n "$repetidos" ]; then
  echo
  echo "test.sh: these tests failed once and passed when run again; look at their first output" \
    "above for an intermittent fault:"
  sed 's/^/    /' <<<"$repetidos"
else
  echo "test.sh: no test needed a second run."
fi
exit "$resultado"
