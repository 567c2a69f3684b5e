/*
 * Checks the dialog that edits a floor's default use and ventilation group. A table of
 * combinations fills the form, picks a use and a group and calls Asignar, which either writes both
 * to the Planta or warns and leaves them as they were. The other tests go through Mostrar with a
 * script that works on the filled form. Asignar writes at once without marking the project as
 * changed, whereas accepting marks the changes but does not write the selection.
 */
#include "app/vista_editar_planta.h"

#include <gtest/gtest.h>

#include "app/tests/prueba_vistas.h"
#include "model/planta.h"

namespace {

struct CasoPlanta {
    const char* nombre;
    const char* uso;  // null: no use selected
    int grupo;        // index in the group list, 0 "Ninguno"
    // True when Asignar must return false with one warning; the test then returns early, so activa
    // is not compared for such a row.
    bool aviso;
    bool activa;
};

class AsignacionPlanta : public PruebaVistasCon<CasoPlanta> {};

// Use and group go together: both "Ninguno" or neither.
TEST_P(AsignacionPlanta, UsoYGrupoAmbosONinguno) {
    const CasoPlanta& caso = GetParam();
    ObtenerEdificio("Edificio").listaGrupos = {"1", "2"};
    Planta planta("P01");
    // These values differ from what the rejected rows select, so a write made before the check
    // would show.
    planta.grupoVentilacionDefecto = "2";
    planta.usoEspaciosDefecto = "Aseo";
    VistaEditarPlanta vista(planta, ConGuion<VistaEditarPlanta>());
    vista.Rellenar();
    if (caso.uso != nullptr) {
        vista.Formulario().uso.Seleccionar(caso.uso);
    } else {
        // Index -1 leaves the use empty, which is not "Ninguno": with group 0 it counts as a use
        // without a group and warns, with group 2 it is accepted and stored as an empty use.
        vista.Formulario().uso.SeleccionarIndice(-1);
    }
    vista.ElegirGrupo(caso.grupo);
    EXPECT_EQ(vista.Asignar(), !caso.aviso);
    if (caso.aviso) {
        ASSERT_EQ(Textos(), std::vector<std::string>{
                                "Debe seleccionar un uso y un grupo de ventilación por defecto"});
        EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Advertencia");
        EXPECT_EQ(planta.usoEspaciosDefecto, "Aseo");
        EXPECT_EQ(planta.grupoVentilacionDefecto, "2");
        return;
    }
    EXPECT_EQ(planta.usoEspaciosDefecto, caso.uso != nullptr ? caso.uso : "");
    EXPECT_EQ(planta.grupoVentilacionDefecto, vista.Formulario().listas.grupos.Texto());
    EXPECT_EQ(planta.ventilacionActiva, caso.activa);
}

INSTANTIATE_TEST_SUITE_P(Casos, AsignacionPlanta,
                         ::testing::Values(CasoPlanta{"NingunoNinguno", "Ninguno", 0, false, false},
                                           CasoPlanta{"UsoSinGrupo", "Dormitorio", 0, true, false},
                                           CasoPlanta{"GrupoSinUso", "Ninguno", 1, true, false},
                                           CasoPlanta{"UsoYGrupo", "Dormitorio", 1, false, true},
                                           CasoPlanta{"SinUsoSinGrupo", nullptr, 0, true, false},
                                           CasoPlanta{"SinUsoConGrupo", nullptr, 2, false, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

class VistaEditarPlantaTest : public PruebaVistas {};

TEST_F(VistaEditarPlantaTest, MuestraElGrupoConSuAsignacionYAceptarSoloMarcaElCambio) {
    Edificio& edificio = ElEdificio();
    edificio.listaGrupos = {"1"};
    edificio.listaAsignacionesGrupos = {"1>>>Simple nivel<<<Autorregulable"};
    Planta planta("P01");
    planta.grupoVentilacionDefecto = "1";
    planta.usoEspaciosDefecto = "Cocina";
    Vista<VistaEditarPlanta>(planta, [](VistaEditarPlanta& v) {
        const FormularioPlanta& f = v.Formulario();
        EXPECT_EQ(f.uso.texto, "Cocina");
        EXPECT_EQ(f.listas.tecnologias.Texto(), "Simple nivel");
        EXPECT_EQ(f.listas.rejillas.Texto(), "Autorregulable");
        v.Formulario().uso.Seleccionar("Aseo");
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::ProyectoEInterfaz));
    })->Mostrar();
    // "Aseo" was selected and accepted, but Asignar was not called, so the floor still has
    // "Cocina".
    EXPECT_EQ(planta.usoEspaciosDefecto, "Cocina");
    EXPECT_TRUE(Cambiado());
    EXPECT_TRUE(CambiadoInterfaz());
}

TEST_F(VistaEditarPlantaTest, UnaPlantaNuevaAsignadaAlMomentoQuedaSinDatos) {
    Planta planta("P02");
    // Starts active so that the false checked below has to come from Asignar.
    planta.ventilacionActiva = true;
    Vista<VistaEditarPlanta>(planta, [](VistaEditarPlanta& v) {
        EXPECT_EQ(v.Formulario().listas.grupos.Texto(), "Ninguno");
        EXPECT_TRUE(v.Asignar());
    })->Mostrar();
    EXPECT_FALSE(planta.ventilacionActiva);
    EXPECT_EQ(planta.grupoVentilacionDefecto, "Ninguno");
    EXPECT_FALSE(Cambiado());
}

}  // namespace
