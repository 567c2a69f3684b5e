// Where the wall and slab generation put the enclosures: every one on its own space and no place
// of a space covered twice, on the sample project and on buildings placed by offsets, turns and
// site coordinates; what the host already put on a side or at a slab's place stays alone there;
// and the same enclosures, with the same areas, wherever the building stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "common/coordenadas.h"
#include "common/escena_registrada.h"
#include "enclosures/cerramiento_tendido.h"
#include "envelope/muro.h"
#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/marcar_cubierta.h"
#include "geometry/principal/registro_escena.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/lugares_cerramientos.h"
#include "geometry/principal/tests/proyecto_generacion.h"
#include "model/espacio.h"
#include "model/hijos.h"
#include "model/planta.h"

namespace {

using proyecto_generacion::Espacio;
using proyecto_generacion::Planta;
using proyecto_generacion::Rectangulo;
using prueba_importacion::Bloque;

// Each enclosure of every space by floor, space, kind and neighbour, with its area
// ("P1/C 5>Ninguno": [25]), pieces under 0.1 left out.
using Resumen = std::map<std::string, std::vector<double>>;

class LugaresDeLaGeneracion : public PruebaGeneracionSobre<::testing::Test> {
  protected:
    // Walls on every floor, then slabs, each command followed by every check against the scene
    // the commands drew in.
    void Generar() { Generar(escena_); }
    void Generar(const EscenaRegistrada& escena) {
        for (ObjetoBase* planta : Hijos(ElEdificio())) {
            estado_->plantaActual = planta->ObtenerNombre();
            const invariantes::Captura antes(*estado_, escena);
            btnCrearMurosClick(*estado_);
            EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena)) << "walls";
        }
        btnForjadosClick(*estado_);
        // A roof piece under 0.1 in area leaves its outline in the polygon list, as the roof
        // generation does: the polygons are not checked after the slabs.
        EXPECT_TRUE(invariantes::ComprobarEscena(*estado_, escena));
        EXPECT_TRUE(invariantes::ComprobarArbol(*estado_));
        EXPECT_TRUE(invariantes::ComprobarLugares(*estado_)) << "slabs";
    }

    Resumen Resumir() {
        Resumen resumen;
        for (const ObjetoBase* planta : Hijos(ElEdificio())) {
            for (const ObjetoBase* espacio : Hijos(*planta)) {
                for (const ObjetoBase* muro : Hijos(*espacio)) {
                    const double area = invariantes::AreaPropia(*muro);
                    if (area >= 0.1) {
                        resumen[planta->ObtenerNombre() + "/" + espacio->ObtenerNombre() + " " +
                                std::to_string(muro->ObtenerTipo()) + ">" +
                                TextoPropiedad(*muro, "Vecino")]
                            .push_back(area);
                    }
                }
            }
        }
        for (auto& [clave, areas] : resumen) {
            std::sort(areas.begin(), areas.end());
        }
        return resumen;
    }

    // The enclosures of the space whose location names the side (counted from 1).
    std::vector<std::string> EnElLado(std::string_view planta, std::string_view espacio, int lado) {
        std::vector<std::string> nombres;
        for (const ObjetoBase* muro : Hijos(*EspacioDe(planta, espacio))) {
            if (TextoPropiedad(*muro, "Origen") == "ESPCO-V" + std::to_string(lado)) {
                nombres.push_back(muro->ObtenerNombre());
            }
        }
        return nombres;
    }
};

