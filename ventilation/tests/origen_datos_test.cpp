// Where a space's ventilation values come from: the space, its floor or the building.

#include "ventilation/origen_datos.h"

#include <gtest/gtest.h>

#include "ventilation/tests/proyecto_ventilacion.h"

namespace {

// The four flags switch on the space's own values, its refusal to inherit, the floor's values and
// the building's. `origen` and `datos` are what the resolution must give for them.
struct CasoOrigen {
    const char* nombre;
    bool espacio;
    bool noHeredar;
    bool planta;
    bool edificio;
    OrigenDatos origen;
    DatosVentilacion datos;
};

class OrigenDatosVentilacion : public ProyectoVentilacionCon<CasoOrigen> {};

// Space, floor and building hold different values in all four fields, so one taken from the wrong
// level shows up in the comparison.
TEST_P(OrigenDatosVentilacion, GrupoUsoTecnologiaYRejilla) {
    const CasoOrigen& caso = GetParam();
    Edificio& edificio = Edif();
    edificio.ventilacionActiva = caso.edificio;
    edificio.grupoEspaciosDefecto = "GE";
    edificio.tipoEspaciosDefecto = "Cocina";
    // Floor and building store only a group and a use; level and grille come from the entry for
    // that group. "GP" thus gives "Doble nivel" and "Autorregulable", while the space holds its
    // own two directly.
    edificio.listaAsignacionesGrupos = {"GP>>>Doble nivel<<<Autorregulable",
                                        "GE>>>Triple nivel<<<Higrorregulable"};
    Planta& planta = PlantaDePrueba();
    planta.ventilacionActiva = caso.planta;
    planta.grupoVentilacionDefecto = "GP";
    planta.usoEspaciosDefecto = "Pasillo";
    Espacio& espacio = EspacioEnPlanta("S1");
    espacio.ventilacionActiva = caso.espacio;
    espacio.noHeredar = caso.noHeredar;
    espacio.grupoVentilacionDefecto = "GS";
    espacio.usoEspaciosDefecto = "Aseo";
    espacio.nivelVentilacionAsignado = "Simple nivel";
    espacio.rejillaVentilacionAsignado = "Convencional";

    // Filled beforehand so that the cases without data can check that the call leaves all four
    // fields as they were.
    DatosVentilacion datos{"antes", "antes", "antes", "antes"};
    EXPECT_EQ(ResolverDatosVentilacion(espacio, planta, edificio, datos), caso.origen);
    EXPECT_EQ(datos.grupo, caso.datos.grupo);
    EXPECT_EQ(datos.uso, caso.datos.uso);
    EXPECT_EQ(datos.tecnologia, caso.datos.tecnologia);
    EXPECT_EQ(datos.rejilla, caso.datos.rejilla);
}

const DatosVentilacion kPropios{"GS", "Aseo", "Simple nivel", "Convencional"};
const DatosVentilacion kPlanta{"GP", "Pasillo", "Doble nivel", "Autorregulable"};
const DatosVentilacion kEdificio{"GE", "Cocina", "Triple nivel", "Higrorregulable"};
const DatosVentilacion kSinCambio{"antes", "antes", "antes", "antes"};

// The space's own values win even when it does not inherit; then comes the floor, then the
// building. In NoHeredarSinPropios floor and building are both active, yet the result is SinDatos
// because the space neither has values nor accepts theirs.
INSTANTIATE_TEST_SUITE_P(Herencia, OrigenDatosVentilacion,
                         ::testing::Values(CasoOrigen{"PropiosAunqueTodoActivo", true, false, true,
                                                      true, OrigenDatos::Espacio, kPropios},
                                           CasoOrigen{"PropiosConNoHeredar", true, true, true, true,
                                                      OrigenDatos::Espacio, kPropios},
                                           CasoOrigen{"PlantaAntesQueEdificio", false, false, true,
                                                      true, OrigenDatos::Planta, kPlanta},
                                           CasoOrigen{"Edificio", false, false, false, true,
                                                      OrigenDatos::Edificio, kEdificio},
                                           CasoOrigen{"NoHeredarSinPropios", false, true, true,
                                                      true, OrigenDatos::SinDatos, kSinCambio},
                                           CasoOrigen{"NadieActivo", false, false, false, false,
                                                      OrigenDatos::SinDatos, kSinCambio}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ProyectoVentilacion, GrupoSinAsignacionNoTieneTecnologiaNiRejilla) {
    Edificio& edificio = Edif();
    edificio.ventilacionActiva = true;
    edificio.grupoEspaciosDefecto = "G10";
    // "G1" is the beginning of "G10", so a search that compared only the start of the entry would
    // wrongly give "Doble nivel". The origin is still the building, which supplies the group; only
    // level and grille fall back to "Ninguno".
    edificio.listaAsignacionesGrupos = {"G1>>>Doble nivel<<<Autorregulable"};
    DatosVentilacion datos;
    EXPECT_EQ(ResolverDatosVentilacion(EspacioEnPlanta("S1"), PlantaDePrueba(), edificio, datos),
              OrigenDatos::Edificio);
    EXPECT_EQ(datos.tecnologia, "Ninguno");
    EXPECT_EQ(datos.rejilla, "Ninguno");
}

TEST(LineaOrigen, UnaLineaPorOrigenConElNombreLargo) {
    // Each line carries its own line feed, so the lines of several spaces can be joined as they
    // are.
    EXPECT_EQ(LineaOrigen(OrigenDatos::Espacio, "Cocina 1"),
              "Cocina 1: Datos del propio espacio\n");
    EXPECT_EQ(LineaOrigen(OrigenDatos::Planta, "E"), "E: Datos de la planta\n");
    EXPECT_EQ(LineaOrigen(OrigenDatos::Edificio, "E"), "E: Datos del edificio\n");
    EXPECT_EQ(LineaOrigen(OrigenDatos::SinDatos, "E"), "E: Sin datos\n");
}

}  // namespace
