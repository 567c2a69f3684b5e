// The shipped house (data/vivienda.inp) written as a user might write it, the real program against
// the shipped library and the weather of Burgos (zone E1):
// - The reader folds runs of blanks inside names, quoted ones too, so "Fachada Sur" and
//   "Fachada  Sur" are one name: two such blocks stop the run naming both lines, exactly as the
//   twin that spells both names alike, never the second judged with the first's block.
// - A window or door belongs to an enclosure of its own space written before it: one written
//   after a space's or floor's header before any enclosure, before every floor, or on a party
//   wall stops the run naming it; the same window after an enclosure of its space is judged (NO
//   CUMPLE), at the origin and in site coordinates alike. An enclosure written before its
//   space's header is refused the same way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/termadex/tests/ejecucion_prueba.h"
#include "engine/termadex/tests/texto_vivienda.h"

namespace {

namespace fs = std::filesystem;

using texto_vivienda::Bloque;
using texto_vivienda::Bytes;
using texto_vivienda::CambiarClave;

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

// The house turned by 23 degrees.
std::string Girada(const std::string& texto) {
    return CambiarClave(texto, "Parametros", "AZIMUTH", "23");
}

// The house on the map: every vertex moved to the site, and turned.
std::string EnObra(const std::string& texto) {
    const std::regex vertice(R"(V(\d+) = \( ([-0-9.]+), ([-0-9.]+) \))");
    std::string t;
    auto resto = texto.cbegin();
    for (std::sregex_iterator m(texto.begin(), texto.end(), vertice), fin; m != fin; ++m) {
        char v[96];
        std::snprintf(v, sizeof v, "V%s = ( %.3f, %.3f )", (*m)[1].str().c_str(),
                      440127.485 + std::stod((*m)[2]), 4474311.76 + std::stod((*m)[3]));
        t.append(resto, (*m)[0].first).append(v);
        resto = (*m)[0].second;
    }
    t.append(resto, texto.cend());
    return Girada(t);
}

using ejecucion_prueba::Salida;

class NombresYHuecos : public ejecucion_prueba::EjecucionTermadex {
  protected:
    void SetUp() override {
        EjecucionTermadex::SetUp();
        vivienda_ = Bytes(fs::path(AT_DATA_DIR) / "vivienda.inp");
        ASSERT_FALSE(vivienda_.empty());
    }

