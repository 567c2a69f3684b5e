#!/usr/bin/env bash
# Runs two builds of volcar_recorrido (the desktop program's user path: load, walls and "Crear
# Cubierta" on every floor, slabs, export, ventilation input, "Guardar", next load) on the same
# projects and compares every file they write, byte for byte. The projects: the sample project,
# 16-dwelling blocks of it at the origin and in site coordinates (about 440,000 / 4,474,000)
# turned by 23 degrees, and grids of rooms (10 x 10 and 30 x 30, every other one not habitable,
# a storey over them shifted by half a room, a room above that, names repeated by LONG-NAME) with
# a ventilation block that repeats elements, spells names encoded and keeps an element of a
# removed space. A change meant to alter only speed must leave them identical.
#
#   bash bench/comparar_recorrido.sh VOLCAR_ANTES VOLCAR_DESPUES [GENERAR_EDIFICIO]
#
# GENERAR_EDIFICIO defaults to build-bench/bench/generar_edificio. Exits 1 when any output
# differs, naming each case and file.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -lt 2 ]; then
  echo "uso: $0 VOLCAR_ANTES VOLCAR_DESPUES [GENERAR_EDIFICIO]" >&2
  exit 2
fi
antes="$(realpath "$1")"
despues="$(realpath "$2")"
generador="$(realpath "${3:-$raiz/build-bench/bench/generar_edificio}")"
obra="$raiz/data/obra/Proyectos/Vivienda-Burgos"

trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
entradas="$trabajo/entradas"
mkdir -p "$entradas"

cp "$obra/NewBDL_UMZ.INP" "$entradas/muestra.INP"
cp "$obra/Vivienda-Burgos.xml" "$entradas/muestra.xml"
"$generador" "$obra/NewBDL_UMZ.INP" 16 "$entradas/bloque16.INP" >/dev/null
cp "$obra/Vivienda-Burgos.xml" "$entradas/bloque16.xml"
# Far away and turned: the generator's offset along x, the northing added to every vertex.
"$generador" "$obra/NewBDL_UMZ.INP" 16 "$trabajo/lejos.INP" 440012.37 >/dev/null
awk '{
  if (match($0, /=\( *[-0-9.eE+]+ *, *[-0-9.eE+]+ *\)/)) {
    dentro = substr($0, RSTART + 2, RLENGTH - 3)
    split(dentro, xy, ",")
    $0 = substr($0, 1, RSTART - 1) "=( " xy[1] + 0 ", " sprintf("%.2f", xy[2] + 4474012.37) " )" \
         substr($0, RSTART + RLENGTH)
  }
  sub(/AZIMUTH   = 0\.000000/, "AZIMUTH   = 23.000000")
  print
}' "$trabajo/lejos.INP" >"$entradas/lejos16.INP"
cp "$obra/Vivienda-Burgos.xml" "$entradas/lejos16.xml"

