/*
 * Exercises the building ventilation dialog through its own methods: the tests put values in an
 * Edificio, drive a VistaEdificio over it and compare the form, the building and the recorded
 * messages. A test either calls Mostrar, which runs the script given to Vista with the form
 * already filled, or calls Rellenar itself and then presses the buttons one by one. The buttons
 * write groups, grille types and assignments straight to the building while the dialog is open, so
 * the cancel tests check that all of it is put back. The default group, use and permeability wait
 * in the form until the dialog is accepted. Tables of cases cover which groups can be removed,
 * which grille types are accepted and what becomes of the default.
 */
#include "app/vista_edificio.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/prueba_vistas.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "platform/ficheros.h"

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
        // The group has to be chosen first: choosing one that already has an assignment ticks that
        // assignment's technology and grille, so it would overwrite ticks made earlier. All three
        // arguments are positions in the form's lists, counted from 0.
        vista.ElegirGrupo(grupo);
        vista.ElegirTecnologia(tecnologia);
        vista.ElegirRejilla(rejilla);
        return vista.AsignarSeleccion();
    }
};

// A new building's dialog shows the building's own defaults, and accepting it keeps them.
TEST_F(VistaEdificioTest, UnEdificioNuevoAceptadoConservaSusValoresYMarcaLosCambios) {
    Edificio& edificio = ElEdificio();
    // The expectations inside the script run when Mostrar is called below, not here, so without
    // that call none of them would be checked.
    auto vista = Vista<VistaEdificio>(edificio, [](VistaEdificio& v) {
        const FormularioEdificio& f = v.Formulario();
        EXPECT_TRUE(f.grupos.elementos.empty());
        EXPECT_EQ(f.tecnologias.elementos.size(), 4U);
        EXPECT_EQ(f.rejillas.elementos.size(), 4U);
        EXPECT_EQ(f.usoDefecto.texto, "Dormitorio");
        EXPECT_EQ(f.grupoDefecto.actual, -1);  // "Ninguno" is no group
        EXPECT_EQ(f.permeabilidad, "1.00");
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::ProyectoEInterfaz));
    });
    vista->Mostrar();
    EXPECT_TRUE(edificio.ventilacionActiva);
    EXPECT_EQ(edificio.tipoEspaciosDefecto, "Dormitorio");
    // The form shows no default group (index -1), yet the building must keep the word "Ninguno"
    // and not receive an empty text. Code that reads the building's default has to treat that word
    // as no group.
    EXPECT_EQ(edificio.grupoEspaciosDefecto, "Ninguno");
    EXPECT_EQ(edificio.permOpacos, 1.0F);
    EXPECT_TRUE(Cambiado());
    EXPECT_TRUE(CambiadoInterfaz());
}

// A project whose switch reads clear but whose block holds defaults: the dialog shows them, and
// "Aceptar" untouched keeps them to the last decimal and sets the switch.
TEST_F(VistaEdificioTest, ConElInterruptorApagadoMuestraYConservaLosValoresDelEdificio) {
    Edificio& edificio = ElEdificio();
    edificio.ventilacionActiva = false;
    edificio.tipoEspaciosDefecto = "Cocina";
    edificio.grupoEspaciosDefecto = "2";
    // The value has three decimals on purpose, because the form shows two. 0.756 appears as
    // "0.76", and had "Aceptar" read that text back the building would end up with 0.76. The exact
    // comparison after closing proves that an untouched field leaves the stored number alone.
    edificio.permOpacos = 0.756F;
    edificio.listaGrupos = {"1", "2"};
    edificio.listaGruposUsados = {"NO", "SI"};
    Vista<VistaEdificio>(edificio, [](VistaEdificio& v) {
        const FormularioEdificio& f = v.Formulario();
        EXPECT_EQ(f.usoDefecto.texto, "Cocina");
        EXPECT_EQ(f.grupoDefecto.texto, "2");
        EXPECT_EQ(f.permeabilidad, "0.76");
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::ProyectoEInterfaz));
    })->Mostrar();
    EXPECT_TRUE(edificio.ventilacionActiva);
    EXPECT_EQ(edificio.tipoEspaciosDefecto, "Cocina");
    EXPECT_EQ(edificio.grupoEspaciosDefecto, "2");
    EXPECT_EQ(edificio.permOpacos, 0.756F);
    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"1", "2"}));
}

// Two dialogs in a row over one building: what the first one accepts must be what the second one
// shows. The permeability is typed as "2.5" and comes back as "2.50", since the form always
// rewrites the number with two decimals.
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
    // A second dialog object is built, so nothing can be carried over in the first one's form; the
    // values can come only from the building.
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
    // The list of used marks runs parallel to the list of groups, so each added group also adds a
    // "NO" at the same position.
    EXPECT_EQ(edificio.listaGruposUsados, (ListaTextos{"NO", "NO", "NO"}));
    EXPECT_EQ(vista->Formulario().grupoDefecto.texto, "2");
    // Adding the groups left "2" shown as the default, and a default group cannot be removed.
    // Moving the default to "1" is what lets the removal of "2" below succeed.
    vista->Formulario().grupoDefecto.SeleccionarIndice(0);  // "2" is no longer the default
    // Positions 1, 1 and 3 give group "2" the technology "Doble nivel" and the grille
    // "Higrorregulable". The next line gives group "3" "Simple nivel" and "Convencional", so that
    // one assignment must go with its group and the other must survive.
    ASSERT_TRUE(Asignar(*vista, 1, 1, 3));
    ASSERT_TRUE(Asignar(*vista, 2, 0, 0));
    vista->ElegirGrupo(1);
    vista->EliminarGrupo();
    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"1", "3"}));
    EXPECT_EQ(edificio.listaAsignacionesGrupos, (ListaTextos{"3>>>Simple nivel<<<Convencional"}));
    // Two groups remain, "1" and "3". Naming by count would give "3" again, whereas the last
    // number plus one gives "4", and an assignment kept under the name "3" still belongs to one
    // group alone.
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

