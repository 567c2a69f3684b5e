#include "geometry/principal/generar_cerramientos.h"

#include <string>
#include <vector>

#include "common/escena_edificio.h"
#include "common/lista_textos.h"
#include "common/poligono.h"
#include "enclosures/conectar_vecinos.h"
#include "enclosures/crear_cerramiento.h"
#include "enclosures/emparejar_muros.h"
#include "enclosures/generar_muros.h"
#include "envelope/muro.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/cambiar_tipo.h"
#include "geometry/principal/eliminar_elementos.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "library/libreria_reglas_dxf.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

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

// Each space that is not multiplied is paired with the spaces after it and with the multiplied
// ones before it.
void EmparejarPlanta(Planta& planta, const ListaTextos& nombres) {
    const std::size_t n = nombres.size();
    for (std::size_t j = 0; j < n; ++j) {
        Espacio* espacio = EspacioDe(planta, nombres[j]);
        if (espacio == nullptr) {
            continue;
        }
        ListaTextos vecinos(nombres.begin() + static_cast<std::ptrdiff_t>(j) + 1, nombres.end());
        for (std::size_t k = 0; k < j; ++k) {
            const Espacio* anterior = EspacioDe(planta, nombres[k]);
            if (anterior != nullptr && Multiplicado(*anterior) != 0 &&
                IndiceSinMayusculas(vecinos, nombres[k]) < 0) {
                vecinos.push_back(nombres[k]);
            }
        }
        if (Multiplicado(*espacio) == 0) {
            ActualizarMuros(*espacio, vecinos);
        }
    }
}

}  // namespace

void btnCrearMurosClick(EstadoVentanaPrincipal& estado) {
    Planta* planta =
        estado.edificio != nullptr
            ? dynamic_cast<Planta*>(estado.edificio->BuscarPorNombre(estado.plantaActual))
            : nullptr;
    if (planta == nullptr) {
        return;
    }
    ListaTextos nombres;
    planta->ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        Espacio* espacio = EspacioDe(*planta, nombre);
        const Poligono* poligono = espacio != nullptr ? PoligonoDe(*espacio) : nullptr;
        if (poligono != nullptr) {
            if (poligono->NumeroVertices() < 3) {
                if (poligono == estado.poligonoPlantaActual) {
                    estado.poligonoPlantaActual = nullptr;
                }
                QuitarEspacio(estado, *espacio, false);
                if (estado.textoAuxiliar == nombre) {
                    estado.textoAuxiliar.clear();
                }
            } else if (Multiplicado(*espacio) == 0) {
                GenerarMuros(*espacio, true);
            }
        }
        EmparejarPlanta(*planta, nombres);
    }
    for (const std::string& nombre : nombres) {
        Espacio* espacio = EspacioDe(*planta, nombre);
        if (espacio != nullptr && EsNoHabitable(*espacio)) {
            ConectarConVecinos(*espacio);
        }
    }
    AplicarReglasMedianeras(estado);
    EscenaEdificio& escena = EscenaActual();
    escena.Redibujar();
    RellenarArbol(estado);
    escena.Redibujar();
}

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
            const std::vector<std::string> lados = poligono->TiposLineaDxf();
            for (std::size_t lado = 0; lado < lados.size(); ++lado) {
                const int regla = IndiceSinMayusculas(tiposLinea, lados[lado]);
                if (regla < 0) {
                    continue;
                }
                espacio->PonerEntero("Contorno", static_cast<int>(lado));
                ConvertirEnMedianera(estado, CrearCerramiento(*espacio, "Pared", 3));
                if (Muro* medianera = CrearCerramiento(*espacio, "Pared", 3)) {
                    medianera->PonerTexto("Construcción",
                                          construcciones[static_cast<std::size_t>(regla)]);
                }
            }
        }
    }
}
