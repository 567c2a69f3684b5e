// The library manager: the program's start-up sequence over the shipped catalogue, the defaults
// copied into the project, the TEMPLARY statement and the library section it writes.

#include "library/gestor_bd.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/singletons.h"
#include "library/directorios.h"
#include "library/layers.h"
#include "library/libreria_acristalamientos.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_huecos.h"
#include "library/libreria_marcos.h"
#include "library/libreria_materiales.h"
#include "library/tests/entorno_prueba.h"
#include "library/tests/prueba_catalogo.h"
#include "platform/ficheros.h"

namespace {

// Runs GestorBD objects through the program's start-up and checks what ends up in the libraries
// and in the text they write. A manager is built for a numeric kind, and its libraries can then be
// reached through the manager or through the static Instancia of a library class with that kind,
// so both routes lead to the same objects. In the main fixture the kind 0 manager loads the
// catalogue before the kind 3 manager takes copies of its defaults. Because these libraries are
// shared through static accessors, the order in which managers and singletons are released is
// under test too.
ListaTextos Nombres(const ObjetoBase* libreria) {
    ListaTextos nombres;
    for (int i = 0; i < libreria->NumeroHijos(); ++i) {
        nombres.push_back(libreria->ObtenerHijo(i)->ObtenerNombre());
    }
    return nombres;
}

// The controller's two managers, the standard one loaded from the program library folder.
class GestorBDTest : public PruebaCatalogo {
  protected:
    // The catalogue is loaded through the kind 0 manager, and the kind 3 one takes its defaults
    // from there when LimpiarProyecto is called. Loading happens again for each test, so a test
    // may alter a standard entry.
    void SetUp() override {
        PruebaCatalogo::SetUp();
        estandar_ = std::make_unique<GestorBD>("Estandar", 0);
        programa_ = std::make_unique<GestorBD>("Programa", 3);
        estandar_->CargarLibreria(Directorios::Instancia().RutaLibreria("BDCatalogo.BDC"));
    }

    // gtest destroys the fixture's members after TearDown, which would be after the base class has
    // cleaned up. Resetting the managers by hand runs their destructors before that.
    void TearDown() override {
        estandar_.reset();
        programa_.reset();
        PruebaCatalogo::TearDown();
    }

    // Emptying comes before refilling, so a second call ends with the same lists as the first
    // instead of adding to them. The standard manager must already be loaded, since the defaults
    // are copied from it.
    void LimpiarProyecto() {
        programa_->VaciarLibrerias();
        programa_->CrearElementosPorDefecto(*estandar_);
    }

