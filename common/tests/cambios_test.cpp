/*
 * Drives the pairs of opposite flags "Cambios" and "Calculado", a general pair and a Vantora one,
 * from being set by name to being written as BDL text and read back. Also covers a second tracker,
 * the starting values of the version and language objects, and the unique code counter. All of
 * these are shared single instances, so a case that needs untouched state releases the instance
 * and asks for it again.
 */
#include "common/cambios.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/leer_bdl.h"
#include "common/tests/prueba_modelo.h"
#include "common/version.h"

namespace {

// The helpers fetch the instance on every call instead of keeping a reference, so they can still
// be used after LiberarInstancia.
class CambiosTest : public PruebaModelo {
  protected:
    static bool Estado(std::string_view nombre) {
        return Cambios::Instancia().ObtenerEstado(nombre);
    }

    // The reader is destroyed on return, so what the tests check afterwards must already be held
    // by the tracker.
    static void Leer(const std::string& texto) {
        const auto lector = LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
        Cambios::Instancia().LeerDeBDL(*lector);
    }

    static std::string Escribir() {
        std::ostringstream salida;
        Cambios::Instancia().EscribirBDL(salida);
        return salida.str();
    }
};

// Raising one flag lowers its opposite. Lowering "Cambios" does not raise "Calculado", which is
// still true here from the first call; the false/false row of the round trip below depends on
// that.
TEST_F(CambiosTest, UnCambioDeshaceElCalculo) {
    Cambios& c = Cambios::Instancia();
    c.PonerLogico("Calculado", true);
    EXPECT_FALSE(Estado("Cambios"));
    c.PonerLogico("Cambios", false);
    EXPECT_TRUE(Estado("Calculado"));
    c.PonerLogico("Cambios", true);
    EXPECT_FALSE(Estado("Calculado"));
    c.PonerLogico("Calculado", false);
    EXPECT_TRUE(Estado("Cambios"));
}

// Raising a Vantora flag lowers its own opposite and leaves the general pair alone.
TEST_F(CambiosTest, ElParVantoraPorSuCuenta) {
    Cambios& c = Cambios::Instancia();
    c.PonerLogico("Calculado Vantora", true);
    EXPECT_FALSE(Estado("Cambios Vantora"));
    c.PonerLogico("Cambios Vantora", true);
    EXPECT_TRUE(Estado("Cambios Vantora"));
    EXPECT_FALSE(Estado("Calculado Vantora"));
    EXPECT_FALSE(Estado("Cambios"));
    c.Reiniciar();
    EXPECT_FALSE(Estado("Cambios Vantora"));
}

// Names are matched with exact case: if "cambios" were accepted, the second call would lower the
// flag raised by the first.
TEST_F(CambiosTest, NombresDesconocidosNadaYFalso) {
    Cambios& c = Cambios::Instancia();
    c.PonerLogico("Cambios", true);
    c.PonerLogico("cambios", false);
    c.PonerLogico("Otro", false);
    EXPECT_TRUE(Estado("Cambios"));
    EXPECT_FALSE(Estado("cambios"));
    EXPECT_FALSE(Estado("Otro"));
}

TEST_F(CambiosTest, EscritoYLeidoDeVuelta) {
    // A pair's state, the word written for it, and the state read back into a new tracker.
    struct Caso {
        bool cambios;
        bool calculado;
        const char* palabra;
        // One SI or NO stands for the whole pair, so the flags come back as opposites: false/false
        // is written SI and read as true/false.
        bool cambiosLeido;
        bool calculadoLeido;
    };
    const Caso casos[] = {
        {true, false, "SI", true, false},
        {false, true, "NO", false, true},
        // Neither changed nor calculated: written as changed.
        {false, false, "SI", true, false},
    };
    // All nine combinations of the two pairs, so that a word written or read for the wrong pair
    // shows up.
    for (const Caso& p : casos) {
        for (const Caso& v : casos) {
            Cambios& t = Cambios::Instancia();
            t.PonerLogico("Calculado", p.calculado);
            t.PonerLogico("Cambios", p.cambios);
            t.PonerLogico("Calculado Vantora", v.calculado);
            t.PonerLogico("Cambios Vantora", v.cambios);
            const std::string escrito = Escribir();
            EXPECT_EQ(
                std::string("$\nCAMBIO = ") + p.palabra + "\nCAMBIO-VANTORA = " + v.palabra + "\n",
                escrito);
            // Without this release, the states checked below could be those set above and not
            // those read from the text.
            Cambios::LiberarInstancia();
            Leer("\"X\" = BLOQUE\n" + escrito + "..\n");
            EXPECT_EQ(p.cambiosLeido, Estado("Cambios")) << escrito;
            EXPECT_EQ(p.calculadoLeido, Estado("Calculado")) << escrito;
            EXPECT_EQ(v.cambiosLeido, Estado("Cambios Vantora")) << escrito;
            EXPECT_EQ(v.calculadoLeido, Estado("Calculado Vantora")) << escrito;
            Cambios::LiberarInstancia();
        }
    }
}

// An absent CAMBIO overwrites the true set before. It also shows that CAMBIO is not found inside
// CAMBIO-VANTORA, whose SI would otherwise leave "Cambios" true.
TEST_F(CambiosTest, SinClaveNoCambiadoYCalculado) {
    Cambios::Instancia().PonerLogico("Cambios", true);
    Leer("$\nCAMBIO-VANTORA = SI\n");
    EXPECT_FALSE(Estado("Cambios"));
    EXPECT_TRUE(Estado("Calculado"));
    EXPECT_TRUE(Estado("Cambios Vantora"));
}

// The instance is asked for again after LiberarTodos because the reference c no longer refers to a
// live object.
TEST_F(CambiosTest, SegundoRastreador) {
    Cambios2& c = Cambios2::Instancia();
    EXPECT_FALSE(c.ObtenerEstado("Cambios"));
    c.PonerLogico("cambios", true);
    EXPECT_FALSE(c.ObtenerEstado("Cambios"));
    c.PonerLogico("Cambios", true);
    EXPECT_TRUE(Cambios2::Instancia().ObtenerEstado("Cambios"));
    singletons::LiberarTodos();
    EXPECT_FALSE(Cambios2::Instancia().ObtenerEstado("Cambios"));
}

TEST_F(CambiosTest, VersionEIdioma) {
    EXPECT_EQ(0, Version::Instancia().ObtenerCodigo());
    for (const char* dato : {"Programa", "programa", "Edicion", "Version", "Fecha", "Otro"}) {
        EXPECT_EQ("", Version::Instancia().ObtenerDato(dato)) << dato;
    }
    EXPECT_EQ(0, Idioma::Instancia().ObtenerIndice());
    Version::LiberarInstancia();
    Idioma::LiberarInstancia();
    EXPECT_EQ(0, Version::Instancia().ObtenerCodigo());
    EXPECT_EQ(0, Idioma::Instancia().ObtenerIndice());
}

// Holds only if nothing has advanced the counter before the test body starts.
TEST_F(CambiosTest, CodigosUnicosConsecutivos) {
    EXPECT_EQ(1, SiguienteCodigoUnico());
    EXPECT_EQ(2, SiguienteCodigoUnico());
    EXPECT_EQ(3, SiguienteCodigoUnico());
}

}  // namespace
