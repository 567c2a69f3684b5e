#include "geometry/principal/generar_forjados.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/escena_edificio.h"
#include "common/fichero_log.h"
#include "common/lista_textos.h"
#include "common/mensajes_aerovia.h"
#include "common/version.h"
#include "enclosures/cerramiento_sin_encaje.h"
#include "enclosures/conectar_vecinos.h"
#include "enclosures/crear_cerramiento.h"
#include "enclosures/generar_muros.h"
#include "enclosures/generar_suelos.h"
#include "enclosures/generar_techos.h"
#include "enclosures/indice_espacios.h"
#include "enclosures/indice_horizontal.h"
#include "enclosures/lugar_horizontal.h"
#include "enclosures/pieza_horizontal.h"
#include "envelope/muro.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "library/grupos_construccion.h"
#include "model/defectos.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/hijos.h"
#include "model/planta.h"

namespace {

// Less than the smallest piece the generation lays: a floor left bare by less is not told.
constexpr double kAreaSinSuelo = 0.1 * 1e6;  // 0.1 m2 in grid units

struct Plantas {
    Planta* actual = nullptr;
    Planta* anterior = nullptr;
};

// Built once for the command over a building whose spaces it neither adds nor moves.
struct Indices {
    explicit Indices(const ObjetoBase& edificio) : horizontal(edificio), espacios(edificio) {}
    IndiceHorizontal horizontal;
    IndiceEspacios espacios;
};

// The floor's spaces as they stand when the walk begins: the actions add and remove enclosures,
// never spaces.
template <typename Accion>
void ParaCadaEspacio(Planta& planta, Accion accion) {
    for (ObjetoBase* hijo : Hijos(planta)) {
        auto* espacio = dynamic_cast<Espacio*>(hijo);
        if (espacio != nullptr && GeneraHorizontales(*espacio)) {
            accion(*espacio);
        }
    }
}

bool EsNoHabitable(const Espacio& espacio) {
    std::string tipo;
    espacio.ObtenerTexto("TipoEspacio", tipo);
    return tipo == "No habitable";
}

int Multiplicador(const Planta* planta) {
    int multiplicador = 0;
    if (planta != nullptr) {
        planta->ObtenerEntero("Multiplicador", multiplicador);
    }
    return multiplicador;
}

// A floor that stands for several floors has adiabatic slabs between its copies and to the floor
// below.
bool Repetida(const Plantas& plantas) {
    return Multiplicador(plantas.actual) > 1 || Multiplicador(plantas.anterior) > 1;
}

// Its tilt back to the default, so that its place gives it.
void LosaAdiabatica(const EstadoVentanaPrincipal& estado, Espacio& espacio,
                    std::string_view tipoNombre) {
    Muro* losa = CrearCerramiento(espacio, tipoNombre, 5);
    if (losa == nullptr) {
        return;
    }
    std::string construccion;
    if (estado.defectos != nullptr) {
        estado.defectos->ObtenerTexto("PEConstruccionH", construccion);
    }
    losa->PonerTexto("Construcción", construccion);
    losa->PonerTexto("TipoParamento", "ADIABATICO");
    losa->PonerTexto("Grupo", grupos::kParticionHorizontal);
    losa->PonerTexto("Inclinación", "0");
    losa->PonerColorAtributo("colorInclinación", kColorVerde);
    losa->CalcularGeometria3D();
}

// The adiabatic slab of a repeated floor on the part of the face that nothing holds: whole, by
// location, where nothing holds any of it; else in pieces, as the slab generation lays them.
void LosasAdiabaticas(const EstadoVentanaPrincipal& estado, Espacio& espacio, Cara cara,
                      const IndiceHorizontal& indice) {
    const plataforma::RegionPlano ocupado = PlanoOcupado(espacio, cara, indice);
    if (!CubreAlgo(ocupado)) {
        LosaAdiabatica(estado, espacio, cara == Cara::Suelo ? "SueloInterior" : "TechoInterior");
        return;
    }
    const ClasePieza techo{espacio.ObtenerNombreBDL() + "_FI", 5, "PEConstruccionH",
                           grupos::kParticionHorizontal, true};
    for (const ContornoRejilla& pieza : PiezasLibres(espacio, ocupado)) {
        if (cara == Cara::Suelo) {
            ForjadoDeSuelo(espacio, pieza);
        } else {
            PiezaDeTecho(espacio, techo, pieza);
        }
    }
}

void Suelos(const EstadoVentanaPrincipal& estado, const Plantas& plantas, const Indices& indices) {
    const std::string inferior = plantas.actual->ObtenerPlantaAnterior();
    ParaCadaEspacio(*plantas.actual, [&](Espacio& espacio) {
        // A floor already in place is kept, whatever its kind. The lowest floor stands on the
        // ground or over open air, repeated or not.
        if (BuscarSuelo(espacio) == nullptr) {
            if (plantas.anterior == nullptr) {
                SueloSinPlantaInferior(espacio);
            } else if (Repetida(plantas)) {
                LosasAdiabaticas(estado, espacio, Cara::Suelo, indices.horizontal);
            } else {
                GenerarSuelos(espacio, inferior, indices.horizontal);
            }
        }
        if (EsNoHabitable(espacio)) {
            EliminarParticionesTechoVecinos(espacio, indices.espacios);
            ConectarConVecinos(espacio, indices.espacios);
        }
    });
}

void TechosDeLaAnterior(const EstadoVentanaPrincipal& estado, const Plantas& plantas,
                        const Indices& indices) {
    const std::string superior = plantas.actual->ObtenerNombre();
    ParaCadaEspacio(*plantas.anterior, [&](Espacio& espacio) {
        if (Repetida(plantas)) {
            LosasAdiabaticas(estado, espacio, Cara::Techo, indices.horizontal);
        } else {
            GenerarTechos(espacio, superior, indices.horizontal);
        }
        if (EsNoHabitable(espacio)) {
            ConectarConVecinos(espacio, indices.espacios);
        }
    });
}

// A floor of the space's own placed by its location covers the whole plan.
bool SueloEntero(const Espacio& espacio) {
    const std::vector<Muro*> suelos = CerramientosEnCara(espacio, Cara::Suelo);
    return std::any_of(suelos.begin(), suelos.end(), [](const Muro* suelo) {
        return TextoPropiedad(*suelo, "Poligono") == "Ninguno" &&
               EsOrigenDeSuelo(TextoPropiedad(*suelo, "Origen"));
    });
}

// A space the generation left with nothing at its floor's level, neither its own nor the top of
// a space below, or with part of it bare, reported so that no floor goes missing unnoticed; and
// what it kept at a floor or a top although its kind does not fit there.
void InformarEspacios(Edificio& edificio, const IndiceHorizontal& indice) {
    ListaTextos plantas;
    edificio.ListarNombres(plantas);
    for (const std::string& nombre : plantas) {
        auto* planta = dynamic_cast<Planta*>(edificio.BuscarPorNombre(nombre));
        if (planta == nullptr) {
            continue;
        }
        ParaCadaEspacio(*planta, [&indice](Espacio& espacio) {
            InformarCerramientosSinEncaje(espacio, Cara::Suelo, indice);
            if (!indice.PlantasAlOtroLado(espacio, Cara::Techo).empty()) {
                InformarCerramientosSinEncaje(espacio, Cara::Techo, indice);
            }
            if (SueloEntero(espacio)) {
                return;
            }
            const plataforma::RegionPlano ocupado = PlanoOcupado(espacio, Cara::Suelo, indice);
            std::string falta;
            if (!CubreAlgo(ocupado)) {
                if (BuscarSuelo(espacio) == nullptr) {
                    falta = ": la generaci\xF3n de forjados lo ha dejado sin suelo.";
                }
            } else if (const plataforma::RegionPlano* propio =
                           espacio.ObtenerCoordenadas()->ObtenerContorno();
                       propio != nullptr && Sin(*propio, ocupado).Area() >= kAreaSinSuelo) {
                falta = ": la generaci\xF3n de forjados ha dejado sin suelo parte de su planta.";
            }
            if (!falta.empty()) {
                FicheroLog& log = FicheroLog::Instancia();
                log.PonerEstado(espacio.ObtenerTipo(), "mal");
                log.AnadirError(espacio.ObtenerTipo(), espacio.ObtenerNombre() + falta);
            }
        });
    }
}

// The enclosures made after the code `ultimo` was given, and the spaces the command works on.
struct Hecho {
    int nuevos = 0;
    int espacios = 0;
};

Hecho Contar(Edificio& edificio, int ultimo) {
    Hecho hecho;
    for (ObjetoBase* planta : Hijos(edificio)) {
        for (ObjetoBase* hijo : Hijos(*planta)) {
            auto* espacio = dynamic_cast<Espacio*>(hijo);
            if (espacio == nullptr) {
                continue;
            }
            hecho.espacios += GeneraHorizontales(*espacio) ? 1 : 0;
            for (const ObjetoBase* cerramiento : Hijos(*espacio)) {
                if (dynamic_cast<const Muro*>(cerramiento) != nullptr &&
                    cerramiento->ObtenerIdDibujo() > ultimo) {
                    ++hecho.nuevos;
                }
            }
        }
    }
    return hecho;
}

// A command that laid nothing says so, and why: on a click of the tree panel's rim, nothing else
// on screen would tell.
void AvisarSiNadaPuesto(const Hecho& hecho) {
    if (hecho.nuevos > 0) {
        return;
    }
    MensajesAerovia().Mostrar(
        hecho.espacios == 0
            ? "No se ha creado ning\xC3\xBAn forjado: ning\xC3\xBAn espacio admite forjados "
              "(los espacios multiplicados y los de contorno rechazado se dejan fuera)."
            : "No se ha creado ning\xC3\xBAn forjado: cada suelo y cada techo de los espacios "
              "ya tiene su cerramiento.",
        "Crear Forjados", plataforma::Botones::Aceptar, plataforma::Icono::Informacion);
}

}  // namespace