// Filling the form selects no group, so pressing "Eliminar" at once must end in one message titled
// "Error".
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
    // Group "9" is in no list, while "2" is the group removed below. The test expects an empty
    // list afterwards, so the leftover entry for "9" goes along with that of "2"; only assignments
    // whose group still exists stay.
    edificio.listaAsignacionesGrupos = {"9>>>Doble nivel<<<Convencional",
                                        "2>>>Simple nivel<<<Higrorregulable"};
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    vista->ElegirGrupo(1);
    vista->EliminarGrupo();
    EXPECT_TRUE(edificio.listaAsignacionesGrupos.empty());
}

// One row of the removal table: who names which group, which one is removed and what must be left.
// "Ninguno" in any of the three group fields means that this user names no group.
struct CasoGrupoEnUso {
    const char* nombre;
    const char* defecto;  // the building's default group
    const char* planta;   // the floor's group
    const char* espacio;  // the space's group
    // Position in the list "Dormitorios", "Salones", "Cocinas" that the test puts in the building.
    int elegido;
    // Expected both in the building and on the form; it equals the full list when the removal is
    // refused.
    ListaTextos quedan;
    const char* aviso;  // null: removed without a word
};

class GrupoEnUsoTest : public PruebaVistasCon<CasoGrupoEnUso> {};

// A group that the building's default, a floor or a space names stays, whatever its place in the
// list and whatever the usage list says, and the refusal names who uses it; one that nobody names
// goes.
TEST_P(GrupoEnUsoTest, SoloSeEliminaUnGrupoQueNadieNombra) {
    const CasoGrupoEnUso& c = GetParam();
    Edificio& edificio = ElEdificio();
    edificio.grupoEspaciosDefecto = c.defecto;
    auto planta = std::make_unique<Planta>("P01");
    planta->grupoVentilacionDefecto = c.planta;
    auto espacio = std::make_unique<Espacio>(Cp("Dormitorios señoriales"));
    espacio->grupoVentilacionDefecto = c.espacio;
    // The child is handed over by unique_ptr, so its group is set before the move; after it the
    // local pointer is null. The same order holds for the floor on the next line.
    planta->AnadirHijo(std::move(espacio));
    edificio.AnadirHijo(std::move(planta));
    edificio.listaGrupos = {"Dormitorios", "Salones", "Cocinas"};
    // Every group is marked as used, whoever really names it. The rows that expect a removal would
    // therefore fail if the dialog trusted these marks instead of looking at the default, the
    // floors and the spaces.
    edificio.listaGruposUsados = {"SI", "SI", "SI"};
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    vista->ElegirGrupo(c.elegido);
    vista->EliminarGrupo();
    EXPECT_EQ(edificio.listaGrupos, c.quedan);
    // The form's list is checked beside the building's because both must lose the group together;
    // otherwise a position chosen on the form would point to another group in the building.
    EXPECT_EQ(vista->Formulario().grupos.elementos, c.quedan);
    if (c.aviso == nullptr) {
        EXPECT_TRUE(Textos().empty());
    } else {
        EXPECT_EQ(Textos(), std::vector<std::string>{c.aviso});
    }
}

