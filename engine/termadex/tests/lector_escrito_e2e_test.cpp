// The shipped house (data/vivienda.inp) as a user's editor leaves it, run by the real program:
// - an outline's vertices start at its V1 key: "V1" and "(" in a comment or in the polygon's
//   name are no vertex, so each such house gives its clean twin's exit code, results and log;
// - a key written twice in one block is read from its first line, as every key: a damaged
//   second value is never taken, a damaged first one stops the run naming it;
// - a value that is a number the engine cannot take is named for what is wrong with it.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/termadex/tests/carpeta_prueba.h"
#include "engine/termadex/tests/texto_vivienda.h"

namespace {

namespace fs = std::filesystem;

using texto_vivienda::Bytes;
using texto_vivienda::CambiarClave;

class LectorEscrito : public ::testing::Test {
  protected:
    void SetUp() override {
        carpeta_ = carpeta_prueba::Nueva("hi_lector_");
        vivienda_ = Bytes(fs::path(AT_DATA_DIR) / "vivienda.inp");
        ASSERT_FALSE(vivienda_.empty());
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    struct Salida {
        int codigo;
        std::string resultados;
        std::string log;
    };
    Salida Ejecutar(const std::string& entrada) {
        fs::remove(carpeta_ / "res.txt");
        fs::remove(carpeta_ / "Error.log");
        std::ofstream(carpeta_ / "casa.inp", std::ios::binary) << entrada;
        const fs::path datos(AT_DATA_DIR);
        const std::string linea =
            (carpeta_ / "casa.inp").string() + "," + (datos / "Burgos.met").string() + ",E1," +
            (carpeta_ / "res.txt").string() + "," + (datos / "tablas.lim").string();
        const std::string orden = "cd '" + carpeta_.string() +
                                  "' && timeout 120 '" TERMADEX_EXE "' '" + linea + "' 2> '" +
                                  (carpeta_ / "stderr.txt").string() + "'";
        const int estado = std::system(orden.c_str());
        return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, Bytes(carpeta_ / "res.txt"),
                Bytes(carpeta_ / "Error.log")};
    }
    static std::string Reemplazar(std::string texto, const std::string& de, const std::string& a) {
        std::size_t p = 0;
        int veces = 0;
        while ((p = texto.find(de, p)) != std::string::npos) {
            texto.replace(p, de.size(), a);
            p += a.size();
            ++veces;
        }
        EXPECT_GT(veces, 0) << de;
        return texto;
    }

    fs::path carpeta_;
    std::string vivienda_;
};

// The 6 x 6 outline of both floors' living space, renamed or commented as users do.
TEST_F(LectorEscrito, ElContornoEmpiezaEnSuClaveV1) {
    const Salida gemelo = Ejecutar(vivienda_);
    ASSERT_EQ(0, gemelo.codigo) << gemelo.log;
    ASSERT_NE("", gemelo.resultados);
    const std::string cabecera = "\"Poligono-6x6\" = POLYGON\n";
    const struct {
        const char* nombre;
        std::string texto;
    } casos[] = {
        {"ComentarioTrasLaCabecera",
         Reemplazar(vivienda_, cabecera, cabecera + "$ V1 es la esquina (suroeste)\n")},
        {"ComentarioEntreVertices",
         Reemplazar(vivienda_, "   V2 = ( 6, 0 )\n   V3 = ( 6, 6 )\n",
                    "   V2 = ( 6, 0 )\n$ V3 (la esquina), 7\n   V3 = ( 6, 6 )\n")},
        {"NombreConV1", Reemplazar(vivienda_, "\"Poligono-6x6\"", "\"P-Cocina V1 (b)\"")},
        {"NombreTrasGuion", Reemplazar(vivienda_, "\"Poligono-6x6\"", "\"Cocina-V1 (A)\"")},
        {"NombreEmpiezaPorV1", Reemplazar(vivienda_, "\"Poligono-6x6\"", "\"V1 (copia)\"")},
    };
    for (const auto& c : casos) {
        const Salida s = Ejecutar(c.texto);
        EXPECT_EQ(gemelo.codigo, s.codigo) << c.nombre << "\n" << s.log;
        EXPECT_EQ(gemelo.resultados, s.resultados) << c.nombre;
        EXPECT_EQ(gemelo.log, s.log) << c.nombre;
    }
}

// "INF-COEF = 9" of the living room's window, then a second line.
TEST_F(LectorEscrito, UnaClaveEscritaDosVecesSeLeeDeSuPrimeraLinea) {
    const Salida gemelo = Ejecutar(vivienda_);
    ASSERT_EQ(0, gemelo.codigo) << gemelo.log;
    const std::string clave = "   INF-COEF = 9\n";
    const Salida segundaDanada =
        Ejecutar(Reemplazar(vivienda_, "   FRAME-CONDUCT = 2.2\n" + clave,
                            "   FRAME-CONDUCT = 2.2\n" + clave + "   INF-COEF = abc\n"));
    EXPECT_EQ(gemelo.codigo, segundaDanada.codigo) << segundaDanada.log;
    EXPECT_EQ(gemelo.resultados, segundaDanada.resultados);

    const Salida primeraDanada =
        Ejecutar(Reemplazar(vivienda_, "   FRAME-CONDUCT = 2.2\n" + clave,
                            "   FRAME-CONDUCT = 2.2\n   INF-COEF = abc\n" + clave));
    EXPECT_EQ(3, primeraDanada.codigo);
    EXPECT_EQ("", primeraDanada.resultados);
    EXPECT_EQ(
        "El objeto \"Ventana-Estar\" = WINDOW, clave INF-COEF: el valor \"abc\" no es un "
        "n\xFAmero",
        primeraDanada.log);
}

TEST_F(LectorEscrito, UnNumeroQueNoSeTomaDiceQueLeFalta) {
    const struct {
        const char* objeto;
        const char* clave;
        const char* valor;
        const char* mensaje;
    } casos[] = {
        {"Ventana-Estar", "X", "1e+300",
         "El objeto \"Ventana-Estar\" = WINDOW, clave X: el valor \"1e+300\" est\xE1 fuera del "
         "intervalo [-3.40282e+38, 3.40282e+38]"},
        {"Ventana-Estar", "INF-COEF", "\t4e38",
         "El objeto \"Ventana-Estar\" = WINDOW, clave INF-COEF: el valor \"4e38\" est\xE1 fuera "
         "del intervalo [-3.40282e+38, 3.40282e+38]"},
    };
    for (const auto& c : casos) {
        const Salida s = Ejecutar(CambiarClave(vivienda_, c.objeto, c.clave, c.valor));
        EXPECT_EQ(3, s.codigo) << c.clave;
        EXPECT_EQ("", s.resultados) << c.clave;
        EXPECT_EQ(c.mensaje, s.log) << c.clave;
    }
}

}  // namespace
