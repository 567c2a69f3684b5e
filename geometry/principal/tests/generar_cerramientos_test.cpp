// The wall generation over the current floor: walls per space, pairing, removal of degenerate
// spaces, hand-over of non-habitable spaces' partitions, and the party-wall rules.

#include "geometry/principal/generar_cerramientos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/cambios.h"
#include "common/poligono.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/proyecto_generacion.h"
#include "library/libreria_reglas_dxf.h"
#include "library/tipos_objeto.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

using proyecto_generacion::Cerramientos;
using proyecto_generacion::Espacio;
using proyecto_generacion::Planta;
using proyecto_generacion::Rectangulo;
using prueba_importacion::Bloque;
using prueba_importacion::Estructura;

const std::string kPoligonos = Rectangulo("PP", 0, 0, 10, 5) + Rectangulo("PA", 0, 0, 5, 5) +
                               Rectangulo("PB", 5, 0, 10, 5) +
                               proyecto_generacion::Poligono("PL", {{0, 0}, {5, 0}});

template <typename Base>
class PruebaMurosSobre : public PruebaGeneracionSobre<Base> {
  protected:
    // The command, followed by the check of what it leaves behind.
    void Muros() {
        const invariantes::Captura antes(*this->estado_, this->escena_);
        btnCrearMurosClick(*this->estado_);
        EXPECT_TRUE(invariantes::Comprobar(antes, *this->estado_, this->escena_));
    }
};

using GeneracionDeMuros = PruebaMurosSobre<::testing::Test>;

TEST_F(GeneracionDeMuros, WithoutTheCurrentFloorNothingHappens) {
    Importar(kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA"));
    estado_->plantaActual = "Ninguna";
    const std::size_t llamadas = escena_.Llamadas().size();
    const invariantes::Captura antes(*estado_, escena_);
    btnCrearMurosClick(*estado_);
    EXPECT_TRUE(invariantes::ComprobarEscena(*estado_, escena_));
    EXPECT_TRUE(invariantes::ComprobarPoligonos(antes, *estado_));
    EXPECT_EQ(Estructura(ElEdificio()), "P1{S1}");
    EXPECT_EQ(escena_.Llamadas().size(), llamadas);
}

TEST_F(GeneracionDeMuros, TwoSpacesSideBySideShareOnePartition) {
    Importar(kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") + Espacio("S2", "PB"));
    Muros();
    EXPECT_EQ(De("P1", "S1"),
              (std::vector<std::string>{"3 ESPCO-V1 Fachadas",
                                        "5 ESPCO-V2 Partición interior vertical "
                                        "ESTANDAR>S2",
                                        "3 ESPCO-V3 Fachadas", "3 ESPCO-V4 Fachadas"}));
    EXPECT_EQ(De("P1", "S2"),
              (std::vector<std::string>{"3 ESPCO-V1 Fachadas", "3 ESPCO-V2 Fachadas",
                                        "3 ESPCO-V3 Fachadas"}));
}

TEST_F(GeneracionDeMuros, OnlyTheCurrentFloorGetsWalls) {
    Importar(kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") +
             Planta("P2", "PP", "\n Z = 3\n PREVIOUS = \"P1\"") + Espacio("T1", "PA"));
    estado_->plantaActual = "P2";
    Muros();
    EXPECT_EQ(De("P1", "S1"), (std::vector<std::string>{}));
    EXPECT_EQ(De("P2", "T1").size(), 4U);
}

class EspacioMultiplicado : public PruebaMurosSobre<::testing::TestWithParam<bool>> {};

// Before or after the other space in child order.
TEST_P(EspacioMultiplicado, GetsNoWallsButIsEveryonesNeighbour) {
    const std::string multiplicado = Espacio("M", "PB", "\n MULTIPLIED = 1");
    Importar(kPoligonos + Planta("P1", "PP") + (GetParam() ? multiplicado : "") +
             Espacio("S1", "PA") + (GetParam() ? "" : multiplicado));
    Muros();
    ObjetoBase* planta = ElEdificio().BuscarPorNombre("P1");
    EXPECT_EQ(Cerramientos(*planta->BuscarPorNombre("M")), (std::vector<std::string>{}));
    EXPECT_EQ(Cerramientos(*planta->BuscarPorNombre("S1")),
              (std::vector<std::string>{"3 ESPCO-V1 Fachadas",
                                        "5 ESPCO-V2 Partición interior vertical ADIABATICO>S1",
                                        "3 ESPCO-V3 Fachadas", "3 ESPCO-V4 Fachadas"}));
}

INSTANTIATE_TEST_SUITE_P(Orden, EspacioMultiplicado, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "MultipliedFirst" : "MultipliedLast");
});

