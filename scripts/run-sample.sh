#!/usr/bin/env bash
# Builds both programs optimised in build-release/, runs termadex on the shipped sample data and
# opens aerovia on a fresh copy of the sample project (under a virtual X server when there is no
# display: it then saves a picture of its main window and closes). Safe to re-run: an unchanged
# tree configures and builds in seconds.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"

bash scripts/install-deps.sh

build=build-release
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAT_TESTS=OFF
fi

cmake --build "$build" --target termadex aerovia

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

# aerovia on a fresh copy of the sample project as the host hands it over: the project folder
# with its XML file and "NewBDL_UMZ.INP", the temporary folder beside it. Its settings (the
# documents folder it needs) go in a scratch folder, not in the user's.
obra="$salida/obra"
cp -r "$datos/obra" "$obra"
mkdir -p "$salida/ajustes/aerovia" "$salida/Documentos"
printf '[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\nPersonal=%s\n' \
  "$salida/Documentos" >"$salida/ajustes/aerovia/registro.ini"
aerovia="$raiz/$build/app/ui/aerovia"
xml="$obra/Proyectos/Vivienda-Burgos/Vivienda-Burgos.xml"
estado_aerovia=0
if [ -n "${DISPLAY:-}" ]; then
  echo "== aerovia on a copy of data/obra (close its window to end)"
  XDG_CONFIG_HOME="$salida/ajustes" "$aerovia" "$xml" || estado_aerovia=$?
else
  captura="$salida/aerovia.png"
  echo "== aerovia on a copy of data/obra, without a display: a picture of its window in $captura"
  XDG_CONFIG_HOME="$salida/ajustes" AEROVIA_CAPTURA="$captura" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$aerovia" "$xml" || estado_aerovia=$?
  if [ "$estado_aerovia" -eq 0 ] && [ -s "$captura" ]; then
    echo "-- $(basename "$captura"): $(stat -c %s "$captura") bytes"
  else
    echo "-- no picture of the window was saved" >&2
    [ "$estado_aerovia" -ne 0 ] || estado_aerovia=1
  fi
fi
echo "== aerovia ended with exit code $estado_aerovia"
[ "$estado" -ne 0 ] && exit "$estado"
exit "$estado_aerovia"