    std::unique_ptr<GestorBD> estandar_;
    std::unique_ptr<GestorBD> programa_;
};

// Releases as the end of a program may: every singleton first, the managers after.
class GestorBDLiberadoAlReves : public GestorBDTest {
  protected:
    // The base TearDown then destroys managers whose libraries are already gone, which is the
    // situation these tests are about.
    void TearDown() override {
        singletons::LiberarTodos();
        GestorBDTest::TearDown();
    }
};

// The body just proves that there were libraries to release. The real check happens in TearDown,
// where a destructor touching a released library would show as a crash or a sanitizer report, not
// as a failed expectation.
TEST_F(GestorBDLiberadoAlReves, SusLibreriasYaLiberadasNoSeTocan) {
    EXPECT_GT(estandar_->ObtenerHuecos()->NumeroHijos(), 0);
}

TEST_F(GestorBDLiberadoAlReves, UnGestorViejoNoLiberaLasLibreriasDeUnoNuevo) {
    singletons::LiberarTodos();
    // The new manager has the same kind as programa_, so its libraries take over the registrations
    // for kind 3. If the old destructor released by kind without checking whose libraries they
    // are, it would take these with it.
    const auto nuevo = std::make_unique<GestorBD>("Programa", 3);
    bdMateriales* materiales = bdMateriales::Registrada(3);
    bdHuecos* huecos = bdHuecos::Registrada(3);
    // Without this check two null pointers would compare equal further down and the test would
    // pass with nothing registered.
    ASSERT_NE(materiales, nullptr);
    programa_.reset();  // its libraries went with the release
    EXPECT_EQ(bdMateriales::Registrada(3), materiales);
    EXPECT_EQ(bdHuecos::Registrada(3), huecos);
    EXPECT_EQ(nuevo->ObtenerHuecos(), huecos);
}

// Made before main, so destroyed after the libraries' statics at the end of the process.
std::unique_ptr<GestorBD> gestorAlFinal;

// The statement runs in a child process, so the parent's gestorAlFinal stays empty. There
// std::exit runs the static destructors, and a crash in the manager's destructor would end the
// child with a signal instead of code 0. The empty pattern accepts whatever the child prints.
// Being a plain TEST without the fixture, it has to set its own surroundings.
TEST(GestorBDDeathTest, UnGestorDestruidoTrasLasLibreriasAlSalir) {
    EXPECT_EXIT(
        {
            PonerEntornoDePrueba();
            gestorAlFinal = std::make_unique<GestorBD>("Programa", 3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(GestorBDTest, ElEstandarCargaElCatalogo) {
    // SetUp has already loaded the catalogue, so an empty list means that loading raised no
    // message.
    EXPECT_TRUE(Mensajes().Llamadas().empty());
    EXPECT_EQ(bdMateriales::Instancia(0)->ObtenerNombre(), "Estandar");
    EXPECT_EQ(bdHuecos::Instancia(3)->ObtenerNombre(), "Programa");
    // The comparison covers order as well as content, so reordering the opening types in the
    // catalogue breaks it.
    EXPECT_EQ(Nombres(estandar_->ObtenerHuecos()),
              (ListaTextos{"Ventana-Doble-PVC", "Puerta-Metalica", "Hueco-Global-Doble"}));
    EXPECT_EQ(estandar_->ObtenerMarcos()->NumeroHijos(), 3);
    EXPECT_EQ(estandar_->ObtenerAcristalamientos()->NumeroHijos(), 4);
    EXPECT_GE(bdCerramientos::Instancia(0)->NumeroHijos(), 10);
    // Every material a construction names is in the catalogue: none was made up while loading.
    for (int i = 0; i < bdMateriales::Instancia(0)->NumeroHijos(); ++i) {
        EXPECT_EQ(bdMateriales::Instancia(0)->ObtenerHijo(i)->ObtenerNombreCompleto(), "Estandar");
    }
    const std::string escrito = Escrito([&](std::ostream& s) { estandar_->EscribirBDL(s); });
    // A kind 2 manager whose library text lacks the exact statement writes USER, so STANDARD here
    // shows that the catalogue's statement was read and kept.
    EXPECT_NE(escrito.find("TEMPLARY = STANDARD\n"), std::string::npos);
}

TEST_F(GestorBDTest, LosPorDefectoSonLosMismosTrasLimpiarDosVeces) {
    LimpiarProyecto();
    // The names are taken by value after the first pass, because the second pass empties the
    // libraries they came from. Left-over, duplicated or renamed entries would make the lists
    // differ.
    const ListaTextos construcciones = Nombres(bdCerramientos::Instancia(3));
    const ListaTextos materiales = Nombres(bdMateriales::Instancia(3));
    LimpiarProyecto();
    EXPECT_EQ(Nombres(bdCerramientos::Instancia(3)), construcciones);
    EXPECT_EQ(Nombres(bdMateriales::Instancia(3)), materiales);
    // Only the defaults: the one default opening type with its frame and glazing.
    EXPECT_EQ(Nombres(bdHuecos::Instancia(3)), (ListaTextos{"Ventana-Doble-PVC"}));
    EXPECT_EQ(Nombres(bdMarcos::Instancia(3)), (ListaTextos{"PVC dos camaras"}));
    EXPECT_EQ(Nombres(bdAcristalamientos::Instancia(3)), (ListaTextos{"Doble-4-12-4"}));
    for (const std::string& nombre : construcciones) {
        bool defecto = false;
        // The lookup result is used without a null check, so each project construction must exist
        // under the same name in the catalogue. Since defecto starts as false, a property that
        // gives no answer fails too.
        bdCerramientos::Instancia(0)->BuscarPorNombre(nombre)->ObtenerLogico("Defecto", defecto);
        EXPECT_TRUE(defecto) << nombre;
    }
    // Guards the loop above, which would pass without checking anything if no construction had
    // been copied.
    EXPECT_FALSE(construcciones.empty());
    // Each material of a default construction is in the project once, copied from the catalogue.
    const auto& fachada = dynamic_cast<const Layers&>(
        *bdCerramientos::Instancia(3)->BuscarPorNombre("Capas-Fachada-Aislada"));
    // Indices 0 to 5 are asked for, so this construction must keep at least six named layers in
    // the catalogue.
    for (int j = 0; j < 6; ++j) {
        const ObjetoBase* m =
            bdMateriales::Instancia(3)->BuscarPorNombre(fachada.NombreMaterial(j));
        ASSERT_NE(m, nullptr) << j;
        EXPECT_EQ(Texto(*m, "Conductividad"),
                  Texto(*bdMateriales::Instancia(0)->BuscarPorNombre(fachada.NombreMaterial(j)),
                        "Conductividad"));
    }
    // The project opening type finds its glazing in the project libraries.
    ObjetoBase* ventana = bdHuecos::Instancia(3)->BuscarPorNombre("Ventana-Doble-PVC");
    EXPECT_EQ(Texto(*ventana, "Marco"), "PVC dos camaras");
    // The mark has to reach the frame of kind 3. That shows the copied opening type is tied to the
    // project's libraries and not to the standard ones it was copied from.
    ventana->PonerLogico("Utilizado", true);
    EXPECT_TRUE(bdMarcos::Instancia(3)->BuscarPorNombre("PVC dos camaras")->EstaUtilizado());
}

TEST_F(GestorBDTest, UnHuecoPorDefectoSinMarcoEnElEstandarDaUnMarcoNuevo) {
    ObjetoBase* ventana = estandar_->ObtenerHuecos()->BuscarPorNombre("Ventana-Doble-PVC");
    // Breaks the link in the standard library on purpose. Copying the defaults must still leave
    // the project with a frame of that name, holding the frame's default conductance of 5.60
    // because there is nothing to copy from.
    ventana->PonerTexto("Marco", "Marco que no esta");
    LimpiarProyecto();
    const ObjetoBase* marco = bdMarcos::Instancia(3)->BuscarPorNombre("Marco que no esta");
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(Texto(*marco, "frameConduct"), "5.60");
}

TEST_F(GestorBDTest, SeccionDeLibreriasVacias) {
    GestorBD otro("Usuario", 2);
    // The calculation section keeps its headings even with no entries. The match is exact,
    // including the space that starts the line after MATERIALES and CERRAMIENTOS.
    EXPECT_EQ(Escrito([&](std::ostream& s) { otro.EscribirBDLCalculo(s); }),
              "\n$\n$ -----------------------------------\n$      Datos de Base de Datos\n"
              "$ -----------------------------------\n$\n"
              "$++++++++++++++++++++++++++++++\n$           MATERIALES\n "
              "$++++++++++++++++++++++++++++++\n"
              "$++++++++++++++++++++++++++++++\n$         CERRAMIENTOS\n "
              "$++++++++++++++++++++++++++++++\n"
              "$+++++++++++++++++++++++++++++++++++++++\n$  ACRISTALAMIENTOS - VIDRIOS - PUERTAS\n"
              "$+++++++++++++++++++++++++++++++++++++++\n"
              "$ ------------------------------------------------------------------\n"
              "$ Final de la base de datos \n"
              "$ ------------------------------------------------------------------\n");
    const std::string escrito = Escrito([&](std::ostream& s) { otro.EscribirBDL(s); });
    // Position 0 means the text starts with this header. Unlike the calculation section,
    // EscribirBDL puts the TEMPLARY statement straight after it.
    EXPECT_EQ(escrito.find("\n$\n$ -----------------------------------\n$      Datos de Base de "
                           "Datos\n$ -----------------------------------\n$\nTEMPLARY = USER\n"),
              0U);
}

// A library file of the test's own, in a folder removed afterwards.
class FicheroDeLibreria : public PruebaCatalogo {
  protected:
    void SetUp() override {
        PruebaCatalogo::SetUp();
        const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep parallel runs from sharing a folder.
        carpeta_ = std::filesystem::temp_directory_path() /
                   (std::string("gestor_bd_") + prueba->name() + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta_);
    }
    void TearDown() override {
        PruebaCatalogo::TearDown();
        std::filesystem::remove_all(carpeta_);
    }
    // The name is fixed, so a second call in one test replaces the earlier content. Load the
    // returned path before calling again.
    std::filesystem::path Fichero(const std::string& texto) {
        const auto ruta = carpeta_ / "Libreria.bdc";
        plataforma::EscribirFichero(ruta, texto);
        return ruta;
    }
    std::filesystem::path carpeta_;
};

TEST_F(FicheroDeLibreria, TemplaryEnMinusculasOAusenteNoEsEstandar) {
    for (const char* texto : {"TEMPLARY = standard\n", "$ nada\n", "TEMPLARY = USER\n"}) {
        // A new manager for each text keeps a TEMPLARY value read in one pass from leaking into
        // the next.
        GestorBD gestor("Usuario", 2);
        gestor.CargarLibreria(Fichero(texto));
        EXPECT_NE(Escrito([&](std::ostream& s) { gestor.EscribirBDL(s); }).find("TEMPLARY = USER"),
                  std::string::npos)
            << texto;
    }
}

TEST_F(FicheroDeLibreria, LosBloquesSeLeenEnCualquierOrden) {
    GestorBD gestor("Usuario", 2);
    gestor.CargarLibreria(
        Fichero("\"H\" = GAP\n   TYPE = 2\n   ..\n\"M\" = NAME-FRAME\n   ..\n"
                "\"V\" = GLASS-TYPE\n   ..\nTEMPLARY = STANDARD\n\"A\" = MATERIAL\n   ..\n"));
    EXPECT_EQ(Nombres(bdMateriales::Instancia(2)), (ListaTextos{"A"}));
    EXPECT_EQ(Nombres(gestor.ObtenerMarcos()), (ListaTextos{"M"}));
    EXPECT_EQ(Nombres(gestor.ObtenerAcristalamientos()), (ListaTextos{"V"}));
    EXPECT_EQ(Nombres(gestor.ObtenerHuecos()), (ListaTextos{"H"}));
    EXPECT_NE(Escrito([&](std::ostream& s) { gestor.EscribirBDL(s); }).find("TEMPLARY = STANDARD"),
              std::string::npos);
}

TEST_F(FicheroDeLibreria, UnCatalogoQueFaltaSeDiceUnaVez) {
    GestorBD gestor("Estandar", 0);
    const auto ruta = carpeta_ / "BDCatalogo.BDC";
    gestor.CargarLibreria(ruta);
    // The path was never written. The second attempt on the same path must stay silent, so the
    // count below is 1 and not 2.
    gestor.CargarLibreria(ruta);
    ASSERT_EQ(Mensajes().Llamadas().size(), 1U);
    EXPECT_EQ(Mensajes().Llamadas()[0].texto,
              "No se puede abrir el fichero: " + ruta.string() + ".\n");
    EXPECT_EQ(bdMateriales::Instancia(0)->NumeroHijos(), 0);
}

TEST_F(FicheroDeLibreria, UnGestorDeTipoSeisSoloTieneMaterialesYConstrucciones) {
    GestorBD gestor("Solucion", 6);
    EXPECT_EQ(gestor.ObtenerHuecos(), nullptr);
    EXPECT_EQ(gestor.ObtenerMarcos(), nullptr);
    // The frame block has no library to go to in this kind. Loading has to get past it and still
    // keep the material.
    gestor.CargarLibreria(Fichero("\"A\" = MATERIAL\n   ..\n\"M\" = NAME-FRAME\n   ..\n"));
    EXPECT_EQ(Nombres(bdMateriales::Instancia(6)), (ListaTextos{"A"}));
    gestor.VaciarLibrerias();
    EXPECT_EQ(bdMateriales::Instancia(6)->NumeroHijos(), 1);  // kind 6 keeps its materials
}

}  // namespace