// The first three rows have one user each, so each kind of user is seen to block the removal by
// itself and to give its own message. In "MarcadoPeroSinUso" all three users name "Salones", so
// "Dormitorios" goes although it is marked "SI" and stands first. "ElUltimoSinUso" does the same
// for the last position.
INSTANTIATE_TEST_SUITE_P(
    Casos, GrupoEnUsoTest,
    ::testing::Values(
        CasoGrupoEnUso{"ElPrimeroPorDefecto", "Dormitorios", "Ninguno", "Ninguno", 0,
                       ListaTextos{"Dormitorios", "Salones", "Cocinas"},
                       "El grupo Dormitorios no se puede eliminar: es el grupo de ventilación "
                       "por defecto del edificio"},
        CasoGrupoEnUso{"DeUnaPlanta", "Ninguno", "Salones", "Ninguno", 1,
                       ListaTextos{"Dormitorios", "Salones", "Cocinas"},
                       "El grupo Salones no se puede eliminar: lo usa la planta P01"},
        CasoGrupoEnUso{"SoloDeUnEspacio", "Ninguno", "Ninguno", "Cocinas", 2,
                       ListaTextos{"Dormitorios", "Salones", "Cocinas"},
                       "El grupo Cocinas no se puede eliminar: lo usa el espacio Dormitorios "
                       "señoriales"},
        CasoGrupoEnUso{"MarcadoPeroSinUso", "Salones", "Salones", "Salones", 0,
                       ListaTextos{"Salones", "Cocinas"}, nullptr},
        CasoGrupoEnUso{"ElUltimoSinUso", "Dormitorios", "Salones", "Salones", 2,
                       ListaTextos{"Dormitorios", "Salones"}, nullptr}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoGrupoConservado {
    const char* nombre;
    const char* elementos;  // of the project's block besides the building's
    int elegido;            // in "Dormitorios", "Salones", "Cocinas"
    ListaTextos quedan;
    const char* aviso;  // null: removed without a word
};

// Adds to the usual fixture a temporary folder of its own, where each case writes the project file
// that the dialog reads.
class GrupoConservadoTest : public PruebaVistasCon<CasoGrupoConservado> {
  protected:
    void TearDown() override {
        // remove_all does nothing when the folder does not exist, so a case that stopped before
        // creating it is still tidied up without an error. The base class's TearDown has to be
        // called by hand, since this override hides it.
        std::filesystem::remove_all(carpeta_);
        PruebaVistasCon<CasoGrupoConservado>::TearDown();
    }
    // The process number and the case name keep apart cases that run at the same time, so none
    // deletes the folder of another. GetParam can be used in this initializer because the
    // framework sets the parameter before it builds the fixture.
    std::filesystem::path carpeta_ =
        std::filesystem::temp_directory_path() /
        ("grupo_conservado_" + std::to_string(::getpid()) + "_" + GetParam().nombre);
};

// A floor or space removed in the geometry window only keeps its element in the project's block,
// which "Guardar" keeps as it was: the group it names is in use, and the refusal names every such
// floor and space. An element the model writes anew (its floor or space is still there) does
// not count, nor does the project file when it names no such element.
TEST_P(GrupoConservadoTest, UnaPlantaOUnEspacioQueElBloqueConservaLoUsan) {
    const CasoGrupoConservado& c = GetParam();
    std::filesystem::create_directories(carpeta_);
    const std::filesystem::path xml = carpeta_ / "casa.xml";
    // An ASSERT, because the rest of the test depends on the file: without it the cases that
    // expect a refusal would fail for another reason. The case's elements go after the building's
    // own, inside the same block.
    ASSERT_TRUE(plataforma::EscribirFichero(
        xml, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CTE-HE-XML><Tramontel>"
                         "<Aerovia><OZ_Edificio/>") +
                 c.elementos + "</Aerovia></Tramontel></CTE-HE-XML>\n"));
    Edificio& edificio = ElEdificio();
    // The model holds the floor "P01" and the space "Sala", and neither is given one of the three
    // groups. The case "ElementosDelModelo" names these same two in the file to show that their
    // old elements do not count.
    auto planta = std::make_unique<Planta>("P01");
    planta->AnadirHijo(std::make_unique<Espacio>("Sala"));
    edificio.AnadirHijo(std::move(planta));
    edificio.listaGrupos = {"Dormitorios", "Salones", "Cocinas"};
    edificio.listaAsignacionesGrupos = {"Salones>>>Doble nivel<<<Convencional"};
    // The dialog is built directly here because it needs a third argument, the path of the project
    // file.
    VistaEdificio vista(edificio, ConGuion<VistaEdificio>(), xml);
    vista.Rellenar();
    vista.ElegirGrupo(c.elegido);
    vista.EliminarGrupo();
    EXPECT_EQ(edificio.listaGrupos, c.quedan);
    EXPECT_EQ(vista.Formulario().grupos.elementos, c.quedan);
    // The assignment goes with its group, and only then.
    const bool salones = std::find(c.quedan.begin(), c.quedan.end(), "Salones") != c.quedan.end();
    // The only assignment belongs to "Salones". It must still be there when another group is
    // removed or the removal is refused, and be gone when "Salones" goes, so the expected count
    // follows from whether that name is among the remaining groups.
    EXPECT_EQ(edificio.listaAsignacionesGrupos.size(), salones ? 1U : 0U);
    if (c.aviso == nullptr) {
        EXPECT_TRUE(Textos().empty());
    } else {
        EXPECT_EQ(Textos(), std::vector<std::string>{c.aviso});
    }
}

// The first row has a floor and a space, so its message lists both and uses the plural "lo usan";
// the second has one space and the singular. The element name writes the ñ as _x00F1_, and the
// message must show it as "Baño". In the last row the file names "Cocinas" while "Salones" is
// removed, so a kept element protects only the group it names.
INSTANTIATE_TEST_SUITE_P(
    Casos, GrupoConservadoTest,
    ::testing::Values(
        CasoGrupoConservado{
            "PlantaYEspacioConservados",
            "<OZ_Planta_P02><grupoVentilacionDefecto>Salones</grupoVentilacionDefecto>"
            "</OZ_Planta_P02><OZ_Espacio_Ba_x00F1_o><grupoVentilacionDefecto>Salones"
            "</grupoVentilacionDefecto></OZ_Espacio_Ba_x00F1_o>",
            1, ListaTextos{"Dormitorios", "Salones", "Cocinas"},
            "El grupo Salones no se puede eliminar: lo usan la planta P02 y el espacio Baño, que "
            "ya no están en el edificio pero cuyos valores de ventilación conserva el proyecto"},
        CasoGrupoConservado{
            "SoloUnEspacioConservado",
            "<OZ_Espacio_Desvan><grupoVentilacionDefecto>Cocinas</grupoVentilacionDefecto>"
            "</OZ_Espacio_Desvan>",
            2, ListaTextos{"Dormitorios", "Salones", "Cocinas"},
            "El grupo Cocinas no se puede eliminar: lo usa el espacio Desvan, que ya no está en "
            "el edificio pero cuyos valores de ventilación conserva el proyecto"},
        // The model's floor and space write their own elements over these.
        CasoGrupoConservado{
            "ElementosDelModelo",
            "<OZ_Planta_P01><grupoVentilacionDefecto>Salones</grupoVentilacionDefecto>"
            "</OZ_Planta_P01><OZ_Espacio_Sala><grupoVentilacionDefecto>Salones"
            "</grupoVentilacionDefecto></OZ_Espacio_Sala>",
            1, ListaTextos{"Dormitorios", "Cocinas"}, nullptr},
        CasoGrupoConservado{
            "OtroGrupo",
            "<OZ_Planta_P02><grupoVentilacionDefecto>Cocinas</grupoVentilacionDefecto>"
            "</OZ_Planta_P02>",
            1, ListaTextos{"Dormitorios", "Cocinas"}, nullptr}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The default group chosen in the dialog counts as the building's: "Aceptar" would store it.
TEST_F(VistaEdificioTest, ElGrupoPorDefectoElegidoNoSeElimina) {
    Edificio& edificio = ElEdificio();
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    AnadirGrupos(*vista, 2);
    // Nobody has chosen a default here: adding the groups left "2" selected. The test stops if
    // that is not so, because position 1 below would then not be the default group.
    ASSERT_EQ(vista->Formulario().grupoDefecto.texto, "2");
    vista->ElegirGrupo(1);
    vista->EliminarGrupo();
    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"1", "2"}));
    EXPECT_EQ(Textos().size(), 1U);
    EXPECT_FALSE(vista->Aceptar());
    EXPECT_EQ(edificio.grupoEspaciosDefecto, "2");
}

