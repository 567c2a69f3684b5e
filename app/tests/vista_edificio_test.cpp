#include "app/vista_edificio.h"

#include <gtest/gtest.h>

#include "app/tests/prueba_vistas.h"

namespace {

class VistaEdificioTest : public PruebaVistas {
  protected:
    // The building's groups made with "Añadir", in order.
    static void AnadirGrupos(VistaEdificio& vista, int veces) {
        for (int i = 0; i < veces; ++i) {
            vista.AnadirGrupo();
        }
    }
    // Selects the group, ticks the technology and the grille and assigns.
    static bool Asignar(VistaEdificio& vista, int grupo, int tecnologia, int rejilla) {
        vista.ElegirGrupo(grupo);
        vista.ElegirTecnologia(tecnologia);
        vista.ElegirRejilla(rejilla);
        return vista.AsignarSeleccion();
    }
};

TEST_F(VistaEdificioTest, UnEdificioNuevoAceptadoGuardaLosValoresDelDialogoYMarcaLosCambios) {
    Edificio& edificio = ElEdificio();
    auto vista = Vista<VistaEdificio>(edificio, [](VistaEdificio& v) {
        const FormularioEdificio& f = v.Formulario();
        EXPECT_TRUE(f.grupos.elementos.empty());
        EXPECT_EQ(f.tecnologias.elementos.size(), 4U);
        EXPECT_EQ(f.rejillas.elementos.size(), 4U);
        EXPECT_EQ(f.usoDefecto.actual, -1);
        EXPECT_EQ(f.grupoDefecto.actual, -1);
        EXPECT_EQ(f.permeabilidad, "0.0");
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::ProyectoEInterfaz));
    });
    vista->Mostrar();
    EXPECT_TRUE(edificio.ventilacionActiva);
    EXPECT_EQ(edificio.tipoEspaciosDefecto, "");
    EXPECT_EQ(edificio.grupoEspaciosDefecto, "");
    EXPECT_EQ(edificio.permOpacos, 0.0F);
    EXPECT_TRUE(Cambiado());
    EXPECT_TRUE(CambiadoInterfaz());
}

TEST_F(VistaEdificioTest, ReabiertoMuestraLosValoresAceptados) {
    Edificio& edificio = ElEdificio();
    Vista<VistaEdificio>(edificio, [](VistaEdificio& v) {
        v.AnadirGrupo();
        v.AnadirGrupo();
        v.Formulario().usoDefecto.Seleccionar("Cocina");
        v.Formulario().grupoDefecto.Seleccionar("2");
        v.Formulario().permeabilidad = "2.5";
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::ProyectoEInterfaz));
    })->Mostrar();
    Vista<VistaEdificio>(edificio, [](VistaEdificio& v) {
        EXPECT_EQ(v.Formulario().grupos.elementos, (ListaTextos{"1", "2"}));
        EXPECT_EQ(v.Formulario().usoDefecto.texto, "Cocina");
        EXPECT_EQ(v.Formulario().grupoDefecto.texto, "2");
        EXPECT_EQ(v.Formulario().permeabilidad, "2.50");
    })->Mostrar();
}

TEST_F(VistaEdificioTest, AnadirNombraElUltimoMasUnoYEliminarQuitaSuAsignacion) {
    Edificio& edificio = ElEdificio();
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    AnadirGrupos(*vista, 3);
    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"1", "2", "3"}));
    EXPECT_EQ(edificio.listaGruposUsados, (ListaTextos{"NO", "NO", "NO"}));
    EXPECT_EQ(vista->Formulario().grupoDefecto.texto, "2");
    ASSERT_TRUE(Asignar(*vista, 1, 1, 3));
    ASSERT_TRUE(Asignar(*vista, 2, 0, 0));
    vista->ElegirGrupo(1);
    vista->EliminarGrupo();
    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"1", "3"}));
    EXPECT_EQ(edificio.listaAsignacionesGrupos, (ListaTextos{"3>>>Simple nivel<<<Convencional"}));
    vista->AnadirGrupo();
    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"1", "3", "4"}));
}

