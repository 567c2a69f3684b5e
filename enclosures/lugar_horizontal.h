#pragma once
// A space's floor and top as places. A slab is one place whether it is reached from the space
// below or from the one above: what the enclosures of any space lying flat there cover is held,
// and no generation puts a second enclosure over it.

#include <string_view>
#include <vector>

#include "enclosures/caja_rejilla.h"
#include "enclosures/piezas_region.h"
#include "platform/regiones.h"

class Espacio;
class IndiceHorizontal;
class Muro;
class ObjetoBase;

enum class Cara { Suelo, Techo };

// The space's base (its floor's "Z" plus its own) and its height.
struct NivelEspacio {
    float base = 0.0F;
    float altura = 0.0F;
};
NivelEspacio NivelDeEspacio(const Espacio& espacio);

// The face's level: the space's base, and its height above it for the top.
float NivelDeCara(const Espacio& espacio, Cara cara);
// Two levels within a centimetre: one place.
bool MismoNivel(float a, float b);

// The floors beyond the face: for the floor, the one the space's floor names as previous; for
// the top, those that name the space's floor so. In the building's child order.
std::vector<const ObjetoBase*> PlantasAlOtroLado(const Espacio& espacio, Cara cara);

// Whether a space of the space's building (its floor's parent) bears the name, or has it as its
// BDL name. The index answers the same without walking every space (IndiceHorizontal).
bool EsEspacioDelEdificio(const Espacio& espacio, std::string_view nombre);

// What enclosures lying flat at the face's level hold over the space's plan: its own, those of
// the other spaces of its floor (a space drawn over others shares their places), and those of
// the spaces of the floors beyond. Gathered once, from the spaces whose box shares area with the
// space's plan box, for the questions a command asks of it.
class OcupadoEnCara {
  public:
    OcupadoEnCara(const Espacio& espacio, Cara cara, const IndiceHorizontal& indice);

    // Whether one of the plans is a rectangle along the axes that holds the space's plan box:
    // what is held there is then the whole plan, exactly, with no clipper work.
    bool PorUnRectangulo() const;
    // The plan held over the space's plan; empty when nothing stands there.
    plataforma::RegionPlano Plano() const;

  private:
    const plataforma::RegionPlano* propio_;
    CajaRejilla caja_;
    std::vector<std::vector<plataforma::PuntoRejilla>> planos_;
};

// OcupadoEnCara's plan, for a command that asks nothing else.
plataforma::RegionPlano PlanoOcupado(const Espacio& espacio, Cara cara,
                                     const IndiceHorizontal& indice);

// The hole-free pieces of the space's plan that `ocupado`, what is held at one of its faces,
// leaves free: where a command lays its enclosure on a face partly held. None when the face is
// held whole, but for the grid's slivers, or the space has no plan.
std::vector<ContornoRejilla> PiezasLibres(const Espacio& espacio,
                                          const plataforma::RegionPlano& ocupado);

// The space's enclosures lying flat at the face's level, in child order.
std::vector<Muro*> CerramientosEnCara(const Espacio& espacio, Cara cara);

// The plan of a flat enclosure's points, each on the nearest grid point.
plataforma::RegionPlano PlanoDeCerramiento(const Muro& muro);

// More than the grid's rounding slivers (0.01 m2).
bool CubreAlgo(const plataforma::RegionPlano& region);

// The region less the other; the region itself when the other is empty.
plataforma::RegionPlano Sin(const plataforma::RegionPlano& region,
                            const plataforma::RegionPlano& otra);