struct CasoEntrega {
    const char* nombre;
    const char* tipo;  // the SPACE's TYPE of the space before the other
    std::vector<std::string> primero;
    std::vector<std::string> segundo;
};

class EntregaDeParticiones : public PruebaMurosSobre<::testing::TestWithParam<CasoEntrega>> {};

// Only a non-habitable space hands its partition to its neighbour.
TEST_P(EntregaDeParticiones, ThePartitionEndsWithTheHabitableSpace) {
    const CasoEntrega& caso = GetParam();
    Importar(kPoligonos + Planta("P1", "PP") + Espacio("G", "PA", caso.tipo) + Espacio("S1", "PB"));
    Muros();
    ObjetoBase* planta = ElEdificio().BuscarPorNombre("P1");
    EXPECT_EQ(Cerramientos(*planta->BuscarPorNombre("G")), caso.primero);
    EXPECT_EQ(Cerramientos(*planta->BuscarPorNombre("S1")), caso.segundo);
}

const CasoEntrega kCasosEntrega[] = {
    {"Conditioned",
     "\n TYPE = CONDITIONED",
     {"3 ESPCO-V1 Fachadas", "5 ESPCO-V2 Partición interior vertical ESTANDAR>S1",
      "3 ESPCO-V3 Fachadas", "3 ESPCO-V4 Fachadas"},
     {"3 ESPCO-V1 Fachadas", "3 ESPCO-V2 Fachadas", "3 ESPCO-V3 Fachadas"}},
    {"NotHabitable",
     "\n TYPE = UNHABITED",
     {"3 ESPCO-V1 Fachadas", "3 ESPCO-V3 Fachadas", "3 ESPCO-V4 Fachadas"},
     {"3 ESPCO-V1 Fachadas", "3 ESPCO-V2 Fachadas", "3 ESPCO-V3 Fachadas",
      "5 ESPCO-V4 Ninguno ESTANDAR>G"}},
};

INSTANTIATE_TEST_SUITE_P(Tabla, EntregaDeParticiones, ::testing::ValuesIn(kCasosEntrega),
                         [](const auto& info) { return std::string(info.param.nombre); });

// An interior wall read with a NEXT-TO that names no space: the import names the wall, and the
// facade that takes its place carries its windows as they were read, drawn.
TEST_F(GeneracionDeMuros, APartitionTurnedIntoAFacadeKeepsItsWindows) {
    Importar(kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") +
             Bloque("Tabique", "INTERIOR-WALL",
                    "LOCATION = SPACE-V2\n INT-WALL-TYPE = STANDARD\n NEXT-TO = \"Patio\"") +
             Bloque("Puerta", "WINDOW", "X = 0.5\n Y = 0\n WIDTH = 0.9\n HEIGHT = 2.1") +
             Bloque("Ventana", "WINDOW", "X = 2\n Y = 1\n WIDTH = 1.2\n HEIGHT = 1"));
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{
                  "MURO INTERIOR: Tabique: su NEXT-TO (\"Patio\") no es ning\xFAn espacio le\xED"
                  "do; si la generaci\xF3n no le halla vecino, pasa a ser fachada."}));
    Muros();
    EXPECT_EQ(De("P1", "S1"),
              (std::vector<std::string>{"3 ESPCO-V1 Fachadas", "3 ESPCO-V3 Fachadas",
                                        "3 ESPCO-V4 Fachadas", "3 ESPCO-V2 Fachadas"}));
    const ObjetoBase& fachada = *EspacioDe("P1", "S1")->ObtenerHijo(3);
    ASSERT_EQ(fachada.NumeroHijos(), 2);
    const struct {
        const char* nombre;
        float anchura;
        float altura;
    } kVentanas[] = {{"Puerta", 0.9F, 2.1F}, {"Ventana", 1.2F, 1.0F}};
    for (int i = 0; i < 2; ++i) {
        const ObjetoBase& ventana = *fachada.ObtenerHijo(i);
        const auto& esperada = kVentanas[i];
        EXPECT_EQ(ventana.ObtenerNombre(), esperada.nombre);
        float anchura = 0.0F;
        float altura = 0.0F;
        ventana.ObtenerReal("Anchura", anchura);
        ventana.ObtenerReal("Altura", altura);
        EXPECT_FLOAT_EQ(anchura, esperada.anchura) << esperada.nombre;
        EXPECT_FLOAT_EQ(altura, esperada.altura) << esperada.nombre;
        EXPECT_TRUE(Dibujado(ventana.ObtenerIdDibujo())) << esperada.nombre;
    }
}

