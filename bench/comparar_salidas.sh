#!/usr/bin/env bash
# Runs two builds of termadex on the same inputs and compares every file they write, byte for
# byte: the results file, "Error.log", "Particio.dat", "puentes.dat", the parameters log, what
# they print and their exit codes. The inputs are the data/ samples, two variants of the failing
# one, the engine's test inputs and the blocks the benchmarks generate (1x to 256x the sample,
# the 16x block 500 km from the origin, two 16x blocks 8 km apart there, and two at the origin
# 20 km apart, which are no building and are refused; 16x the variants). A change meant to alter
# only speed must leave them identical.
#
#   bash bench/comparar_salidas.sh TERMADEX_ANTES TERMADEX_DESPUES [GENERAR_EDIFICIO]
#
# GENERAR_EDIFICIO defaults to build-bench/bench/generar_edificio. Exits 1 when any output
# differs, naming each case and file.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -lt 2 ]; then
  echo "uso: $0 TERMADEX_ANTES TERMADEX_DESPUES [GENERAR_EDIFICIO]" >&2
  exit 2
fi
antes="$(realpath "$1")"
despues="$(realpath "$2")"
generador="$(realpath "${3:-$raiz/build-bench/bench/generar_edificio}")"
datos="$raiz/data"

trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT

# Both builds run in the same folder with the same arguments, one after the other, so that
# the files that name paths compare too.
ejecutar() {  # exe, case folder, argument, output folder
  local exe="$1" carpeta="$2" argumento="$3" salida="$4"
  rm -f "$carpeta"/{resultados.txt,Error.log,Particio.dat,puentes.dat,parametrosTermadex.log}
  local estado=0
  (cd "$carpeta" && "$exe" "$argumento" >"$salida/stdout" 2>"$salida/stderr") || estado=$?
  echo "$estado" >"$salida/estado"
  for f in resultados.txt Error.log Particio.dat puentes.dat parametrosTermadex.log; do
    if [ -e "$carpeta/$f" ]; then
      mv "$carpeta/$f" "$salida/$f"
    fi
  done
}

casos=0
distintos=0
comparar() {  # case name, input, weather, zone
  local nombre="$1" entrada="$2" meteo="$3" zona="$4"
  local carpeta="$trabajo/$nombre"
  mkdir -p "$carpeta/a" "$carpeta/b"
  local argumento="$entrada,$meteo,$zona,$carpeta/resultados.txt,$datos/tablas.lim"
  ejecutar "$antes" "$carpeta" "$argumento" "$carpeta/a"
  ejecutar "$despues" "$carpeta" "$argumento" "$carpeta/b"
  casos=$((casos + 1))
  if diff -r -q "$carpeta/a" "$carpeta/b" >"$carpeta/diferencias"; then
    echo "igual     $nombre (código $(cat "$carpeta/a/estado"))"
  else
    distintos=$((distintos + 1))
    echo "DISTINTO  $nombre:"
    sed 's/^/          /' "$carpeta/diferencias"
  fi
  rm -rf "$carpeta/a" "$carpeta/b"
}

for muestra in "$datos"/vivienda*.inp "$datos"/obra/Proyectos/*/*.INP; do
  base="$(basename "$muestra")"
  comparar "$base-burgos" "$muestra" "$datos/Burgos.met" E1
  comparar "$base-valencia" "$muestra" "$datos/Valencia.met" B3
done
# The failing sample with its garage's partition and slab left without insulation, so that
# their U reduced by the garage is printed, in both variants of the check (a reference length
# beyond 30 gives the envelope's figures in "Error.log").
variantes="$trabajo/variantes"
mkdir -p "$variantes"
sed -e 's/"Tabique-Garaje-Aislado"/"Tabique-LH"/' -e 's/"Forjado-Sobre-Garaje"/"Forjado-Entreplantas"/' \
  "$datos/vivienda-no-cumple.inp" >"$variantes/garaje.inp"
sed -e 's/^"Parametros" = BUILD-PARAMETERS$/&\n   LONGITUD-DE-REFERENCIA = 45/' \
  "$variantes/garaje.inp" >"$variantes/garaje-envolvente.inp"
for variante in "$variantes"/*.inp; do
  comparar "$(basename "$variante")" "$variante" "$datos/Burgos.met" E1
done

for prueba in "$raiz"/engine/termadex/tests/entradas/*.inp; do
  comparar "entradas-$(basename "$prueba")" "$prueba" "$datos/Burgos.met" E1
done

generar() {  # case name, sample, copies, then the site: x [blocks separation]
  local nombre="$1" muestra="$2" copias="$3"
  shift 3
  mkdir -p "$trabajo/generados"
  local entrada="$trabajo/generados/$nombre.inp"
  "$generador" "$muestra" "$copias" "$entrada" "$@" >/dev/null
  comparar "$nombre" "$entrada" "$datos/Burgos.met" E1
}
for copias in 1 4 16 64 256; do
  generar "bloque-$copias" "$datos/vivienda.inp" "$copias"
done
generar "lejos-16" "$datos/vivienda.inp" 16 500000
generar "dos-bloques-16" "$datos/vivienda.inp" 16 500000 2 8000
generar "dos-bloques-20km-16" "$datos/vivienda.inp" 16 0 2 20000
for variante in garaje garaje-envolvente; do
  generar "bloque-16-$variante" "$variantes/$variante.inp" 16
done

echo "$casos casos, $distintos distintos"
[ "$distintos" -eq 0 ]
