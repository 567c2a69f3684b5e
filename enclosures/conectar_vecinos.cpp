/*
 * Moves a space's interior walls over to the neighbours they name, and drops walls whose partition
 * a neighbour already holds at its ceiling. Both commands take a list of child names first, then
 * resolve each name to a wall and a neighbour, since walls are deleted on the way. In the
 * hand-over the wall's "Origen" chooses the path: by points, in the neighbour's frame, or by side,
 * through the corners both outlines share. The new partition is filled from the old wall, so the
 * old wall has to be deleted last.
 */
#include "enclosures/conectar_vecinos.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/coordenadas.h"
#include "common/mensajes_aerovia.h"
#include "enclosures/crear_cerramiento.h"
#include "enclosures/indice_espacios.h"
#include "enclosures/lado_de_origen.h"
#include "enclosures/mover_ventanas.h"
#include "enclosures/quitar_cerramiento.h"
#include "envelope/marco_espacio.h"
#include "envelope/muro.h"
#include "model/edificio.h"
#include "model/espacio.h"

namespace {

constexpr float kNormalHorizontal = 0.7F;

bool EsHorizontal(std::string_view origen) {
    return origen == "TOP" || origen == "BOTTOM" || origen == "BOTTON" || origen == "TECHO" ||
           origen == "SUELO";
}

struct ParedConVecino {
    Muro* muro = nullptr;
    Espacio* vecino = nullptr;
};

// The space's interior wall of that name and the space its "Vecino" names; nothing when either
// is missing, or when the name is the space's own: a space is never its own neighbour.
ParedConVecino BuscarParedConVecino(Espacio& espacio, const std::string& nombre,
                                    const IndiceEspacios& indice) {
    // A name without a child and a child that is no wall both end as null here, as a dynamic_cast
    // of null is null.
    auto* muro = dynamic_cast<Muro*>(espacio.BuscarPorNombre(nombre));
    if (muro == nullptr || muro->ObtenerTipo() != 5) {
        return {};
    }
    Espacio* vecino = indice.Buscar(TextoPropiedad(*muro, "Vecino"));
    return vecino != nullptr && vecino != &espacio ? ParedConVecino{muro, vecino}
                                                   : ParedConVecino{};
}

// The child is looked up by the name CrearHijo returns, not by the one asked for, as the two can
// differ when that name is taken. The result is null when the child is not found as a wall, so
// callers test it before filling it.
Muro* NuevaParticion(Espacio& vecino, std::string_view sufijo) {
    const std::string nombre = vecino.CrearHijo(vecino.ObtenerNombre() + std::string(sufijo), 5);
    auto* particion = dynamic_cast<Muro*>(vecino.BuscarPorNombre(nombre));
    if (particion != nullptr) {
        particion->PonerEspacioDeOrigen(vecino.ObtenerPadre(), vecino.ObtenerNombre());
    }
    return particion;
}

// The wall's points as a new list; reversed (keeping the first) when asked or when they lie
// in a horizontal plane.
void CopiarPuntos(const Muro& muro, Coordenadas& copia, bool invertirSiempre) {
    const Coordenadas& puntos = *muro.ObtenerCoordenadas();
    copia.CopiarDe(puntos.NumeroPuntos());
    for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
        const Vec3d p = puntos.Punto(i);
        copia.PonerPunto(i, p.x, p.y, p.z);
    }
    // When reversal is asked for, the normal is not computed. Otherwise it decides: a vertical
    // part above 0.7 in either direction reverses the points, and a polygon without a normal keeps
    // its order.
    bool invertir = invertirSiempre;
    if (!invertir) {
        const Vector3* normal = copia.ComprobarPoligono();
        invertir = normal != nullptr && std::fabs(normal->z) > kNormalHorizontal;
    }
    if (invertir) {
        // The form without arguments does the reversal: A, B, C, D becomes A, D, C, B, which turns
        // the normal round and leaves the first point in place.
        copia.CopiarPuntos();
    }
}

// A partition on the wall's points, facing the other way.
void EntregarPorPuntos(Espacio& espacio, const Muro& muro, Espacio& vecino, std::string_view sufijo,
                       bool horizontal) {
    Muro* particion = NuevaParticion(vecino, sufijo);
    if (particion == nullptr) {
        return;
    }
    Coordenadas puntos;
    CopiarPuntos(muro, puntos, horizontal);
    // Described in the neighbour's frame, where its placement carries them back.
    if (const std::optional<MarcoEspacio> marco = MarcoEspacio::De(vecino)) {
        // Point i is read before it is overwritten, so one list serves as source and target. If
        // the neighbour yields no frame, the points go on as copied.
        for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
            const Vec3d p = marco->AlEspacio(puntos.Punto(i));
            puntos.PonerPunto(i, p.x, p.y, p.z);
        }
    }
    particion->PonerVertices(puntos);
    particion->PonerTexto("Construcción", TextoPropiedad(muro, "Construcción"));
    particion->PonerTexto("Vecino", espacio.ObtenerNombre());
    // Called once the vertices are in place, so that the geometry is that of the new points.
    particion->CalcularGeometria3D();
    particion->PonerComprobarRequisitos(true);
}