// Groups from the project file may be named otherwise; a new name never repeats one.
TEST(NombreGrupoNuevo, UltimoNumeroMasUnoSinRepetir) {
    EXPECT_EQ(NombreGrupoNuevo({}), "1");
    EXPECT_EQ(NombreGrupoNuevo({"1", "4", "3"}), "5");
    EXPECT_EQ(NombreGrupoNuevo({"1", "2", "Cocinas"}), "3");
    EXPECT_EQ(NombreGrupoNuevo({"Cocinas"}), "1");
}

TEST_F(VistaEdificioTest, EliminarSinSeleccionAvisa) {
    auto vista = Vista<VistaEdificio>(ElEdificio());
    vista->Rellenar();
    vista->EliminarGrupo();
    ASSERT_EQ(Textos(), (std::vector<std::string>{"Seleccione el grupo que desea eliminar"}));
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
}

// An assignment left behind by a group that no longer exists does not keep the removed group's
// assignment in the list.
TEST_F(VistaEdificioTest, EliminarUnGrupoQuitaSuAsignacionAunqueHayaOtrasHuerfanas) {
    Edificio& edificio = ElEdificio();
    edificio.listaGrupos = {"1", "2"};
    edificio.listaGruposUsados = {"NO", "NO"};
    edificio.listaAsignacionesGrupos = {"9>>>Doble nivel<<<Convencional",
                                        "2>>>Simple nivel<<<Higrorregulable"};
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    vista->ElegirGrupo(1);
    vista->EliminarGrupo();
    EXPECT_TRUE(edificio.listaAsignacionesGrupos.empty());
}

struct CasoGrupoEnUso {
    const char* nombre;
    ListaTextos usados;
    int elegido;
    ListaTextos quedan;
};

class GrupoEnUsoTest : public PruebaVistas, public ::testing::WithParamInterface<CasoGrupoEnUso> {};

