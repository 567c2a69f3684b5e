#!/usr/bin/env bash
# Builds the engine optimised in build-release/ and runs it on the shipped sample data.
# Safe to re-run: an unchanged tree configures and builds in seconds.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"

bash scripts/install-deps.sh

build=build-release
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAT_TESTS=OFF
fi

cmake --build "$build" --target termadex

# The sample: a terraced house checked against the limits of Burgos (climate zone E1). The run
# writes its files ("Error.log", the results file, its logs) in a scratch folder of the build.
datos="$raiz/data"
salida="$raiz/$build/muestra"
termadex="$raiz/$build/engine/termadex/termadex"
rm -rf "$salida"
mkdir -p "$salida"
echo "== termadex on data/vivienda.inp (Burgos, zone E1)"
estado=0
(cd "$salida" &&
  "$termadex" "$datos/vivienda.inp,$datos/Burgos.met,E1,$salida/resultados.txt,$datos/tablas.lim") ||
  estado=$?
for f in "$salida/resultados.txt" "$salida/Error.log"; do
  if [ -s "$f" ]; then
    echo "-- $(basename "$f"):"
    iconv -f WINDOWS-1252 -t UTF-8 "$f" | tr -d '\r' | sed -e '$a\'
  fi
done
echo "== termadex ended with exit code $estado (0: check complete, 3: fatal input error)"
exit "$estado"