// Groups and grille types written by the buttons before the building was ever accepted are shown,
// so that editing the lists keeps them.
TEST_F(VistaEdificioTest, LasListasDeUnEdificioSinAceptarSeMuestranYSeConservan) {
    Edificio& edificio = ElEdificio();
    edificio.listaGrupos = {"1", "2"};
    edificio.listaGruposUsados = {"NO", "NO"};
    // The user's type goes after the four that a new building has, at position 4, and its used
    // mark is appended in step so that both lists stay the same length. Adding "Otra" later makes
    // six types and must leave "Propia" at position 4.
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
    // Position -1 clears the selection, so the group is reported as not chosen whatever adding it
    // may have selected.
    vista->ElegirGrupo(-1);
    EXPECT_FALSE(vista->AsignarSeleccion());
    // All three messages come from one press: the checks go on after the first failure, in the
    // order group, technology, grille.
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
    // The first assignment of a group needs no confirmation, so it succeeds at once with "Doble
    // nivel" and "Higrorregulable".
    ASSERT_TRUE(Asignar(*vista, 0, 1, 3));
    // The recorder answers "Aceptar": anything but yes keeps the old assignment.
    EXPECT_FALSE(Asignar(*vista, 0, 2, 0));
    EXPECT_EQ(mensajes_.Llamadas().back().titulo, "Confirmación");
    // Declining also clears the selected group and the technology ticks. The next attempt has to
    // choose everything again, which Asignar does.
    EXPECT_EQ(vista->Formulario().grupos.actual, -1);
    EXPECT_EQ(vista->Formulario().tecnologias.Marcados(), 0);
    EXPECT_EQ(edificio.listaAsignacionesGrupos,
              ListaTextos{Cp("1>>>Doble nivel<<<Higrorregulable")});

    // This recorder answers yes and is set by its address, so the fixture's own has to be put back
    // before this one is destroyed at the end of the test. The checks in between are EXPECT and
    // not ASSERT, because an ASSERT that failed would return and skip that step.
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
    // Ticks "Simple nivel" beforehand to tell two outcomes apart: choosing group "1", which has no
    // assignment, leaves the tick as it is, and choosing group "2" replaces it. The count of 1
    // below shows that the old tick is removed and not added to.
    vista->ElegirTecnologia(0);
    vista->ElegirGrupo(0);  // no assignment: nothing changes
    EXPECT_EQ(vista->Formulario().tecnologias.Texto(), "Simple nivel");
    vista->ElegirGrupo(1);
    EXPECT_EQ(vista->Formulario().tecnologias.Texto(), Cp("Cuádruple nivel"));
    EXPECT_EQ(vista->Formulario().tecnologias.Marcados(), 1);
    EXPECT_EQ(vista->Formulario().rejillas.Texto(), "Autorregulable");
}

