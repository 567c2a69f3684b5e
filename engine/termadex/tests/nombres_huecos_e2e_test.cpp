// The shipped house (data/vivienda.inp) written as a user might write it, the real program against
// the shipped library and the weather of Burgos (zone E1):
// - The reader folds runs of blanks inside names, quoted ones too, so "Fachada Sur" and
//   "Fachada  Sur" are one name: two such blocks stop the run naming both lines, exactly as the
//   twin that spells both names alike, never the second judged with the first's block.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/termadex/tests/carpeta_prueba.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The object's block, from its header to the line after its closing "..".
std::pair<std::size_t, std::size_t> Bloque(const std::string& texto, const std::string& objeto) {
    const std::size_t inicio = texto.find("\"" + objeto + "\" = ");
    EXPECT_NE(std::string::npos, inicio) << objeto;
    const std::size_t cierre = texto.find("   ..\n", inicio);
    EXPECT_NE(std::string::npos, cierre) << objeto;
    return {inicio, cierre + 6};
}

std::string CambiarClave(std::string texto, const std::string& objeto, const std::string& clave,
                         const std::string& valor) {
    const auto [inicio, fin] = Bloque(texto, objeto);
    const std::size_t linea = texto.find("   " + clave + " = ", inicio);
    EXPECT_LT(linea, fin) << objeto << " " << clave;
    const std::size_t dato = linea + clave.size() + 6;
    texto.replace(dato, texto.find('\n', dato) - dato, valor);
    return texto;
}

// Every quoted occurrence of the name (its header and the keys that name it).
std::string Renombrar(std::string texto, const std::string& viejo, const std::string& nuevo) {
    const std::string de = "\"" + viejo + "\"";
    const std::string a = "\"" + nuevo + "\"";
    for (std::size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + a.size())) {
        texto.replace(p, de.size(), a);
    }
    return texto;
}

std::string InsertarAntes(std::string texto, const std::string& objeto, const std::string& bloque) {
    return texto.insert(Bloque(texto, objeto).first, bloque);
}

std::string InsertarTras(std::string texto, const std::string& objeto, const std::string& bloque) {
    return texto.insert(Bloque(texto, objeto).second, bloque);
}

// The number of the line where the text first holds `que` (after `desde`).
int Linea(const std::string& texto, const std::string& que, std::size_t desde = 0) {
    const std::size_t p = texto.find(que, desde);
    EXPECT_NE(std::string::npos, p) << que;
    return 1 + static_cast<int>(std::count(texto.begin(), texto.begin() + p, '\n'));
}

std::string Construccion(const std::string& nombre, const std::string& u) {
    return "\"" + nombre + "\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = " + u + "\n   ..\n";
}

class NombresYHuecos : public ::testing::Test {
  protected:
    void SetUp() override {
        carpeta_ = carpeta_prueba::Nueva("hi_nombres_");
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
        std::ofstream(Entrada(), std::ios::binary) << entrada;
        const fs::path datos(AT_DATA_DIR);
        const std::string linea = Entrada() + "," + (datos / "Burgos.met").string() + ",E1," +
                                  (carpeta_ / "res.txt").string() + "," +
                                  (datos / "tablas.lim").string();
        const std::string orden = "cd '" + carpeta_.string() +
                                  "' && timeout 120 '" TERMADEX_EXE "' '" + linea + "' 2> '" +
                                  (carpeta_ / "stderr.txt").string() + "'";
        const int estado = std::system(orden.c_str());
        return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, Bytes(carpeta_ / "res.txt"),
                Bytes(carpeta_ / "Error.log")};
    }
    std::string Entrada() const { return (carpeta_ / "casa.inp").string(); }
    std::string Fichero(int linea) const {
        return "Fichero " + Entrada() + ", l\xEDnea " + std::to_string(linea) + ": ";
    }

    fs::path carpeta_;
    std::string vivienda_;
};

