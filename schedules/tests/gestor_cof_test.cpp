/*
 * Loads the shipped library through its manager and then looks at what landed in the shared
 * libraries of conditions and schedules, which are reached by a type number. A load starts from
 * the text file, passes through day, week and annual schedules, and leaves the annual ones holding
 * their own hourly profiles, so the day and week libraries can be emptied afterwards. The later
 * cases skip the file and feed short texts straight to one library to pin its rules on names, use,
 * import and release. Since the libraries are singletons, a pointer to one is fetched again after
 * its release.
 */
#include "library/gestor_cof.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/tests/prueba_lista_errores.h"
#include "library/directorios.h"
#include "library/libreria_condiciones.h"
#include "library/libreria_horarios_anuales.h"
#include "library/registro.h"
#include "platform/ajustes.h"
#include "platform/ficheros.h"
#include "platform/linea_comandos.h"
#include "schedules/condicion_operacion.h"
#include "schedules/tests/prueba_horarios.h"

namespace fs = std::filesystem;

namespace {

using prueba_horarios::Lector;

// The program's library folder beside the test program, holding the shipped "COF.LIB" or not.
// The folder is shared by every process of this test program: one case alone uses it.
class GestorCOFTest : public PruebaListaErroresSobre<PruebaHorarios> {
  protected:
    // The base set-up runs first because the environment given to the registry points at its
    // mensajes_. The registry is read from a fixed text whose personal folder is /tmp, so the
    // result does not depend on the machine. The last callback fails the case if it is ever
    // called.
    void SetUp() override {
        PruebaListaErroresSobre::SetUp();
        plataforma::FijarLineaComandos("");
        Registro::PonerEntorno(
            {[] {
                 return plataforma::Ajustes::DeTexto(
                     "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer"
                     "\\Shell Folders]\nPersonal=/tmp\n");
             },
             &mensajes_, [](int) { FAIL() << "sin carpeta de documentos"; }});
        // Only the path is worked out here. Whether the folder exists is left to the case, which
        // needs both situations.
        libreria_ = plataforma::CarpetaEjecutable() / "Libreria";
    }

    // copy_file without options reports an error when the target exists, so the folder must hold
    // no "COF.LIB" before this call.
    void ConCOF() {
        fs::create_directories(libreria_);
        fs::copy_file(fs::path(AT_DATA_DIR) / "COF.LIB", libreria_ / "COF.LIB");
    }

    // The cast gives null both for a name that is not found and for an object of another class.
    // The schedule belongs to library 0, so the reference must not be used once that library has
    // been released.
    static const HorarioAnual& Anual(const std::string& nombre) {
        const auto* h = dynamic_cast<const HorarioAnual*>(
            bdHorariosAnuales::Instancia(0)->BuscarPorNombre(nombre));
        EXPECT_NE(nullptr, h) << nombre;
        return *h;
    }

    // Turns a daily schedule's name into the slot number that Perfil takes. Slots depend on the
    // order of reading, so the checks look them up instead of fixing them.
    static int Ranura(const HorarioAnual& h, const std::string& dia) {
        return IndiceSinMayusculas(h.NombresDiarios(), dia);
    }

    // The starting text survives when the condition does not exist, so a failed comparison tells a
    // missing condition from a wrong value.
    static std::string Texto(int tipo, const std::string& condicion, const char* propiedad) {
        std::string valor = "<sin condicion>";
        if (ObjetoBase* c = bdCondicionOperacion::Instancia(tipo)->BuscarPorNombre(condicion)) {
            c->ObtenerTexto(propiedad, valor);
        }
        return valor;
    }