// One row for the grille panel: the texts typed and either the entry expected in the list or the
// refusal. The last two fields default to null, so rows with nothing special to say can leave them
// out.
struct CasoRejilla {
    const char* nombre;
    const char* c;
    const char* n;
    const char* anadida;             // null: refused
    const char* nombrado = nullptr;  // what the refusal names
    const char* tecleado = nullptr;  // the name typed, when it is not the case's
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
    // The case's name also serves as the name typed, unless the row brings its own; test names
    // allow letters and digits, not the brackets and quotes that some rows need.
    f.nombreRejilla = caso.tecleado != nullptr ? caso.tecleado : caso.nombre;
    f.cRejilla = caso.c;
    f.nRejilla = caso.n;
    EXPECT_EQ(vista.AceptarPanelRejilla(), caso.anadida != nullptr);
    if (caso.anadida != nullptr) {
        // An accepted type is stored as one text, name and coefficients together, exactly as
        // typed. It is appended to the building with the mark "NO", becomes the ticked grille and
        // closes the panel.
        EXPECT_EQ(edificio.listaRejillas.back(), caso.anadida);
        EXPECT_EQ(edificio.listaRejillasUsadas.back(), "NO");
        EXPECT_EQ(f.rejillas.Texto(), caso.anadida);
        EXPECT_FALSE(f.panelRejilla);
    } else {
        // After a refusal the building still has its first four types, there is one message
        // however many fields are wrong, and the panel stays open so that the texts can be
        // corrected.
        EXPECT_EQ(edificio.listaRejillas.size(), 4U);
        ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
        if (caso.nombrado != nullptr) {
            EXPECT_TRUE(Textos()[0].ends_with(caso.nombrado)) << Textos()[0];
        }
        EXPECT_TRUE(f.panelRejilla);
    }
}