bool GeneraHorizontales(const Espacio& espacio) {
    int multiplicado = 0;
    espacio.ObtenerEntero("Multiplicado", multiplicado);
    return multiplicado == 0 && !espacio.ContornoRechazado();
}

void btnForjadosClick(EstadoVentanaPrincipal& estado) {
    const FicheroLog::UnaEscritura unaEscritura;
    const int ultimo = UltimoCodigoUnico();
    Edificio& edificio =
        estado.edificio != nullptr ? *estado.edificio : ObtenerEdificio("Edificio");
    const Indices indices(edificio);
    ListaTextos nombres;
    edificio.ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        Plantas plantas;
        plantas.actual = dynamic_cast<Planta*>(edificio.BuscarPorNombre(nombre));
        if (plantas.actual == nullptr) {
            MensajesAerovia().Mostrar("Error al buscar la planta actual", "Error");
            return;
        }
        plantas.anterior = dynamic_cast<Planta*>(
            edificio.BuscarPorNombre(plantas.actual->ObtenerPlantaAnterior()));
        Suelos(estado, plantas, indices);
        if (plantas.anterior != nullptr) {
            TechosDeLaAnterior(estado, plantas, indices);
        }
    }
    InformarEspacios(edificio, indices.horizontal);
    RellenarArbol(estado);
    EscenaActual().Redibujar();
    AvisarSiNadaPuesto(Contar(edificio, ultimo));
}