// Whatever its place in the list, a group in use stays and one not in use goes.
TEST_P(GrupoEnUsoTest, SoloSeEliminaUnGrupoSinUso) {
    Edificio& edificio = ElEdificio();
    edificio.listaGrupos = {"Dormitorios", "Salones", "Cocinas"};
    edificio.listaGruposUsados = GetParam().usados;
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    vista->ElegirGrupo(GetParam().elegido);
    vista->EliminarGrupo();
    EXPECT_EQ(edificio.listaGrupos, GetParam().quedan);
    EXPECT_EQ(vista->Formulario().grupos.elementos, GetParam().quedan);
    EXPECT_TRUE(Textos().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GrupoEnUsoTest,
    ::testing::Values(
        CasoGrupoEnUso{
            "PrimeroEnUso", {"SI", "SI", "NO"}, 0, {"Dormitorios", "Salones", "Cocinas"}},
        CasoGrupoEnUso{
            "SegundoEnUso", {"SI", "SI", "NO"}, 1, {"Dormitorios", "Salones", "Cocinas"}},
        CasoGrupoEnUso{"PrimeroSinUso", {"NO", "SI", "NO"}, 0, {"Salones", "Cocinas"}},
        CasoGrupoEnUso{"UltimoSinUso", {"SI", "SI", "NO"}, 2, {"Dormitorios", "Salones"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Groups and grille types written by the buttons before the building was ever accepted are shown,
// so that editing the lists keeps them.
TEST_F(VistaEdificioTest, LasListasDeUnEdificioSinAceptarSeMuestranYSeConservan) {
    Edificio& edificio = ElEdificio();
    edificio.listaGrupos = {"1", "2"};
    edificio.listaGruposUsados = {"NO", "NO"};
    edificio.listaRejillas.push_back("Propia [C=1;n=0.5]");
    edificio.listaRejillasUsadas.push_back("NO");
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    vista->AnadirGrupo();
    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"1", "2", "3"}));
    vista->Formulario().nombreRejilla = "Otra";
    vista->Formulario().cRejilla = "2";
    vista->Formulario().nRejilla = "0.6";
    ASSERT_TRUE(vista->AceptarPanelRejilla());
    EXPECT_EQ(edificio.listaRejillas.size(), 6U);
    EXPECT_EQ(edificio.listaRejillas[4], "Propia [C=1;n=0.5]");
}

TEST_F(VistaEdificioTest, AsignarSinSeleccionAvisaDeCadaFaltaYNoAsigna) {
    auto vista = Vista<VistaEdificio>(ElEdificio());
    vista->Rellenar();
    vista->AnadirGrupo();
    vista->ElegirGrupo(-1);
    EXPECT_FALSE(vista->AsignarSeleccion());
    EXPECT_EQ(Textos(), (std::vector<std::string>{"Debe seleccionar uno de los grupos",
                                                  "Debe seleccionar una Tecnología",
                                                  "Debe seleccionar un Tipo de rejilla"}));
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Advertencia");
    EXPECT_TRUE(ElEdificio().listaAsignacionesGrupos.empty());
}

TEST_F(VistaEdificioTest, ReasignarPideConfirmacionYSoloSiLaCambia) {
    Edificio& edificio = ElEdificio();
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    vista->AnadirGrupo();
    ASSERT_TRUE(Asignar(*vista, 0, 1, 3));
    // The recorder answers "Aceptar": anything but yes keeps the old assignment.
    EXPECT_FALSE(Asignar(*vista, 0, 2, 0));
    EXPECT_EQ(mensajes_.Llamadas().back().titulo, "Confirmación");
    EXPECT_EQ(vista->Formulario().grupos.actual, -1);
    EXPECT_EQ(vista->Formulario().tecnologias.Marcados(), 0);
    EXPECT_EQ(edificio.listaAsignacionesGrupos,
              ListaTextos{Cp("1>>>Doble nivel<<<Higrorregulable")});

    plataforma::MensajesRegistrados si(plataforma::Respuesta::Si);
    PonerMensajesAerovia(&si);
    EXPECT_TRUE(Asignar(*vista, 0, 2, 0));
    EXPECT_EQ(edificio.listaAsignacionesGrupos, ListaTextos{Cp("1>>>Triple nivel<<<Convencional")});
    PonerMensajesAerovia(&mensajes_);
}

TEST_F(VistaEdificioTest, ElegirUnGrupoMarcaSuTecnologiaYRejilla) {
    Edificio& edificio = ElEdificio();
    edificio.listaGrupos = {"1", "2"};
    edificio.listaAsignacionesGrupos = {Cp("2>>>Cuádruple nivel<<<Autorregulable")};
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    vista->ElegirTecnologia(0);
    vista->ElegirGrupo(0);  // no assignment: nothing changes
    EXPECT_EQ(vista->Formulario().tecnologias.Texto(), "Simple nivel");
    vista->ElegirGrupo(1);
    EXPECT_EQ(vista->Formulario().tecnologias.Texto(), Cp("Cuádruple nivel"));
    EXPECT_EQ(vista->Formulario().tecnologias.Marcados(), 1);
    EXPECT_EQ(vista->Formulario().rejillas.Texto(), "Autorregulable");
}

struct CasoRejilla {
    const char* nombre;
    const char* c;
    const char* n;
    const char* anadida;  // null: refused
};

class PanelRejilla : public PruebaVistasCon<CasoRejilla> {};

// No grille type without coefficients that the ventilation run can read reaches the building.
TEST_P(PanelRejilla, AnadeElTipoSoloConCoeficientesNumericos) {
    const CasoRejilla& caso = GetParam();
    Edificio& edificio = ObtenerEdificio("Edificio");
    VistaEdificio vista(edificio, ConGuion<VistaEdificio>());
    vista.Rellenar();
    vista.AbrirPanelRejilla();
    FormularioEdificio& f = vista.Formulario();
    EXPECT_EQ(f.nombreRejilla, "Definido por usuario");
    f.nombreRejilla = caso.nombre;
    f.cRejilla = caso.c;
    f.nRejilla = caso.n;
    EXPECT_EQ(vista.AceptarPanelRejilla(), caso.anadida != nullptr);
    if (caso.anadida != nullptr) {
        EXPECT_EQ(edificio.listaRejillas.back(), caso.anadida);
        EXPECT_EQ(edificio.listaRejillasUsadas.back(), "NO");
        EXPECT_EQ(f.rejillas.Texto(), caso.anadida);
        EXPECT_FALSE(f.panelRejilla);
    } else {
        EXPECT_EQ(edificio.listaRejillas.size(), 4U);
        EXPECT_EQ(mensajes_.Llamadas().size(), 1U);
        EXPECT_TRUE(f.panelRejilla);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PanelRejilla,
                         ::testing::Values(CasoRejilla{"Rejilla", "1.50", "0.50",
                                                       "Rejilla [C=1.50;n=0.50]"},
                                           CasoRejilla{"Coma", "1,5", "0,5", "Coma [C=1,5;n=0,5]"},
                                           CasoRejilla{"SinC", "", "0.50", nullptr},
                                           CasoRejilla{"Letras", "1.5", "medio", nullptr},
                                           CasoRejilla{"Cerrada", "1.5]", "0.5", nullptr}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VistaEdificioTest, LasRejillasFijasNuncaSeEliminan) {
    Edificio& edificio = ElEdificio();
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    FormularioEdificio& f = vista->Formulario();
    f.cRejilla = "1";
    f.nRejilla = "0.5";
    ASSERT_TRUE(vista->AceptarPanelRejilla());
    ASSERT_TRUE(vista->AceptarPanelRejilla());
    f.rejillas.marcas.assign(f.rejillas.elementos.size(), true);
    vista->EliminarRejillas();
    EXPECT_EQ(edificio.listaRejillas,
              (ListaTextos{"Convencional", "Autorregulable", "Autorregulable con antirretorno",
                           "Higrorregulable"}));
    EXPECT_EQ(edificio.listaRejillasUsadas.size(), 4U);
}

TEST_F(VistaEdificioTest, CancelarConservaLoQueEscribieronLosBotonesYNadaMas) {
    Edificio& edificio = ElEdificio();
    Vista<VistaEdificio>(edificio, [](VistaEdificio& v) {
        v.AnadirGrupo();
        v.Formulario().permeabilidad = "7";
        v.Cancelar();
    })->Mostrar();
    EXPECT_EQ(edificio.listaGrupos, ListaTextos{"1"});
    EXPECT_FALSE(edificio.ventilacionActiva);
    EXPECT_EQ(edificio.permOpacos, 1.0F);
    EXPECT_FALSE(Cambiado());
}

// A permeability that is no number is reported and the dialog stays open; the permeability keeps
// its value.
TEST_F(VistaEdificioTest, UnaPermeabilidadQueNoEsNumeroSeRechaza) {
    Edificio& edificio = ElEdificio();
    edificio.permOpacos = 3.0F;
    Vista<VistaEdificio>(edificio, [](VistaEdificio& v) {
        v.Formulario().permeabilidad = "tres";
        EXPECT_FALSE(AceptarDialogo(v, CambiosDialogo::ProyectoEInterfaz));
        EXPECT_FALSE(Cambiado());
        v.Formulario().permeabilidad = "4.5";
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::ProyectoEInterfaz));
    })->Mostrar();
    EXPECT_EQ(edificio.permOpacos, 4.5F);
    EXPECT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_TRUE(Cambiado());
}

}  // namespace