// Tells the caller what to do with the wall: delete it after Hecha, keep it and go on after
// Omitida, keep it and stop the whole hand-over after SinVerticeComun.
enum class Entrega { Hecha, Omitida, SinVerticeComun };

// The wall's windows go with it.
Entrega EntregarLado(Espacio& espacio, Muro& muro, Espacio& vecino, std::string_view origen) {
    const Coordenadas& propios = *espacio.ObtenerCoordenadas();
    const int n = propios.NumeroPuntos();
    const std::optional<int> lado = LadoDeOrigenCerramiento(origen, n);
    if (!lado) {
        return Entrega::Omitida;
    }
    // The last side closes the outline: with four points, side 3 runs from point 3 to point 0.
    const int siguiente = *lado + 1 == n ? 0 : *lado + 1;
    const Coordenadas& suyos = *vecino.ObtenerCoordenadas();
    int inicio = -1;
    int fin = -1;
    const Vec3d a = propios.Punto(*lado);
    const Vec3d b = propios.Punto(siguiente);
    // An index still at -1 after its search means that no corner of the neighbour matched. Both
    // ends are needed for the side to count as shared, though only the end's index names the new
    // side.
    suyos.BuscarPuntoCercano(a.x, a.y, inicio);
    suyos.BuscarPuntoCercano(b.x, b.y, fin);
    if (inicio == -1 || fin == -1) {
        MensajesAerovia().Mostrar("No hay vértice común entre los dos espacios", "Información");
        return Entrega::SinVerticeComun;
    }
    Muro* particion = NuevaParticion(vecino, "_PI");
    if (particion == nullptr) {
        return Entrega::Omitida;
    }
    // The copy comes first, because it brings the wall's own values and the lines below must
    // replace its location and neighbour.
    particion->CopiarDe(muro);
    // Outlines that wind the same way run along a shared side in opposite directions, so the
    // neighbour's side starts where this one ends. Take a side from (5,0) to (5,4) and a neighbour
    // with corners (5,0), (9,0), (9,4), (5,4): the end matches corner 3, and the location is
    // "ESPCO-V4".
    particion->PonerTexto("Origen", OrigenDeLado(fin));
    particion->PonerTexto("Vecino", espacio.ObtenerNombre());
    particion->CalcularGeometria3D();
    // The windows have to move before the caller deletes the wall, which takes along those it
    // still holds.
    MoverVentanas(muro, *particion);
    particion->PonerComprobarRequisitos(true);
    return Entrega::Hecha;
}

}  // namespace

void ConectarConVecinos(Espacio& espacio, const IndiceEspacios& indice) {
    ListaTextos nombres;
    // A list of names, not a walk over the children, because the loop deletes walls and creating
    // partitions may change what an index points to.
    espacio.ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        const auto [muro, vecino] = BuscarParedConVecino(espacio, nombre, indice);
        if (muro == nullptr) {
            continue;
        }
        if (TextoPropiedad(*vecino, "TipoEspacio") == "No habitable") {
            muro->PonerComprobarRequisitos(false);
            continue;
        }
        const std::string origen = TextoPropiedad(*muro, "Origen");
        // The fixed horizontal names are tested first; of the rest, a capital V marks a side, as
        // in "ESPCO-V3".
        if (EsHorizontal(origen)) {
            EntregarPorPuntos(espacio, *muro, *vecino, "_FI", true);
        } else if (origen.find('V') != std::string::npos) {
            const Entrega entrega = EntregarLado(espacio, *muro, *vecino, origen);
            if (entrega == Entrega::SinVerticeComun) {
                // Walls handed over earlier in the loop stay with their neighbours; this wall and
                // those after it stay with the space.
                return;
            }
            if (entrega == Entrega::Omitida) {
                continue;
            }
        } else {
            EntregarPorPuntos(espacio, *muro, *vecino, "_PI", false);
        }
        QuitarCerramiento(espacio, *muro);
    }
}

void ConectarConVecinos(Espacio& espacio) {
    ConectarConVecinos(espacio, IndiceEspacios::AlPedir(ObtenerEdificio("Edificio")));
}

void EliminarParticionesTechoVecinos(Espacio& espacio, const IndiceEspacios& indice) {
    ListaTextos nombres;
    espacio.ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        const auto [muro, vecino] = BuscarParedConVecino(espacio, nombre, indice);
        if (muro == nullptr) {
            continue;
        }
        // One matching partition at the neighbour's ceiling is enough to delete the wall. The
        // neighbour's children are only read.
        for (int i = 0; i < vecino->NumeroHijos(); ++i) {
            const auto* suyo = dynamic_cast<const Muro*>(vecino->ObtenerHijo(i));
            if (suyo != nullptr && suyo->ObtenerTipo() == 5 &&
                TextoPropiedad(*suyo, "Vecino") == espacio.ObtenerNombre() &&
                suyo->EstaAlNivelDelTecho()) {
                QuitarCerramiento(espacio, *muro);
                // Leaving the loop is essential: the wall is gone, and a second match would delete
                // it again.
                break;
            }
        }
    }
}

void EliminarParticionesTechoVecinos(Espacio& espacio) {
    EliminarParticionesTechoVecinos(espacio, IndiceEspacios::AlPedir(ObtenerEdificio("Edificio")));
}