    // The house with the shipped limits, catalogue and glass library.
    Salida Ejecutar(const std::string& entrada) const {
        return EjecucionTermadex::Ejecutar(entrada, {.tablas = AT_DATA_DIR "/tablas.lim"});
    }
    std::string Entrada() const { return Ruta("casa.inp"); }
    std::string Fichero(int linea) const {
        return "Fichero " + Entrada() + ", l\xEDnea " + std::to_string(linea) + ": ";
    }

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

// A window of U 5.7 and permeability 50 written where no enclosure of its space stands before
// it went to the last enclosure written before it, another space's (an underground wall, a roof
// it was judged on, a wall it does not fit), or to none, or vanished on a party wall, and the
// building passed. Each is refused naming it; the same window after an enclosure of its space
// fails the check. The house at the origin and on the map answer alike.
TEST_F(NombresYHuecos, AWindowBelongsToAnEnclosureOfItsOwnSpace) {
    const auto fallida = [](const std::string& x) {
        return "\"Ventana-Fallida\" = WINDOW\n   X = " + x +
               "\n   Y = 1.0\n   WIDTH = 1.0\n   HEIGHT = 0.8\n   GLASS-TYPE = \"Monolitico-6\"\n"
               "   FRAME-WIDTH = 0.05\n   FRAME-CONDUCT = 5.7\n   INF-COEF = 50\n   ..\n";
    };
    // The bedrooms' south wall has room between its windows at X 2.5; the bathroom's north wall
    // at X 1.
    const std::string enDormitorios = InsertarTras(vivienda_, "Fachada-Sur-P1", fallida("2.5"));
    const std::string enBano = InsertarTras(vivienda_, "Fachada-Norte-Bano", fallida("1.0"));
    const std::string ventana = "\"Ventana-Fallida\" = WINDOW";
    const std::string regla = ": un hueco se escribe tras un cerramiento de su espacio";
    const auto linea = [&](const std::string& t, const std::string& que) {
        return "(l\xEDnea " + std::to_string(Linea(t, que)) + ")";
    };
    std::string sinTipo = vivienda_;
    {
        const auto [inicio, fin] = Bloque(sinTipo, "Medianera-Este-Bano");
        const std::string adiabatica = "   INT-WALL-TYPE = ADIABATIC\n";
        const std::size_t tipo = sinTipo.find(adiabatica, inicio);
        ASSERT_LT(tipo, fin);
        sinTipo.erase(tipo, adiabatica.size());
    }
    struct Caso {
        const char* que;
        std::string entrada;
        std::string mensaje;  // without the file and line for the structure's refusals
        std::string gemela;   // the same window where it belongs
    };
    const std::string enEspacio = InsertarTras(vivienda_, "Dormitorios", fallida("2.5"));
    const std::string enBanoEspacio = InsertarTras(vivienda_, "Bano", fallida("1.0"));
    const std::string enPlanta = InsertarTras(vivienda_, "Planta-Primera", fallida("2.5"));
    const std::string antes = InsertarAntes(vivienda_, "Planta-Baja", fallida("2.5"));
    const Caso casos[] = {
        {"after the bedrooms' header", enEspacio,
         "el objeto " + ventana + " est\xE1 escrito tras la cabecera del espacio \"Dormitorios\" " +
             linea(enEspacio, "\"Dormitorios\" = SPACE") + ", antes de su primer cerramiento" +
             regla,
         enDormitorios},
        {"after the bathroom's header", enBanoEspacio,
         "el objeto " + ventana + " est\xE1 escrito tras la cabecera del espacio \"Bano\" " +
             linea(enBanoEspacio, "\"Bano\" = SPACE") + ", antes de su primer cerramiento" + regla,
         enBano},
        {"after the first floor's header", enPlanta,
         "el objeto " + ventana + " est\xE1 escrito tras la cabecera de la planta " +
             "\"Planta-Primera\" " + linea(enPlanta, "\"Planta-Primera\" = FLOOR") +
             ", antes de su primer espacio" + regla,
         enDormitorios},
        {"before every floor", antes,
         "el objeto " + ventana + " est\xE1 escrito antes de todo espacio" + regla, enDormitorios},
        {"after a party wall",
         InsertarTras(vivienda_, "Medianera-Este-Dormitorios", fallida("2.5")),
         "El hueco \"Ventana-Fallida\" est\xE1 en el cerramiento \"Medianera-Este-Dormitorios\", "
         "una medianera (INT-WALL-TYPE = ADIABATIC), que no puede tener huecos",
         enDormitorios},
        {"after an interior wall beside no space",
         InsertarTras(sinTipo, "Medianera-Este-Bano", fallida("1.0")),
         "El hueco \"Ventana-Fallida\" est\xE1 en el cerramiento \"Medianera-Este-Bano\", una "
         "medianera (INTERIOR-WALL sin NEXT-TO), que no puede tener huecos",
         InsertarTras(sinTipo, "Fachada-Norte-Bano", fallida("1.0"))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::string mensaje = c.mensaje;
        if (mensaje.rfind("el objeto ", 0) == 0) {
            mensaje = Fichero(Linea(c.entrada, ventana)) + mensaje;
        }
        const Salida s = Ejecutar(c.entrada);
        EXPECT_EQ(3, s.codigo);
        EXPECT_EQ("", s.resultados);
        EXPECT_EQ(mensaje, s.log);
        const Salida obra = Ejecutar(EnObra(c.entrada));
        EXPECT_EQ(3, obra.codigo);
        EXPECT_EQ(mensaje, obra.log);

        const Salida gemela = Ejecutar(Girada(c.gemela));
        EXPECT_EQ(0, gemela.codigo);
        EXPECT_NE(std::string::npos,
                  gemela.resultados.find("\"Ventana-Fallida\": Permeabilidad = 50.00 "
                                         "Permeabilidad_limite = 27.00, \"PERMEABILIDAD\"\r\n"))
            << gemela.resultados;
        EXPECT_EQ("NO CUMPLE", gemela.resultados.substr(gemela.resultados.rfind('\n') + 1));
        const Salida gemelaEnObra = Ejecutar(EnObra(c.gemela));
        EXPECT_EQ(gemela.codigo, gemelaEnObra.codigo);
        EXPECT_EQ(gemela.resultados, gemelaEnObra.resultados);
    }
}

// An enclosure belongs to the space whose header it follows: the bedrooms' roof, uninsulated,
// moved to just after its floor's header went to the garage below (not judged) and moved before
// every floor vanished, and the building passed. Each is refused naming it; in its place the
// roof fails the check.
TEST_F(NombresYHuecos, AnEnclosureBelongsToTheSpaceWhoseHeaderItFollows) {
    std::string casa = InsertarAntes(vivienda_, "Planta-Baja", Construccion("Sin-Aislar", "2.24"));
    casa = CambiarClave(casa, "Cubierta-Dormitorios", "CONSTRUCTION", "\"Sin-Aislar\"");
    const auto [inicio, fin] = Bloque(casa, "Cubierta-Dormitorios");
    const std::string cubierta = casa.substr(inicio, fin - inicio);
    const std::string sinCubierta = std::string(casa).erase(inicio, fin - inicio);
    const std::string tras = InsertarTras(sinCubierta, "Planta-Primera", cubierta);
    const std::string antes = InsertarAntes(sinCubierta, "Planta-Baja", cubierta);
    const std::string techo = "\"Cubierta-Dormitorios\" = ROOF";
    const std::string regla = ": un cerramiento se escribe tras la cabecera de su espacio";
    const struct {
        const std::string& entrada;
        std::string mensaje;
    } casos[] = {
        {tras, Fichero(Linea(tras, techo)) + "el objeto " + techo +
                   " est\xE1 escrito tras la cabecera de la planta \"Planta-Primera\" (l\xEDnea " +
                   std::to_string(Linea(tras, "\"Planta-Primera\" = FLOOR")) +
                   "), antes de su primer espacio" + regla},
        {antes, Fichero(Linea(antes, techo)) + "el objeto " + techo +
                    " est\xE1 escrito antes de todo espacio" + regla},
    };
    for (const auto& c : casos) {
        const Salida s = Ejecutar(c.entrada);
        EXPECT_EQ(3, s.codigo);
        EXPECT_EQ("", s.resultados);
        EXPECT_EQ(c.mensaje, s.log);
    }
    const Salida enSuSitio = Ejecutar(casa);
    EXPECT_EQ(0, enSuSitio.codigo);
    EXPECT_EQ(0U, enSuSitio.resultados.rfind("\"Cubierta-Dormitorios\": U = ", 0))
        << enSuSitio.resultados;
    EXPECT_EQ("NO CUMPLE", enSuSitio.resultados.substr(enSuSitio.resultados.rfind('\n') + 1));
}

}  // namespace
