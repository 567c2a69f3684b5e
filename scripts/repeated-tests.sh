#!/usr/bin/env bash
# Reads what `ctest --repeat until-pass:N` printed (a file, else standard input) and prints, one a
# line, every test that failed and then passed when run again: its summary still says "100% tests
# passed", so an intermittent fault would go unseen. Prints nothing when no test needed it.
set -euo pipefail

# ctest's result lines, the first run's with its count, a repeat's without:
#   "  3/10 Test  #3: Suite.Name .........   Passed    0.05 sec"
#   "        Test  #3: Suite.Name .........***Failed    0.05 sec"
#   "        Test  #3: Suite.Name .........Subprocess aborted***Exception:   0.05 sec"
awk '
  match($0, /^ *([0-9]+\/[0-9]+ +)?Test +#[0-9]+: /) {
    cabeza = substr($0, RSTART, RLENGTH)
    resto = substr($0, RSTART + RLENGTH)
    numero = cabeza
    sub(/^.*#/, "", numero)
    sub(/:.*$/, "", numero)
    nombre = resto
    sub(/ .*$/, "", nombre)
    estado = substr(resto, length(nombre) + 2)
    sub(/^\.*/, "", estado)
    sub(/^ */, "", estado)
    if (estado ~ /^Passed/) {
      if (numero in fallido && !(numero in contado)) {
        contado[numero] = 1
        print nombre
      }
    } else if (estado != "") {
      fallido[numero] = 1
    }
  }
' "${1:-/dev/stdin}"
