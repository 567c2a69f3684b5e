#pragma once
// Automatic interior partitions. The interior walls of the input that stand between zones are
// set aside; wherever the floors of the zones meet along an edge on which no outside wall and
// no party wall stands, a vertical partition as high as the mean height of the zones on both
// sides is created on that edge and listed in "Particio.dat". Then the element table is
// regrouped zone by zone and the walls are numbered.
//
// Calling order while the building is built (after the zones exist, before the bridges):
//   QuitarParticionesInteriores, BuscarSegmentosParticion, ZonasDeSegmento for every segment,
//   ContarParticiones, CrearParticiones, OrdenarElementosPorZona, (the zones gather their
//   elements), NumerarMuros. GenerarParticiones runs the first five.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/checks/contornos_edificio.h"
#include "engine/checks/element_contour.h"
#include "engine/checks/elemento.h"
#include "engine/checks/espacio_situacion.h"
#include "engine/checks/tabla_contornos.h"

namespace motor {

// Builds a generated partition from its two measures (area, perimeter) and its two zone faces;
// the building passes the one-dimensional wall's partition constructor with the next wall
// number.
using FabricaParticion = std::function<std::unique_ptr<Elemento>(const std::vector<float>& medidas,
                                                                 const std::vector<int>& idCaras)>;

// What the partitions need of the zones, indexed by space: names as the reader returns them,
// the floor each space stands on, the heights.
struct ZonasParticion {
    std::span<const std::string> nombres;
    std::span<const std::string> nombrePlantaEspacio;
    std::span<const float> alturas;
    std::span<const bool> habitables;  // empty: all habitable
    Punto2Exacto origen;               // where the building's local frame stands on the map
};

// Takes out of the table every interior element that is neither horizontal nor a party wall,
// keeping the order of the rest, and hands them back: the building keeps them alive (their
// outlines are still registered as surfaces) but they take no further part. An element toward a
// non-habitable zone (habitables[z] false; a zone beyond the list is habitable) that lies less
// than 60 degrees from level stays: a sloped ceiling under an unheated attic is judged as a
// roof, where the generated partitions stand upright only.
TablaElementos QuitarParticionesInteriores(TablaElementos& elementos,
                                           std::span<const bool> habitables = {});

// Floor edges (horizontal elements below their zone) less those on which an outside wall or a
// party wall stands.
TablaContornos BuscarSegmentosParticion(const TablaElementos& elementos, float tolerancia,
                                        int capacidad = 0);

// The zones above the floors that meet at the segment, in element order (a zone may repeat).
void ZonasDeSegmento(ElementContour& segmento, const TablaElementos& elementos);

// Whether a segment gives a partition; three or more zones are a fatal geometry error.
bool SegmentoDaParticion(const ElementContour& segmento);
int ContarParticiones(const std::vector<ElementContour>& segmentos);

// Appends one partition per counting segment to the table and answers the text of
// "Particio.dat" (line ends "\n"; the caller writes it in the files' code page and line ends).
std::string CrearParticiones(TablaElementos& elementos,
                             const std::vector<ElementContour>& segmentos,
                             const ZonasParticion& zonas, const FabricaParticion& fabrica);

// One record of "Particio.dat": the partition, its first zone, and its four corners A, A + h,
// B + h, B; on the map, the local frame standing at `origen`.
std::string RegistroParticion(const std::string& nombre, const std::string& nombrePlanta,
                              const std::string& nombreZona, const Point3& a, const Point3& b,
                              float altura, Punto2Exacto origen = {});

// Zone by zone over the non-multiplied spaces (multiplicado 0): first the zone's elements that
// are not ground elements, then its ground elements, each in table order; an element between
// two zones goes with the first. An element that borders no such zone keeps its place after all
// others instead of being lost.
void OrdenarElementosPorZona(TablaElementos& elementos, std::span<const int> multiplicado);

// 1, 2, 3 ... to the one-dimensional and ground walls in table order.
void NumerarMuros(TablaElementos& elementos);

struct ResultadoParticiones {
    TablaElementos retirados;  // interior walls set aside, kept alive
    int numParticiones = 0;
    std::string particio;  // text of "Particio.dat", line ends "\n"
};

// The removal, segments, zones of the segments, counting and creation, in that order.
ResultadoParticiones GenerarParticiones(TablaElementos& elementos, const ZonasParticion& zonas,
                                        const FabricaParticion& fabrica, float tolerancia,
                                        int multiplicadorContornos);

// Writes "Particio.dat" in Windows-1252 with CR LF line ends; a file that cannot be written is
// a fatal error naming it.
void EscribirParticio(const std::string& ruta, const std::string& texto);

}  // namespace motor
