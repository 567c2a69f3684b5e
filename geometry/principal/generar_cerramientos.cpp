/*
 * Builds the walls of the current floor's spaces in fixed stages: judge and report the outlines,
 * remove or fill each space, pair the floor's walls, connect the uninhabitable spaces with their
 * neighbours, apply the party-wall rules, then refresh scene and tree. The stages share the names
 * taken at the start and a list of defects with the same indices. Spaces are looked up by name
 * again in each stage, because the second may have destroyed some. The party-wall rules run over
 * the whole building, not just this floor.
 */
#include "geometry/principal/generar_cerramientos.h"

#include <string>
#include <vector>

#include "common/escena_edificio.h"
#include "common/fichero_log.h"
#include "common/lista_textos.h"
#include "common/poligono.h"
#include "enclosures/conectar_vecinos.h"
#include "enclosures/contorno_degenerado.h"
#include "enclosures/crear_cerramiento.h"
#include "enclosures/emparejar_muros.h"
#include "enclosures/generar_muros.h"
#include "enclosures/indice_espacios.h"
#include "envelope/muro.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/cambiar_tipo.h"
#include "geometry/principal/eliminar_elementos.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "library/libreria_reglas_dxf.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/hijos.h"
#include "model/planta.h"

namespace {

// Null both when the floor has no such child and when the child is not a space; callers test for
// it.
Espacio* EspacioDe(Planta& planta, const std::string& nombre) {
    return dynamic_cast<Espacio*>(planta.BuscarPorNombre(nombre));
}

int Multiplicado(const Espacio& espacio) {
    int multiplicado = 0;
    espacio.ObtenerEntero("Multiplicado", multiplicado);
    return multiplicado;
}

bool EsNoHabitable(const Espacio& espacio) {
    std::string tipo;
    espacio.ObtenerTexto("TipoEspacio", tipo);
    return tipo == "No habitable";
}

const Poligono* PoligonoDe(const Espacio& espacio) {
    return dynamic_cast<const Poligono*>(espacio.ObtenerObjetoPoligono());
}

}  // namespace

void btnCrearMurosClick(EstadoVentanaPrincipal& estado) {
    // Without a building, or when the current name finds no Planta in it, the command changes
    // nothing.
    Planta* planta =
        estado.edificio != nullptr
            ? dynamic_cast<Planta*>(estado.edificio->BuscarPorNombre(estado.plantaActual))
            : nullptr;
    if (planta == nullptr) {
        return;
    }
    const FicheroLog::UnaEscritura unaEscritura;
    ListaTextos nombres;
    planta->ListarNombres(nombres);
    // Every unfit outline is reported before anything is removed or built.
    std::vector<DefectoContorno> defectos;
    for (const std::string& nombre : nombres) {
        const Espacio* espacio = EspacioDe(*planta, nombre);
        const Poligono* poligono = espacio != nullptr ? PoligonoDe(*espacio) : nullptr;
        // Each name adds exactly one entry, Ninguno where there is no space or outline, so
        // defectos[i] belongs to nombres[i] in the later loops even after spaces are gone.
        defectos.push_back(poligono != nullptr ? DefectoDeContorno(*espacio, *poligono)
                                               : DefectoContorno::Ninguno);
        if (espacio != nullptr) {
            InformarContornoDegenerado(*espacio, defectos.back());
        }
    }
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        const std::string& nombre = nombres[i];
        Espacio* espacio = EspacioDe(*planta, nombre);
        const Poligono* poligono = espacio != nullptr ? PoligonoDe(*espacio) : nullptr;
        if (poligono == nullptr) {
            continue;
        }
        if (defectos[i] == DefectoContorno::MenosDeTresVertices) {
            // Done before the removal, which may destroy the outline with its space and would
            // leave the window's pointer dangling.
            if (poligono == estado.poligonoPlantaActual) {
                estado.poligonoPlantaActual = nullptr;
            }
            QuitarEspacio(estado, *espacio, false);
            // The name is the list's own copy, so it can still be compared after the space is
            // destroyed.
            if (estado.textoAuxiliar == nombre) {
                estado.textoAuxiliar.clear();
            }
        } else if (defectos[i] == DefectoContorno::Ninguno && Multiplicado(*espacio) == 0) {
            GenerarMuros(*espacio, true);
        }
    }
    // Pairing after each space would find what one pass after the last one finds.
    EmparejarPlanta(*planta, nombres);
    // The hand-overs add walls, never spaces: one index serves them all, the building's kept
    // from the last click while its floors and spaces stay as they were.
    const IndiceEspacios& vecinos = IndiceEspacios::DelEdificio(ObtenerEdificio("Edificio"));
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        // Spaces with fewer than three vertices need no test of their own: they were removed above
        // and the lookup gives null. The multiplier plays no part here.
        Espacio* espacio = EspacioDe(*planta, nombres[i]);
        // Nothing runs on an outline the import refused.
        if (espacio != nullptr && EsNoHabitable(*espacio) &&
            defectos[i] != DefectoContorno::NoFinito &&
            defectos[i] != DefectoContorno::FueraDelMapa &&
            defectos[i] != DefectoContorno::MalEscrito) {
            ConectarConVecinos(*espacio, vecinos);
        }
    }
    AplicarReglasMedianeras(estado);
    EscenaEdificio& escena = EscenaActual();
    escena.Redibujar();
    RellenarArbolDePlanta(estado, *planta);
    escena.Redibujar();
}