bloque() {  # name, keyword, lines...
  local nombre="$1" palabra="$2"
  shift 2
  printf '"%s" = %s\n' "$nombre" "$palabra"
  for linea in "$@"; do
    printf '   %s\n' "$linea"
  done
  printf '   ..\n'
}
rectangulo() {  # name, x0, y0, x1, y1
  bloque "$1" POLYGON "V1 = ( $2, $3 )" "V2 = ( $4, $3 )" "V3 = ( $4, $5 )" "V4 = ( $2, $5 )"
}
rejilla() {  # rooms per side
  local n="$1" i x y
  rectangulo P0_C 0 0 $((n * 4)) $((n * 4))
  for ((i = 0; i < n * n; i++)); do
    x=$((i % n * 4)) y=$((i / n * 4))
    rectangulo "S${i}_C" "$x" "$y" $((x + 4)) $((y + 4))
  done
  rectangulo P1_C 0 0 $((n * 4)) $((n * 4))
  for ((i = 0; i < n * (n - 1); i++)); do
    x=$((i % (n - 1) * 4 + 2)) y=$((i / (n - 1) * 4))
    rectangulo "T${i}_C" "$x" "$y" $((x + 4)) $((y + 4))
  done
  rectangulo U_C 2 2 9 9
  bloque P0 FLOOR 'POLYGON = "P0_C"' "SPACE-HEIGHT = 3" "FLOOR-HEIGHT = 3"
  for ((i = 0; i < n * n; i++)); do
    local claves=("POLYGON = \"S${i}_C\"" "HEIGHT = 3")
    case "$i" in
      10 | 11 | 12) claves+=('LONG-NAME = "Salon"') ;;
      13) claves+=('LONG-NAME = "Sala 1, norte"') ;;
    esac
    if ((i % 2 == 1)); then claves+=("TYPE = UNHABITED"); fi
    bloque "S$i" SPACE "${claves[@]}"
  done
  bloque S7 SPACE 'POLYGON = "S8_C"' "HEIGHT = 3"  # a block repeated
  bloque P1 FLOOR 'POLYGON = "P1_C"' "SPACE-HEIGHT = 3" "FLOOR-HEIGHT = 3" "Z = 3" 'PREVIOUS = "P0"'
  for ((i = 0; i < n * (n - 1); i++)); do
    local nombre="T$i" claves=("POLYGON = \"T${i}_C\"" "HEIGHT = 3")
    if ((i == 3 || i == 4)); then nombre="S$i"; fi
    if ((i == 5)); then claves+=('LONG-NAME = "Salon"'); fi
    if ((i == 6)); then claves+=('LONG-NAME = "S20"'); fi
    if ((i % 3 == 0)); then claves+=("TYPE = UNHABITED"); fi
    bloque "$nombre" SPACE "${claves[@]}"
  done
  bloque P2 FLOOR 'POLYGON = "P1_C"' "SPACE-HEIGHT = 3" "FLOOR-HEIGHT = 3" "Z = 6" 'PREVIOUS = "P1"'
  bloque U SPACE 'POLYGON = "U_C"' "HEIGHT = 3"
}
elementos='<OZ_Planta_P0><OZMIRA>true</OZMIRA><grupoVentilacionDefecto>Dormitorios</grupoVentilacionDefecto><usoEspaciosDefecto>Dormitorio</usoEspaciosDefecto></OZ_Planta_P0>'
elementos+='<OZ_Planta_P1><OZMIRA>false</OZMIRA></OZ_Planta_P1>'
elementos+='<OZ_Planta_P1><OZMIRA>true</OZMIRA><usoEspaciosDefecto>Cocina</usoEspaciosDefecto></OZ_Planta_P1>'
elementos+='<OZ_Espacio_S_x0031_><OZMIRA>true</OZMIRA><NoHeredar>true</NoHeredar><usoEspaciosDefecto>Cocina</usoEspaciosDefecto></OZ_Espacio_S_x0031_>'
elementos+='<OZ_Espacio_S1><OZMIRA>true</OZMIRA><usoEspaciosDefecto>Dormitorio</usoEspaciosDefecto></OZ_Espacio_S1>'
elementos+='<OZ_Espacio_S2><OZMIRA>true</OZMIRA><usoEspaciosDefecto>Dormitorio</usoEspaciosDefecto></OZ_Espacio_S2>'
elementos+='<OZ_Espacio_S2><OZMIRA>true</OZMIRA><usoEspaciosDefecto>Cocina</usoEspaciosDefecto></OZ_Espacio_S2>'
elementos+='<OZ_Espacio_S_x0034_><OZMIRA>true</OZMIRA><usoEspaciosDefecto>Nada</usoEspaciosDefecto></OZ_Espacio_S_x0034_>'
elementos+='<OZ_Espacio_Retirado><OZMIRA>true</OZMIRA><grupoVentilacionDefecto>Trasteros</grupoVentilacionDefecto></OZ_Espacio_Retirado>'
elementos+='<OZ_Espacio_Salon><OZMIRA>true</OZMIRA><NoHeredar>true</NoHeredar><usoEspaciosDefecto>Cocina</usoEspaciosDefecto></OZ_Espacio_Salon>'
elementos+='<OZ_Espacio_Sala_x0020_1_x002C__x0020_norte><OZMIRA>true</OZMIRA><usoEspaciosDefecto>Cocina</usoEspaciosDefecto></OZ_Espacio_Sala_x0020_1_x002C__x0020_norte>'
elementos+='<OZ_Espacio_S20><OZMIRA>true</OZMIRA><usoEspaciosDefecto>Dormitorio</usoEspaciosDefecto></OZ_Espacio_S20>'
for lado in 10 30; do
  rejilla "$lado" >"$entradas/rejilla$lado.INP"
  sed "s|</Aerovia>|$elementos</Aerovia>|" "$obra/Vivienda-Burgos.xml" >"$entradas/rejilla$lado.xml"
done

casos=0
distintos=0
for entrada in "$entradas"/*.INP; do
  nombre="$(basename "$entrada" .INP)"
  "$antes" "$entrada" "$entradas/$nombre.xml" "$trabajo/a/$nombre" >/dev/null 2>&1 || echo "código $? $nombre (antes)"
  "$despues" "$entrada" "$entradas/$nombre.xml" "$trabajo/b/$nombre" >/dev/null 2>&1 || echo "código $? $nombre (después)"
  casos=$((casos + 1))
  if diff -r -q "$trabajo/a/$nombre" "$trabajo/b/$nombre" >"$trabajo/diferencias"; then
    echo "igual     $nombre ($(ls "$trabajo/a/$nombre" | wc -l) ficheros)"
  else
    distintos=$((distintos + 1))
    echo "DISTINTO  $nombre:"
    sed 's/^/          /' "$trabajo/diferencias"
  fi
done
echo "$casos casos, $distintos distintos"
[ "$distintos" -eq 0 ]
