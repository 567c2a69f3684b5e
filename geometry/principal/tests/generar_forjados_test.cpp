// The slab generation over every floor: interior slabs of repeated floors, floors and ceilings
// between floors, and the floors of the lowest floor on the ground or over open air.

#include "geometry/principal/generar_forjados.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/cambios.h"
#include "common/coordenadas.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/lugares_cerramientos.h"
#include "geometry/principal/tests/proyecto_generacion.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

using proyecto_generacion::Cerramientos;
using proyecto_generacion::Espacio;
using proyecto_generacion::Planta;
using proyecto_generacion::Rectangulo;
using prueba_importacion::Bloque;
using prueba_importacion::Estructura;

const std::string kPoligonos =
    Rectangulo("PP", 0, 0, 10, 5) + Rectangulo("PA", 0, 0, 5, 5) + Rectangulo("PB", 5, 0, 10, 5);
const std::string kLosaSuelo = "5 SUELO Partición interior horizontal ADIABATICO>Ninguno";
const std::string kLosaTecho = "5 TECHO Partición interior horizontal ADIABATICO>Ninguno";

template <typename Base>
class PruebaForjadosSobre : public PruebaGeneracionSobre<Base> {
  protected:
    void SetUp() override {
        PruebaGeneracionSobre<Base>::SetUp();
        this->estado_->defectos->PonerTexto("PEConstruccionH", "Forjado-Defecto");
    }
    // The command, followed by the check of what it leaves behind.
    void Forjados() {
        const invariantes::Captura antes(*this->estado_, this->escena_);
        btnForjadosClick(*this->estado_);
        EXPECT_TRUE(invariantes::Comprobar(antes, *this->estado_, this->escena_));
    }
};

using GeneracionDeForjados = PruebaForjadosSobre<::testing::Test>;

struct CasoRepetida {
    const char* nombre;
    const char* clavesInferior;
    const char* clavesSuperior;
};

class PlantaRepetida : public PruebaForjadosSobre<::testing::TestWithParam<CasoRepetida>> {};

// Whichever of the two floors stands for three, the slab between them is adiabatic and laid once,
// as the upper space's floor; a multiplied space gets none, and the space under it takes the slab
// as its top.
TEST_P(PlantaRepetida, GetsAdiabaticSlabsAboveAndBelow) {
    Importar(kPoligonos + Planta("P0", "PP", GetParam().clavesInferior) + Espacio("S1", "PA") +
             Espacio("S2", "PB") +
             Planta("P1", "PP",
                    std::string("\n Z = 3\n PREVIOUS = \"P0\"") + GetParam().clavesSuperior) +
             Espacio("T1", "PA") + Espacio("T2", "PB", "\n MULTIPLIED = 1"));
    Forjados();
    EXPECT_EQ(De("P1", "T1"), (std::vector<std::string>{kLosaSuelo}));
    EXPECT_EQ(De("P1", "T2"), (std::vector<std::string>{}));
    EXPECT_EQ(De("P0", "S1"), (std::vector<std::string>{"6 SUELO Suelos"}));
    EXPECT_EQ(De("P0", "S2"), (std::vector<std::string>{"6 SUELO Suelos", kLosaTecho}));
    for (const ObjetoBase* losa :
         {EspacioDe("P1", "T1")->ObtenerHijo(0), EspacioDe("P0", "S2")->ObtenerHijo(1)}) {
        EXPECT_EQ(TextoPropiedad(*losa, "Construcción"), "Forjado-Defecto");
        PropiedadColor color = kColorRojo;
        losa->ObtenerColor("Inclinación", color);
        EXPECT_EQ(color, kColorVerde);
        EXPECT_TRUE(Dibujado(losa->ObtenerIdDibujo())) << losa->ObtenerNombre();
    }
}

const CasoRepetida kCasosRepetida[] = {
    {"UpperFloorOfThree", "", "\n MULTIPLIER = 3"},
    {"LowerFloorOfThree", "\n MULTIPLIER = 3", ""},
};