// Two parallel lists hold the rules: the position of a line type gives its construction. With
// types A, B and constructions X, Y, a side drawn as B finds position 1 and its enclosures receive
// Y. Sides without a matching rule keep theirs.
void AplicarReglasMedianeras(EstadoVentanaPrincipal& estado) {
    ListaTextos tiposLinea;
    ListaTextos construcciones;
    if (const bdReglaDXF* reglas = bdReglaDXF::Instancia(3)) {
        for (int i = 0; i < reglas->NumeroHijos(); ++i) {
            const ObjetoBase& regla = *reglas->ObtenerHijo(i);
            if (TextoPropiedad(regla, "Grupo") == "Medianeras") {
                tiposLinea.push_back(TextoPropiedad(regla, "TipoLinea"));
                construcciones.push_back(TextoPropiedad(regla, "Construccion"));
            }
        }
    }
    // Without party-wall rules the building is not walked at all.
    if (tiposLinea.empty()) {
        return;
    }
    Edificio& edificio = ObtenerEdificio("Edificio");
    ListaTextos plantas;
    edificio.ListarNombres(plantas);
    for (const std::string& nombrePlanta : plantas) {
        auto* planta = dynamic_cast<Planta*>(edificio.BuscarPorNombre(nombrePlanta));
        if (planta == nullptr) {
            continue;
        }
        ListaTextos espacios;
        planta->ListarNombres(espacios);
        for (const std::string& nombreEspacio : espacios) {
            Espacio* espacio = EspacioDe(*planta, nombreEspacio);
            const Poligono* poligono = espacio != nullptr ? PoligonoDe(*espacio) : nullptr;
            if (poligono == nullptr) {
                continue;
            }
            // The position in this list is the side number, counted from 0; it ties the line type
            // to the enclosures through their "Origen" text.
            const std::vector<std::string> lados = poligono->TiposLineaDxf();
            for (std::size_t lado = 0; lado < lados.size(); ++lado) {
                const int regla = IndiceSinMayusculas(tiposLinea, lados[lado]);
                if (regla < 0) {
                    continue;
                }
                espacio->PonerEntero("Contorno", static_cast<int>(lado));
                // Every enclosure of the side (an imported party wall beside a generated
                // exterior one) becomes a party wall with the rule's construction.
                const std::string origen = OrigenDeLado(static_cast<int>(lado));
                for (ObjetoBase* hijo : Hijos(*espacio)) {
                    if (TextoPropiedad(*hijo, "Origen") != origen) {
                        continue;
                    }
                    // The construction goes on the returned wall, not on hijo, which is not used
                    // again once it has been handed over. A null result skips the assignment.
                    if (Muro* medianera = ConvertirEnMedianera(estado, hijo)) {
                        medianera->PonerTexto("Construcción",
                                              construcciones[static_cast<std::size_t>(regla)]);
                    }
                }
            }
        }
    }
}
