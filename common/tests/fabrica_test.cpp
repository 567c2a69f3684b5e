/*
 * Exercises the creation of children by kind: RegistrarTipo ties a kind to a function that builds
 * the object, and a container settles on a name, builds the object through that function and
 * appends it. A numbered name is a base plus a counter chosen by the kind, padded as the kind's
 * pattern says, and it skips names held by the container itself or by its children. The counters
 * are shared by all containers and restart when one is destroyed, so the order in which the tests
 * create and destroy containers decides the numbers they expect.
 */
#include "common/fabrica.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/contenedor.h"
#include "common/indice_hijos.h"
#include "common/tests/prueba_modelo.h"

namespace {

// A model class of any kind: its constructor sets the kind, as every class's does.
class Cosa : public Contenedor {
  public:
    // The kind is an inherited member, which an initializer list cannot set, so it is assigned in
    // the body.
    Cosa(std::string nombre, int tipoCosa) : Contenedor(std::move(nombre)) { tipo = tipoCosa; }
    // Lets a test rename a child through the pointer that BuscarPorNombre returns; any other
    // property is ignored.
    void PonerTexto(std::string_view nombre, std::string_view valor) override {
        if (nombre == "Nombre") {
            CambiarNombre(std::string(valor));
        }
    }
};

// Kinds 1 to 4 and 33 number "00" or "000", 65 plain; 14 has no pattern.
void RegistrarCosas() {
    for (const int tipo : {1, 2, 3, 4, 14, 33, 65}) {
        // The kind is captured by value because the function is kept and called after the loop has
        // ended.
        RegistrarTipo(tipo, [tipo](const std::string& nombre) {
            return std::make_unique<Cosa>(nombre, tipo);
        });
    }
}

class Fabrica : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        // Registrations are lost when the singletons are released, so they are made again for each
        // test.
        RegistrarCosas();
    }
};

// A factory call on the container "P01" holding children of the given names.
struct CasoFabrica {
    // Also the suffix of the test's name in GoogleTest, so it must be unique in the table and hold
    // no blanks or signs.
    const char* caso;
    int tipo;
    const char* nombre;
    // True asks for a number from the start; false takes the name as it stands if it is free and
    // numbers it otherwise.
    bool numerar;
    std::vector<std::string> presentes;
    // The name returned, which can be non-empty even when no object is created, as for a kind with
    // no registered function.
    const char* resultado;
    bool crea;
};

// GoogleTest prints a failing parameter with this operator; without it the output would be a dump
// of bytes.
std::ostream& operator<<(std::ostream& os, const CasoFabrica& c) {
    return os << c.caso;
}

// Registers the kinds for a table of any case type, so that tables with different parameters share
// one SetUp.
template <typename Caso>
class TablaFabricaSobre : public PruebaModeloCon<Caso> {
  protected:
    void SetUp() override {
        PruebaModeloCon<Caso>::SetUp();
        RegistrarCosas();
    }
};
using TablaFabrica = TablaFabricaSobre<CasoFabrica>;

TEST_P(TablaFabrica, NombreUnicoYObjetoDelTipo) {
    const CasoFabrica& c = GetParam();
    Contenedor planta("P01");
    for (const std::string& nombre : c.presentes) {
        // Kind 99 is asked for by no case: a name counts as taken whatever the kind of the child
        // that holds it.
        planta.AnadirHijo(std::make_unique<Cosa>(nombre, 99));
    }
    const int antes = planta.NumeroHijos();
    const std::string nombre = planta.CrearHijoConNombre(c.nombre, c.tipo, c.numerar);
    EXPECT_EQ(c.resultado, nombre);
    EXPECT_EQ(antes + (c.crea ? 1 : 0), planta.NumeroHijos());
    if (c.crea) {
        // The new child goes last, so its index is the number of children there were before.
        ObjetoBase* nuevo = planta.ObtenerHijo(antes);
        EXPECT_EQ(nuevo, planta.BuscarPorNombre(nombre));
        EXPECT_EQ(c.tipo, nuevo->ObtenerTipo());
        EXPECT_EQ(&planta, nuevo->ObtenerPadre());
    }
}