INSTANTIATE_TEST_SUITE_P(Tabla, PlantaRepetida, ::testing::ValuesIn(kCasosRepetida),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoRepetidaEnParte {
    const char* nombre;
    std::string proyecto;  // a floor P0 under P1, one of them repeated
    const char* planta;    // of the space whose face is held in part
    const char* espacio;
    double descubierto;  // m2 of that face that nothing held
};

class RepetidaEnParte : public PruebaForjadosSobre<::testing::TestWithParam<CasoRepetidaEnParte>> {
};

// Where a repeated floor's slab place is partly held, the adiabatic slab goes on the rest, in
// pieces, and a second run adds nothing: every floor and every top under a floor covered once.
TEST_P(RepetidaEnParte, TheAdiabaticSlabCoversTheRestOnce) {
    Importar(GetParam().proyecto);
    Forjados();
    const std::string tras = Estructura(ElEdificio());
    Forjados();
    EXPECT_EQ(Estructura(ElEdificio()), tras);
    for (const char* planta : {"P0", "P1"}) {
        EXPECT_TRUE(invariantes::ComprobarCubiertas(*estado_, *ElEdificio().BuscarPorNombre(planta),
                                                    Cara::Suelo))
            << planta;
    }
    EXPECT_TRUE(invariantes::ComprobarCubiertas(*estado_, *ElEdificio().BuscarPorNombre("P0"),
                                                Cara::Techo));
    const ObjetoBase& espacio = *EspacioDe(GetParam().planta, GetParam().espacio);
    EXPECT_NEAR(invariantes::AreaDeTipo(espacio, 5), GetParam().descubierto, 0.01);
    for (int i = 0; i < espacio.NumeroHijos(); ++i) {
        const ObjetoBase& losa = *espacio.ObtenerHijo(i);
        if (losa.ObtenerTipo() == 5) {
            EXPECT_EQ(TextoPropiedad(losa, "TipoParamento"), "ADIABATICO");
            EXPECT_EQ(TextoPropiedad(losa, "Construcción"), "Forjado-Defecto");
            EXPECT_TRUE(Dibujado(losa.ObtenerIdDibujo())) << losa.ObtenerNombre();
        }
    }
    EXPECT_EQ(MensajesDeLaLista(), std::vector<std::string>{});
}

// S, 10 x 5 m, under T1, 5 x 5 m, whose floor holds half of S's top.
std::string TechoEnParte(const char* inferior, const char* superior) {
    return kPoligonos + Planta("P0", "PP", inferior) + Espacio("S", "PP") +
           Planta("P1", "PP", std::string("\n Z = 3\n PREVIOUS = \"P0\"") + superior) +
           Espacio("T1", "PA");
}

// T, 10 x 5 m, over S1, 5 x 5 m, whose own top holds half of T's floor.
std::string SueloEnParte(const char* inferior, const char* superior) {
    return kPoligonos + Planta("P0", "PP", inferior) + Espacio("S1", "PA") +
           Bloque("Techo-S1", "INTERIOR-WALL", "INT-WALL-TYPE = ADIABATIC\n LOCATION = TOP") +
           Planta("P1", "PP", std::string("\n Z = 3\n PREVIOUS = \"P0\"") + superior) +
           Espacio("T", "PP");
}

const CasoRepetidaEnParte kCasosRepetidaEnParte[] = {
    {"TopUnderARepeatedFloor", TechoEnParte("", "\n MULTIPLIER = 3"), "P0", "S", 10 * 5 - 5 * 5},
    {"TopOfARepeatedFloor", TechoEnParte("\n MULTIPLIER = 3", ""), "P0", "S", 10 * 5 - 5 * 5},
    {"FloorOfARepeatedFloor", SueloEnParte("", "\n MULTIPLIER = 3"), "P1", "T", 10 * 5 - 5 * 5},
    {"FloorOverARepeatedFloor", SueloEnParte("\n MULTIPLIER = 3", ""), "P1", "T", 10 * 5 - 5 * 5},
};

INSTANTIATE_TEST_SUITE_P(Tabla, RepetidaEnParte, ::testing::ValuesIn(kCasosRepetidaEnParte),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoMasBaja {
    const char* nombre;
    const char* claves;
    const char* suelo;
};

class PlantaMasBaja : public PruebaForjadosSobre<::testing::TestWithParam<CasoMasBaja>> {};

TEST_P(PlantaMasBaja, StandsOnTheGroundAtLevelZeroOrBelowElseOverOpenAir) {
    Importar(kPoligonos + Planta("P0", "PP", GetParam().claves) + Espacio("S1", "PA"));
    Forjados();
    EXPECT_EQ(De("P0", "S1"), (std::vector<std::string>{GetParam().suelo}));
}

const CasoMasBaja kCasosMasBaja[] = {
    {"AtZero", "", "6 SUELO Suelos"},
    {"BelowZero", "\n Z = -1", "6 SUELO Suelos"},
    {"AtThree", "\n Z = 3", "3 SUELO Ninguno"},
    {"PreviousFloorNamesNoFloor", "\n Z = 3\n PREVIOUS = \"Nada\"", "3 SUELO Ninguno"},
};

INSTANTIATE_TEST_SUITE_P(Tabla, PlantaMasBaja, ::testing::ValuesIn(kCasosMasBaja),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(GeneracionDeForjados, AFloorOfTheRightKindStaysWithItsConstructionAndGroup) {
    Importar(kPoligonos + Planta("P0", "PP") + Espacio("S1", "PA") +
             Bloque("Solera", "UNDERGROUND-WALL",
                    "LOCATION = BOTTOM\n CONSTRUCTION = \"Propia\"\n GROUP = \"Mio\""));
    Forjados();
    Forjados();
    EXPECT_EQ(Estructura(ElEdificio()), "P0{S1{Solera}}");
    const ObjetoBase& solera = *EspacioDe("P0", "S1")->ObtenerHijo(0);
    EXPECT_EQ(TextoPropiedad(solera, "Construcción"), "Propia");
    EXPECT_EQ(TextoPropiedad(solera, "Grupo"), "Mio");
}

// The host's floor over a ventilated crawl space is exterior though it stands on the ground.
TEST_F(GeneracionDeForjados, AFloorOfAnotherKindStaysWithItsWindowsAndTheirDrawings) {
    Importar(kPoligonos + Planta("P0", "PP") + Espacio("S1", "PA") +
             Bloque("Forjado", "EXTERIOR-WALL", "LOCATION = BOTTOM") +
             Bloque("Trampilla", "WINDOW", "X = 0.5\n Y = 0.5\n WIDTH = 1\n HEIGHT = 1"));
    const ObjetoBase* forjado = EspacioDe("P0", "S1")->ObtenerHijo(0);
    const std::vector<int> ids = {forjado->ObtenerIdDibujo(),
                                  forjado->ObtenerHijo(0)->ObtenerIdDibujo()};
    Forjados();
    EXPECT_EQ(Estructura(ElEdificio()), "P0{S1{Forjado(Trampilla)}}");
    for (const int id : ids) {
        EXPECT_TRUE(Dibujado(id)) << id;
    }
}

TEST_F(GeneracionDeForjados, BetweenTwoFloorsTheUpperSpacesStandOnSlabsOverTheLowerOnes) {
    Importar(kPoligonos + Planta("P0", "PP") + Espacio("S1", "PA") +
             Planta("P1", "PP", "\n Z = 3\n PREVIOUS = \"P0\"") + Espacio("T1", "PP"));
    Forjados();
    // Half of T1 stands over S1, the other half over open air; the slab over S1 is T1's floor,
    // which S1's top does not double.
    EXPECT_EQ(De("P1", "T1"), (std::vector<std::string>{
                                  "5 Ninguno Partición interior horizontal ADIABATICO>Ninguno",
                                  "3 Ninguno Ninguno"}));
    EXPECT_EQ(De("P0", "S1"), (std::vector<std::string>{"6 SUELO Suelos"}));
    // A second run leaves the floors as they are.
    const std::vector<std::string> suelos = De("P1", "T1");
    Forjados();
    EXPECT_EQ(De("P1", "T1"), suelos);
}

// A space the slab generation leaves without any floor (its outline, on one line, covers nothing
// over the floor below) is named in the error list; the others are not.
TEST_F(GeneracionDeForjados, ASpaceLeftWithoutAFloorIsReported) {
    Importar(kPoligonos + proyecto_generacion::Poligono("PT", {{1, 1}, {2, 1}, {3, 1}}) +
             Planta("P0", "PP") + Espacio("S1", "PA") +
             Planta("P1", "PP", "\n Z = 3\n PREVIOUS = \"P0\"") + Espacio("T1", "PT"));
    Forjados();
    EXPECT_EQ(De("P1", "T1"), (std::vector<std::string>{}));
    const std::vector<std::string> lista = MensajesDeLaLista();
    const auto nombra = [&](const std::string& nombre) {
        return std::count_if(lista.begin(), lista.end(), [&](const std::string& m) {
            return m.find(nombre + ": la generaci\xF3n de forjados") != std::string::npos;
        });
    };
    // Once by the slab generation (the import names its unfit outline in its own words).
    EXPECT_EQ(nombra("T1"), 1) << ::testing::PrintToString(lista);
    EXPECT_EQ(nombra("S1"), 0) << ::testing::PrintToString(lista);
}

// A space that keeps a floor which covers only part of it, as when one of its pieces was deleted
// after a first run, is named in the error list too: the generation keeps a floor in place and
// lays nothing beside it.
TEST_F(GeneracionDeForjados, ASpaceLeftWithPartOfItsFloorBareIsReported) {
    Importar(kPoligonos + Planta("P0", "PP") + Espacio("S1", "PA") +
             Planta("P1", "PP", "\n Z = 3\n PREVIOUS = \"P0\"") + Espacio("T1", "PP"));
    Forjados();
    ::Espacio* t1 = EspacioDe("P1", "T1");
    ASSERT_EQ(t1->NumeroHijos(), 2);
    ObjetoBase* exterior = t1->ObtenerHijo(1);
    exterior->QuitarDibujo();
    t1->QuitarHijo(exterior);
    Forjados();
    const std::vector<std::string> lista = MensajesDeLaLista();
    const auto nombra = [&](const std::string& nombre) {
        return std::count_if(lista.begin(), lista.end(), [&](const std::string& m) {
            return m.find(nombre +
                          ": la generaci\xF3n de forjados ha dejado sin suelo parte de su "
                          "planta.") != std::string::npos;
        });
    };
    EXPECT_EQ(nombra("T1"), 1) << ::testing::PrintToString(lista);
    EXPECT_EQ(nombra("S1"), 0) << ::testing::PrintToString(lista);
}

struct CasoNoHabitable {
    const char* nombre;
    const char* tipo;
    std::vector<std::string> particion;  // G's
    std::vector<std::string> vecino;     // S1's
};

class EspacioNoHabitable : public PruebaForjadosSobre<::testing::TestWithParam<CasoNoHabitable>> {};

// Only a non-habitable space hands its partitions over to its neighbours.
TEST_P(EspacioNoHabitable, HandsItsPartitionOver) {
    Importar(kPoligonos + Planta("P0", "PP") + Espacio("G", "PA", GetParam().tipo) +
             Bloque("G-Particion", "INTERIOR-WALL", "LOCATION = SPACE-V2\n NEXT-TO = \"S1\"") +
             Espacio("S1", "PB"));
    Forjados();
    EXPECT_EQ(De("P0", "G"), GetParam().particion);
    EXPECT_EQ(De("P0", "S1"), GetParam().vecino);
}

const CasoNoHabitable kCasosNoHabitable[] = {
    {"Conditioned",
     "\n TYPE = CONDITIONED",
     {"5 ESPCO-V2 Ninguno ESTANDAR>S1", "6 SUELO Suelos"},
     {"6 SUELO Suelos"}},
    {"NotHabitable",
     "\n TYPE = UNHABITED",
     {"6 SUELO Suelos"},
     {"5 ESPCO-V4 Ninguno ESTANDAR>G", "6 SUELO Suelos"}},
};

INSTANTIATE_TEST_SUITE_P(Tabla, EspacioNoHabitable, ::testing::ValuesIn(kCasosNoHabitable),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A floor that the building's look-up cannot tell from the building itself (the import would
// have renamed it) stops the command with its message: the floors before it keep their slabs,
// the tree is not rebuilt.
TEST_F(GeneracionDeForjados, AFloorNameThatFindsNoFloorStopsTheCommand) {
    Importar(kPoligonos + Planta("P0", "PP") + Espacio("S1", "PA"));
    ElEdificio().AnadirHijo(std::make_unique<::Planta>("Edificio"));
    estado_->arbol.Vaciar();
    btnForjadosClick(*estado_);
    EXPECT_EQ(Textos(), (std::vector<std::string>{"Error al buscar la planta actual"}));
    ASSERT_FALSE(mensajes_.Llamadas().empty());
    EXPECT_EQ(mensajes_.Llamadas().back().titulo, "Error");
    EXPECT_EQ(De("P0", "S1"), (std::vector<std::string>{"6 SUELO Suelos"}));
    EXPECT_EQ(estado_->arbol.raiz, nullptr);
    EXPECT_TRUE(invariantes::ComprobarEscena(*estado_, escena_));
}

TEST_F(GeneracionDeForjados, NoConfirmationNoChangeFlagNoInputWhileItRuns) {
    Importar(kPoligonos + Planta("P0", "PP") + Espacio("S1", "PA") +
             Planta("P1", "PP", "\n Z = 3\n PREVIOUS = \"P0\"") + Espacio("T1", "PA"));
    const std::size_t momentos = servicios_.momentos.size();
    Forjados();
    EXPECT_TRUE(mensajes_.Llamadas().empty());
    EXPECT_FALSE(Cambios::Instancia().ObtenerEstado("Cambios"));
    EXPECT_EQ(servicios_.momentos.size(), momentos);
    ASSERT_NE(estado_->arbol.raiz, nullptr);
    EXPECT_EQ(escena_.Llamadas().back().operacion, OperacionEscena::Redibujar);
}

// A run that lays nothing says so, and why; one that lays something says nothing. The slab
// command has no button: a click on the tree panel's rim would otherwise change nothing on screen.
class ForjadosQueNoPonenNada : public GeneracionDeForjados {
  protected:
    // The messages of two runs, the second over what the first left.
    void DosVeces(const std::vector<std::string>& primera, const std::string& segunda) {
        std::size_t antes = Textos().size();
        Forjados();
        const std::vector<std::string> textos = Textos();
        EXPECT_EQ(std::vector<std::string>(textos.begin() + static_cast<std::ptrdiff_t>(antes),
                                           textos.end()),
                  primera);
        const std::string estructura = Estructura(ElEdificio());
        antes = Textos().size();
        Forjados();
        EXPECT_EQ(Estructura(ElEdificio()), estructura);
        ASSERT_EQ(Textos().size(), antes + 1);
        EXPECT_EQ(Textos().back(), segunda);
        EXPECT_EQ(mensajes_.Llamadas().back().titulo, "Crear Forjados");
    }
};

TEST_F(ForjadosQueNoPonenNada, TodoCubiertoYa) {
    Importar(kPoligonos + Planta("P0", "PP") + Espacio("S1", "PA") +
             Planta("P1", "PP", "\n Z = 3\n PREVIOUS = \"P0\"") + Espacio("T1", "PA"));
    DosVeces({},
             "No se ha creado ning\xC3\xBAn forjado: cada suelo y cada techo de los espacios "
             "ya tiene su cerramiento.");
}

TEST_F(ForjadosQueNoPonenNada, NingunEspacioLosAdmite) {
    Importar(kPoligonos + Planta("P0", "PP") + Espacio("S1", "PA", "\n MULTIPLIED = 1") +
             Espacio("S2", "PB", "\n MULTIPLIED = 1"));
    const std::string ninguno =
        "No se ha creado ning\xC3\xBAn forjado: ning\xC3\xBAn espacio admite forjados (los "
        "espacios multiplicados y los de contorno rechazado se dejan fuera).";
    DosVeces({ninguno}, ninguno);
}

}  // namespace
