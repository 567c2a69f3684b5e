// A wall's windows run to the next exterior wall, roof or interior wall: the host's project writes
// the entrance door of the living room after the room's ground slab, and the door is the south
// facade's, written before the slab. The real program answers for it as for the door written
// before the slab: the same exit code, results, "Error.log", "puentes.dat" and "Particio.dat".
// Only a window or door with no such wall of its space before it stands on the ground, and is
// refused naming it and the slab.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/termadex/tests/ejecucion_prueba.h"
#include "engine/termadex/tests/texto_vivienda.h"

namespace {

namespace fs = std::filesystem;

using ejecucion_prueba::EjecucionTermadex;
using ejecucion_prueba::Salida;

// Where the line holding the object's header starts.
std::size_t InicioLinea(const std::string& texto, const std::string& objeto) {
    const std::size_t cabecera = texto.find("\"" + objeto + "\" = ");
    EXPECT_NE(std::string::npos, cabecera) << objeto;
    return texto.rfind('\n', cabecera) + 1;
}

// The text from the line of one header to the line of another, both as written in the file (an
// object with the blocks the host writes after it, such as its construction).
std::string Tramo(const std::string& texto, const std::string& desde, const std::string& hasta) {
    const std::size_t a = InicioLinea(texto, desde);
    return texto.substr(a, InicioLinea(texto, hasta) - a);
}

std::string Quitar(std::string texto, const std::string& tramo) {
    const std::size_t a = texto.find(tramo);
    EXPECT_NE(std::string::npos, a);
    return texto.erase(a, tramo.size());
}

std::string InsertarAntes(std::string texto, const std::string& objeto, const std::string& tramo) {
    return texto.insert(InicioLinea(texto, objeto), tramo);
}

class PuertaTrasSolera : public EjecucionTermadex {
  protected:
    // The host's sample as the engine can read it: without its Trombe wall (which the engine does
    // not read, and whose window it refuses) and with the TYPE its glazings lack.
    static std::string Obra() {
        std::string t = texto_vivienda::Bytes(fs::path(AT_DATA_DIR) / "obra" / "Proyectos" /
                                              "Vivienda-Burgos" / "NewBDL_UMZ.INP");
        EXPECT_FALSE(t.empty());
        t = Quitar(t, Tramo(t, "Muro-Trombe-Dormitorios", "Fachada-Sur-P1"));
        const std::string vidrio = "= GLASS-TYPE\r\n";
        for (std::size_t p = t.find(vidrio); p != std::string::npos;
             p = t.find(vidrio, p + vidrio.size())) {
            t.insert(p + vidrio.size(), "    TYPE = SHADING-COEF\r\n");
        }
        return t;
    }

    void EsperarIguales(const Salida& a, const Salida& b, const std::string& que) {
        EXPECT_EQ(a.codigo, b.codigo) << que << ": " << b.fatal;
        EXPECT_EQ(a.resultados, b.resultados) << que;
        EXPECT_EQ(a.registro, b.registro) << que;
        EXPECT_EQ(a.puentes, b.puentes) << que;
        EXPECT_EQ(a.particio, b.particio) << que;
    }
};

// The host's sample: the door after the slab (as written) and before it give one answer, CUMPLE.
TEST_F(PuertaTrasSolera, TheHostSampleAnswersAsWithTheDoorBeforeTheSlab) {
    const std::string tras = Obra();
    const std::string puerta = Tramo(tras, "Puerta-Entrada", "Medianera-Este-Estar");
    const std::string antes = InsertarAntes(Quitar(tras, puerta), "Solera-Estar", puerta);
    ASSERT_LT(antes.find("\"Puerta-Entrada\""), antes.find("\"Solera-Estar\""));

    const Salida a = Ejecutar(antes);
    ASSERT_EQ(0, a.codigo) << a.fatal;
    EXPECT_EQ("CUMPLE", a.resultados);
    EsperarIguales(a, Ejecutar(tras), "door after the slab");
}

// The shipped houses write the slab last: moved between the facade's window and its door, or
// right after the facade, it changes nothing, in the passing house and in the failing one.
TEST_F(PuertaTrasSolera, TheShippedHousesAnswerWhereverTheSlabIsWritten) {
    for (const char* fichero : {"vivienda.inp", "vivienda-no-cumple.inp"}) {
        const std::string casa = texto_vivienda::Bytes(fs::path(AT_DATA_DIR) / fichero);
        const Salida original = Ejecutar(casa);
        ASSERT_EQ(0, original.codigo) << fichero << " " << original.fatal;
        const auto [inicio, fin] = texto_vivienda::Bloque(casa, "Solera-Estar");
        const std::string solera = casa.substr(inicio, fin - inicio);
        const std::string sinSolera = Quitar(casa, solera);
        for (const char* siguiente : {"Puerta-Entrada", "Ventana-Estar"}) {
            EsperarIguales(original, Ejecutar(InsertarAntes(sinSolera, siguiente, solera)),
                           std::string(fichero) + ", the slab before " + siguiente);
        }
    }
}

// With no exterior wall, roof or interior wall of its space before it, the door stands on the
// ground: refused naming it and the slab, nothing written to the results.
TEST_F(PuertaTrasSolera, ADoorOnlyAfterTheSlabIsRefusedNamingBoth) {
    const std::string obra = Obra();
    const std::string solera = Tramo(obra, "Solera-Estar", "Puerta-Entrada");
    const std::string primero = InsertarAntes(Quitar(obra, solera), "Fachada-Sur-PB", solera);
    // The slab, then the door, first in the living room; the facade and its window after them.
    const std::string puerta = Tramo(primero, "Puerta-Entrada", "Medianera-Este-Estar");
    const std::string texto = InsertarAntes(Quitar(primero, puerta), "Fachada-Sur-PB", puerta);
    ASSERT_LT(texto.find("\"Solera-Estar\""), texto.find("\"Puerta-Entrada\""));
    ASSERT_LT(texto.find("\"Puerta-Entrada\""), texto.find("\"Fachada-Sur-PB\""));
    const Salida s = Ejecutar(texto);
    EXPECT_EQ(3, s.codigo);
    EXPECT_EQ("", s.resultados);
    // After the warnings on the host's blocks the engine does not read.
    EXPECT_EQ(
        "El hueco \"Puerta-Entrada\" est\xE1 en el cerramiento \"Solera-Estar\", en "
        "contacto con el terreno (UNDERGROUND-WALL), que no puede tener huecos",
        s.fatal.substr(s.fatal.rfind("\r\n") + 2));
}

}  // namespace