// Below ground the side takes a ground-contact wall, which bears no windows: each is named.
TEST_F(GeneracionDeMuros, APartitionTurnedIntoAGroundWallNamesTheWindowsItLoses) {
    Importar(kPoligonos + Planta("P1", "PP", "\n Z = -3") + Espacio("S1", "PA") +
             Bloque("Tabique", "INTERIOR-WALL", "LOCATION = SPACE-V2") +
             Bloque("Puerta", "WINDOW", "X = 0.5\n Y = 0\n WIDTH = 0.9\n HEIGHT = 2.1"));
    Muros();
    const std::vector<std::string> cerramientos = De("P1", "S1");
    ASSERT_EQ(cerramientos.size(), 4U);
    EXPECT_EQ(cerramientos.back(), "6 ESPCO-V2 Cerramientos en contacto con el terreno");
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{"VENTANA: Puerta: el muro Tabique no tiene vecino y queda "
                                        "bajo el terreno, donde no hay ventanas; la ventana se "
                                        "elimina."}));
}

// A space whose outline has two vertices leaves the model with its enclosures and windows, and
// none of their drawings stays pickable.
TEST_F(GeneracionDeMuros, ASpaceOfTwoVerticesLeavesWithItsEnclosuresAndTheirDrawings) {
    Importar(kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") + Espacio("L", "PL") +
             Bloque("L-Muro", "EXTERIOR-WALL", "LOCATION = SPACE-V1") +
             Bloque("L-Ventana", "WINDOW", "X = 0.5\n Y = 0.5\n WIDTH = 1\n HEIGHT = 1") +
             Espacio("S2", "PB"));
    ::Espacio* degenerado = EspacioDe("P1", "L");
    ASSERT_NE(degenerado, nullptr);
    const ObjetoBase* muro = degenerado->BuscarPorNombre("L-Muro");
    ASSERT_NE(muro, nullptr);
    const std::vector<int> ids = {degenerado->ObtenerIdDibujo(), muro->ObtenerIdDibujo(),
                                  muro->ObtenerHijo(0)->ObtenerIdDibujo()};
    for (const int id : ids) {
        ASSERT_TRUE(Dibujado(id)) << id;
    }
    estado_->textoAuxiliar = "L";
    Muros();
    EXPECT_EQ(EspacioDe("P1", "L"), nullptr);
    for (const int id : ids) {
        EXPECT_FALSE(Dibujado(id)) << id;
    }
    EXPECT_EQ(bdPoligonos::Instancia().BuscarPoligono("PL"), nullptr);
    EXPECT_EQ(estado_->textoAuxiliar, "");
    EXPECT_EQ(De("P1", "S1").size(), 4U);
    EXPECT_EQ(De("P1", "S2").size(), 3U);
}