// Each case renames two objects of the house to `primera` and `segunda` (the second spelt with
// the separator between its words) and makes the second one fail on its own. With a separator
// the reader does not fold ("_") the second is another object, judged itself: NO CUMPLE (for two
// spaces, CUMPLE: the house as shipped). With one, two or three blanks the reader finds one name:
// the run stops naming both lines, as the twin with the names alike does.
TEST_F(NombresYHuecos, NamesTheReaderFoldsIntoOneAreRefusedNamingBothLines) {
    const std::string sinAislar = Construccion("Sin-Aislar", "2.24");
    const std::string conPlanta = "\"Planta-Baja\" = FLOOR";
    struct Caso {
        const char* que;
        const char* primero;  // the objects renamed
        const char* segundo;
        std::string primera;  // the first's new name
        std::string segunda;  // the second's, "{}" standing for the separator
        const char* palabra1;
        const char* palabra2;
        const char* distinto;  // the outcome with a separator the reader does not fold
    };
    const Caso casos[] = {
        {"a wall and an uninsulated roof", "Fachada-Sur-PB", "Cubierta-Bano", "Fachada Sur",
         "Fachada{}Sur", "EXTERIOR-WALL", "ROOF", "NO CUMPLE"},
        {"two exterior walls", "Fachada-Sur-PB", "Fachada-Norte-Bano", "Fachada Sur",
         "Fachada{}Sur", "EXTERIOR-WALL", "EXTERIOR-WALL", "NO CUMPLE"},
        {"two windows", "Ventana-Estar", "Ventana-Bano", "Ventana Sur", "Ventana{}Sur", "WINDOW",
         "WINDOW", "NO CUMPLE"},
        {"two constructions", "Muro-Uno", "Muro-Dos", "Muro Bano", "Muro{}Bano", "CONSTRUCTION",
         "CONSTRUCTION", "NO CUMPLE"},
        {"two spaces", "Dormitorios", "Bano", "Dor mitorios", "Dor{}mitorios", "SPACE", "SPACE",
         "CUMPLE"},
    };
    for (const Caso& c : casos) {
        // The house with the second object failing on its own.
        std::string casa = vivienda_;
        const std::string que = c.que;
        if (que == "two constructions") {
            casa =
                InsertarAntes(casa, "Planta-Baja",
                              Construccion("Muro-Uno", "0.40") + Construccion("Muro-Dos", "2.24"));
            casa = CambiarClave(casa, "Fachada-Sur-P1", "CONSTRUCTION", "\"Muro-Uno\"");
            casa = CambiarClave(casa, "Fachada-Norte-Bano", "CONSTRUCTION", "\"Muro-Dos\"");
        } else if (que == "two windows") {
            casa = CambiarClave(casa, "Ventana-Bano", "INF-COEF", "50");
        } else if (que != "two spaces") {
            casa = InsertarAntes(casa, "Planta-Baja", sinAislar);
            casa = CambiarClave(casa, c.segundo, "CONSTRUCTION", "\"Sin-Aislar\"");
        }
        casa = Renombrar(casa, c.primero, c.primera);
        for (const std::string separador : {"_", " ", "  ", "   "}) {
            std::string segunda = c.segunda;
            segunda.replace(segunda.find("{}"), 2, separador);
            const std::string t = Renombrar(casa, c.segundo, segunda);
            SCOPED_TRACE(que + " [" + segunda + "]");
            const Salida s = Ejecutar(t);
            if (separador == "_") {
                EXPECT_EQ(0, s.codigo);
                EXPECT_EQ(c.distinto, s.resultados.substr(s.resultados.rfind('\n') + 1));
                continue;
            }
            const std::string cabecera1 = "\"" + c.primera + "\" = " + c.palabra1;
            const std::string cabecera2 = "\"" + segunda + "\" = " + c.palabra2;
            const int linea1 = Linea(t, cabecera1);
            const int linea2 = Linea(t, cabecera2, t.find(cabecera1) + 1);
            const bool otraGrafia = segunda != c.primera;
            const std::string plegado =
                otraGrafia ? " (en un nombre, varios blancos seguidos se leen como uno solo)" : "";
            std::string mensaje = Fichero(linea2) + "el objeto " + cabecera2;
            if (std::string(c.palabra1) == c.palabra2) {
                mensaje += " ya est\xE1 definido en la l\xEDnea " + std::to_string(linea1) +
                           (otraGrafia ? " como \"" + c.primera + "\"" + plegado : "");
            } else {
                mensaje += " lleva el nombre del objeto " + cabecera1 + " de la l\xEDnea " +
                           std::to_string(linea1) + ": un nombre es un solo cerramiento" + plegado;
            }
            EXPECT_EQ(3, s.codigo);
            EXPECT_EQ("", s.resultados);
            EXPECT_EQ(mensaje, s.log);
        }
    }
}

// The host writes a construction again after each wall that uses it: a block of the same text
// under a name the reader folds into the first is that same object, and the house complies as
// its twin does with one spelling.
TEST_F(NombresYHuecos, OneBlockWrittenAgainUnderAFoldedNameIsOneObject) {
    std::string casa = InsertarTras(vivienda_, "Fachada-Sur-P1", Construccion("Muro Bano", "0.40"));
    casa = CambiarClave(casa, "Fachada-Sur-P1", "CONSTRUCTION", "\"Muro Bano\"");
    const Salida una =
        Ejecutar(InsertarTras(casa, "Fachada-Norte-Bano", Construccion("Muro Bano", "0.40")));
    const std::string dos =
        InsertarTras(CambiarClave(casa, "Fachada-Norte-Bano", "CONSTRUCTION", "\"Muro  Bano\""),
                     "Fachada-Norte-Bano", Construccion("Muro  Bano", "0.40"));
    const Salida plegada = Ejecutar(dos);
    EXPECT_EQ(0, una.codigo);
    EXPECT_EQ("CUMPLE", una.resultados);
    EXPECT_EQ(una.codigo, plegada.codigo);
    EXPECT_EQ(una.resultados, plegada.resultados);
    EXPECT_EQ(una.log, plegada.log);
}

}  // namespace