// Some cases traced: base "P" of kind 1 gives "P01", which is the container's own name, so the
// result is "P02". "Muro1" and "Muro1001" taken give "Muro1002", since the number is put on the
// original base and not on the last attempt. "M03" and "M0003" do not occupy number 3, because
// only the exact text "M003" does. Kind 14 has no pattern, so a taken "X" falls back to the empty
// name, and nothing is created if that is taken too.
INSTANTIATE_TEST_SUITE_P(
    Casos, TablaFabrica,
    ::testing::Values(
        CasoFabrica{"PlantaNumerada", 1, "N", true, {}, "N01", true},
        CasoFabrica{"NumeradoIgualAlContenedorSigue", 1, "P", true, {}, "P02", true},
        CasoFabrica{"EspacioNumerado", 2, "E", true, {}, "E01", true},
        CasoFabrica{"NombreLibreSinNumerar", 3, "Muro1", false, {}, "Muro1", true},
        CasoFabrica{"NombreOcupadoSeNumera", 3, "Muro1", false, {"Muro1"}, "Muro1001", true},
        CasoFabrica{
            "SiempreBaseYNumero", 3, "Muro1", false, {"Muro1", "Muro1001"}, "Muro1002", true},
        CasoFabrica{"NumeradoOcupadoSigue", 2, "E", true, {"E01", "E02"}, "E03", true},
        CasoFabrica{"NumeradoOcupadoTomaElPrimerHueco",
                    3,
                    "M",
                    true,
                    {"M002", "M001", "M004"},
                    "M003",
                    true},
        CasoFabrica{"SoloCuentanLosNumerosDelPatron",
                    3,
                    "M",
                    true,
                    {"M001", "M002", "M03", "M0003", "Mx003", "M003 ", "m003"},
                    "M003",
                    true},
        CasoFabrica{"PatronSinCerosOcupado", 65, "A", true, {"A1", "A2", "A03", "A10"}, "A3", true},
        CasoFabrica{"OcupadoPorHijoYPorElContenedor", 1, "P", true, {"P02"}, "P03", true},
        CasoFabrica{"SinNombreTomaElDelContenedor", 3, "", false, {}, "P01001", true},
        CasoFabrica{"ElNombreDelContenedorCuentaComoOcupado", 1, "P01", false, {}, "P0101", true},
        CasoFabrica{"MayusculasCuentan", 3, "muro1", false, {"Muro1"}, "muro1", true},
        CasoFabrica{"TipoSinClaseNoCrea", 41, "Trombe", false, {}, "Trombe", false},
        CasoFabrica{"TipoSinClaseOcupadoSeNumeraIgual",
                    41,
                    "Trombe",
                    false,
                    {"Trombe"},
                    "Trombe001",
                    false},
        CasoFabrica{"SinPatronNumerarDaVacio", 121, "V", true, {}, "", false},
        CasoFabrica{"SinPatronOcupadoPruebaElVacio", 14, "X", false, {"X"}, "", true},
        CasoFabrica{"SinPatronOcupadoYVacioOcupadoNoCrea", 14, "X", false, {"X", ""}, "", false}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Fabrica, CadaTipoNumeraPorSuCuenta) {
    Contenedor edificio("Edificio");
    EXPECT_EQ("P01", edificio.CrearHijo("P", 1));
    EXPECT_EQ("E01", edificio.CrearHijo("E", 2));
    EXPECT_EQ("V01", edificio.CrearHijo("V", 4));
    EXPECT_EQ("P02", edificio.CrearHijo("P", 1));
    // The numbers run on across containers.
    Contenedor otro("Otro");
    EXPECT_EQ("E02", otro.CrearHijo("E", 2));
}

TEST_F(Fabrica, SombraYTipo64CompartenContador) {
    EXPECT_EQ("S001", Contenedor::NombrePorDefecto("S", 7));
    // With a counter for each of the two kinds this would be "X001", and the next call would give
    // "S002".
    EXPECT_EQ("X002", Contenedor::NombrePorDefecto("X", 64));
    EXPECT_EQ("S003", Contenedor::NombrePorDefecto("S", 7));
}

TEST_F(Fabrica, PatronesDeCifras) {
    EXPECT_EQ("H01", Contenedor::NombrePorDefecto("H", 33));
    EXPECT_EQ("M001", Contenedor::NombrePorDefecto("M", 157));
    // Kinds past the end of the range or below zero give an empty name instead of failing.
    EXPECT_EQ("", Contenedor::NombrePorDefecto("M", 158));
    EXPECT_EQ("", Contenedor::NombrePorDefecto("M", -1));
    std::string nombre;
    for (int i = 0; i < 10; ++i) {
        nombre = Contenedor::NombrePorDefecto("A", 65);
        if (i == 0) {
            EXPECT_EQ("A1", nombre);
        }
    }
    // The pattern sets a minimum width: the tenth name grows to two digits.
    EXPECT_EQ("A10", nombre);
}

TEST_F(Fabrica, UnNombreLibreNoMueveContadores) {
    Contenedor espacio("S1");
    EXPECT_EQ("Muro", espacio.CrearHijoConNombre("Muro", 3, false));
    // Number 1 is still to be given, so the free name "Muro" used none.
    EXPECT_EQ("Y001", Contenedor::NombrePorDefecto("Y", 3));
}

TEST_F(Fabrica, DestruirCualquierContenedorReiniciaLaNumeracion) {
    Contenedor edificio("Edificio");
    EXPECT_EQ("P01", edificio.CrearHijo("P", 1));
    EXPECT_EQ("S1001", edificio.CrearHijo("S1", 3));
    { Contenedor ventana("V"); }
    Contenedor nuevo("Nuevo");
    // The destroyed window held none of these children, yet kind 1 starts again from 1.
    EXPECT_EQ("P01", nuevo.CrearHijo("P", 1));
    // Where the restarted number is taken, the next free one.
    EXPECT_EQ("P02", edificio.CrearHijo("P", 1));
}

// A taken number is passed over as if each had been offered: the kind's counter stands at the
// number given.
TEST_F(Fabrica, ElContadorQuedaEnElNumeroDado) {
    Contenedor espacio("S1");
    for (const char* nombre : {"M001", "M002", "M003", "M005"}) {
        espacio.AnadirHijo(std::make_unique<Cosa>(nombre, 3));
    }
    EXPECT_EQ("M004", espacio.CrearHijo("M", 3));
    // After "M004" the counter is at 4, so another base gets 5; "M" then goes on to 6.
    EXPECT_EQ("Y005", Contenedor::NombrePorDefecto("Y", 3));
    EXPECT_EQ("M006", espacio.CrearHijo("M", 3));
}

// Each removal restarts the counters: the next name is still the first free number, whether a
// removal or a rename freed it or every number below is taken; with few children and with many.
class PrimerNumeroLibre : public TablaFabricaSobre<std::size_t> {};

TEST_P(PrimerNumeroLibre, TrasReiniciarLosContadores) {
    Contenedor espacio("S1");
    for (std::size_t i = 0; i < GetParam(); ++i) {
        // The filler names do not fit the base "M", so they change the number of children but not
        // the expected names.
        espacio.AnadirHijo(std::make_unique<Cosa>("Relleno" + std::to_string(i), 3));
    }
    // The temporary container is destroyed at the end of the statement, and that restarts the
    // counters.
    const auto Reiniciar = [] { Contenedor{"V"}; };
    for (int i = 0; i < 6; ++i) {
        espacio.CrearHijo("M", 3);
    }
    Reiniciar();
    EXPECT_EQ("M007", espacio.CrearHijo("M", 3));
    // The removed child is itself a container, so the counters restart here without calling
    // Reiniciar; a counter still at 7 would give "M008".
    espacio.QuitarHijo(espacio.BuscarPorNombre("M003"));
    EXPECT_EQ("M003", espacio.CrearHijo("M", 3));
    Reiniciar();
    EXPECT_EQ("M008", espacio.CrearHijo("M", 3));

    // Renaming destroys nothing and leaves the counters alone, hence the explicit restart before
    // asking for the freed number.
    espacio.BuscarPorNombre("M002")->PonerTexto("Nombre", "Otro");
    Reiniciar();
    EXPECT_EQ("M002", espacio.CrearHijo("M", 3));
    EXPECT_EQ("Y003", Contenedor::NombrePorDefecto("Y", 3));
    // A name given by hand fills the run as a number given does.
    espacio.BuscarPorNombre("Otro")->PonerTexto("Nombre", "M009");
    Reiniciar();
    EXPECT_EQ("M010", espacio.CrearHijo("M", 3));
    // The runs are the base's and the kind's: another base takes the kind's next number, another
    // kind its own.
    EXPECT_EQ("N011", espacio.CrearHijo("N", 3));
    EXPECT_EQ("M01", espacio.CrearHijo("M", 1));
}

// Starting from no children and from eight more than kHijosSinIndice, the same steps must give the
// same names.
INSTANTIATE_TEST_SUITE_P(Hijos, PrimerNumeroLibre,
                         ::testing::Values(0, IndiceHijos::kHijosSinIndice + 8));

TEST_F(Fabrica, UnRegistroSeReemplazaYSeLiberaConLosDemas) {
    // The replacement builds kind 11 under kind 1, so the kind of the object tells which function
    // ran.
    RegistrarTipo(1, [](const std::string& nombre) { return std::make_unique<Cosa>(nombre, 11); });
    EXPECT_EQ(11, CrearObjetoDeTipo(1, "P")->ObtenerTipo());
    singletons::LiberarTodos();
    EXPECT_EQ(nullptr, CrearObjetoDeTipo(1, "P"));
}

}  // namespace