// C must be above 0 and n above 0 and at most 1; a decimal comma is accepted and kept. 4e-7 is
// refused because it becomes 0.000000 with six decimals, while 0.000001 passes.
// "OtrosCoeficientesEnElNombre" has a bad name and bad coefficients, and the single message is
// about the name, so the name is checked first. The expected text "\x93" is split before the A
// because a hex escape would otherwise take that letter as another digit.
INSTANTIATE_TEST_SUITE_P(
    Casos, PanelRejilla,
    ::testing::Values(CasoRejilla{"Rejilla", "1.50", "0.50", "Rejilla [C=1.50;n=0.50]"},
                      CasoRejilla{"Coma", "1,5", "0,5", "Coma [C=1,5;n=0,5]"},
                      CasoRejilla{"SinC", "", "0.50", nullptr},
                      CasoRejilla{"Letras", "1.5", "medio", nullptr},
                      CasoRejilla{"Cerrada", "1.5]", "0.5", nullptr},
                      CasoRejilla{"ExponenteUno", "2", "1", "ExponenteUno [C=2;n=1]"},
                      CasoRejilla{"CNegativa", "-2,5", "0.5", nullptr, ": -2,5"},
                      CasoRejilla{"CNula", "0.00", "0.50", nullptr, ": 0.00"},
                      CasoRejilla{"NEnorme", "1.5", "1e300", nullptr, ": 1e300"},
                      CasoRejilla{"NMayorQueUno", "1.5", "1.2", nullptr, ": 1.2"},
                      CasoRejilla{"NNula", "1.5", "0", nullptr, ": 0"},
                      CasoRejilla{"CQueSeEscribiriaCero", "4e-7", "0.5", nullptr, ": 4e-7"},
                      CasoRejilla{"NQueSeEscribiriaCero", "1.5", "1e-7", nullptr, ": 1e-7"},
                      CasoRejilla{"LoMenorQueSeEscribe", "0.000001", "0.000001",
                                  "LoMenorQueSeEscribe [C=0.000001;n=0.000001]"},
                      CasoRejilla{"OtrosCoeficientesEnElNombre", "-2,5", "1e300", nullptr,
                                  "(lleva \"[\" o \"]\", que encierran los coeficientes C y n "
                                  "del tipo de rejilla): X [C=2;n=0.6]",
                                  "X [C=2;n=0.6]"},
                      CasoRejilla{"CierreEnElNombre", "1", "0.5", nullptr,
                                  "(lleva \"[\" o \"]\", que encierran los coeficientes C y n "
                                  "del tipo de rejilla): X]",
                                  "X]"},
                      CasoRejilla{"SaltoDeLineaEnElNombre", "1", "0.5", nullptr,
                                  "(lleva un carácter de control (un salto de línea, un "
                                  "tabulador...)): X\\n        C-VENT = -2.5",
                                  "X\n        C-VENT = -2.5"},
                      CasoRejilla{"ComillasEnElNombre", "1", "0.5", nullptr,
                                  "(lleva comillas (\")): X\" = SPACE", "X\" = SPACE"},
                      // Typed as UTF-8: what Windows-1252 lacks is refused, never turned into '?'.
                      CasoRejilla{"CaracterSinWindows1252", "1", "0.5", nullptr,
                                  "Windows-1252, la codificación de la entrada del cálculo): "
                                  "Rejilla ř",
                                  "Rejilla ř"},
                      CasoRejilla{"RayaYComillasDeWindows1252", "1", "0.5",
                                  "Rejilla \x96 \x93"
                                  "A\x94 \x80 [C=1;n=0.5]",
                                  nullptr, "Rejilla – “A” €"},
                      CasoRejilla{"SeparadorEnElNombre", "1", "0.5", nullptr,
                                  "(lleva \"<<<\", que separa grupo, tecnología y rejilla): "
                                  "X<<<Convencional",
                                  "X<<<Convencional"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VistaEdificioTest, LasRejillasFijasNuncaSeEliminan) {
    Edificio& edificio = ElEdificio();
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    FormularioEdificio& f = vista->Formulario();
    f.cRejilla = "1";
    f.nRejilla = "0.5";
    ASSERT_TRUE(vista->AceptarPanelRejilla());
    // The same texts are accepted a second time, so a repeated type is no reason for a refusal.
    ASSERT_TRUE(vista->AceptarPanelRejilla());
    // Ticks every row, the four built-in ones included, with one mark for each element of the
    // list. Removal has to skip those four by itself, and the used marks must shrink to four as
    // well.
    f.rejillas.marcas.assign(f.rejillas.elementos.size(), true);
    vista->EliminarRejillas();
    EXPECT_EQ(edificio.listaRejillas,
              (ListaTextos{"Convencional", "Autorregulable", "Autorregulable con antirretorno",
                           "Higrorregulable"}));
    EXPECT_EQ(edificio.listaRejillasUsadas.size(), 4U);
}

// The sample's building: three groups, two assigned, a grille type of the user's, "Trasteros" the
// default.
void EdificioDeMuestra(Edificio& edificio) {
    edificio.ventilacionActiva = true;
    edificio.tipoEspaciosDefecto = "Dormitorio";
    edificio.grupoEspaciosDefecto = "Trasteros";
    edificio.permOpacos = 0.5F;
    edificio.listaGrupos = {"Dormitorios", Cp("Zonas húmedas"), "Trasteros"};
    edificio.listaGruposUsados = {"NO", "NO", "SI"};
    edificio.listaRejillas.push_back("Propia [C=0.9;n=0.55]");
    edificio.listaRejillasUsadas.push_back("NO");
    edificio.listaAsignacionesGrupos = {"Dormitorios>>>Doble nivel<<<Convencional",
                                        Cp("Zonas húmedas>>>Simple nivel<<<Higrorregulable")};
}

// The building's ventilation values, one text each, to compare.
std::vector<std::string> Valores(const Edificio& e) {
    std::vector<std::string> valores = {e.ventilacionActiva ? "activa" : "apagada",
                                        e.tipoEspaciosDefecto, e.grupoEspaciosDefecto,
                                        std::to_string(e.permOpacos)};
    for (const ListaTextos* lista :
         {&e.listaGrupos, &e.listaGruposUsados, &e.listaTecnologias, &e.listaRejillas,
          &e.listaRejillasUsadas, &e.listaAsignacionesGrupos}) {
        std::string unidos;
        for (const std::string& s : *lista) {
            // The bar after each element keeps different lists from giving the same text: "ab"
            // becomes "ab|", while "a" and "b" become "a|b|".
            unidos += s + "|";
        }
        valores.push_back(unidos);
    }
    return valores;
}

struct CasoCancelar {
    const char* nombre;
    // A plain function pointer, which is enough because the lambdas in the table capture nothing.
    void (*guion)(VistaEdificio&);
};

class CancelarTest : public PruebaVistasCon<CasoCancelar> {};

// Whatever the buttons wrote, "Cancelar" leaves the building as the dialog found it, and a
// dialog opened again shows it so.
TEST_P(CancelarTest, ElEdificioQuedaComoLoEncontroElDialogo) {
    Edificio& edificio = ElEdificio();
    EdificioDeMuestra(edificio);
    const std::vector<std::string> antes = Valores(edificio);
    Vista<VistaEdificio>(edificio, [](VistaEdificio& v) {
        // An ASSERT that fails inside the case's script returns from that script alone, so
        // "Cancelar" is still pressed. GetParam is static, which lets this lambda call it without
        // capturing anything.
        GetParam().guion(v);
        v.Cancelar();
    })->Mostrar();
    EXPECT_EQ(Valores(edificio), antes);
    EXPECT_FALSE(Cambiado());
    // The building being unchanged is not enough: a new dialog must also show the three groups and
    // "Trasteros" as the default.
    Vista<VistaEdificio>(edificio, [](VistaEdificio& v) {
        EXPECT_EQ(v.Formulario().grupos.elementos,
                  (ListaTextos{"Dormitorios", Cp("Zonas húmedas"), "Trasteros"}));
        EXPECT_EQ(v.Formulario().grupoDefecto.texto, "Trasteros");
    })->Mostrar();
}

INSTANTIATE_TEST_SUITE_P(
    Botones, CancelarTest,
    ::testing::Values(CasoCancelar{"EliminarUnGrupo",
                                   [](VistaEdificio& v) {
                                       // "Dormitorios" is named by nobody but has an assignment,
                                       // so cancelling has to bring back the group, its used mark
                                       // and the assignment.
                                       v.ElegirGrupo(0);
                                       v.EliminarGrupo();
                                       ASSERT_EQ(v.Formulario().grupos.elementos.size(), 2U);
                                   }},
                      CasoCancelar{"EliminarElDefectoTrasElegirOtro",
                                   [](VistaEdificio& v) {
                                       // Choosing "Zonas húmedas" as the default frees
                                       // "Trasteros", at position 2, which could not be removed
                                       // otherwise. Cancelling must restore both the group and its
                                       // role as the default.
                                       v.Formulario().grupoDefecto.SeleccionarIndice(1);
                                       v.ElegirGrupo(2);
                                       v.EliminarGrupo();
                                       ASSERT_EQ(v.Formulario().grupos.elementos.size(), 2U);
                                   }},
                      CasoCancelar{"EliminarYElegirOtroDefectoDeLaLista",
                                   [](VistaEdificio& v) {
                                       v.Formulario().grupoDefecto.SeleccionarIndice(0);
                                       v.ElegirGrupo(2);
                                       v.EliminarGrupo();
                                       // The list of defaults has shrunk to two along with the
                                       // groups, so position 1 on the next line is "Zonas húmedas"
                                       // and the default changes once more after the removal.
                                       ASSERT_EQ(v.Formulario().grupoDefecto.elementos.size(), 2U);
                                       v.Formulario().grupoDefecto.SeleccionarIndice(1);
                                   }},
                      CasoCancelar{"AnadirUnGrupoYAsignarle",
                                   [](VistaEdificio& v) {
                                       v.AnadirGrupo();
                                       // The sample has three groups, so the one just added is at
                                       // position 3. Cancelling must drop both the group and its
                                       // assignment.
                                       v.ElegirGrupo(3);
                                       v.ElegirTecnologia(2);
                                       v.ElegirRejilla(0);
                                       ASSERT_TRUE(v.AsignarSeleccion());
                                   }},
                      CasoCancelar{"AnadirYEliminarTiposDeRejilla",
                                   [](VistaEdificio& v) {
                                       v.Formulario().cRejilla = "1";
                                       v.Formulario().nRejilla = "0.5";
                                       ASSERT_TRUE(v.AceptarPanelRejilla());
                                       // The ticks cover the type just added and also "Propia",
                                       // which the sample already had. Cancelling has to forget
                                       // the first and bring back the second.
                                       v.Formulario().rejillas.marcas.assign(
                                           v.Formulario().rejillas.elementos.size(), true);
                                       v.EliminarRejillas();
                                   }},
                      CasoCancelar{"ValoresPorDefecto",
                                   [](VistaEdificio& v) {
                                       // No button is pressed in this case: the changes are in the
                                       // form's fields alone, and cancelling must not carry them
                                       // to the building.
                                       v.Formulario().grupoDefecto.SeleccionarIndice(0);
                                       v.Formulario().usoDefecto.SeleccionarIndice(2);
                                       v.Formulario().permeabilidad = "7";
                                   }}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoDefectoElegido {
    const char* nombre;
    int defecto;    // chosen on "Valores por defecto"; -1: none chosen
    int eliminado;  // the group selected for "Eliminar"
    // True when the group must leave the building's list with no message; false when it must stay,
    // with the message about the default group.
    bool eliminable;
};

class DefectoElegidoTest : public PruebaVistasCon<CasoDefectoElegido> {};

// While the dialog is open, the default group is the one it shows: the building's old default
// may go once another is chosen, and the one chosen may not.
TEST_P(DefectoElegidoTest, CuentaElQueMuestraElDialogo) {
    const CasoDefectoElegido& c = GetParam();
    Edificio& edificio = ElEdificio();
    EdificioDeMuestra(edificio);
    auto vista = Vista<VistaEdificio>(edificio);
    vista->Rellenar();
    FormularioEdificio& f = vista->Formulario();
    if (c.defecto >= 0) {
        f.grupoDefecto.SeleccionarIndice(c.defecto);
    } else {
        // The sample opens with "Trasteros" shown, so both the position and the text are cleared
        // to leave no default chosen.
        f.grupoDefecto.actual = -1;
        f.grupoDefecto.texto.clear();
    }
    // A copy and not a reference, because the removal below changes the list it comes from.
    const std::string grupo = f.grupos.elementos[static_cast<std::size_t>(c.eliminado)];
    vista->ElegirGrupo(c.eliminado);
    vista->EliminarGrupo();
    EXPECT_EQ(std::find(edificio.listaGrupos.begin(), edificio.listaGrupos.end(), grupo) ==
                  edificio.listaGrupos.end(),
              c.eliminable);
    if (c.eliminable) {
        // The text after << is evaluated only when the check fails, and then there is at least one
        // message; with an empty list the index 0 is never read.
        EXPECT_TRUE(Textos().empty()) << Textos()[0];
    } else {
        ASSERT_EQ(Textos().size(), 1U);
        EXPECT_NE(Textos()[0].find("es el grupo de ventilación por defecto del edificio"),
                  std::string::npos)
            << Textos()[0];
    }
}

// The sample's positions are 0 "Dormitorios", 1 "Zonas húmedas" and 2 "Trasteros", the building's
// default. With 1 shown, 2 can go and 1 cannot. With none shown (-1) the building's own default
// counts again, so removing 2 is refused.
INSTANTIATE_TEST_SUITE_P(
    Grupos, DefectoElegidoTest,
    ::testing::Values(CasoDefectoElegido{"ElAntiguoTrasElegirOtro", 1, 2, true},
                      CasoDefectoElegido{"ElElegido", 1, 1, false},
                      CasoDefectoElegido{"ElDelEdificioSinCambiarlo", 2, 2, false},
                      CasoDefectoElegido{"ElDelEdificioSinNingunoMostrado", -1, 2, false},
                      CasoDefectoElegido{"OtroQueNadieUsa", 1, 0, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoListaDefecto {
    const char* nombre;
    int defecto;    // chosen on "Valores por defecto" before; -1: none chosen
    int eliminado;  // the group removed
    ListaTextos grupos;
    const char* mostrado;  // the default shown after; "": none
    const char* guardado;  // the building's default after "Aceptar"
};

class ListaDefectoTest : public PruebaVistasCon<CasoListaDefecto> {};

// A group removed leaves the default-group list too, the default shown stays shown (its place may
// move), and "Aceptar" stores a group of the list, never the one removed.
TEST_P(ListaDefectoTest, ElGrupoEliminadoSaleDeLaListaDeDefectos) {
    const CasoListaDefecto& c = GetParam();
    Edificio& edificio = ElEdificio();
    EdificioDeMuestra(edificio);
    edificio.grupoEspaciosDefecto = "Ninguno";  // none of the list: every group may go
    edificio.listaGruposUsados = {"NO", "NO", "NO"};
    Vista<VistaEdificio>(edificio, [&c](VistaEdificio& v) {
        FormularioEdificio& f = v.Formulario();
        // Position -1 leaves no default chosen, which is also how the form starts here, as
        // "Ninguno" is not in the list.
        f.grupoDefecto.SeleccionarIndice(c.defecto);
        v.ElegirGrupo(c.eliminado);
        v.EliminarGrupo();
        EXPECT_EQ(f.grupos.elementos, c.grupos);
        EXPECT_EQ(f.grupoDefecto.elementos, c.grupos);
        EXPECT_EQ(f.grupoDefecto.texto, c.mostrado);
        // The position expected is worked out from the text shown. In "AntesDelElegido" the
        // default "Trasteros" starts at 2, and once group 0 is removed it must be at 1; keeping
        // the old number would point past the end of the list. With no text the position must be
        // -1.
        EXPECT_EQ(f.grupoDefecto.actual,
                  f.grupoDefecto.texto.empty()
                      ? -1
                      : static_cast<int>(
                            std::find(c.grupos.begin(), c.grupos.end(), f.grupoDefecto.texto) -
                            c.grupos.begin()));
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::ProyectoEInterfaz));
    })->Mostrar();
    EXPECT_TRUE(Textos().empty()) << Textos()[0];
    EXPECT_EQ(edificio.listaGrupos, c.grupos);
    EXPECT_EQ(edificio.grupoEspaciosDefecto, c.guardado);
}

// The rows remove a group before the default, after it and between the first and the default, so
// its position moves from 2 to 1 in two of them and stays at 0 in the other. In the last row
// accepting with nothing chosen leaves the building's "Ninguno" untouched.
INSTANTIATE_TEST_SUITE_P(
    Grupos, ListaDefectoTest,
    ::testing::Values(
        CasoListaDefecto{
            "AntesDelElegido", 2, 0, {Cp("Zonas húmedas"), "Trasteros"}, "Trasteros", "Trasteros"},
        CasoListaDefecto{"TrasElElegido",
                         0,
                         2,
                         {"Dormitorios", Cp("Zonas húmedas")},
                         "Dormitorios",
                         "Dormitorios"},
        CasoListaDefecto{
            "ElDelMedio", 2, 1, {"Dormitorios", "Trasteros"}, "Trasteros", "Trasteros"},
        // With none chosen the building keeps its own.
        CasoListaDefecto{"SinNingunoElegido", -1, 1, {"Dormitorios", "Trasteros"}, "", "Ninguno"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The group removed is offered no more: choosing its old place chooses the group now there.
TEST_F(VistaEdificioTest, ElGrupoEliminadoNoSePuedeElegirComoDefecto) {
    Edificio& edificio = ElEdificio();
    EdificioDeMuestra(edificio);
    Vista<VistaEdificio>(edificio, [](VistaEdificio& v) {
        FormularioEdificio& f = v.Formulario();
        f.grupoDefecto.Seleccionar("Dormitorios");
        v.ElegirGrupo(2);  // "Trasteros", the building's old default: no longer chosen
        v.EliminarGrupo();
        ASSERT_EQ(f.grupos.elementos.size(), 2U);
        f.grupoDefecto.Seleccionar("Trasteros");
        EXPECT_EQ(f.grupoDefecto.actual, -1);
        // Two groups remain, at positions 0 and 1, so the old place of "Trasteros" is now past the
        // end and nothing may be chosen.
        f.grupoDefecto.SeleccionarIndice(2);
        EXPECT_EQ(f.grupoDefecto.actual, -1);
        // A default is chosen again before accepting. With none chosen the dialog keeps the
        // building's own, and here that would be "Trasteros", which is no longer in the list.
        f.grupoDefecto.Seleccionar("Dormitorios");
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::ProyectoEInterfaz));
    })->Mostrar();
    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"Dormitorios", Cp("Zonas húmedas")}));
    EXPECT_EQ(edificio.grupoEspaciosDefecto, "Dormitorios");
}

// A permeability that is no number is reported and the dialog stays open; the permeability keeps
// its value.
TEST_F(VistaEdificioTest, UnaPermeabilidadQueNoEsNumeroSeRechaza) {
    Edificio& edificio = ElEdificio();
    edificio.permOpacos = 3.0F;
    Vista<VistaEdificio>(edificio, [](VistaEdificio& v) {
        v.Formulario().permeabilidad = "tres";
        // The refusal does not end the script: the same dialog goes on, takes a corrected text and
        // is accepted. Nothing is marked as changed in between, and the single message counted at
        // the end shows that the second try adds none.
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