    fs::path libreria_;
};

// Three stages share the folder and the singletons, so their order matters: a load without the
// file, a load with it, and repeated loads after a release.
TEST_F(GestorCOFTest, CargaCOFDeLaCarpetaDeLaLibreria) {
    // A folder left by an interrupted run would spoil the first stage and make the later copy
    // fail. remove_all accepts a folder that is not there.
    fs::remove_all(libreria_);
    // Without the file.
    GestorCOF::Instancia(0)->CargarCOF();
    // Asserted, not just expected, because the next line takes element 0.
    ASSERT_EQ(1U, mensajes_.Llamadas().size());
    const auto& llamada = mensajes_.Llamadas()[0];
    EXPECT_EQ("El fichero" + (libreria_ / "COF.LIB").string() + " no existe", llamada.texto);
    EXPECT_EQ("Información", llamada.titulo);
    EXPECT_EQ(plataforma::Icono::Informacion, llamada.icono);
    EXPECT_EQ(0, bdHorariosAnuales::Instancia(0)->NumeroHijos());

    // Forgets the notice of the missing file, so that the empty check below speaks of the second
    // load alone.
    mensajes_ = {};
    // With the shipped file.
    ConCOF();
    GestorCOF::Instancia(0)->CargarCOF();
    EXPECT_TRUE(Textos().empty());
    EXPECT_TRUE(MensajesDeLaLista().empty());

    ListaTextos anuales;
    bdHorariosAnuales::Instancia(0)->ListarNombres(anuales);
    EXPECT_EQ((ListaTextos{"H_RES_OCUP", "H_RES_ILUM", "H_RES_EQUIP", "H_RES_INF", "H_RES_CALEF",
                           "H_RES_REFRIG", "H_FUNCIONAMIENTO"}),
              anuales);
    // The week and day schedules are gone.
    EXPECT_EQ(0, bdHorariosSemanales::Instancia(0)->NumeroHijos());
    EXPECT_EQ(0, bdHorariosDiarios::Instancia(0)->NumeroHijos());

    const HorarioAnual& ocupacion = Anual("H_RES_OCUP");
    // The slots are asserted before use because a negative number would index outside the
    // profiles.
    const int laborable = Ranura(ocupacion, "D_RES_OCUP_LAB");
    const int festivo = Ranura(ocupacion, "D_RES_OCUP_FES");
    ASSERT_GE(laborable, 0);
    ASSERT_GE(festivo, 0);
    // Hours count from 0, so element 6 is the seventh hour. The working-day profile drops from 100
    // to 25 between elements 6 and 7, and rises from 50 to 100 between 22 and 23; testing both
    // sides of each step catches a shift of one hour.
    EXPECT_EQ(100.0F, ocupacion.Perfil(laborable)[6]);
    EXPECT_EQ(25.0F, ocupacion.Perfil(laborable)[7]);
    EXPECT_EQ(50.0F, ocupacion.Perfil(laborable)[22]);
    EXPECT_EQ(100.0F, ocupacion.Perfil(laborable)[23]);
    // Days also count from 0 and the weekly pattern starts on day 0, so day 5 is the sixth place
    // of the week, the first one that takes the holiday profile.
    EXPECT_EQ(laborable, ocupacion.PerfilPorDia()[0]);
    EXPECT_EQ(festivo, ocupacion.PerfilPorDia()[5]);

    const HorarioAnual& iluminacion = Anual("H_RES_ILUM");
    const auto& perfil = iluminacion.Perfil(Ranura(iluminacion, "D_RES_ILUM"));
    EXPECT_FLOAT_EQ(20.0F, perfil[0]);
    EXPECT_FLOAT_EQ(20.0F, perfil[6]);  // values above 1000 take the hour before
    EXPECT_FLOAT_EQ(60.0F, perfil[17]);
    EXPECT_FLOAT_EQ(100.0F, perfil[22]);
    EXPECT_FLOAT_EQ(20.0F, perfil[23]);

    const HorarioAnual& calefaccion = Anual("H_RES_CALEF");
    // The lookup has two steps: the day gives a slot, and the slot gives 24 values. Day 200 below
    // is 20 July, as 181 days precede July in a 365-day year, so the same schedule is tested in
    // winter and in summer.
    const auto& enTemporada = calefaccion.Perfil(calefaccion.PerfilPorDia()[0]);
    EXPECT_EQ(17.0F, enTemporada[0]);
    EXPECT_EQ(20.0F, enTemporada[7]);
    EXPECT_EQ(-99.0F, calefaccion.Perfil(calefaccion.PerfilPorDia()[200])[12]);
    const HorarioAnual& refrigeracion = Anual("H_RES_REFRIG");
    EXPECT_EQ(25.0F, refrigeracion.Perfil(refrigeracion.PerfilPorDia()[200])[20]);

    ListaTextos condiciones;
    bdCondicionOperacion::Instancia(0)->ListarNombres(condiciones);
    EXPECT_EQ((ListaTextos{"Residencial", "P10", "P1"}), condiciones);
    EXPECT_EQ("Acondicionado", Texto(0, "Residencial", "Tipo espacio"));
    EXPECT_EQ("No acondicionado", Texto(0, "P10", "Tipo espacio"));
    EXPECT_EQ("No habitable", Texto(0, "P1", "Tipo espacio"));
    // "NombreV" is a text apart from the name: the condition is still searched for as "P1".
    EXPECT_EQ("Garaje no habitable", Texto(0, "P1", "NombreV"));
    EXPECT_EQ("Trastero no acondicionado", Texto(0, "P10", "NombreV"));
    EXPECT_EQ("H_RES_CALEF", Texto(0, "Residencial", "Horario mínimo"));
    EXPECT_EQ("P1", Texto(0, "P1", "Nombre sistema"));

    // Loaded again after a release.
    GestorCOF* gestor = GestorCOF::Instancia(0);
    // The manager outlives the release of its libraries, so the same pointer serves for the loads
    // that follow.
    gestor->LiberarLibrerias();
    gestor->CargarCOF();
    std::ostringstream primera;
    bdHorariosAnuales::Instancia(0)->EscribirBDLSinLibreria(primera, false);
    gestor->LiberarLibrerias();
    gestor->CargarCOF();
    std::ostringstream segunda;
    bdHorariosAnuales::Instancia(0)->EscribirBDLSinLibreria(segunda, false);
    // Equal texts show that a release leaves nothing behind that alters the next load. The count
    // of three conditions below shows that repeated loads do not pile up copies.
    EXPECT_EQ(primera.str(), segunda.str());
    EXPECT_EQ(3, bdCondicionOperacion::Instancia(0)->NumeroHijos());
    gestor->LiberarLibrerias();
    // The second release finds the libraries already empty and must be harmless.
    gestor->LiberarLibrerias();
    EXPECT_EQ(0, bdHorariosAnuales::Instancia(0)->NumeroHijos());

    fs::remove_all(libreria_);
}

// Types 0, 2 and 3 have a manager and type 1 gives null, so a caller that works through the types
// has to check. Asking twice for type 3 gives the same object.
TEST_F(GestorCOFTest, GestoresPorTipo) {
    EXPECT_EQ("BDEstandar", GestorCOF::Instancia(0)->ObtenerNombre());
    EXPECT_EQ("BDUsuario", GestorCOF::Instancia(2)->ObtenerNombre());
    EXPECT_EQ(GestorCOF::Instancia(3), GestorCOF::Instancia(3));
    EXPECT_EQ(nullptr, GestorCOF::Instancia(1));
}

// A manager built locally still fills the shared libraries of its type, here 0. Unlike the load
// from the file, this read leaves the week schedule in its library.
TEST_F(PruebaHorarios, LeerDeBDLDelGestorLlenaCondicionesYHorarios) {
    GestorCOF gestor("BDEstandar", 0);
    gestor.LeerDeBDL(*Lector(prueba_horarios::Dia("D", "FRACTION", "1") +
                             prueba_horarios::Semana("S", "\"D\"") +
                             prueba_horarios::Anual("H", "   WEEK-SCHEDULES = ( \"S\" )\n") +
                             "\"C\" = SPACE-CONDITIONS\n   PEOPLE-SCHEDULE = \"H\"\n   ..\n"));
    EXPECT_NE(nullptr, bdHorariosAnuales::Instancia(0)->BuscarPorNombre("H"));
    EXPECT_NE(nullptr, bdCondicionOperacion::Instancia(0)->BuscarPorNombre("C"));
    EXPECT_EQ(1, bdHorariosSemanales::Instancia(0)->NumeroHijos());
}

// --- The condition and annual-schedule libraries --------------------------------------------

TEST_F(PruebaHorarios, DosPasadasDeCondiciones) {
    bdCondicionOperacion& libreria = *bdCondicionOperacion::Instancia(0);
    libreria.LeerDeBDL(
        *Lector("\"SOLO\" = SYSTEM-CONDITIONS\n   TYPE = CONDITIONED\n   ..\n"
                "\"C\" = SYSTEM-CONDITIONS\n   TYPE = UNHABITED\n   ..\n"
                "\"C\" = SPACE-CONDITIONS\n   NAME = \"Uno\"\n   ..\n"));
    ListaTextos nombres;
    libreria.ListarNombres(nombres);
    EXPECT_EQ(ListaTextos{"C"}, nombres);
    std::string tipo;
    libreria.BuscarPorNombre("C")->ObtenerTexto("Tipo espacio", tipo);
    EXPECT_EQ("No habitable", tipo);
}

// The names in use are a list apart from the conditions: a name enters once, with its first
// spelling, even if no condition has it. Four calls therefore leave two names.
TEST_F(PruebaHorarios, CondicionesEnUsoUnaVezSinMirarMayusculas) {
    bdCondicionOperacion& libreria = *bdCondicionOperacion::Instancia(0);
    libreria.LeerDeBDL(
        *Lector("\"P1\" = SPACE-CONDITIONS\n   ..\n"
                "\"P10\" = SPACE-CONDITIONS\n   ..\n"));
    libreria.AnotarUso("P10");
    libreria.AnotarUso("p10");
    libreria.AnotarUso("NADA");
    libreria.AnotarUso("P10");
    EXPECT_EQ((ListaTextos{"P10", "NADA"}), libreria.NombresEnUso());

    std::ostringstream salida;
    libreria.EscribirBDLSinLibreria(salida, false);
    // Only conditions in use are written, and "P10" must open the text. The search for "P1"
    // includes the closing quote and the equals sign, so it cannot match "P10".
    EXPECT_EQ(0U, salida.str().find("\"P10\" = SPACE-CONDITIONS\n"));
    EXPECT_EQ(std::string::npos, salida.str().find("\"P1\" ="));

    // Emptying drops the conditions but keeps the names in use. "P1" becomes valid again because
    // no condition holds it any more.
    libreria.Vaciar();
    EXPECT_EQ(0, libreria.NumeroHijos());
    EXPECT_EQ(2U, libreria.NombresEnUso().size());
    EXPECT_TRUE(libreria.NombreValido("P1"));
}

// The last argument chooses what is listed: false gives the condition's name, "B", and true its
// NAME text, "Vivienda". Results are appended, so both calls fill one list. "A" has no system
// block and counts as conditioned.
TEST_F(PruebaHorarios, ListarPorTipoDeEspacio) {
    bdCondicionOperacion& libreria = *bdCondicionOperacion::Instancia(3);
    EXPECT_EQ("BDCondicionesPrograma", libreria.ObtenerNombre());
    libreria.LeerDeBDL(
        *Lector("\"A\" = SPACE-CONDITIONS\n   NAME = \"Vivienda\"\n   ..\n"
                "\"B\" = SPACE-CONDITIONS\n   NAME = \"Garaje\"\n   ..\n"
                "\"B\" = SYSTEM-CONDITIONS\n   TYPE = UNHABITED\n   ..\n"));
    ListaTextos lista;
    libreria.ListarPorTipoEspacio(lista, "No habitable", false);
    libreria.ListarPorTipoEspacio(lista, "Acondicionado", true);
    EXPECT_EQ((ListaTextos{"B", "Vivienda"}), lista);
    EXPECT_FALSE(libreria.NombreValido("A"));
}

using LibreriaAnual = PruebaListaErroresSobre<PruebaHorarios>;

// "SSHA" is left out of the library, and "B" is kept although its text ends without the closing
// "..".
TEST_F(LibreriaAnual, SinSSHAYConBloqueSinCerrar) {
    bdHorariosAnuales& libreria = *bdHorariosAnuales::Instancia(0);
    libreria.LeerDeBDL(
        *Lector("\"SSHA\" = SCHEDULE-PD\n   TYPE = ON/OFF\n   ..\n"
                "\"ListaEstandar\" = SCHEDULE-PD\n   TYPE = ON/OFF\n   ..\n"
                "\"B\" = SCHEDULE-PD\n   TYPE = ON/OFF\n"));
    ListaTextos nombres;
    libreria.ListarNombres(nombres);
    EXPECT_EQ((ListaTextos{"ListaEstandar", "B"}), nombres);
    EXPECT_EQ(std::vector<std::string>{"ListaEstandar no se ha podido cargar."},
              MensajesDeLaLista());

    // The list by attribute compares the group, so changing that of "B" is enough to pick it out
    // from the other schedule.
    libreria.BuscarPorNombre("B")->PonerTexto("Grupo", "Equipos");
    ListaTextos equipos;
    libreria.ListarNombresPorAtributo(equipos, "Equipos");
    EXPECT_EQ((ListaTextos{"B"}), equipos);
}

TEST_F(PruebaHorarios, LibreriasDeHorariosPorTipo) {
    EXPECT_NE(bdHorariosDiarios::Instancia(0), bdHorariosDiarios::Instancia(1));
    EXPECT_EQ("ListaEstandar", bdHorariosDiarios::Instancia(1)->ObtenerNombre());
    EXPECT_EQ(nullptr, bdHorariosDiarios::Instancia(2));
    EXPECT_EQ(nullptr, bdHorariosAnuales::Instancia(7));
    bdHorariosSemanales::Instancia(0)->CrearHijoConNombre("S", 34, false);
    // Asking for the type again after the release gives a library with no children.
    bdHorariosSemanales::Instancia(0)->LiberarInstancia();
    EXPECT_EQ(0, bdHorariosSemanales::Instancia(0)->NumeroHijos());
}

// The annual schedules sit in a catalogue library: the library operations reach them through it.
TEST_F(PruebaHorarios, LaLibreriaAnualEsUnaLibreriaDelCatalogo) {
    bdLibreria* libreria = bdHorariosAnuales::Instancia(3);
    EXPECT_EQ("ListaPrograma", libreria->ObtenerNombre());
    EXPECT_EQ(3, libreria->ObtenerTipoLibreria());
    libreria->CrearHijoConNombre("A", 33, false);
    libreria->CrearHijoConNombre("B", 33, false);
    // Taking a schedule out leaves it to the caller.
    const std::unique_ptr<ObjetoBase> a = libreria->QuitarHijo(libreria->BuscarPorNombre("A"));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ("A", a->ObtenerNombre());
    EXPECT_EQ(1, libreria->NumeroHijos());
    libreria->Vaciar();
    EXPECT_EQ(0, libreria->NumeroHijos());
    libreria->CrearHijoConNombre("C", 33, false);
    // The old pointer is not used beyond this point: the checks ask for type 3 again, which comes
    // back empty and already named.
    libreria->LiberarInstancia();
    EXPECT_EQ(0, bdHorariosAnuales::Instancia(3)->NumeroHijos());
    std::string nombre;
    bdHorariosAnuales::Instancia(3)->NombreLibreria("Nombre", nombre);
    EXPECT_EQ("ListaPrograma", nombre);

    // Importing adds the schedules it lacks, whatever their letter case, as schedules.
    bdHorariosAnuales::Instancia(3)->CrearHijoConNombre("h1", 33, false);
    bdHorariosAnuales::Instancia(0)->CrearHijoConNombre("H1", 33, false);
    bdHorariosAnuales::Instancia(0)->CrearHijoConNombre("H2", 33, false);
    // "H1" matches the existing "h1", which keeps its spelling, and only "H2" is added behind it.
    // The cast below shows that the added object is a full annual schedule and not a plain base
    // object.
    bdHorariosAnuales::Instancia(3)->ImportarNuevos(*bdHorariosAnuales::Instancia(0));
    ListaTextos nombres;
    bdHorariosAnuales::Instancia(3)->ListarNombres(nombres);
    EXPECT_EQ((ListaTextos{"h1", "H2"}), nombres);
    EXPECT_NE(nullptr,
              dynamic_cast<HorarioAnual*>(bdHorariosAnuales::Instancia(3)->BuscarPorNombre("H2")));
}

}  // namespace