// Areas agree to the plan grid's millimetre along the pieces' cuts.
void CompararResumenes(const Resumen& lejos, const Resumen& enElOrigen) {
    std::vector<std::string> claves;
    std::vector<std::string> clavesLejos;
    for (const auto& [clave, areas] : enElOrigen) {
        claves.push_back(clave);
    }
    for (const auto& [clave, areas] : lejos) {
        clavesLejos.push_back(clave);
    }
    ASSERT_EQ(clavesLejos, claves);
    for (const auto& [clave, areas] : enElOrigen) {
        const std::vector<double>& suyas = lejos.at(clave);
        ASSERT_EQ(suyas.size(), areas.size()) << clave;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            EXPECT_NEAR(suyas[i], areas[i], 0.01 + 0.001 * areas[i]) << clave;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The shipped sample: the host's party walls, underground floors and slabs stay alone on their
// places, and the garage's and the bathroom's slabs lie under them although both spaces stand
// 6 m up their floors.

TEST_F(LugaresDeLaGeneracion, OnTheSampleEveryEnclosureStaysOnItsSpaceAndNoPlaceIsDoubled) {
    ImportarMuestra();
    const invariantes::Captura antes(*estado_, escena_);
    ASSERT_TRUE(invariantes::ComprobarLugares(*estado_));
    Generar();
    // Each party-wall side keeps the host's wall alone.
    EXPECT_EQ(EnElLado("Planta-Baja", "Estar-Cocina", 2),
              (std::vector<std::string>{"Medianera-Este-Estar"}));
    EXPECT_EQ(EnElLado("Planta-Baja", "Garaje", 4),
              (std::vector<std::string>{"Medianera-Oeste-Garaje"}));
    EXPECT_EQ(EnElLado("Planta-Primera", "Bano", 2),
              (std::vector<std::string>{"Medianera-Este-Bano"}));
    // One slab on each place between the floors, whether reached from below or from above: the
    // living room's own under the bedrooms, and the garage's, which the non-habitable garage hands
    // over to the bathroom, pointing back to it; it lies inside the bathroom's outline (y 6 to 9).
    const auto ALaAltura = [&](const char* inferior, const char* superior) {
        std::vector<const ObjetoBase*> muros;
        for (const auto& [planta, espacio] :
             {std::pair{"Planta-Baja", inferior}, std::pair{"Planta-Primera", superior}}) {
            for (const ObjetoBase* muro : Hijos(*EspacioDe(planta, espacio))) {
                if (EstaTendido(dynamic_cast<const Muro&>(*muro)) &&
                    std::fabs(muro->ObtenerCoordenadas()->AlturaMedia() - 3.0F) < 0.01F) {
                    muros.push_back(muro);
                }
            }
        }
        return muros;
    };
    const std::vector<const ObjetoBase*> estar = ALaAltura("Estar-Cocina", "Dormitorios");
    ASSERT_EQ(estar.size(), 1U);
    EXPECT_EQ(estar[0]->ObtenerNombre(), "Forjado-Estar");
    const std::vector<const ObjetoBase*> garaje = ALaAltura("Garaje", "Bano");
    ASSERT_EQ(garaje.size(), 1U);
    const ObjetoBase& forjado = *garaje[0];
    EXPECT_EQ(forjado.ObtenerPadre(), EspacioDe("Planta-Primera", "Bano"));
    EXPECT_EQ(TextoPropiedad(forjado, "Vecino"), "Garaje");
    const Coordenadas& puntos = *forjado.ObtenerCoordenadas();
    for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
        EXPECT_GE(puntos.Y(i), 6.0F - 0.01F);
        EXPECT_LE(puntos.Y(i), 9.0F + 0.01F);
    }
    EXPECT_NEAR(invariantes::AreaPropia(forjado), 18.0, 0.01);
}

// ---------------------------------------------------------------------------------------------
// Two floors of two 6 x 6 m rooms, the rooms placed from the floor's first vertex, the upper
// floor's rooms cut across the lower ones; the building placed in each way a host project
// places it: floors moved and turned, the building turned, the floors' outlines or offsets in
// site coordinates.

struct Colocacion {
    const char* nombre;
    const char* edificio;  // keys of BUILD-PARAMETERS
    const char* planta;    // keys of each FLOOR
    float x = 0.0F;        // where the floors' outline is drawn
    float y = 0.0F;
    const char* superior = "";  // further keys of the upper FLOOR, at the origin too
};

std::string Desplazado(const Colocacion& c) {
    const std::string enVertice = "\n LOCATION = FLOOR-V1";
    const std::string planta = c.planta;
    return Bloque("Edificio", "BUILD-PARAMETERS", c.edificio) +
           Rectangulo("PP", c.x, c.y, c.x + 6, c.y + 12) + Rectangulo("PA", 0, 0, 6, 6) +
           Rectangulo("PB", 0, 6, 6, 12) + Rectangulo("PC", 0, 0, 6, 4) +
           Rectangulo("PD", 0, 4, 6, 12) + Planta("P0", "PP", planta) +
           Espacio("A", "PA", enVertice) + Espacio("B", "PB", enVertice) +
           Planta("P1", "PP", planta + "\n Z = 3\n PREVIOUS = \"P0\"" + c.superior) +
           Espacio("C", "PC", enVertice) + Espacio("D", "PD", enVertice);
}

class Colocaciones : public LugaresDeLaGeneracion,
                     public ::testing::WithParamInterface<Colocacion> {};

TEST_P(Colocaciones, GiveTheEnclosuresOfTheBuildingAtTheOriginEachOnItsSpace) {
    Importar(Desplazado({"Origen", "AZIMUTH = 0", "", 0.0F, 0.0F, GetParam().superior}));
    Generar();
    const Resumen enElOrigen = Resumir();
    TearDown();
    SetUp();
    EscenaRegistrada otraEscena;
    PonerEscenaActual(&otraEscena);
    Importar(Desplazado(GetParam()));
    Generar(otraEscena);
    CompararResumenes(Resumir(), enElOrigen);
    // The upper rooms' floors: over both rooms below, as at the origin.
    EXPECT_EQ(enElOrigen.at("P1/D 5>Ninguno").size(), 2U);
}

const Colocacion kColocaciones[] = {
    {"FloorOffset", "AZIMUTH = 0", "\n X = 1.5\n Y = -2"},
    {"FloorOffsetAndTurned", "AZIMUTH = 0", "\n X = 1.5\n Y = -2\n AZIMUTH = 30"},
    {"BuildingTurned", "AZIMUTH = 23", "\n X = 1.5\n Y = -2\n AZIMUTH = 30"},
    {"FloorOffsetToSiteCoordinates", "AZIMUTH = 23",
     "\n X = 440001.5\n Y = 4473998\n AZIMUTH = 30"},
    {"OutlinesInSiteCoordinates", "AZIMUTH = 23", "\n X = 1.5\n Y = -2", 440000.0F, 4474000.0F},
    // The upper floor turned over the lower one: its floors' corners fall anywhere.
    {"UpperFloorTurnedInSiteCoordinates", "AZIMUTH = 23", "\n X = 440001.5\n Y = 4473998", 0.0F,
     0.0F, "\n AZIMUTH = 10"},
};

INSTANTIATE_TEST_SUITE_P(Lugares, Colocaciones, ::testing::ValuesIn(kColocaciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------------
// Two 5 x 5 m rooms side by side, 3 m high, with two more above: every wall measures 15.00 m2
// and every floor 25.00 m2, at the origin as at (440000, 4474000) turned 23 degrees.

std::string Bloque2x2(float x, float y, const char* azimut) {
    const auto Rect = [&](const char* nombre, float x0, float x1) {
        return Rectangulo(nombre, x + x0, y, x + x1, y + 5);
    };
    return Bloque("Edificio", "BUILD-PARAMETERS", azimut) + Rect("PP", 0, 10) + Rect("PA", 0, 5) +
           Rect("PB", 5, 10) + Planta("P0", "PP") + Espacio("A", "PA") + Espacio("B", "PB") +
           Planta("P1", "PP", "\n Z = 3\n PREVIOUS = \"P0\"") + Espacio("C", "PA") +
           Espacio("D", "PB");
}

TEST_F(LugaresDeLaGeneracion, FarFromTheOriginAndTurnedWallsAndSlabsKeepTheirAreas) {
    Importar(Bloque2x2(440000.0F, 4474000.0F, "AZIMUTH = 23"));
    Generar();
    int paredes = 0;
    int horizontales = 0;
    for (const ObjetoBase* planta : Hijos(ElEdificio())) {
        for (const ObjetoBase* espacio : Hijos(*planta)) {
            for (const ObjetoBase* muro : Hijos(*espacio)) {
                const auto& m = dynamic_cast<const Muro&>(*muro);
                const double area = invariantes::AreaPropia(m);
                const bool horizontal = m.EstaAlNivelDelSuelo() || m.EstaAlNivelDelTecho();
                EXPECT_NEAR(area, horizontal ? 25.0 : 15.0, 0.005) << muro->ObtenerNombre();
                (horizontal ? horizontales : paredes) += 1;
            }
        }
    }
    // Three facades each and one partition on each shared side; a floor each, the upper rooms'
    // floors being the slabs between the floors, which the lower rooms' tops do not double (the
    // upper rooms' roofs are another command's).
    EXPECT_EQ(paredes, 4 * 3 + 2);
    EXPECT_EQ(horizontales, 4);
}

// ---------------------------------------------------------------------------------------------
// What a host project already holds on a side or at a slab's place.

TEST_F(LugaresDeLaGeneracion, AHostUndergroundWallKeepsItsSideAlone) {
    Importar(Rectangulo("PP", 0, 0, 5, 5) + Planta("P0", "PP") + Espacio("R", "PP") +
             Bloque("Muro-Enterrado", "UNDERGROUND-WALL", "LOCATION = SPACE-V1"));
    Generar();
    EXPECT_EQ(EnElLado("P0", "R", 1), (std::vector<std::string>{"Muro-Enterrado"}));
    for (int lado = 2; lado <= 4; ++lado) {
        EXPECT_EQ(EnElLado("P0", "R", lado).size(), 1U) << lado;
    }
}

TEST_F(LugaresDeLaGeneracion, AHostPartyWallAndAHostSlabKeepTheirPlacesAlone) {
    Importar(
        Rectangulo("PP", 0, 0, 5, 5) + Planta("P0", "PP") + Espacio("R", "PP") +
        Bloque("Medianera", "INTERIOR-WALL", "INT-WALL-TYPE = ADIABATIC\n LOCATION = SPACE-V2") +
        Bloque("Forjado", "INTERIOR-WALL",
               "INT-WALL-TYPE = STANDARD\n NEXT-TO = \"S\"\n "
               "LOCATION = TOP") +
        Planta("P1", "PP", "\n Z = 3\n PREVIOUS = \"P0\"") + Espacio("S", "PP"));
    Generar();
    EXPECT_EQ(EnElLado("P0", "R", 2), (std::vector<std::string>{"Medianera"}));
    std::vector<std::string> techo;
    for (const ObjetoBase* muro : Hijos(*EspacioDe("P0", "R"))) {
        if (dynamic_cast<const Muro&>(*muro).EstaAlNivelDelTecho()) {
            techo.push_back(muro->ObtenerNombre());
        }
    }
    EXPECT_EQ(techo, (std::vector<std::string>{"Forjado"}));
}

// ---------------------------------------------------------------------------------------------
// A host project in site coordinates whose party walls and slabs the host already defined: the
// party walls on the outer sides; over the living room, the host's slab to the bedroom above;
// over the kitchen, a roof although the bathroom stands above it; under the kitchen, an interior
// wall to a space that no file holds, on the lowest floor; on the bedroom, the host's roof.

constexpr double kEste = 440000.0;
constexpr double kNorte = 4474000.0;

std::string ConMedianeras() {
    const auto Rect = [](const char* nombre, double x0, double x1) {
        return Rectangulo(nombre, kEste + x0, kNorte, kEste + x1, kNorte + 6);
    };
    const auto Medianera = [](const char* nombre, int lado) {
        return Bloque(nombre, "INTERIOR-WALL",
                      "INT-WALL-TYPE = ADIABATIC\n LOCATION = SPACE-V" + std::to_string(lado));
    };
    return Bloque("Edificio", "BUILD-PARAMETERS", "AZIMUTH = 23") + Rect("PP", 0, 10) +
           Rect("PA", 0, 6) + Rect("PB", 6, 10) + Planta("P0", "PP") + Espacio("Salon", "PA") +
           Medianera("Medianera-Salon", 4) +
           Bloque("Forjado-Salon", "INTERIOR-WALL",
                  "INT-WALL-TYPE = STANDARD\n NEXT-TO = \"Dormitorio\"\n LOCATION = TOP") +
           Bloque("Solera-Salon", "UNDERGROUND-WALL", "LOCATION = BOTTOM") +
           Espacio("Cocina", "PB") + Medianera("Medianera-Cocina", 2) +
           Bloque("Cubierta-Cocina", "ROOF", "LOCATION = TOP") +
           Bloque("Suelo-Cocina", "INTERIOR-WALL",
                  "INT-WALL-TYPE = STANDARD\n NEXT-TO = \"Sotano\"\n LOCATION = BOTTOM") +
           Planta("P1", "PP", "\n Z = 3\n PREVIOUS = \"P0\"") + Espacio("Dormitorio", "PA") +
           Medianera("Medianera-Dormitorio", 4) +
           Bloque("Cubierta-Dormitorio", "ROOF", "LOCATION = TOP") + Espacio("Bano", "PB") +
           Medianera("Medianera-Bano", 2);
}

struct Proyecto {
    const char* nombre;
    std::function<std::string()> texto;  // empty: the shipped sample
};

const Proyecto kProyectos[] = {
    {"Sample", {}},
    {"FloorOffsetToSiteCoordinates",
     [] {
         return Desplazado({"", "AZIMUTH = 23", "\n X = 440001.5\n Y = 4473998\n AZIMUTH = 30"});
     }},
    {"FarAndTurned", [] { return Bloque2x2(440000.0F, 4474000.0F, "AZIMUTH = 23"); }},
    {"HostPartyWallsAndSlabs", ConMedianeras},
};

void PrintTo(const Proyecto& proyecto, std::ostream* os) {
    *os << proyecto.nombre;
}

enum class Comando { Muros, Forjados, Cubierta };

const char* NombreDe(Comando comando) {
    switch (comando) {
        case Comando::Muros:
            return "walls";
        case Comando::Forjados:
            return "slabs";
        case Comando::Cubierta:
            return "Crear Cubierta";
    }
    return "";
}

struct Orden {
    const char* nombre;
    std::vector<Comando> comandos;
};

void PrintTo(const Orden& orden, std::ostream* os) {
    *os << orden.nombre;
}

const Orden kOrdenes[] = {
    {"RimClick", {Comando::Forjados}},
    {"CrearCubierta", {Comando::Cubierta}},
    {"Walls", {Comando::Muros}},
    {"WallsSlabsRoofs", {Comando::Muros, Comando::Forjados, Comando::Cubierta}},
    {"RoofsThenSlabs", {Comando::Cubierta, Comando::Forjados}},
};

class CadaComando : public LugaresDeLaGeneracion,
                    public ::testing::WithParamInterface<std::tuple<Proyecto, Orden>> {
  protected:
    // The command over every floor where it works on one floor, checked afterwards. A roof piece
    // under 0.1 in area leaves its outline in the polygon list, as the roof generation does: the
    // polygons are not checked after the slabs.
    void Ejecutar(Comando comando) {
        const invariantes::Captura antes(*estado_, escena_);
        switch (comando) {
            case Comando::Forjados:
                btnForjadosClick(*estado_);
                EXPECT_TRUE(invariantes::ComprobarEscena(*estado_, escena_));
                EXPECT_TRUE(invariantes::ComprobarArbol(*estado_));
                EXPECT_TRUE(invariantes::ComprobarLugares(*estado_));
                // Every floor, and every top under a floor, covered.
                for (ObjetoBase* planta : Hijos(ElEdificio())) {
                    EXPECT_TRUE(invariantes::ComprobarCubiertas(*estado_, *planta, Cara::Suelo));
                    if (TieneEncima(*planta)) {
                        EXPECT_TRUE(
                            invariantes::ComprobarCubiertas(*estado_, *planta, Cara::Techo));
                    }
                }
                return;
            case Comando::Muros:
                for (ObjetoBase* planta : Hijos(ElEdificio())) {
                    estado_->plantaActual = planta->ObtenerNombre();
                    btnCrearMurosClick(*estado_);
                }
                break;
            case Comando::Cubierta:
                for (ObjetoBase* planta : Hijos(ElEdificio())) {
                    CrearCubierta(*estado_, RegistroDe(*planta));
                    EXPECT_TRUE(invariantes::ComprobarCubiertas(*estado_, *planta, Cara::Techo));
                }
                break;
        }
        EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
    }

    bool TieneEncima(const ObjetoBase& planta) {
        const std::vector<ObjetoBase*> plantas = Hijos(ElEdificio());
        return std::any_of(plantas.begin(), plantas.end(), [&](const ObjetoBase* otra) {
            const auto* suya = dynamic_cast<const ::Planta*>(otra);
            return suya != nullptr && suya->ObtenerPlantaAnterior() == planta.ObtenerNombre();
        });
    }

    static RegistroEscena RegistroDe(ObjetoBase& planta) {
        return {planta.ObtenerTipo(),     {},     {}, planta.ObtenerNombre(),
                planta.ObtenerIdDibujo(), &planta};
    }
};

// Every command, run twice, leaves one enclosure on each place, whether the place is reached from
// one space or from the spaces on both of its sides.
TEST_P(CadaComando, LeavesOneEnclosureOnEachPlace) {
    const auto& [proyecto, orden] = GetParam();
    if (proyecto.texto) {
        Importar(proyecto.texto());
    } else {
        ImportarMuestra();
    }
    ASSERT_TRUE(invariantes::ComprobarLugares(*estado_));
    for (int vez = 1; vez <= 2; ++vez) {
        for (const Comando comando : orden.comandos) {
            SCOPED_TRACE(::testing::Message()
                         << "run " << vez << ", command " << NombreDe(comando));
            Ejecutar(comando);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lugares, CadaComando,
                         ::testing::Combine(::testing::ValuesIn(kProyectos),
                                            ::testing::ValuesIn(kOrdenes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) + "_" +
                                    std::get<1>(info.param).nombre;
                         });

// What the host defined at a slab's place stays there alone, reached from either side; what does
// not fit its place is named once in the error list, and no space whose floor is the top of the
// space below is reported without a floor.
TEST_F(LugaresDeLaGeneracion, TheHostsSlabsAndRoofsStayAloneOnTheirPlaces) {
    Importar(ConMedianeras());
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{
                  "MURO INTERIOR: Suelo-Cocina: su NEXT-TO (\"Sotano\") no es ning\xFAn espacio "
                  "le\xED"
                  "do; la generaci\xF3n lo mantiene como suelo del espacio y no pone otro "
                  "cerramiento en su lugar."}));
    Generar();
    for (ObjetoBase* planta : Hijos(ElEdificio())) {
        CrearCubierta(*estado_, {planta->ObtenerTipo(),
                                 {},
                                 {},
                                 planta->ObtenerNombre(),
                                 planta->ObtenerIdDibujo(),
                                 planta});
    }
    EXPECT_TRUE(invariantes::ComprobarLugares(*estado_));
    // The space's flat enclosures, in name order.
    const auto Horizontales = [&](std::string_view planta, std::string_view espacio) {
        std::vector<std::string> nombres;
        for (const ObjetoBase* muro : Hijos(*EspacioDe(planta, espacio))) {
            if (EstaTendido(dynamic_cast<const Muro&>(*muro))) {
                nombres.push_back(muro->ObtenerNombre());
            }
        }
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    };
    EXPECT_EQ(Horizontales("P0", "Salon"),
              (std::vector<std::string>{"Forjado-Salon", "Solera-Salon"}));
    EXPECT_EQ(Horizontales("P0", "Cocina"),
              (std::vector<std::string>{"Cubierta-Cocina", "Suelo-Cocina"}));
    // The bedroom's floor is the living room's slab, the bathroom's the kitchen's roof.
    EXPECT_EQ(Horizontales("P1", "Dormitorio"), (std::vector<std::string>{"Cubierta-Dormitorio"}));
    ASSERT_EQ(Horizontales("P1", "Bano").size(), 1U);
    EXPECT_EQ(EspacioDe("P1", "Bano")
                  ->ObtenerHijo(EspacioDe("P1", "Bano")->NumeroHijos() - 1)
                  ->ObtenerTipo(),
              8);
    for (const auto& [planta, espacio, lado, medianera] :
         std::vector<std::tuple<const char*, const char*, int, const char*>>{
             {"P0", "Salon", 4, "Medianera-Salon"},
             {"P0", "Cocina", 2, "Medianera-Cocina"},
             {"P1", "Dormitorio", 4, "Medianera-Dormitorio"},
             {"P1", "Bano", 2, "Medianera-Bano"}}) {
        EXPECT_EQ(EnElLado(planta, espacio, lado), (std::vector<std::string>{medianera}));
    }
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{
                  "Cubierta-Cocina: cubierta en el techo de Cocina, bajo el espacio Bano, donde va "
                  "un forjado entre espacios; se mantiene y la generaci\xF3n no pone otro "
                  "cerramiento en ese lugar.",
                  "MURO INTERIOR: Suelo-Cocina: muro interior en el suelo de Cocina, sin espacio "
                  "al otro lado: su vecino (\"Sotano\") no es ning\xFAn espacio; se mantiene y la "
                  "generaci\xF3n no pone otro cerramiento en ese lugar.",
                  "MURO INTERIOR: Suelo-Cocina: su NEXT-TO (\"Sotano\") no es ning\xFAn espacio "
                  "le\xED"
                  "do; la generaci\xF3n lo mantiene como suelo del espacio y no pone otro "
                  "cerramiento en su lugar."}));
}

}  // namespace