// Unfit outlines are reported in the error list before anything is removed: one of two vertices
// leaves as before, one whose vertices lie on a line, whose sides cross or whose sides lie along
// one another keeps what it has and gets no walls; the other spaces are generated and paired as
// ever.
TEST_F(GeneracionDeMuros, UnfitOutlinesAreReportedAndOnlyTheTwoVertexOneLeaves) {
    Importar(kPoligonos + proyecto_generacion::Poligono("PR", {{0, 0}, {2, 0}, {4, 0}}) +
             proyecto_generacion::Poligono("PX", {{0, 0}, {4, 3}, {4, 0}, {0, 2}}) +
             proyecto_generacion::Poligono("PY", {{0, 0}, {4, 3}, {4, 0}, {0, 3}}) +
             proyecto_generacion::Poligono(
                 "PD", {{0, 0}, {6, 0}, {6, 3}, {0, 3}, {0, 0}, {6, 0}, {6, 3}, {0, 3}}) +
             proyecto_generacion::Poligono(
                 "PZ", {{0, 0}, {6, 0}, {6, 3}, {0, 3}, {0, 0}, {3, 0}, {3, 3}, {0, 3}}) +
             Planta("P1", "PP") + Espacio("S1", "PA") + Espacio("L", "PL") + Espacio("R", "PR") +
             Bloque("R-Muro", "EXTERIOR-WALL", "LOCATION = SPACE-V1") + Espacio("X", "PX") +
             Espacio("Y", "PY") + Espacio("D", "PD") + Espacio("Z", "PZ") + Espacio("S2", "PB"));
    Muros();
    EXPECT_EQ(EspacioDe("P1", "L"), nullptr);
    EXPECT_EQ(De("P1", "R").size(), 1U);
    EXPECT_EQ(De("P1", "X"), (std::vector<std::string>{}));
    EXPECT_EQ(De("P1", "Y"), (std::vector<std::string>{}));
    EXPECT_EQ(De("P1", "D"), (std::vector<std::string>{}));
    EXPECT_EQ(De("P1", "Z"), (std::vector<std::string>{}));
    EXPECT_EQ(De("P1", "S2").size(), 3U);
    const std::vector<std::string> lista = MensajesDeLaLista();
    // The import reports them too, in its own words.
    for (const char* nombre :
         {"L: su contorno tiene menos de tres", "R: su contorno no encierra superficie (",
          "X: su contorno se corta a s\xED mismo; no",
          // Its loops cancel out to no area: it crosses itself all the same.
          "Y: su contorno se corta a s\xED mismo; no", "Y: su contorno PY se corta a s\xED mismo",
          // Walked twice, or with a loop inside: walls would stand twice on one side.
          "D: su contorno se corta a s\xED mismo; no",
          "D: su contorno PD se corta a s\xED mismo (lados 1 y 4)",
          "Z: su contorno se corta a s\xED mismo; no",
          "Z: su contorno PZ se corta a s\xED mismo (lados 1 y 4)"}) {
        EXPECT_EQ(std::count_if(
                      lista.begin(), lista.end(),
                      [&](const std::string& m) { return m.find(nombre) != std::string::npos; }),
                  1)
            << nombre << ::testing::PrintToString(lista);
    }
}

// The current floor's own outline, shared with the space, stays in the polygon list but the
// window forgets it.
TEST_F(GeneracionDeMuros, TheCurrentFloorsOutlineIsForgottenWithTheSpaceThatBearsIt) {
    Importar(kPoligonos + Planta("P1", "PL") + Espacio("L", "PL"));
    ASSERT_NE(estado_->poligonoPlantaActual, nullptr);
    estado_->textoAuxiliar = "otro";
    Muros();
    EXPECT_EQ(Estructura(ElEdificio()), "P1");
    EXPECT_EQ(estado_->poligonoPlantaActual, nullptr);
    EXPECT_NE(bdPoligonos::Instancia().BuscarPoligono("PL"), nullptr);
    EXPECT_EQ(estado_->textoAuxiliar, "otro");
}

// The window takes no input while the generation runs: it never lets pending messages run.
TEST_F(GeneracionDeMuros, TheCommandNeverLetsTheWindowTakeInput) {
    Importar(kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") + Espacio("L", "PL") +
             Espacio("S2", "PB"));
    const std::size_t momentos = servicios_.momentos.size();
    Muros();
    EXPECT_EQ(servicios_.momentos.size(), momentos);
}

// Party walls from the project's DXF rules.
class Medianeras : public GeneracionDeMuros {
  protected:
    void Regla(const std::string& nombre, const std::string& grupo, const std::string& linea,
               const std::string& construccion) {
        bdReglaDXF& reglas = *bdReglaDXF::Instancia(3);
        reglas.CrearHijoConNombre(nombre, kTipoReglaDXF, false);
        ObjetoBase& regla = *reglas.BuscarPorNombre(nombre);
        regla.PonerTexto("Grupo", grupo);
        regla.PonerTexto("TipoLinea", linea);
        regla.PonerTexto("Construccion", construccion);
    }
    // One DXF line type per side of the outline.
    static void Lineas(const std::string& poligono, const std::vector<std::string>& tipos) {
        auto& contorno =
            dynamic_cast<::Poligono&>(*bdPoligonos::Instancia().BuscarPoligono(poligono));
        for (const std::string& tipo : tipos) {
            contorno.PonerValorTexto("Tipo Linea DXF", tipo);
        }
    }
    std::string Construccion(std::string_view planta, std::string_view espacio, int i) {
        return TextoPropiedad(*EspacioDe(planta, espacio)->ObtenerHijo(i), "Construcción");
    }
};

const std::string kMedianera = "5 ESPCO-V4 Medianeras ADIABATICO>Ninguno";

