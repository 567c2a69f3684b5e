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

objetivos=(common)
if [ -f engine/termadex/main.cpp ]; then
  objetivos+=(termadex)
fi
cmake --build "$build" --target "${objetivos[@]}"

# The engine cannot run a whole check yet: it shows its usage, and the BDL reader shows what it
# finds in the sample project.
termadex="$build/engine/termadex/termadex"
if [ -x "$termadex" ]; then
  echo "== termadex"
  "$termadex" || true
else
  echo "== termadex: not built yet"
  echo "usage: termadex INPUT,WEATHER,ZONE,RESULTS,LIMITS[,DEFAULTS]"
fi

# The sample project: a BDL file under data/ (one named as a sample first), else the reader's
# own test project.
muestra="$(find data -type f \( -iname '*.bdl' \) 2>/dev/null | sort |
  awk 'tolower($0) ~ /(ejemplo|sample|muestra)/ {print; exit} {if (!f) f=$0} END {if (f) print f}' |
  head -n 1)"
if [ -z "$muestra" ]; then
  muestra=common/tests/datos/vivienda.bdl
fi

contador="$build/contar_objetos_bdl"
fuente=scripts/contar_objetos_bdl.cpp
if [ ! -x "$contador" ] || [ "$fuente" -nt "$contador" ] || [ common/leer_bdl.h -nt "$contador" ] ||
   [ "$build/common/libcommon.a" -nt "$contador" ] ||
   [ "$build/platform/libplatform.a" -nt "$contador" ]; then
  c++ -std=c++20 -O2 -I. "$fuente" "$build/common/libcommon.a" "$build/platform/libplatform.a" \
    -o "$contador"
fi
echo "== BDL reader on $muestra"
"$contador" "$muestra"
