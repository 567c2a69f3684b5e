#!/usr/bin/env bash
# scripts/repeated-tests.sh on what a real ctest prints: a scratch project whose tests fail once
# and then pass (plainly, by a crash, under a long name, under a GoogleTest-like name), pass, or
# always fail, run as scripts/test.sh runs them. Only the ones that needed the second run are
# named, each once. Arguments: the cmake and ctest programs (default: those on the PATH).
set -euo pipefail

cmake_="${1:-cmake}"
ctest_="${2:-ctest}"
script="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/repeated-tests.sh"
carpeta="$(mktemp -d "${TMPDIR:-/tmp}/repeated_tests.XXXXXX")"
trap 'rm -rf "$carpeta"' EXIT

largo="Tabla/UnNombreDeSuiteMuyLargoParaQueNoQuedenPuntos.UnCasoMuyLargoTambienQueSigueYSigue/7"
cat > "$carpeta/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.20)
project(repetidos NONE)
enable_testing()
# Fails on its first run (leaving a mark), passes on the next.
function(una_vez nombre orden)
    add_test(NAME "\${nombre}" COMMAND sh -c
             "if [ -f '\${CMAKE_BINARY_DIR}/\${nombre}.marca' ]; then exit 0; fi; mkdir -p \"\\\$(dirname '\${CMAKE_BINARY_DIR}/\${nombre}.marca')\"; touch '\${CMAKE_BINARY_DIR}/\${nombre}.marca'; \${orden}")
endfunction()
una_vez(Falla.UnaVez "echo fallo; exit 1")
una_vez(Revienta.UnaVez "kill -SEGV \\\$\\\$")
una_vez("$largo" "exit 1")
add_test(NAME Pasa.Siempre COMMAND sh -c "exit 0")
add_test(NAME Falla.Siempre COMMAND sh -c "echo fallo; exit 1")
CMAKE

"$cmake_" -S "$carpeta" -B "$carpeta/b" > /dev/null
salida="$carpeta/salida.txt"
"$ctest_" --test-dir "$carpeta/b" --output-on-failure -j 3 --repeat until-pass:2 > "$salida" 2>&1 || true

obtenidos="$(bash "$script" "$salida" | sort)"
esperados="$(printf '%s\n' "Falla.UnaVez" "Revienta.UnaVez" "$largo" | sort)"
if [ "$obtenidos" != "$esperados" ]; then
  echo "repeated-tests.sh named:" >&2
  printf '%s\n' "$obtenidos" >&2
  echo "expected:" >&2
  printf '%s\n' "$esperados" >&2
  echo "--- ctest printed:" >&2
  cat "$salida" >&2
  exit 1
fi
# The summary line that .ci/run reads is still there.
grep -qE 'tests passed, 1 tests failed out of 5' "$salida"
# Standard input, and a run where nothing was repeated, name nothing.
[ -z "$(grep -v 'Falla.UnaVez\|Revienta.UnaVez\|UnNombre' "$salida" | bash "$script")" ]
echo "repeated-tests.sh: ok"