// Letter case does not count in the line type, and the first rule of the group decides.
TEST_F(Medianeras, TheFirstRuleOfTheGroupWhateverTheLetterCase) {
    Importar(kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") + Espacio("S2", "PB"));
    Regla("R0", "Fachadas", "medianera", "F");
    Regla("R1", "Medianeras", "Medianera", "M-1");
    Regla("R2", "Medianeras", "MEDIANERA", "M-2");
    Lineas("PA", {"continua", "", "otra", "MEDIANERA"});
    Muros();
    EXPECT_EQ(De("P1", "S1"), (std::vector<std::string>{"3 ESPCO-V1 Fachadas",
                                                        "5 ESPCO-V2 Partición interior vertical "
                                                        "ESTANDAR>S2",
                                                        "3 ESPCO-V3 Fachadas", kMedianera}));
    EXPECT_EQ(Construccion("P1", "S1", 3), "M-1");
    EXPECT_TRUE(Cambios::Instancia().ObtenerEstado("Cambios"));
}

// A side that holds an imported party wall keeps it alone through the generation, and the rule
// gives it its construction: no exterior wall is put beside it.
TEST_F(Medianeras, EveryWallOfTheSideBecomesAPartyWall) {
    Importar(kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") +
             Bloque("MED", "INTERIOR-WALL", "LOCATION = SPACE-V4\n INT-WALL-TYPE = ADIABATIC") +
             Espacio("S2", "PB"));
    Regla("R1", "Medianeras", "medianera", "M-1");
    Lineas("PA", {"", "", "", "medianera"});
    Muros();
    const std::vector<std::string> s1 = De("P1", "S1");
    EXPECT_EQ(std::count(s1.begin(), s1.end(), kMedianera), 1) << ::testing::PrintToString(s1);
    EXPECT_EQ(std::count(s1.begin(), s1.end(), "3 ESPCO-V4 Fachadas"), 0);
    const ::Espacio& espacio = *EspacioDe("P1", "S1");
    for (int i = 0; i < espacio.NumeroHijos(); ++i) {
        if (TextoPropiedad(*espacio.ObtenerHijo(i), "Origen") == "ESPCO-V4") {
            EXPECT_EQ(Construccion("P1", "S1", i), "M-1") << i;
        }
    }
}

// Every floor and every space with an outline, multiplied ones too; a side without an
// enclosure is left alone.
TEST_F(Medianeras, EveryFloorAndEverySpaceWithAnOutline) {
    const std::string muro = Bloque("W", "EXTERIOR-WALL", "LOCATION = SPACE-V4");
    Importar(kPoligonos + Planta("P1", "PP") + Espacio("M", "PA", "\n MULTIPLIED = 1") +
             Bloque("M-W", "EXTERIOR-WALL", "LOCATION = SPACE-V4") +
             Planta("P2", "PP", "\n Z = 3\n PREVIOUS = \"P1\"") + Espacio("T1", "PA") +
             Bloque("T1-W", "EXTERIOR-WALL", "LOCATION = SPACE-V4") + Espacio("T2", "PA"));
    Regla("R1", "Medianeras", "medianera", "M-1");
    Lineas("PA", {"", "", "", "medianera"});
    RellenarArbol(*estado_);
    const invariantes::Captura antes(*estado_, escena_);
    AplicarReglasMedianeras(*estado_);
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
    EXPECT_EQ(De("P1", "M"), (std::vector<std::string>{kMedianera}));
    EXPECT_EQ(De("P2", "T1"), (std::vector<std::string>{kMedianera}));
    EXPECT_EQ(De("P2", "T2"), (std::vector<std::string>{}));
    EXPECT_EQ(Construccion("P2", "T1", 0), "M-1");
}

// Without a rule of the group no space is visited: nothing changes, not even the change flag.
TEST_F(Medianeras, WithoutRulesOfTheGroupNothingChanges) {
    Importar(kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") +
             Bloque("W", "EXTERIOR-WALL", "LOCATION = SPACE-V4"));
    Regla("R0", "Fachadas", "medianera", "F");
    Lineas("PA", {"", "", "", "medianera"});
    const std::size_t llamadas = escena_.Llamadas().size();
    const invariantes::Captura antes(*estado_, escena_);
    AplicarReglasMedianeras(*estado_);
    EXPECT_TRUE(invariantes::ComprobarEscena(*estado_, escena_));
    EXPECT_TRUE(invariantes::ComprobarPoligonos(antes, *estado_));
    EXPECT_EQ(Estructura(ElEdificio()), "P1{S1{W}}");
    EXPECT_EQ(escena_.Llamadas().size(), llamadas);
    EXPECT_FALSE(Cambios::Instancia().ObtenerEstado("Cambios"));
}

}  // namespace
