/*
 * Checks the dialog that edits a space's use, ventilation group, technology and grille. The form
 * shows the assignment of the chosen group unless the space has values of its own, and choosing a
 * group marks that group's technology and grille again. Two ways of saving are kept apart:
 * AsignarVentilacion writes the ventilation data to the Espacio at once, even if the dialog is
 * then left without accepting, while noHeredar is stored on accepting only. The building's group
 * lists must be set before the form is filled.
 */
#include "app/vista_espacio.h"

#include <gtest/gtest.h>

#include "app/tests/prueba_vistas.h"
#include "model/espacio.h"

namespace {

class VistaEspacioTest : public PruebaVistas {
  protected:
    void SetUp() override {
        PruebaVistas::SetUp();
        Edificio& edificio = ElEdificio();
        edificio.listaGrupos = {"1", "2"};
        edificio.listaGruposUsados = {"NO", "NO"};
        // The text reads group>>>technology<<<grille. Group "2" has no entry, to cover a group
        // without an assignment.
        edificio.listaAsignacionesGrupos = {"1>>>Doble nivel<<<Higrorregulable"};
    }

    Espacio espacio_{"Dormitorio 1"};
};

TEST_F(VistaEspacioTest, UnEspacioNuevoMuestraNingunoSinTecnologiaNiRejilla) {
    auto vista = Vista<VistaEspacio>(espacio_);
    vista->Rellenar();
    const FormularioEspacio& f = vista->Formulario();
    // "Ninguno" goes before the building's groups, so index 1 is group "1" and index 2 is group
    // "2".
    EXPECT_EQ(f.listas.grupos.elementos, (ListaTextos{"Ninguno", "1", "2"}));
    EXPECT_EQ(f.listas.grupos.Texto(), "Ninguno");
    EXPECT_EQ(f.listas.grupos.Marcados(), 1);
    EXPECT_EQ(f.uso.texto, "Ninguno");
    EXPECT_EQ(f.listas.tecnologias.Marcados(), 0);
    EXPECT_EQ(f.listas.rejillas.Marcados(), 0);
    EXPECT_FALSE(f.noHeredar);
}

struct CasoHerencia {
    const char* nombre;
    // "Ninguno" means the group's value is shown. Technology and grille are decided separately:
    // RejillaPropia shows "Doble nivel" from the group beside its own "Convencional".
    const char* tecnologiaPropia;
    const char* rejillaPropia;
    const char* tecnologia;  // marked
    const char* rejilla;
};

class HerenciaEspacio : public PruebaVistasCon<CasoHerencia> {};

// The group's technology and grille show unless the space has its own.
TEST_P(HerenciaEspacio, MuestraLaAsignacionDelGrupoOLaPropia) {
    const CasoHerencia& caso = GetParam();
    Edificio& edificio = ObtenerEdificio("Edificio");
    edificio.listaGrupos = {"1"};
    edificio.listaAsignacionesGrupos = {"1>>>Doble nivel<<<Higrorregulable"};
    Espacio espacio("Cocina");
    espacio.grupoVentilacionDefecto = "1";
    espacio.nivelVentilacionAsignado = caso.tecnologiaPropia;
    espacio.rejillaVentilacionAsignado = caso.rejillaPropia;
    VistaEspacio vista(espacio, ConGuion<VistaEspacio>());
    vista.Rellenar();
    const ListasVentilacion& listas = vista.Formulario().listas;
    EXPECT_EQ(listas.grupos.Texto(), "1");
    EXPECT_EQ(listas.tecnologias.Texto(), caso.tecnologia);
    EXPECT_EQ(listas.rejillas.Texto(), caso.rejilla);
    // At most one, not exactly one, because the Vacias row marks no grille.
    EXPECT_LE(listas.rejillas.Marcados(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, HerenciaEspacio,
    ::testing::Values(
        CasoHerencia{"Grupo", "Ninguno", "Ninguno", "Doble nivel", "Higrorregulable"},
        CasoHerencia{"RejillaPropia", "Ninguno", "Convencional", "Doble nivel", "Convencional"},
        CasoHerencia{"Propias", "Simple nivel", "Autorregulable", "Simple nivel", "Autorregulable"},
        // An empty own text counts as set: nothing equal to it is marked.
        CasoHerencia{"Vacias", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VistaEspacioTest, UnGrupoQueYaNoExisteNoSeleccionaNada) {
    espacio_.grupoVentilacionDefecto = "7";
    auto vista = Vista<VistaEspacio>(espacio_);
    vista->Rellenar();
    // An unknown group does not fall back to index 0, so it stays distinct from a space with
    // "Ninguno".
    EXPECT_EQ(vista->Formulario().listas.grupos.actual, -1);
    EXPECT_EQ(vista->Formulario().listas.tecnologias.Marcados(), 0);
}

TEST_F(VistaEspacioTest, ElegirGrupoMuestraSuAsignacionYNingunoLaBorra) {
    auto vista = Vista<VistaEspacio>(espacio_);
    vista->Rellenar();
    vista->ElegirGrupo(1);
    const ListasVentilacion& listas = vista->Formulario().listas;
    EXPECT_EQ(listas.grupos.Marcados(), 1);
    EXPECT_EQ(listas.tecnologias.Texto(), "Doble nivel");
    EXPECT_EQ(listas.rejillas.Texto(), "Higrorregulable");
    // A grille picked by hand replaces the group's mark instead of adding a second one.
    vista->ElegirRejilla(0);
    EXPECT_EQ(listas.rejillas.Texto(), "Convencional");
    EXPECT_EQ(listas.rejillas.Marcados(), 1);
    vista->ElegirGrupo(0);
    EXPECT_EQ(listas.tecnologias.Marcados() + listas.rejillas.Marcados(), 0);
    vista->ElegirGrupo(2);  // no assignment
    EXPECT_EQ(listas.grupos.Texto(), "2");
    EXPECT_EQ(listas.tecnologias.Marcados() + listas.rejillas.Marcados(), 0);
}

TEST_F(VistaEspacioTest, AsignarEscribeAlMomentoYCancelarNoLoDeshace) {
    Vista<VistaEspacio>(espacio_, [](VistaEspacio& v) {
        v.Formulario().uso.Seleccionar("Cocina");
        v.ElegirGrupo(1);
        // The grille has to be picked after the group, because choosing a group marks the group's
        // own grille again. The result mixes "Doble nivel" from group "1" with "Autorregulable"
        // picked here.
        v.ElegirRejilla(1);
        v.AsignarVentilacion();
    })->Mostrar();
    EXPECT_EQ(espacio_.usoEspaciosDefecto, "Cocina");
    EXPECT_EQ(espacio_.grupoVentilacionDefecto, "1");
    EXPECT_EQ(espacio_.nivelVentilacionAsignado, "Doble nivel");
    EXPECT_EQ(espacio_.rejillaVentilacionAsignado, "Autorregulable");
    EXPECT_TRUE(espacio_.ventilacionActiva);
    EXPECT_FALSE(Cambiado());
}

TEST_F(VistaEspacioTest, AsignarNingunoYNingunoQuitaLaAsignacionPropiaSinTocarElResto) {
    espacio_.ventilacionActiva = true;
    // The space starts with a technology but no group, so the test can tell switching the
    // ventilation off from erasing its data.
    espacio_.nivelVentilacionAsignado = "Triple nivel";
    auto vista = Vista<VistaEspacio>(espacio_);
    vista->Rellenar();
    vista->AsignarVentilacion();
    EXPECT_FALSE(espacio_.ventilacionActiva);
    EXPECT_EQ(espacio_.nivelVentilacionAsignado, "Triple nivel");
    // No use selected writes an empty use, which is not "Ninguno".
    vista->Formulario().uso.SeleccionarIndice(-1);
    vista->AsignarVentilacion();
    EXPECT_EQ(espacio_.usoEspaciosDefecto, "");
    EXPECT_TRUE(espacio_.ventilacionActiva);
    // The space's own technology shows and is taken; no grille is marked.
    EXPECT_EQ(espacio_.nivelVentilacionAsignado, "Triple nivel");
    EXPECT_EQ(espacio_.rejillaVentilacionAsignado, "Ninguno");
}

TEST_F(VistaEspacioTest, AceptarGuardaNoHeredarYCancelarNo) {
    Vista<VistaEspacio>(espacio_, [](VistaEspacio& v) {
        v.Formulario().noHeredar = true;
    })->Mostrar();
    EXPECT_FALSE(espacio_.noHeredar);
    Vista<VistaEspacio>(espacio_, [](VistaEspacio& v) {
        v.Formulario().noHeredar = true;
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::ProyectoEInterfaz));
    })->Mostrar();
    EXPECT_TRUE(espacio_.noHeredar);
    EXPECT_TRUE(Cambiado());
    EXPECT_TRUE(CambiadoInterfaz());
}

TEST_F(VistaEspacioTest, AbrirLaVistaPoneElTipoDeViviendaEnElEdificio) {
    DatosGenerales::Instancia().PonerTexto("TipoVivienda", "Bloque");
    // Building the view is enough to pass the dwelling type on: the test calls neither Rellenar
    // nor Mostrar.
    Vista<VistaEspacio>(espacio_);
    std::string tipo;
    ElEdificio().ObtenerTexto("Tipo edificio", tipo);
    EXPECT_EQ(tipo, "Bloque");
}

}  // namespace
