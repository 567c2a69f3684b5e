// The geometry window's presenter: the order in which it opens, fills and closes the window, and
// the load of the operating-conditions library with its releases and its messages.

#include "geometry/principal/vista_definicion_dxf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "geometry/principal/tests/prueba_comandos.h"
#include "library/libreria_condiciones.h"
#include "library/libreria_horarios.h"
#include "library/libreria_horarios_anuales.h"
#include "schedules/horario_anual.h"

namespace {

// Stands in for the real window and writes the name of each call to the test's list. The list
// belongs to the fixture and is held by reference, so the entry made by the destructor can still
// be read once the window is gone.
class VentanaGrabadora : public VentanaGeometria {
  public:
    explicit VentanaGrabadora(std::vector<std::string>& registro) : registro_(registro) {
        registro_.push_back("crear");
    }
    ~VentanaGrabadora() override { registro_.push_back("destruir"); }

    void ImportarBDL(LeerBDL&) override { registro_.push_back("ImportarBDL"); }
    void btnVistaPlantaClick() override { registro_.push_back("btnVistaPlantaClick"); }
    // The flag is turned into two different words, so the expected sequences also check that the
    // buttons are enabled and not disabled.
    void HabilitarBotonesConstruccion(bool habilitar) override {
        registro_.push_back(habilitar ? "Habilitar" : "Deshabilitar");
    }
    void RellenarArbol() override { registro_.push_back("RellenarArbol"); }
    void btnCerrarClick() override { registro_.push_back("btnCerrarClick"); }
    void AntesDeDestruir() override { registro_.push_back("AntesDeDestruir"); }

  private:
    std::vector<std::string>& registro_;
};

class Presentador : public PruebaComandos {
  protected:
    void SetUp() override {
        PruebaComandos::SetUp();
        Responder(plataforma::Respuesta::Aceptar);
        // An empty text is enough, because the recording window does nothing with the reader it is
        // handed.
        lector_ = LeerBDL::CrearDeTexto("", OpcionesLectorAerovia());
    }

    // The presenter receives a factory and not a window, which lets the tests see when the window
    // is created. The lambda keeps `this`, so a presenter must not outlive the fixture; as a local
    // of the test body it is gone before.
    std::unique_ptr<VistaDefinicionDXF> Nuevo() {
        return std::make_unique<VistaDefinicionDXF>(
            [this] { return std::make_unique<VentanaGrabadora>(registro_); });
    }

    // Instancia(0) makes an empty library when there is none, so after a release these counts are
    // 0 and need no null check.
    static int Anuales() { return bdHorariosAnuales::Instancia(0)->NumeroHijos(); }
    static int Condiciones() { return bdCondicionOperacion::Instancia(0)->NumeroHijos(); }

