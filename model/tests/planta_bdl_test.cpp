// The floor's FLOOR block: read, written in both forms, and read back.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/leer_bdl.h"
#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"
#include "model/planta.h"

namespace {

// Helpers to read a floor from key lines and to get its two written forms as text: Proyecto, the
// full one, and Geometria, the short one. The tests compare whole blocks, so a change in spacing
// or in the order of the keys fails them.
class PlantaBDL : public PruebaModelo {
  protected:
    static void Leer(Planta& p, const std::string& claves) {
        // Adds the header, with the floor's own name, and the closing "..", so a test gives only
        // the lines of the keys.
        auto lector = LeerBDL::CrearDeTexto("\"" + p.ObtenerNombre() + "\" = FLOOR\n" + claves +
                                            "\n      ..\n");
        p.LeerDeBDL(*lector);
    }
    static std::string Proyecto(Planta& p) {
        std::ostringstream salida;
        p.EscribirBDL(salida);
        return salida.str();
    }
    static std::string Geometria(Planta& p) {
        std::ostringstream salida;
        p.EscribirBDLGeometria(salida);
        return salida.str();
    }
    static PropiedadColor Color(const Planta& p, std::string_view nombre) {
        // The starting value is what comes back if ObtenerColor writes nothing for the name,
        // rather than an indeterminate one.
        PropiedadColor c = 0x123456;
        p.ObtenerColor(nombre, c);
        return c;
    }
};

// Reading changes more than the keys present: the space height becomes 0 and its colour blue
// though the block has no SPACE-HEIGHT, while the floor height stays green. X, Y, Z, AZIMUTH and
// MULTIPLIER, neither read nor typed, are not written; the heights, SHAPE and PREVIOUS are.
TEST_F(PlantaBDL, UnBloqueSoloConPoligono) {
    Planta p("P1");
    Leer(p, "      POLYGON       =  \"P1 Contorno\"");
    EXPECT_EQ(p.ObtenerNombrePoligono(), "P1 Contorno");
    EXPECT_EQ(Color(p, "Poligono"), kColorAzul);
    EXPECT_EQ(Color(p, "Nombre"), kColorAzul);
    EXPECT_EQ(p.ObtenerRealExtendido("alturaEspacios"), 0.0);
    EXPECT_EQ(Color(p, "AlturaEspacios"), kColorAzul);
    EXPECT_EQ(Color(p, "AlturaPlanta"), kColorVerde);
    EXPECT_EQ(Proyecto(p),
              "\"P1\" = FLOOR\n"
              "      POLYGON       =  \"P1 Contorno\"\n"
              "      FLOOR-HEIGHT  =              3\n"
              "      SPACE-HEIGHT  =              0\n"
              "      SHAPE         =  POLYGON\n"
              "      PREVIOUS      =  \"\"\n"
              "      ..\n");
}

TEST_F(PlantaBDL, SinPoligonoNombraElPoligonoPorDefecto) {
    Planta p("P1");
    // Set beforehand to show that a block without POLYGON replaces the earlier name instead of
    // keeping it.
    p.PonerTexto("Poligono", "Otro");
    Leer(p, "      Z = 3");
    EXPECT_EQ(p.ObtenerNombrePoligono(), "DEFECTO POLIGONO");
    EXPECT_EQ(Color(p, "Poligono"), kColorVerde);
}

TEST_F(PlantaBDL, ConYSinXEscribeSoloY) {
    Planta p("P1");
    // The uneven spacing of the input is not kept: each key comes out in its own fixed layout.
    Leer(p, "      Y             =  2.5\n      POLYGON = \"C\"\n      SPACE-HEIGHT = 2.7");
    EXPECT_EQ(Proyecto(p),
              "\"P1\" = FLOOR\n"
              "      Y             =            2.5\n"
              "      POLYGON       =  \"C\"\n"
              "      FLOOR-HEIGHT  =              3\n"
              "      SPACE-HEIGHT  =            2.7\n"
              "      SHAPE         =  POLYGON\n"
              "      PREVIOUS      =  \"\"\n"
              "      ..\n");
}

TEST_F(PlantaBDL, UnBloqueCompletoVaYVuelve) {
    Planta p("Planta 2");
    // The layout is not uniform: numbers end at column 15 after the equals sign, but Z at column
    // 16, and MULTIPLIER has a single blank and no padding.
    const std::string bloque =
        "\"Planta 2\" = FLOOR\n"
        "      X             =              5\n"
        "      Y             =           -2.5\n"
        "      Z             =               3\n"
        "      AZIMUTH       =             30\n"
        "      POLYGON       =  \"Planta 2 Poligono\"\n"
        "      FLOOR-HEIGHT  =            3.2\n"
        "      SPACE-HEIGHT  =            2.9\n"
        "      MULTIPLIER    = 4\n"
        "      SHAPE         =  POLYGON\n"
        "      PREVIOUS      =  \"Planta 1\"\n"
        "      ..\n";
    p.LeerDeBDL(*LeerBDL::CrearDeTexto(bloque));
    // These values have an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(p.ObtenerX(), 5.0F);
    EXPECT_EQ(p.ObtenerY(), -2.5F);
    EXPECT_EQ(p.ObtenerZ(), 3.0F);
    EXPECT_EQ(p.ObtenerAzimut(), 30.0F);
    EXPECT_EQ(p.ObtenerPlantaAnterior(), "Planta 1");
    EXPECT_EQ(Color(p, "PlantaAnterior"), kColorAzul);
    EXPECT_EQ(Color(p, "Multiplicador"), kColorAzul);
    // 3.2 and 2.9 have no exact binary form, yet must be written with the digits they were read
    // with.
    EXPECT_EQ(Proyecto(p), bloque);

    // A second floor, which starts empty, shows that the written text alone carries all the
    // values.
    Planta leida("Planta 2");
    leida.LeerDeBDL(*LeerBDL::CrearDeTexto(Proyecto(p)));
    EXPECT_EQ(Proyecto(leida), bloque);
}

TEST_F(PlantaBDL, LosValoresTecleadosSeEscribenAunqueNoSeLeyeran) {
    Planta p("P1");
    // There is no read in this test: typing a value is enough for its key to be written, and Y,
    // left alone, does not appear.
    p.PonerTexto("X", "1.5");
    p.PonerTexto("Multiplicador", "2");
    const std::string bloque = Proyecto(p);
    EXPECT_NE(bloque.find("      X             =            1.5\n"), std::string::npos);
    EXPECT_NE(bloque.find("      MULTIPLIER    = 2\n"), std::string::npos);
    EXPECT_EQ(bloque.find("      Y "), std::string::npos);
}

TEST_F(PlantaBDL, LaFormaCortaLlevaElAnguloDelEdificio) {
    Edificio& e = ObtenerEdificio("Edificio");
    e.PonerTexto("Ángulo", "45");
    auto planta = std::make_unique<Planta>("P1");
    // The reference is taken before the pointer is moved; it stays valid because the move changes
    // the owner, not the object.
    Planta& p = *planta;
    e.AnadirHijo(std::move(planta));
    Leer(p,
         "      AZIMUTH = 30\n      POLYGON = \"C\"\n      FLOOR-HEIGHT = 0\n"
         "      SPACE-HEIGHT = 2.8");
    // The angle is the building's 45, neither the floor's 30 nor their sum. FLOOR-HEIGHT was read
    // as 0, so the space height, 2.8, is written in its place. Z and MULTIPLIER appear with 0 and
    // 1 although the block did not give them, unlike in the full form.
    EXPECT_EQ(Geometria(p),
              "\"P1\" = FLOOR\n"
              "      Z             =               0\n"
              "      AZIMUTH       =             45\n"
              "      POLYGON       =  \"C\"\n"
              "      FLOOR-HEIGHT  =            2.8\n"
              "      MULTIPLIER    = 1\n"
              "      ..\n");
}

// With no building above it, the floor writes angle 0, and the height is the initial 3.
TEST_F(PlantaBDL, LaFormaCortaSinEdificioLlevaAnguloCero) {
    Planta p("P1");
    EXPECT_NE(Geometria(p).find("      AZIMUTH       =              0\n"), std::string::npos);
    EXPECT_NE(Geometria(p).find("      FLOOR-HEIGHT  =              3\n"), std::string::npos);
}

}  // namespace