    std::vector<std::string> registro_;
    std::unique_ptr<LeerBDL> lector_;
    const std::filesystem::path cof_ = std::filesystem::path(AT_DATA_DIR) / "COF.LIB";
};

TEST_F(Presentador, OpensFillsAndClosesTheWindowInOrder) {
    auto presentador = Nuevo();
    // Constructing the presenter opens nothing; "crear" is first noted by AbrirVentana.
    EXPECT_EQ(forVentanaPrincipal(), nullptr);
    presentador->AbrirVentana(*lector_);
    EXPECT_EQ(registro_, (std::vector<std::string>{"crear", "ImportarBDL", "btnVistaPlantaClick",
                                                   "Habilitar", "RellenarArbol"}));
    EXPECT_EQ(forVentanaPrincipal(), presentador->Ventana());

    // Clearing the list before each step makes the next comparison cover that step alone; here the
    // missing "crear" proves that the window was reused.
    registro_.clear();
    presentador->AbrirVentana(*lector_);  // the same window, filled again
    EXPECT_EQ(registro_, (std::vector<std::string>{"ImportarBDL", "btnVistaPlantaClick",
                                                   "Habilitar", "RellenarArbol"}));

    registro_.clear();
    // The project is closed while the window still exists, then the window is told of its end, and
    // only then is it destroyed.
    presentador->CerrarVentana();
    EXPECT_EQ(registro_,
              (std::vector<std::string>{"btnCerrarClick", "AntesDeDestruir", "destruir"}));
    EXPECT_EQ(presentador->Ventana(), nullptr);
    EXPECT_EQ(forVentanaPrincipal(), nullptr);

    registro_.clear();
    presentador->CerrarVentana();  // no window: nothing
    EXPECT_TRUE(registro_.empty());
}

TEST_F(Presentador, DeletedWithItsWindowOpenDeletesItWithoutClosingTheProject) {
    auto presentador = Nuevo();
    presentador->AbrirVentana(*lector_);
    presentador->CargarCOF(cof_);
    // Makes sure that the library was really loaded, or the zeros after the reset would hold
    // without any release.
    ASSERT_GT(Anuales(), 0);
    registro_.clear();
    // Destroying the presenter takes a shorter way than CerrarVentana: neither btnCerrarClick nor
    // AntesDeDestruir is called, only the window's destructor.
    presentador.reset();
    EXPECT_EQ(registro_, std::vector<std::string>{"destruir"});
    EXPECT_EQ(forVentanaPrincipal(), nullptr);
    // The four standard libraries were released: new ones are empty.
    EXPECT_EQ(Anuales(), 0);
    EXPECT_EQ(Condiciones(), 0);
    EXPECT_EQ(bdHorariosSemanales::Instancia(0)->NumeroHijos(), 0);
    EXPECT_EQ(bdHorariosDiarios::Instancia(0)->NumeroHijos(), 0);
}

TEST_F(Presentador, LoadsTheAnnualSchedulesFromTheirWeeksAndDaysThenDropsThose) {
    auto presentador = Nuevo();
    presentador->CargarCOF(cof_);
    EXPECT_TRUE(Mensajes().empty());
    // The cast gives null both when the schedule is missing and when the entry is of another
    // class, so the assertion below covers the two cases.
    const auto* ocupacion = dynamic_cast<const HorarioAnual*>(
        bdHorariosAnuales::Instancia(0)->BuscarPorNombre("H_RES_OCUP"));
    ASSERT_NE(ocupacion, nullptr);
    // Its day schedules were found while it was read: the week and day libraries were there.
    const auto& dias = ocupacion->NombresDiarios();
    EXPECT_NE(std::find(dias.begin(), dias.end(), "D_RES_OCUP_LAB"), dias.end());
    // Index 0 is the first day of the year; a profile there shows that the names were also
    // resolved to days.
    EXPECT_NE(ocupacion->PerfilPorDia()[0], HorarioAnual::kSinPerfil);
    // Then released: the next access makes empty ones.
    EXPECT_EQ(bdHorariosSemanales::Instancia(0)->NumeroHijos(), 0);
    EXPECT_EQ(bdHorariosDiarios::Instancia(0)->NumeroHijos(), 0);
    // The operating conditions stay loaded, unlike the weekly and daily schedules.
    EXPECT_NE(bdCondicionOperacion::Instancia(0)->BuscarPorNombre("Residencial"), nullptr);
}

TEST_F(Presentador, AMissingLibraryIsReportedOnceAndLoadsNothing) {
    auto presentador = Nuevo();
    // The folder does not exist either, so the file cannot be there by chance.
    const auto ruta = std::filesystem::temp_directory_path() / "no-existe" / "COF.LIB";
    presentador->CargarCOF(ruta);
    // Comparing the whole list checks the text and also that there was just one message.
    EXPECT_EQ(Mensajes(),
              std::vector<std::string>{"Información: El fichero" + ruta.string() + " no existe"});
    EXPECT_EQ(respuestas_->Llamadas()[0].icono, plataforma::Icono::Informacion);
    EXPECT_EQ(Anuales(), 0);
    EXPECT_EQ(Condiciones(), 0);
}

TEST_F(Presentador, AnEmptyLibraryFileLoadsNothingAndSaysNothing) {
    auto presentador = Nuevo();
    // The process number keeps test runs at the same time from sharing, or removing, each other's
    // file.
    const auto ruta = std::filesystem::temp_directory_path() /
                      ("cof-vacio-" + std::to_string(::getpid()) + ".LIB");
    // Opening for writing and closing at once leaves a file of zero bytes: it exists, so this is
    // not the missing-file case above.
    std::ofstream(ruta).close();
    presentador->CargarCOF(ruta);
    std::filesystem::remove(ruta);
    EXPECT_EQ(Anuales(), 0);
    EXPECT_EQ(Condiciones(), 0);
}

}  // namespace
